/*
 * Particle effects are made from emitter values or plist files, run for a counted number of fixed
 * frames, and judged by particle counts and by pixels read back after drawing. The sums assume 70
 * steps a second, so 35 steps are half a second. Tests start from one steady emitter with a single
 * still red particle and override a few values, which keeps the expected pixels easy to work out.
 * Positions have y pointing up, and an effect has to be in the scene and stepped before it shows
 * anything. The file tests add a temporary folder, to check where an effect finds its picture and
 * what it does without one.
 */
#include <SDL_image.h>
#include <stdlib.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "DrawTestSupport.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/formats/Base64.h"
#include "engine/formats/PlistWriter.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ParticleTexture.h"

namespace {

using eng::ParticleSettings;
using eng::ParticleSystem;
using eng::Value;
using eng::ValueMap;
using enginetest::kBlack;
using enginetest::kRed;

// One red particle of 20 px, emitted on the first frame, that stays where it is emitted for
// ten seconds.
ValueMap steadyEmitter() {
    // At 100 a second, more than one particle is due in the first step (100 / 70 is about 1.4),
    // and the maximum of 1 then stops any second one. Green and blue are left out, and the
    // particle comes out pure red. A duration of -1 means forever, and a finish size of -1 means
    // that the size does not change.
    return ValueMap{
        {"maxParticles", 1},          {"emissionRate", 100.0},     {"duration", -1.0},
        {"particleLifespan", 10.0},   {"startParticleSize", 20.0}, {"finishParticleSize", -1.0},
        {"startColorRed", 1.0},       {"startColorAlpha", 1.0},    {"finishColorRed", 1.0},
        {"finishColorAlpha", 1.0},    {"emitterType", 0},          {"blendFuncSource", 770},
        {"blendFuncDestination", 771}};
}

// The values are taken as a copy, so the base emitter stays as it was. Keys that exist are
// replaced and new ones are added.
ValueMap with(ValueMap values, const ValueMap& changes) {
    for (const auto& entry : changes) values[entry.first] = entry.second;
    return values;
}

// White leaves the particle's own colour unchanged when the picture is tinted. The picture is 8 px
// wide while the tests expect 20 px squares, so the size must come from the settings.
eng::Texture* whitePicture() {
    return enginetest::solidTexture(8, 8, enginetest::kWhite);
}

class ParticleSystemTest : public enginetest::DrawTest {
protected:
    // A frame of a busy effect made after seeding, drawn small, as bytes.
    std::vector<uint8_t> busyFrame(long seed) {
        // Has to come before the effect is made, because an effect takes its number from the
        // game's random sequence at creation.
        eng::seedRandom(seed);
        auto small = eng::Renderer::createOffscreen(200, 120);
        // With the rate given as 0 it is derived as 60 particles over 2 seconds, or 30 a second.
        // The 60 steps below last about 0.86 s, so roughly 26 particles are in the picture, with
        // varied places, speeds, directions and lifespans.
        ValueMap busy = with(steadyEmitter(), {{"maxParticles", 60},
                                               {"emissionRate", 0.0},
                                               {"particleLifespan", 2.0},
                                               {"particleLifespanVariance", 1.0},
                                               {"sourcePositionVariancex", 100.0},
                                               {"speed", 60.0},
                                               {"speedVariance", 40.0},
                                               {"angleVariance", 180.0},
                                               {"startParticleSize", 8.0},
                                               {"startColorVarianceGreen", 1.0}});
        ParticleSystem* system = effect(busy, 400, 240);
        enginetest::stepFrames(60);
        eng::Director::instance().drawScene(*small);
        // Taken out after drawing so that the next call on the same scene shows its own effect
        // alone.
        system->removeFromParent();
        std::vector<uint8_t> bytes;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 200; ++x) {
                eng::Color4B p = small->readPixel(x, y);
                // Three bytes per pixel without alpha, 72,000 in all, in a fixed order, so two
                // frames can be compared as plain vectors.
                bytes.insert(bytes.end(), {p.r, p.g, p.b});
            }
        }
        return bytes;
    }

    // Puts an effect straight into the scene, which keeps it alive. The returned pointer is good
    // for as long as the effect stays there.
    ParticleSystem* effect(const ValueMap& values, float x = 200, float y = 200) {
        auto* system = ParticleSystem::createWithSettings(
            ParticleSettings::fromValues(values, "test"), whitePicture());
        system->setPosition(x, y);
        scene->addChild(system);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitterValuesAreReadAndDamagedOnesBroughtIntoRange) {
    ParticleSettings s =
        ParticleSettings::fromValues(with(steadyEmitter(), {{"maxParticles", 50},
                                                            {"emissionRate", 0.0},
                                                            {"particleLifespan", 2.0},
                                                            {"blendFuncDestination", 1},
                                                            {"emitterType", 1},
                                                            {"gravityy", -30.0},
                                                            {"sourcePositionVariancex", 12.0},
                                                            {"startColorVarianceGreen", 0.5}}),
                                     "test");
    EXPECT_EQ(s.maxParticles, 50);
    EXPECT_EQ(s.emissionRate, 25);  // the count kept full over one lifespan
    EXPECT_TRUE(s.additive);
    EXPECT_EQ(s.emitterType, eng::EmitterType::Radius);
    EXPECT_EQ(s.gravity.y, -30);
    EXPECT_EQ(s.positionVariance.x, 12);
    EXPECT_EQ(s.startColorVariance.g, 0.5f);
    EXPECT_EQ(s.finishSize, ParticleSettings::kSizeUnchanged);
    EXPECT_EQ(s.duration, ParticleSettings::kDurationForever);

    // The damaged values below are expected to cause complaints, so logging is off while they are
    // read.
    eng::setLogEnabled(false);
    // Numbers may also arrive as text: "1e9" is read and cut to the particle limit, and "-7"
    // counts as forever like other negative durations. A negative lifespan becomes 0.
    ParticleSettings damaged = ParticleSettings::fromValues(
        ValueMap{{"maxParticles", "1e9"}, {"particleLifespan", -3.0}, {"duration", "-7"}}, "test");
    eng::setLogEnabled(true);
    EXPECT_EQ(damaged.maxParticles, ParticleSettings::kMaxParticlesLimit);
    EXPECT_EQ(damaged.lifespan, 0);
    // No rate is given and the lifespan is 0, so a rate derived as count over lifespan would
    // divide by zero; it has to be 0 instead.
    EXPECT_EQ(damaged.emissionRate, 0);
    EXPECT_EQ(damaged.duration, ParticleSettings::kDurationForever);
    EXPECT_EQ(ParticleSettings::fromValues({{"maxParticles", -4}}, "test").maxParticles, 0);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateOnTheFixedStepUpToItsMaximum) {
    auto* system = effect(with(
        steadyEmitter(), {{"maxParticles", 10}, {"particleLifespan", 1.0}, {"emissionRate", 0.0}}));
    // Making an effect and adding it to the scene emits nothing; the first particle needs a step.
    EXPECT_EQ(system->getParticleCount(), 0);
    enginetest::stepFrames(35);  // ten a second
    // Half a second at ten a second gives 5. One more or less is allowed for where the steps fall
    // against the emission times.
    EXPECT_NEAR(system->getParticleCount(), 5, 1);
    // Two more seconds are two full lifespans, so old particles die while new ones appear. The
    // maximum is checked after each step, not just at the end.
    for (int i = 0; i < 140; ++i) {
        enginetest::stepFrames(1);
        ASSERT_LE(system->getParticleCount(), 10);
    }
    EXPECT_GE(system->getParticleCount(), 9);
    system->pause();  // the node's own update stops with it
    int count = system->getParticleCount();
    // 70 steps are a whole lifespan. If the pause stopped emission but not ageing, all the
    // particles would be gone by now.
    enginetest::stepFrames(70);
    EXPECT_EQ(system->getParticleCount(), count);
}

