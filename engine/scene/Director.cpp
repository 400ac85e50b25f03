/*
 * Keeps a running scene and a pending one, each with its own reference, and changes scenes at a
 * single point of the frame step. Requests and finished transitions both fill the pending slot; a
 * flag tells whether that scene has already been entered. Because the change waits until actions,
 * timers and network completions have run, a callback in any of them can ask for a new scene
 * without its own being taken away beneath it.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"

namespace eng {

Director& Director::instance() {
    static Director director;
    return director;
}

Size Director::getVisibleSize() const {
    return m_view.getVisibleSize();
}

void Director::runWithScene(Scene* scene) {
    // A null scene ends up in replaceScene, which ignores it; a second scene waits there like any
    // other change.
    if (!scene || m_running) return replaceScene(scene);
    scene->retain();
    m_running = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // Retained before the pending one is released, as both may be the same scene.
    scene->retain();
    // A scene that a transition has already entered is on stage, so its actions and timers are not
    // stripped here.
    if (m_next && m_next != scene && !m_nextAlreadyEntered) discardPending(m_next);
    if (m_next) m_next->release();
    m_next = scene;
    m_nextAlreadyEntered = false;
}

void Director::finishTransition(Scene* inScene) {
    inScene->retain();
    if (m_next) m_next->release();
    m_next = inScene;
    m_nextAlreadyEntered = true;
}

void Director::discardPending(Scene* scene) {
    scene->cleanup();
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        if (Scene* in = transition->inScene()) in->cleanup();
    }
}

void Director::applyNextScene() {
    Scene* next = m_next;
    bool alreadyEntered = m_nextAlreadyEntered;
    // The slot is emptied before any scene callback runs, so a replaceScene called from onEnter or
    // onExit stays pending for the next step.
    m_next = nullptr;
    m_nextAlreadyEntered = false;
    Scene* old = m_running;
    auto* transition = dynamic_cast<TransitionScene*>(next);
    // The reference held by the pending slot passes to the running one, so next needs neither a
    // retain nor a release.
    m_running = next;
    if (transition) {
        // The outgoing scene stays on stage inside the transition until it ends.
        transition->setOutScene(old);
    } else if (old) {
        old->onExit();
        old->cleanup();
    }
    if (old) old->release();
    if (!alreadyEntered) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::mainLoop(float dt) {
    Clock::instance().advance(dt);
    ActionManager::instance().update(dt);
    Scheduler::instance().update(dt);
    HttpClient::instance().dispatchCompletions();
    if (m_next) applyNextScene();
    ++m_frames;
    // Drained last, so objects autoreleased during the step stay usable until the scene change is
    // done.
    AutoreleasePool::instance().drain();
}

void Director::drawScene(Renderer& renderer) {
    renderer.beginFrame();
    if (m_running) m_running->visit(renderer, DrawState());
    renderer.endFrame();
}

void Director::reset() {
    if (m_next) {
        m_next->release();
        m_next = nullptr;
    }
    if (m_running) {
        m_running->onExit();
        m_running->cleanup();
        m_running->release();
        m_running = nullptr;
    }
    ActionManager::instance().removeAllActions();
    Scheduler::instance().unscheduleAll();
    m_ending = false;
    m_frames = 0;
    AutoreleasePool::instance().drain();
}

}  // namespace eng
