/*
 * Runs a timed change between two retained scenes. Entering also enters the incoming scene and
 * starts updates; update adds up time, and visit draws both scenes according to progress. The
 * change ends either in finish, which hands the incoming scene to the Director, or in an early
 * onExit, and m_finished keeps the two from both running.
 */
#include "engine/scene/Transition.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace eng {

TransitionScene* TransitionScene::create(Kind kind, float duration, Scene* inScene) {
    if (!inScene) return nullptr;
    auto* transition = new TransitionScene(kind, duration, inScene);
    transition->autorelease();
    return transition;
}

TransitionScene::TransitionScene(Kind kind, float duration, Scene* inScene)
    : m_kind(kind), m_duration(std::max(0.f, duration)), m_in(inScene) {
    m_in->retain();
}

TransitionScene::~TransitionScene() {
    m_in->release();
    if (m_out) m_out->release();
}

void TransitionScene::setOutScene(Scene* scene) {
    // Retaining first keeps the scene alive when the one already held is passed again.
    if (scene) scene->retain();
    if (m_out) m_out->release();
    m_out = scene;
}

float TransitionScene::progress() const {
    if (m_duration <= 0.f) return 1.f;
    return float(std::min(1.0, m_elapsed / m_duration));
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    m_in->onEnter();
    scheduleUpdate();
}

void TransitionScene::onExit() {
    unscheduleUpdate();
    // After finish the incoming scene stays on stage, so it must not be exited here.
    if (!m_finished) {
        // Replaced before it ended: both scenes leave the stage with it.
        m_finished = true;
        for (Scene* scene : {m_out, m_in}) {
            if (!scene) continue;
            scene->onExit();
            scene->cleanup();
        }
    }
    Scene::onExit();
}

void TransitionScene::update(float dt) {
    if (m_finished) return;
    m_elapsed += dt;
    if (progress() >= 1.f) finish();
}

void TransitionScene::finish() {
    // Set before the calls below, so an onExit they lead to skips its early-end branch.
    m_finished = true;
    if (m_out) {
        m_out->onExit();
        m_out->cleanup();
        m_out->release();
        m_out = nullptr;
    }
    m_in->onEnterTransitionDidFinish();
    // Comes last, so no member is used after the Director takes over.
    Director::instance().finishTransition(m_in);
}

void TransitionScene::visit(Renderer& renderer, const DrawState& parent) {
    float p = progress();
    const Rect screen(0, 0, kDesignWidth, kDesignHeight);
    if (m_kind == Kind::FadeBlack) {
        // First half: the old scene darkens; second half: the new one comes out of black.
        Scene* shown = p < 0.5f ? m_out : m_in;
        if (shown) shown->visit(renderer, parent);
        // Rises to 1 at the midpoint and falls again: p 0.25 and p 0.75 both give 0.5, an alpha of
        // 127.
        float black = p < 0.5f ? p * 2.f : 2.f - p * 2.f;
        Quad quad{Vec2(0, 0), Vec2(kDesignWidth, 0), Vec2(0, kDesignHeight),
                  Vec2(kDesignWidth, kDesignHeight)};
        renderer.drawSolid(quad, Color4B(0, 0, 0, uint8_t(black * 255.f)));
        return;
    }
    if (m_out) m_out->visit(renderer, parent);
    Rect revealed = screen;
    switch (m_kind) {
        case Kind::ProgressHorizontal:
            revealed.size.width = kDesignWidth * p;
            break;
        case Kind::ProgressVertical:
            revealed.size.height = kDesignHeight * p;
            break;
        default:
            // Grows from the centre: at p 0.5 the box is half the screen wide, with a quarter left
            // on either side.
            revealed = Rect(kDesignWidth * (1 - p) / 2, kDesignHeight * (1 - p) / 2,
                            kDesignWidth * p, kDesignHeight * p);
            break;
    }
    if (revealed.size.width <= 0 || revealed.size.height <= 0) return;
    renderer.pushScissor(revealed);
    m_in->visit(renderer, parent);
    renderer.popScissor();
}

}  // namespace eng