TEST_F(ParticleSystemTest, AFiniteEffectStopsAndTakesItselfAwayWhenAsked) {
    // The rate becomes 20 / 0.25 = 80 a second. Emission lasts 35 steps, and the last particles
    // live about 18 steps longer, so everything is over after some 53.
    ValueMap brief = with(steadyEmitter(), {{"maxParticles", 20},
                                            {"emissionRate", 0.0},
                                            {"duration", 0.5},
                                            {"particleLifespan", 0.25}});
    auto* kept = effect(brief);
    auto* removed = effect(brief);
    removed->setAutoRemoveOnFinish(true);
    removed->setTag(932);
    // One step past the duration: the effect no longer emits, but its last particles are alive.
    // That is why the one set to remove itself must still be found in the scene.
    enginetest::stepFrames(36);
    EXPECT_FALSE(kept->isActive());
    EXPECT_GT(kept->getParticleCount(), 0);
    EXPECT_EQ(scene->getChildByTag(932), removed);
    // 56 steps in total, which is 0.8 s against the 0.75 s that duration and lifespan need
    // together.
    enginetest::stepFrames(20);
    EXPECT_EQ(kept->getParticleCount(), 0);
    EXPECT_EQ(kept->getParent(), scene);
    // Looked up by tag, because the scene has let go of the effect and its pointer may no longer
    // be valid.
    EXPECT_EQ(scene->getChildByTag(932), nullptr);
    // An effect that has run out but was not removed can be started again from the beginning.
    kept->resetSystem();
    enginetest::stepFrames(10);
    EXPECT_TRUE(kept->isActive());
    EXPECT_GT(kept->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, AParticleIsASquareOfItsSizeAndColourThatMovesAtItsSpeed) {
    auto* system = effect(with(steadyEmitter(), {{"speed", 70.0}, {"angle", 0.0}}));
    enginetest::stepFrames(1);
    draw();
    // At 70 px a second the particle moves 1 px per step. A 20 px square around (201, 200) covers
    // about 191 to 211 across and 190 to 210 up, so the first two points lie inside and the next
    // two just outside.
    EXPECT_EQ(at(201, 200), kRed);
    EXPECT_EQ(at(192, 192), kRed);
    EXPECT_EQ(at(188, 200), kBlack);
    EXPECT_EQ(at(201, 212), kBlack);
    enginetest::stepFrames(70);  // a second later: 70 px to the right
    draw();
    EXPECT_EQ(at(200, 200), kBlack);
    EXPECT_EQ(at(271, 200), kRed);
    system->setScale(2);  // 40 px squares, and the way travelled looks twice as long
    draw();
    // The scale works from the emitter at x = 200: about 70 px travelled become 140, which puts
    // the centre near x = 341. The square now reaches 20 px up, so y = 218 is inside and 222 is
    // not.
    EXPECT_EQ(at(341, 218), kRed);
    EXPECT_EQ(at(341, 222), kBlack);
}

TEST_F(ParticleSystemTest, GravityBendsThePath) {
    effect(with(steadyEmitter(), {{"gravityy", -100.0}}));
    // The first step emits the particle and the other 70 make up the second of falling. The centre
    // ends near y = 150, so the square covers about 140 to 160 and has left y = 200.
    enginetest::stepFrames(71);  // s = g t² / 2 = 50 px down
    draw();
    EXPECT_EQ(at(200, 200), kBlack);
    EXPECT_EQ(at(200, 151), kRed);
}

TEST_F(ParticleSystemTest, AdditiveEffectsAddTheirLight) {
    // Order -1 puts the blue layer behind both effects, so each one has something to cover or to
    // add to.
    scene->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 128, 255)), -1);
    effect(steadyEmitter(), 200, 200);
    effect(with(steadyEmitter(), {{"blendFuncDestination", 1}}), 400, 200);
    enginetest::stepFrames(1);
    draw();
    // Ordinary blending at full alpha hides the blue completely. The additive effect sums the
    // channels instead: 255 + 0 red and 0 + 128 blue.
    EXPECT_EQ(at(200, 200), kRed);
    EXPECT_EQ(at(400, 200), eng::Color4B(255, 0, 128, 255));
}

