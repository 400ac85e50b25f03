// Sixty armatures of twenty bones each, as a busy level has them: the animation step alone, and
// the step with a draw to the offscreen target.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kArmatures = 60;
constexpr int kBones = 20;
constexpr int kDuration = 40;
constexpr int kKeyStep = 10;
const char* kFrameName = "bench_limb.png";

// A chain of limbs: bone i hangs on bone i / 2, each swinging through four key frames.
std::shared_ptr<const eng::ArmatureData> benchArmature() {
    auto data = std::make_shared<eng::ArmatureData>();
    data->name = "bench";
    for (int i = 0; i < kBones; ++i) {
        eng::BoneData bone;
        bone.name = "bone" + std::to_string(i);
        // Integer halving makes the skeleton branch: bones 2 and 3 both hang on bone 1. A parent's
        // index is below its child's, so parents are added first.
        bone.parent = i == 0 ? eng::BoneData::kNoParent : i / 2;
        bone.rest.position = eng::Vec2(8, 4);
        bone.z = i % 3;
        bone.displays.push_back(eng::DisplayData{kFrameName, {}});
        bone.display = 0;
        data->boneIndexByName[bone.name] = i;
        data->bones.push_back(bone);
    }
    eng::AnimationData walk;
    walk.name = "walk";
    walk.duration = kDuration;
    walk.loop = true;
    walk.valid = true;
    walk.keyFrames.resize(kBones);
    for (auto& frames : walk.keyFrames) {
        // The bound is inclusive: keys fall at frames 0, 10, 20, 30 and 40, so the last one sits
        // on the animation's final frame.
        for (int f = 0; f <= kDuration; f += kKeyStep) {
            eng::KeyFrame key;
            key.frame = f;
            // Rotation alternates -20, 20, -20, 20, -20, so first and last keys agree and the loop
            // closes without a jump in angle.
            key.pose.rotation = float((f / kKeyStep) % 2 ? 20 : -20);
            key.pose.position.y = float(f % 7);
            frames.push_back(key);
        }
    }
    data->animations.push_back(walk);
    return data;
}

// Owns the armatures and the shared sprite frame for one benchmark run. The constructor registers
// the frame under the name the bones' displays carry before it builds any armature, and the
// destructor undoes both.
class Crowd {
public:
    Crowd() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 6, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
        eng::Texture* texture = eng::Texture::createWithSurface(s, "bench");
        eng::SpriteFrameCache::instance().addSpriteFrame(
            eng::SpriteFrame::create(texture, eng::Rect(0, 0, 12, 6)), kFrameName);
        auto data = benchArmature();
        for (int i = 0; i < kArmatures; ++i) {
            eng::Armature* armature = eng::Armature::create(data);
            // Keeps the armature alive past the pool drain below; the destructor's release
            // balances it.
            armature->retain();
            // Rows of fifteen, four in all: armature 17 is column 2 of row 1, at (124, 160).
            armature->setPosition(float(20 + (i % 15) * 52), float(60 + (i / 15) * 100));
            if (i % 2) armature->setScaleX(-1);
            // The last argument cycles through 40 to 44, so neighbours are not started
            // identically; armature 7 passes 42.
            armature->getAnimation()->playByIndex(0, 0, kDuration + i % 5);
            m_armatures.push_back(armature);
        }
        // No game loop runs here to empty the pool, so set-up leftovers are dropped before timing
        // starts.
        eng::AutoreleasePool::instance().drain();
    }
    ~Crowd() {
        for (eng::Armature* armature : m_armatures) armature->release();
        // The cache outlives this object, and the next run registers the same name again.
        eng::SpriteFrameCache::instance().removeSpriteFrameByName(kFrameName);
    }
    void step() {
        // A fixed time step rather than measured time, so the animation advances equally however
        // fast the machine is.
        for (eng::Armature* armature : m_armatures) armature->update(eng::kFrameInterval);
    }
    void draw(eng::Renderer& renderer) {
        renderer.beginFrame();
        for (eng::Armature* armature : m_armatures) armature->visit(renderer, eng::DrawState());
        renderer.endFrame();
    }

private:
    std::vector<eng::Armature*> m_armatures;
};

void BM_ArmatureStep(benchmark::State& state) {
    // Built outside the timed loop, so set-up cost stays out of the result.
    Crowd crowd;
    for (auto _ : state) crowd.step();
    // Counts armatures, not bones: each iteration adds 60 items.
    state.SetItemsProcessed(state.iterations() * kArmatures);
}
BENCHMARK(BM_ArmatureStep);

// Repeats the plain step with drawing added, so the difference between the two results
// approximates the cost of drawing.
void BM_ArmatureStepAndDraw(benchmark::State& state) {
    Crowd crowd;
    auto renderer = eng::Renderer::createOffscreen();
    // Without a target the run is reported as an error rather than as a misleading time.
    if (!renderer) return state.SkipWithError("no offscreen target");
    for (auto _ : state) {
        crowd.step();
        crowd.draw(*renderer);
    }
    state.SetItemsProcessed(state.iterations() * kArmatures);
}
BENCHMARK(BM_ArmatureStepAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
