// Particle effects: every effect the game plays is a property list the engine's reader takes,
// with the emitter values a particle system needs, the durations the game's timing relies on,
// and a particle picture that exists where the engine looks for it.
#include <gtest/gtest.h>

#include <string>

#include "GeneratedFolder.h"
#include "content/generators/Generators.h"
#include "engine/formats/PlistReader.h"

namespace {

using qbtest::decodePicture;
using qbtest::GeneratedFolder;

// Builds the particle files on the first call and hands the same folder to each later caller, so
// the tests share one generated set and must only read from it.
const GeneratedFolder& particles() {
    static GeneratedFolder folder([] {
        content::ContentPack pack;
        pack.add("particles", content::writeParticles);
        return pack;
    }());
    return folder;
}

// Compared directly with the plist's own duration value, so an endless effect has to store -1
// itself, not just any negative number.
constexpr float kForever = -1.f;

struct Effect {
    const char* path;
    float duration;  // seconds; kForever for effects that run until they are removed
};

// Both table-driven tests walk this list, so a new row gets the value, duration and picture checks
// at once, while an effect left out of it gets none of them.
const Effect kEffects[] = {
    {"Animation/heal/jiaxue.plist", 1.5f},
    {"Tile/boxBroken.plist", 1.f},
    {"Tile/a5_1.plist", 1.5f},
    {"Tile/a5_2.plist", 1.5f},
    {"Tile/0_1.plist", 1.5f},
    {"Tile/0_2.plist", 1.5f},
    {"Tile/1_1.plist", 1.5f},
    {"Tile/1_2.plist", 1.5f},
    {"Tile/2_1.plist", 1.5f},
    {"Tile/2_2.plist", 1.5f},
    {"inPrison.plist", 1.f},
    {"Monster/BossReward.plist", kForever},
    {"item/0/particle.plist", kForever},
    {"tu8/1.plist", kForever},
    {"tu3/xingxing.plist", 0.6f},
    {"MainMenuParticle.plist", kForever},
    {"tu16/zhuanpan/beihou.plist", kForever},
    {"tu16/zhuanpan/xuanzhong.plist", kForever},
};

// Keeps the trailing slash so a file name can be appended directly: "tu8/1.plist" gives "tu8/",
// and "inPrison.plist", which has no slash, gives an empty prefix.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

TEST(Particles, EveryEffectReadsWithItsEmitterValuesAndDuration) {
    ASSERT_TRUE(particles().ok());
    for (const Effect& e : kEffects) {
        ASSERT_TRUE(particles().has(e.path)) << e.path;
        eng::ValueMap values = eng::readPlistText(particles().bytes(e.path), e.path);
        ASSERT_FALSE(values.empty()) << e.path;
        // Only presence is tested here, so a legitimate zero, such as no gravity, still passes.
        for (const char* key :
             {"maxParticles", "duration", "angle", "speed", "gravityx", "gravityy",
              "particleLifespan", "startParticleSize", "finishParticleSize", "startColorRed",
              "startColorAlpha", "finishColorAlpha", "emitterType", "blendFuncSource",
              "blendFuncDestination", "textureFileName"}) {
            EXPECT_TRUE(values.count(key)) << e.path << " lacks " << key;
        }
        // These checks let the loop go on after a failure, so one run can report several bad
        // effects; the ASSERT lines above end the test at the first.
        EXPECT_FLOAT_EQ(eng::valueAt(values, "duration").asFloat(), e.duration) << e.path;
        EXPECT_GT(eng::valueAt(values, "maxParticles").asInt(), 0) << e.path;
        EXPECT_GT(eng::valueAt(values, "particleLifespan").asFloat(), 0.f) << e.path;
        EXPECT_GT(eng::valueAt(values, "startColorAlpha").asFloat(), 0.f) << e.path;
    }
}

// A crate's chips fly out together as it breaks, not in a trickle over its second.
TEST(Particles, ACratesChipsBurstOutOnce) {
    ASSERT_TRUE(particles().has("Tile/boxBroken.plist"));
    eng::ValueMap values =
        eng::readPlistText(particles().bytes("Tile/boxBroken.plist"), "Tile/boxBroken.plist");
    float rate = eng::valueAt(values, "emissionRate").asFloat();
    int count = eng::valueAt(values, "maxParticles").asInt();
    // The full count must be emitted within a tenth of a second: 20 chips would need a rate of at
    // least 200 per second.
    EXPECT_GE(rate * 0.1f, float(count));
    // Variance can shorten a life as well as lengthen it, so the worst case is the base lifespan
    // minus the variance.
    float shortest = eng::valueAt(values, "particleLifespan").asFloat() -
                     eng::valueAt(values, "particleLifespanVariance").asFloat();
    // No chip may die while the emitter is still running, since an emitter that refills freed
    // slots would then send out latecomers after the burst.
    EXPECT_GE(shortest, eng::valueAt(values, "duration").asFloat());
}

TEST(Particles, EveryEffectNamesAPictureBesideIt) {
    for (const Effect& e : kEffects) {
        eng::ValueMap values = eng::readPlistText(particles().bytes(e.path), e.path);
        std::string texture = eng::valueAt(values, "textureFileName").asString();
        ASSERT_FALSE(texture.empty()) << e.path;
        // The texture name is taken relative to the plist's own folder, not to the content root.
        std::string beside = folderOf(e.path) + texture;
        ASSERT_TRUE(particles().has(beside)) << e.path << " names " << beside;
        qbtest::Picture picture = decodePicture(particles().path(beside));
        // The file existing is not enough; the product is positive only if the decoded picture has
        // both width and height.
        EXPECT_GT(picture.width * picture.height, 0) << beside;
    }
}

}  // namespace