TEST_F(ParticleSystemTest, LiveParticlesStayBehindFollowTheParentOrMoveWithTheEmitter) {
    struct Case {
        int positionType;
        float afterEmitterMoves;  // x of the particle after the emitter moves 100 px right
        float afterParentMoves;   // ... and then the parent 100 px up
    };
    // Type 0 stays where it was emitted whatever moves, type 1 follows the parent but not the
    // emitter, and type 2 follows both. The parent moves straight up, so x is the same in both
    // columns and the difference between types 0 and 1 shows in kUp.
    const Case cases[] = {{0, 200, 200}, {1, 200, 200}, {2, 300, 300}};
    const float kUp[] = {200, 300, 300};  // y after the parent moved, per position type
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positionType);
        auto* holder = eng::Node::create();
        scene->addChild(holder);
        // Built by hand and not with effect(), because the system must hang under the holder,
        // which can then be moved separately.
        auto* system = ParticleSystem::createWithSettings(
            ParticleSettings::fromValues(with(steadyEmitter(), {{"positionType", c.positionType}}),
                                         "test"),
            whitePicture());
        system->setPosition(200, 200);
        holder->addChild(system);
        enginetest::stepFrames(1);
        // There are no steps after the first one, just moves and draws, so the particle's place on
        // screen has to be worked out at drawing time.
        system->setPositionX(300);
        draw();
        EXPECT_EQ(at(c.afterEmitterMoves, 200), kRed);
        holder->setPositionY(100);
        draw();
        EXPECT_EQ(at(c.afterParentMoves, kUp[c.positionType]), kRed);
        // Clears the stage for the next case; a red square left behind could satisfy its checks.
        holder->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, RadiusEmittersCircleTheirEmitter) {
    // Equal largest and smallest radii hold the particle on a circle of 50 px. From (150, 200) a
    // quarter turn, counter-clockwise, brings it to (200, 150).
    ValueMap ring = with(steadyEmitter(), {{"emitterType", 1},
                                           {"maxRadius", 50.0},
                                           {"minRadius", 50.0},
                                           {"angle", 0.0},
                                           {"rotatePerSecond", 90.0}});
    effect(ring);
    enginetest::stepFrames(1);
    draw();
    EXPECT_EQ(at(151, 200), kRed);  // starts opposite its angle
    EXPECT_EQ(at(200, 200), kBlack);
    enginetest::stepFrames(70);  // a quarter turn later
    draw();
    EXPECT_EQ(at(200, 151), kRed);
    EXPECT_EQ(at(151, 200), kBlack);
}

