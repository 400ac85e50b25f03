/*
 * Runs the shared AudioEngine through music, effects, volume and shutdown, on a silent back end
 * and on a device opened through SDL, with small generated WAV files as content. The engine and
 * FileUtils are process-wide singletons, so each fixture test ends the engine, moves the asset
 * root to a fresh folder and then picks the back end, and the tear-down undoes this. Results are
 * read from the engine's state, its record of played effects, captured stderr and FileUtils' table
 * of unusable files. Cases that need real decoding sit in a derived fixture run on the device
 * alone.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace {

namespace fs = std::filesystem;
using eng::AudioEngine;

constexpr uint32_t kSampleRate = 8000;
// Long enough that a track played once is still playing when the test looks.
constexpr uint32_t kTrackSeconds = 60;
// A quarter of a second: 8000 / 4 = 2000 samples, one byte each.
constexpr uint32_t kEffectSamples = kSampleRate / 4;

// A silent 8-bit mono PCM WAV file.
void writeWav(const fs::path& path, uint32_t samples) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of format chunk and 8
    // of data header make 36, plus the samples. An effect of 2000 samples gives 2036 in a file of
    // 2044 bytes.
    u32(36 + samples);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate);  // bytes per second
    u16(1);            // block size
    u16(8);            // bits per sample
    out << "data";
    u32(samples);
    // 8-bit PCM is unsigned, so silence is the midpoint 0x80; zero bytes would be the lowest
    // level.
    out << std::string(samples, '\x80');
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search resumes one character after the last hit, so overlapping matches count too: "aa"
    // occurs twice in "aaa". An empty text gives 0 for a non-empty part.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again, since set-but-empty is a different
        // state from unset.
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    // Kept as a bare pointer, so the name must outlive the object; the callers pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

enum class Backend { Silent, Device };

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, in place
// of the enum's raw value.
void PrintTo(Backend backend, std::ostream* out) {
    *out << (backend == Backend::Silent ? "silent" : "device");
}

// Assets in a temporary folder: two tracks and two effects, all WAV whatever their ending, and a
// file that is not audio. The device back end runs on SDL's "disk" driver, which mixes for real
// into a file, so it works on machines without sound.
class AudioEngineTest : public ::testing::TestWithParam<Backend> {
protected:
    static constexpr const char* kTrack = "MS/Music/level1/1.mp3";
    static constexpr const char* kOtherTrack = "MS/Music/mainmenu/mainmenu.ogg";
    static constexpr const char* kClick = "SoundEffect/anjian.mp3";
    static constexpr const char* kBoom = "SoundEffect/boom.ogg";
    static constexpr const char* kNotAudio = "SoundEffect/broken.mp3";
    static constexpr const char* kMissing = "SoundEffect/missing.mp3";

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qb-audio-XXXXXX").string();
        // mkdtemp replaces the X's in place, so afterwards the pattern holds the name of the
        // folder it created.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        writeWav(m_dir / kTrack, kSampleRate * kTrackSeconds);
        writeWav(m_dir / kOtherTrack, kSampleRate * kTrackSeconds);
        writeWav(m_dir / kClick, kEffectSamples);
        writeWav(m_dir / kBoom, kEffectSamples);
        std::ofstream(m_dir / kNotAudio) << "this is not a sound";

        m_oldRoot = files().assetRoot();
        files().setAssetRoot(m_dir.string());
        files().clearUnusable();
        // Whatever an earlier test left open is closed before the back end is chosen.
        audio().end();
        if (GetParam() == Backend::Device) {
            // SDL reads these variables when the device is opened, so both must be in place before
            // the device back end is asked for.
            m_driver.emplace("SDL_AUDIODRIVER", "disk");
            m_diskFile.emplace("SDL_DISKAUDIOFILE", (m_dir / "mixed.raw").string());
            audio().useSilentBackend(false);
            // Still silent after asking for a device means none opened. The skip leaves out the
            // test body, but TearDown still runs and restores everything.
            if (audio().isSilent()) GTEST_SKIP() << "SDL's disk audio driver does not open";
        } else {
            audio().useSilentBackend(true);
            ASSERT_TRUE(audio().isSilent());
        }
    }

    void TearDown() override {
        // The engine ends first, while its files and the driver settings still exist; the folder
        // goes last. The volume is reset by hand because end() keeps it, and would carry it into
        // the next test.
        audio().end();
        audio().useSilentBackend(false);
        audio().setEffectsVolume(1.0f);
        m_diskFile.reset();
        m_driver.reset();
        files().setAssetRoot(m_oldRoot);
        files().clearUnusable();
        fs::remove_all(m_dir);
    }

    static AudioEngine& audio() { return AudioEngine::instance(); }
    static eng::FileUtils& files() { return eng::FileUtils::instance(); }

    fs::path m_dir;
    std::string m_oldRoot;
    // Optional, so the silent runs leave the environment alone and TearDown can restore it at a
    // chosen point instead of at destruction.
    std::optional<ScopedEnv> m_driver;
    std::optional<ScopedEnv> m_diskFile;
};

TEST_P(AudioEngineTest, BackgroundMusicStateFollowsTheCalls) {
    EXPECT_EQ(audio().backgroundMusicPath(), "");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    audio().preloadBackgroundMusic(kTrack);
    audio().playBackgroundMusic(kTrack, true);
    EXPECT_EQ(audio().backgroundMusicPath(), kTrack);
    EXPECT_TRUE(audio().backgroundMusicLoops());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    audio().pauseBackgroundMusic();
    // Pauses do not nest: after two of them, the single resume below has to bring the music back.
    audio().pauseBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPaused());
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPaused());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    // Starting another track must drop the pause held by the previous one.
    audio().pauseBackgroundMusic();
    audio().playBackgroundMusic(kOtherTrack, false);
    EXPECT_EQ(audio().backgroundMusicPath(), kOtherTrack);
    EXPECT_FALSE(audio().backgroundMusicLoops());
    EXPECT_FALSE(audio().isBackgroundMusicPaused());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    audio().stopBackgroundMusic();
    EXPECT_EQ(audio().backgroundMusicPath(), "");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // With no track, pausing must leave no paused flag behind for a later track to inherit.
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPaused());
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_P(AudioEngineTest, MissingTrackStopsTheMusicAndIsReportedOnce) {
    // A good track plays first, so the empty path below shows that a failed play also stops the
    // old music.
    audio().playBackgroundMusic(kTrack, true);

    // Capture starts before the preload, because the first call to meet the missing file is the
    // one expected to log. Three calls, one mention.
    testing::internal::CaptureStderr();
    audio().preloadBackgroundMusic("MS/Music/none.mp3");
    audio().playBackgroundMusic("MS/Music/none.mp3", true);
    audio().playBackgroundMusic("MS/Music/none.mp3", true);
    std::string logged = testing::internal::GetCapturedStderr();

    EXPECT_EQ(audio().backgroundMusicPath(), "");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(occurrences(logged, "MS/Music/none.mp3"), 1u) << logged;
    EXPECT_EQ(files().unusableFiles().count("MS/Music/none.mp3"), 1u);
}

TEST_P(AudioEngineTest, EffectIdsAreNonZeroAndDistinctBeyondTheChannelCount) {
    const size_t count = 40;
    std::set<unsigned> ids;
    std::vector<std::string> expected;
    audio().preloadEffect(kClick);
    // Forty quarter-second effects start without a wait, so they overlap. Even turns play the
    // click and odd ones the boom, which lets the record check order and repeats as well as
    // length.
    for (size_t i = 0; i < count; ++i) {
        const char* path = i % 2 ? kBoom : kClick;
        unsigned id = audio().playEffect(path);
        EXPECT_NE(id, 0u) << path;
        ids.insert(id);
        expected.push_back(path);
    }
    // The set drops duplicates, so its size reaches 40 when no id was handed out twice.
    EXPECT_EQ(ids.size(), count);
    EXPECT_EQ(audio().playedEffects(), expected);

    audio().clearPlayedEffects();
    EXPECT_TRUE(audio().playedEffects().empty());
}

TEST_P(AudioEngineTest, MissingEffectReturnsZeroIsNotRecordedAndIsReportedOnce) {
    testing::internal::CaptureStderr();
    audio().preloadEffect(kMissing);
    unsigned first = audio().playEffect(kMissing);
    unsigned second = audio().playEffect(kMissing);
    std::string logged = testing::internal::GetCapturedStderr();

    EXPECT_EQ(first, 0u);
    EXPECT_EQ(second, 0u);
    EXPECT_TRUE(audio().playedEffects().empty());
    EXPECT_EQ(occurrences(logged, kMissing), 1u) << logged;
    EXPECT_EQ(files().unusableFiles().count(kMissing), 1u);
}

TEST_P(AudioEngineTest, EffectsPauseResumeAndStop) {
    unsigned click = audio().playEffect(kClick);
    audio().pauseAllEffects();
    EXPECT_TRUE(audio().areEffectsPaused());
    // Menus keep clicking while the level is paused.
    unsigned boom = audio().playEffect(kBoom);
    EXPECT_NE(boom, 0u);
    audio().resumeAllEffects();
    EXPECT_FALSE(audio().areEffectsPaused());

    // Stopping an effect twice, stopping the failure id 0 and stopping an id not handed out here
    // must all do no harm.
    audio().stopEffect(click);
    audio().stopEffect(click);
    audio().stopEffect(0);
    audio().stopEffect(boom + 1000);
    audio().pauseAllEffects();
    // Stopping all effects also lifts the pause, while the record below keeps both plays: it lists
    // what was started, not what still sounds.
    audio().stopAllEffects();
    EXPECT_FALSE(audio().areEffectsPaused());
    EXPECT_EQ(audio().playedEffects(), (std::vector<std::string>{kClick, kBoom}));
    EXPECT_NE(audio().playEffect(kClick), 0u);
}

TEST_P(AudioEngineTest, EffectsVolumeIsClampedToSilentAndFull) {
    // Pairs of the volume set and the volume read back. NaN compares false with everything and can
    // slip through a plain range check, so it has its own case and must read as 0.
    const std::vector<std::pair<float, float>> cases = {
        {100.0f, 1.0f}, {1.0f, 1.0f},  {0.5f, 0.5f},          {0.0f, 0.0f},
        {-3.0f, 0.0f},  {50.0f, 1.0f}, {std::nanf(""), 0.0f},
    };
    for (const auto& [set, read] : cases) {
        audio().setEffectsVolume(set);
        EXPECT_FLOAT_EQ(audio().getEffectsVolume(), read) << "set " << set;
    }
}

TEST_P(AudioEngineTest, EndClearsTheRecordAndTheEngineWorksAfterwards) {
    audio().playBackgroundMusic(kTrack, true);
    audio().playEffect(kClick);
    audio().pauseAllEffects();
    // A value other than the full volume, so that the check after end() can tell a kept volume
    // from a reset one.
    audio().setEffectsVolume(0.25f);
    unsigned before = audio().playEffect(kClick);

    audio().end();
    EXPECT_EQ(audio().backgroundMusicPath(), "");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(audio().areEffectsPaused());
    EXPECT_TRUE(audio().playedEffects().empty());
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.25f);

    // end() must not change the choice of back end: the next play works without choosing again.
    EXPECT_EQ(audio().isSilent(), GetParam() == Backend::Silent);
    unsigned after = audio().playEffect(kClick);
    EXPECT_NE(after, 0u);
    // Ids do not start over after end(), so one kept from before cannot name a newer effect.
    EXPECT_NE(after, before);
    audio().playBackgroundMusic(kTrack, false);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

// Only a device decodes files, so only it can tell that a file is not audio.
class AudioOnDeviceTest : public AudioEngineTest {};

TEST_P(AudioOnDeviceTest, AFileThatIsNotAudioPlaysNothing) {
    audio().playBackgroundMusic(kTrack, true);

    testing::internal::CaptureStderr();
    unsigned id = audio().playEffect(kNotAudio);
    audio().playEffect(kNotAudio);
    audio().playBackgroundMusic(kNotAudio, true);
    std::string logged = testing::internal::GetCapturedStderr();

    EXPECT_EQ(id, 0u);
    EXPECT_TRUE(audio().playedEffects().empty());
    EXPECT_EQ(audio().backgroundMusicPath(), "");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // The report is shared per file: two plays as an effect and one as music log it once.
    EXPECT_EQ(occurrences(logged, kNotAudio), 1u) << logged;
}

TEST_P(AudioOnDeviceTest, AFileThatIsNotAudioIsReportedDamaged) {
    // This test reads the table instead of the log, so logging is off around the play and must be
    // switched on again for later tests.
    eng::setLogEnabled(false);
    audio().playEffect(kNotAudio);
    eng::setLogEnabled(true);
    const auto& unusable = files().unusableFiles();
    // An assertion that ends the test, because at() below would throw if the entry were absent.
    ASSERT_EQ(unusable.count(kNotAudio), 1u);
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test
    // that leaves the rest of the reason free.
    EXPECT_EQ(unusable.at(kNotAudio).rfind("damaged: not audio", 0), 0u) << unusable.at(kNotAudio);
}

// The last argument names each run after its back end, as in
// "Backends/AudioEngineTest.EffectsPauseResumeAndStop/Silent", where the default would be an
// index.
INSTANTIATE_TEST_SUITE_P(Backends, AudioEngineTest,
                         ::testing::Values(Backend::Silent, Backend::Device),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                             return info.param == Backend::Silent ? "Silent" : "Device";
                         });

INSTANTIATE_TEST_SUITE_P(Backends, AudioOnDeviceTest, ::testing::Values(Backend::Device),
                         [](const ::testing::TestParamInfo<Backend>&) { return "Device"; });

TEST(AudioEngineDriver, TheDummyDriverMeansSilence) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioEngine& audio = AudioEngine::instance();
    // Ended first so the engine opens anew under the "dummy" driver, and ended again below while
    // the variable is still set, so that nothing opened under it remains for later tests.
    audio.end();
    audio.useSilentBackend(false);
    EXPECT_TRUE(audio.isSilent());
    audio.end();
}

}  // namespace
