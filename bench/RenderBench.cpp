// The renderer held against its floor on the crowded level frame of CrowdedFight.h (60
// monsters, their shots and items) and on the busiest boss moment of Boss5Show.h, drawn
// offscreen at the design size: the frame through the renderer, and the same textures at the
// same places drawn with plain SDL calls on a target of the same size (the renderer's calls for
// one frame, recorded, then replayed). Their ratio is the renderer's overhead. And the cost of a
// screenshot of that frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <vector>

#include "Boss5Show.h"
#include "CrowdedFight.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace {

using DrawCall = eng::Renderer::DrawCall;

constexpr int kMonsters = 60;

void addBudgetShare(benchmark::State& state) {
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
}

// A software SDL renderer on an RGBA surface of the design size, as the offscreen back end's.
class PlainTarget {
public:
    PlainTarget()
        : m_surface(SDL_CreateRGBSurfaceWithFormat(
              0, int(eng::kDesignWidth), int(eng::kDesignHeight), 32, SDL_PIXELFORMAT_RGBA32)),
          m_renderer(SDL_CreateSoftwareRenderer(m_surface)) {}
    ~PlainTarget() {
        for (auto& [texture, device] : m_textures) SDL_DestroyTexture(device);
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
    PlainTarget(const PlainTarget&) = delete;
    PlainTarget& operator=(const PlainTarget&) = delete;

    SDL_Renderer* renderer() const { return m_renderer; }
    // A device texture of its own for each picture, made once.
    SDL_Texture* textureFor(eng::Texture* texture) {
        if (!texture) return nullptr;
        SDL_Texture*& device = m_textures[texture];
        if (!device) device = SDL_CreateTextureFromSurface(m_renderer, texture->surface());
        return device;
    }

private:
    SDL_Surface* m_surface;
    SDL_Renderer* m_renderer;
    std::map<eng::Texture*, SDL_Texture*> m_textures;
};

// A recorded call with the plain target's texture resolved.
struct PlainCall {
    DrawCall call;
    SDL_Texture* texture;
};

SDL_FRect toSdl(const eng::Rect& r) {
    return SDL_FRect{r.origin.x, r.origin.y, r.size.width, r.size.height};
}

SDL_Vertex vertex(const eng::Vec2& at, const eng::Vec2& texCoord, eng::Color4B c) {
    return SDL_Vertex{SDL_FPoint{at.x, at.y}, SDL_Color{c.r, c.g, c.b, c.a},
                      SDL_FPoint{texCoord.x, texCoord.y}};
}

void plainCopy(SDL_Renderer* renderer, const PlainCall& plain) {
    const DrawCall& call = plain.call;
    SDL_SetTextureBlendMode(plain.texture, call.opaque ? SDL_BLENDMODE_NONE
                                           : call.blend == eng::BlendMode::Additive
                                               ? SDL_BLENDMODE_ADD
                                               : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(plain.texture, call.color.r, call.color.g, call.color.b);
    SDL_SetTextureAlphaMod(plain.texture, call.color.a);
    const SDL_Rect src{call.source.x, call.source.y, call.source.w, call.source.h};
    const SDL_FRect dst = toSdl(call.dest);
    if (call.angle == 0 && !call.flipX && !call.flipY) {
        SDL_RenderCopyF(renderer, plain.texture, &src, &dst);
        return;
    }
    int flip = (call.flipX ? SDL_FLIP_HORIZONTAL : 0) | (call.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, plain.texture, &src, &dst, call.angle, nullptr,
                      SDL_RendererFlip(flip));
}

void plainQuad(SDL_Renderer* renderer, const PlainCall& plain) {
    const DrawCall& call = plain.call;
    if (plain.texture) {
        SDL_SetTextureBlendMode(plain.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(plain.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(plain.texture, 255);
    }
    const eng::Quad &p = call.corners, &t = call.texCoords;
    const SDL_Vertex v[4] = {vertex(p.bl, t.bl, call.color), vertex(p.br, t.br, call.color),
                             vertex(p.tl, t.tl, call.color), vertex(p.tr, t.tr, call.color)};
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer, plain.texture, v, 4, indices, 6);
}

void plainFill(SDL_Renderer* renderer, const DrawCall& call) {
    const SDL_FRect r = toSdl(call.dest);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, call.color.r, call.color.g, call.color.b, call.color.a);
    SDL_RenderFillRectF(renderer, &r);
}

bool sameClip(const DrawCall& a, const DrawCall& b) {
    return a.clipped == b.clipped && (!a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y &&
                                                     a.clip.w == b.clip.w && a.clip.h == b.clip.h));
}

// One frame of plain SDL calls: clear, then each call, the clip set only when it changes.
void replay(SDL_Renderer* renderer, const std::vector<PlainCall>& calls) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const DrawCall* previous = nullptr;
    for (const PlainCall& plain : calls) {
        const DrawCall& call = plain.call;
        if (!previous ? call.clipped : !sameClip(*previous, call)) {
            const SDL_Rect clip{call.clip.x, call.clip.y, call.clip.w, call.clip.h};
            SDL_RenderSetClipRect(renderer, call.clipped ? &clip : nullptr);
        }
        previous = &call;
        switch (call.kind) {
            case DrawCall::Kind::Copy:
                plainCopy(renderer, plain);
                break;
            case DrawCall::Kind::Quad:
                plainQuad(renderer, plain);
                break;
            case DrawCall::Kind::Fill:
                plainFill(renderer, call);
                break;
        }
    }
}