TEST_F(ParticleSystemTest, SquaresOffScreenAreNotDrawnAndTurnedOnesAreCopiesToo) {
    // Type 2 makes the live particle move with its emitter. That is needed here, since the effect
    // is moved later without another step. At -50 the square covers about -60 to -40, wholly off
    // screen.
    auto* system = effect(with(steadyEmitter(), {{"positionType", 2}}), -50, -50);
    enginetest::stepFrames(1);
    draw();
    EXPECT_EQ(renderer->copiesDrawn(), 0);
    system->setPosition(5, 5);  // partly on screen, the particle with it
    draw();
    EXPECT_EQ(renderer->copiesDrawn(), 1);
    // Equal start and end rotation gives a square that is tilted but does not spin.
    auto* turned = effect(with(steadyEmitter(), {{"rotationStart", 45.0}, {"rotationEnd", 45.0}}));
    turned->setPosition(400, 240);
    enginetest::stepFrames(1);
    draw();
    // The count is for the latest draw: one copy for the particle in the corner and one for the
    // tilted square. The geometry count of 0 shows that turning a square does not need another way
    // of drawing.
    EXPECT_EQ(renderer->copiesDrawn(), 2);
    EXPECT_EQ(renderer->geometriesDrawn(), 0);
    // Half the diagonal of a 20 px square is about 14.1 px. This point is 12 px above the centre,
    // where an upright square, reaching 10 px, would leave black.
    EXPECT_EQ(at(400, 252), kRed);  // a diamond reaches 14 px up
}

TEST_F(ParticleSystemTest, SeededRunsRepeatExactly) {
    std::vector<uint8_t> first = busyFrame(7);
    EXPECT_GT(std::count(first.begin(), first.end(), 255), 20);  // something is drawn
    EXPECT_TRUE(busyFrame(7) == first);
    // A different seed must change the frame; otherwise the match above could come from an effect
    // that ignores the seed.
    EXPECT_FALSE(busyFrame(8) == first);
    // An effect takes one number from the game's sequence when it is made.
    eng::seedRandom(7);
    long expected[2];
    // Records the first two numbers that follow seed 7. After seeding again, making an effect uses
    // up the first, so the game's next call must get the second. This holds even with default
    // settings, no picture and no step run.
    expected[0] = lrand48();
    expected[1] = lrand48();
    eng::seedRandom(7);
    ParticleSystem::createWithSettings(ParticleSettings(), nullptr);
    EXPECT_EQ(lrand48(), expected[1]);
}