void countCalls(benchmark::State& state, const std::vector<DrawCall>& calls) {
    int copies = 0, turned = 0, quads = 0, fills = 0;
    for (const DrawCall& call : calls) {
        copies += call.kind == DrawCall::Kind::Copy;
        turned += call.kind == DrawCall::Kind::Copy && call.angle != 0;
        quads += call.kind == DrawCall::Kind::Quad;
        fills += call.kind == DrawCall::Kind::Fill;
    }
    state.counters["copies"] = copies;
    state.counters["turned"] = turned;
    state.counters["quads"] = quads;
    state.counters["fills"] = fills;
}

void BM_RenderCrowdedFrame(benchmark::State& state) {
    crowd::CrowdedFight fight(kMonsters);
    auto renderer = eng::Renderer::createOffscreen();
    for (auto _ : state) eng::Director::instance().drawScene(*renderer);
    state.counters["copies"] = renderer->copiesDrawn();
    state.counters["quads"] = renderer->geometriesDrawn();
    addBudgetShare(state);
}
BENCHMARK(BM_RenderCrowdedFrame)->Unit(benchmark::kMillisecond);

// The scene's drawing calls for one frame, recorded from the renderer, with the plain target's
// textures resolved.
std::vector<PlainCall> recordFrame(eng::Renderer& renderer, PlainTarget& target,
                                   std::vector<DrawCall>& recorded) {
    renderer.recordCalls(&recorded);
    eng::Director::instance().drawScene(renderer);
    renderer.recordCalls(nullptr);
    std::vector<PlainCall> calls;
    for (const DrawCall& call : recorded) calls.push_back({call, target.textureFor(call.texture)});
    return calls;
}

void BM_RenderCrowdedFrameSdl(benchmark::State& state) {
    crowd::CrowdedFight fight(kMonsters);
    auto renderer = eng::Renderer::createOffscreen();
    PlainTarget target;
    std::vector<DrawCall> recorded;
    const std::vector<PlainCall> calls = recordFrame(*renderer, target, recorded);
    for (auto _ : state) replay(target.renderer(), calls);
    countCalls(state, recorded);
    addBudgetShare(state);
}
BENCHMARK(BM_RenderCrowdedFrameSdl)->Unit(benchmark::kMillisecond);

// The busiest boss moment drawn by the renderer and by its floor in turn, one of each per
// iteration, so that both meet the same load on a shared machine: the time is the renderer's
// frame, "floor_ms" the floor's, "ratio" the one over the other, "budget_share" the frame's
// part of the 1/70 s.
void BM_RenderBusiestBoss(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    crowd::Boss5Show show(crowd::Boss5Show::Crowded::kYes);
    auto renderer = eng::Renderer::createOffscreen();
    PlainTarget target;
    std::vector<DrawCall> recorded;
    const std::vector<PlainCall> calls = recordFrame(*renderer, target, recorded);
    std::chrono::duration<double> ours{0}, floor{0};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        eng::Director::instance().drawScene(*renderer);
        const Clock::time_point drawn = Clock::now();
        replay(target.renderer(), calls);
        const Clock::time_point replayed = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
        ours += drawn - start;
        floor += replayed - drawn;
    }
    countCalls(state, recorded);
    addBudgetShare(state);
    const double iterations = double(state.iterations());
    state.counters["floor_ms"] = 1000.0 * floor.count() / iterations;
    state.counters["ratio"] = ours.count() / floor.count();
    state.counters["budget_share"] = ours.count() / iterations / eng::kFrameInterval;
}
BENCHMARK(BM_RenderBusiestBoss)->Unit(benchmark::kMillisecond)->UseManualTime();

// A headless run's screenshot: the frame read back and written as a PNG file.
void BM_Screenshot(benchmark::State& state) {
    crowd::CrowdedFight fight(kMonsters);
    auto renderer = eng::Renderer::createOffscreen();
    eng::Director::instance().drawScene(*renderer);
    const std::string path =
        (std::filesystem::temp_directory_path() / "qbbench-screenshot.png").string();
    for (auto _ : state) renderer->savePNG(path);
    state.counters["kB"] = double(std::filesystem::file_size(path)) / 1000.0;
    std::filesystem::remove(path);
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