// Files of an effect in a folder of its own, removed afterwards.
class ParticleFilesTest : public ParticleSystemTest {
protected:
    void SetUp() override {
        ParticleSystemTest::SetUp();
        std::string pattern = std::filesystem::temp_directory_path().string() + "/qb-fx-XXXXXX";
        // mkdtemp writes the final name over the X's in the string itself, so it needs the
        // writable buffer. dir is set after the check, once the folder exists.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        ParticleSystemTest::TearDown();
    }
    std::string writePlist(const std::string& name, const ValueMap& values) {
        std::string path = dir + "/" + name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path) << eng::writePlist(values);
        return path;
    }
    // PNG bytes of a w × h picture.
    std::string pngBytes(int w, int h) {
        // The picture goes through a scratch file that is read back and then deleted, so the
        // effect's folder holds nothing the test did not put there.
        std::string path = dir + "/scratch.png";
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        std::ifstream in(path, std::ios::binary);
        // The extra brackets around the first iterator matter: without them the line would declare
        // a function and not a string.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(path);
        return bytes;
    }
    static std::string gzip(const std::string& bytes) {
        z_stream z{};
        // The 15 asks zlib for its largest window, and the added 16 for a gzip header and trailer
        // in place of the zlib ones.
        deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
        // deflateBound gives the largest size the result can have, so a single deflate call with
        // Z_FINISH has room to finish. The unused tail is cut off by total_out afterwards.
        std::string out(deflateBound(&z, uLong(bytes.size())) + 32, '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        z.avail_in = uInt(bytes.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        return out;
    }
    std::string dir;
};

TEST_F(ParticleFilesTest, TheTextureIsFoundBesideTheEffectFile) {
    // The settings name the picture without a folder, so it can be found just by looking next to
    // the plist. A width of 12 tells it apart from a fallback picture.
    std::ofstream(dir + "/spark.png", std::ios::binary) << pngBytes(12, 6);
    std::string plist =
        writePlist("spark.plist", with(steadyEmitter(), {{"textureFileName", "spark.png"}}));
    ParticleSystem* system = ParticleSystem::create(plist);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->pixelsWide(), 12);
    EXPECT_EQ(system->getTotalParticles(), 1);
}

TEST_F(ParticleFilesTest, AnEmbeddedPictureIsUsedWhenTheFileIsMissing) {
    // The embedded form is built from the inside out: PNG bytes, then gzip, then base64 text.
    // Loading has to undo the steps in reverse order.
    std::string data = eng::base64Encode(gzip(pngBytes(10, 4)));
    std::string plist =
        writePlist("embedded.plist", with(steadyEmitter(), {{"textureFileName", "not_shipped.png"},
                                                            {"textureImageData", data}}));
    // Emptied before the load, so that the last check speaks for this effect alone: a missing
    // picture file is not reported when the embedded one replaces it.
    eng::FileUtils::instance().clearUnusable();
    ParticleSystem* system = ParticleSystem::create(plist);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->pixelsWide(), 10);
    EXPECT_EQ(system->getTexture()->pixelsHigh(), 4);
    EXPECT_TRUE(eng::FileUtils::instance().unusableFiles().empty());
}

TEST_F(ParticleFilesTest, WithoutAPictureTheEffectShowsWhiteDotsAndSaysSo) {
    // Both sources fail here: the named file does not exist and the embedded data gives no
    // picture. Each failure must be logged before the effect falls back to the shared white dot.
    std::string plist = writePlist(
        "bare.plist", with(steadyEmitter(), {{"textureFileName", "gone.png"},
                                             {"textureImageData", "bm90IGEgcGljdHVyZQ=="}}));
    testing::internal::CaptureStderr();
    ParticleSystem* system = ParticleSystem::create(plist);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("embedded picture cannot be read"), std::string::npos) << log;
    EXPECT_NE(log.find("gone.png"), std::string::npos) << log;
    ASSERT_EQ(system->getTexture(), eng::particleWhiteDot());
    system->setPosition(200, 200);
    scene->addChild(system);
    enginetest::stepFrames(1);
    draw();
    // The fallback dot is tinted like any other picture, so its centre shows the particle's full
    // red.
    EXPECT_EQ(at(200, 200), kRed);
}

TEST_F(ParticleFilesTest, AMissingEffectFileGivesAnEffectThatNeverEmits) {
    testing::internal::CaptureStderr();
    ParticleSystem* system = ParticleSystem::create(dir + "/missing.plist");
    std::string log = testing::internal::GetCapturedStderr();
    // A missing file still gives an object, so callers can add and place the effect without
    // testing for null. It simply has no particles, however long it runs.
    ASSERT_NE(system, nullptr);
    EXPECT_NE(log.find("missing.plist"), std::string::npos);
    scene->addChild(system, 6, 932);
    system->setPosition(100, 100);
    enginetest::stepFrames(10);
    EXPECT_EQ(system->getParticleCount(), 0);
    draw();
    EXPECT_EQ(at(100, 100), kBlack);
}

}  // namespace
