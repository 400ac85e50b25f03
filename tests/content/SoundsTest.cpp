// Sounds: the 96 music tracks and effects the game names exist under their ".mp3" names, decode
// with the audio library the game uses (which reads the WAV data whatever the file ending), are
// short, and differ from one another.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <set>
#include <string>
#include <vector>

#include "GeneratedFolder.h"
#include "content/generators/Generators.h"

namespace {

using qbtest::GeneratedFolder;

// The mixer converts loaded effects to the rate, channels and sample format it was opened with, so
// these constants also serve to turn a chunk's byte count into seconds.
constexpr int kFrequency = 22050;
constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;  // MIX_DEFAULT_FORMAT is 16-bit
constexpr float kMaxEffectSeconds = 2.f;
constexpr float kMinMusicSeconds = 2.f;
constexpr float kMaxMusicSeconds = 8.f;

// The function's static folder is built on the first call and shared by the tests after that, so
// the tests must only read from it. The lambda is called on the spot because the pack needs its
// generator added before the folder takes it.
const GeneratedFolder& sounds() {
    static GeneratedFolder folder([] {
        content::ContentPack pack;
        pack.add("sounds", content::writeSounds);
        return pack;
    }());
    return folder;
}

// Eight level folders with two tracks each and six single names make 22 tracks.
std::vector<std::string> musicTracks() {
    std::vector<std::string> names;
    for (int folder = 1; folder <= 8; ++folder) {
        for (int track = 1; track <= 2; ++track) {
            names.push_back("MS/Music/level" + std::to_string(folder) + "/" +
                            std::to_string(track) + ".mp3");
        }
    }
    for (const char* name :
         {"MS/Music/level9/1.mp3", "MS/Music/mainmenu/mainmenu.mp3",
          "MS/Music/mainmenu/ShopAchieve.mp3", "MS/Music/mainmenu/LevelChose.mp3",
          "MS/Music/EfWinBG.mp3", "MS/Music/Lose.mp3"}) {
        names.push_back(name);
    }
    return names;
}

// These 74 names and the 22 music tracks make up the 96 files the first test counts.
std::vector<std::string> effects() {
    std::vector<std::string> names;
    auto folder = [&names](const std::string& prefix, std::initializer_list<const char*> keys) {
        for (const char* key : keys) names.push_back(prefix + key + ".mp3");
    };
    folder("MS/Sound/", {"EfJump", "EfBeAttacked", "EfBeAttacked2", "EfBloodLess", "EfHeroDead",
                         "EfCut", "EfMonsterBeCutted", "EfRock", "EfDrops", "EfGas", "EfUpgrade",
                         "ItemCheck", "ShellDrop", "changeFighter", "tishichuang"});
    folder("MS/Weapon/", {"3", "4", "5", "7", "8", "9", "10", "11", "16", "17", "grenade"});
    folder("MS/Monster/male/", {"attack", "beAttacked", "chopper", "dead", "standby"});
    folder("MS/Monster/female/", {"attack", "beAttacked", "dead"});
    folder("MS/Monster/dog/", {"attack", "beAttacked", "dead", "standby"});
    folder("MS/Monster/hawk/", {"attack", "beAttacked", "dead"});
    folder("MS/Monster/boss1/", {"attack", "beAttacked", "dead", "standby"});
    folder("MS2/", {"buy", "firegun", "getKey", "heal", "opendoor", "rankPress", "wallbroken",
                    "moreIndex"});
    folder("MS3/", {"1_10Dead", "4BeAttack", "4Dead", "BOSS1dead", "BOSS2dead", "BoxBroken",
                    "NPCTalk", "getAchieve", "getNoAchieve", "star"});
    folder("MS4/", {"1BeAttack", "1Dead", "3BeAttack", "5Cut", "8Cut", "bodyscan", "noBullet",
                    "numadd", "skillcontinue", "skillstart"});
    names.push_back("SoundEffect/anjian.mp3");
    return names;
}

// Opens the mixer on the silent driver for the test program's life.
class Mixer : public ::testing::Environment {
public:
    void SetUp() override {
        // Must come before SDL_InitSubSystem, which picks the driver from this variable. The 1
        // replaces a value already set, so the tests need no sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, 1024), 0)
            << Mix_GetError();
    }
    void TearDown() override {
        // Closed in the reverse order of SetUp, since the mixer runs on SDL's audio subsystem.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// Registered while the program's globals are initialised, so SetUp runs before the first test.
// GoogleTest owns the object and deletes it.
const auto* const kMixer = ::testing::AddGlobalTestEnvironment(new Mixer);

// One second is 22050 * 2 * 2 = 88200 bytes, so the 2 second limit for effects is a chunk of
// 176400 bytes.
float chunkSeconds(const Mix_Chunk* chunk) {
    return static_cast<float>(chunk->alen) / (kFrequency * kChannels * kBytesPerSample);
}

Mix_Chunk* loadChunk(const std::string& bytes) {
    // SDL reads the bytes in place, so they must live until loading ends. The chunk holds its own
    // decoded samples and does not need them afterwards.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes the mixer close rw, also when loading fails. The caller frees the chunk.
    return Mix_LoadWAV_RW(rw, SDL_TRUE);
}

TEST(Sounds, ThereAreNinetySixAndEachDecodesAsAnEffect) {
    ASSERT_TRUE(sounds().ok());
    std::vector<std::string> all = musicTracks();
    for (const std::string& e : effects()) all.push_back(e);
    EXPECT_EQ(all.size(), 96u);
    // Together with the loop below, which finds each listed name, an equal count means that no
    // unlisted file was written.
    EXPECT_EQ(sounds().writer().fileCount(), 96u);
    for (const std::string& name : all) {
        ASSERT_TRUE(sounds().has(name)) << name;
        Mix_Chunk* chunk = loadChunk(sounds().bytes(name));
        ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        EXPECT_GT(chunk->alen, 0u) << name;
        Mix_FreeChunk(chunk);
    }
}

TEST(Sounds, EffectsAreShortAndMusicLoopsLastAFewSeconds) {
    for (const std::string& name : effects()) {
        Mix_Chunk* chunk = loadChunk(sounds().bytes(name));
        ASSERT_NE(chunk, nullptr) << name;
        EXPECT_LE(chunkSeconds(chunk), kMaxEffectSeconds) << name;
        Mix_FreeChunk(chunk);
    }
    // Loops have a lower bound as well: 2 to 8 seconds is 176400 to 705600 bytes, both ends
    // allowed.
    for (const std::string& name : musicTracks()) {
        Mix_Chunk* chunk = loadChunk(sounds().bytes(name));
        ASSERT_NE(chunk, nullptr) << name;
        EXPECT_GE(chunkSeconds(chunk), kMinMusicSeconds) << name;
        EXPECT_LE(chunkSeconds(chunk), kMaxMusicSeconds) << name;
        Mix_FreeChunk(chunk);
    }
}

TEST(Sounds, MusicTracksOpenAsMusic) {
    for (const std::string& name : musicTracks()) {
        // Unlike a chunk, music is read from its source while it plays, so the bytes must outlive
        // the music object. Here they last until the end of the loop body, after Mix_FreeMusic.
        std::string bytes = sounds().bytes(name);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Music* music = Mix_LoadMUS_RW(rw, SDL_TRUE);
        ASSERT_NE(music, nullptr) << name << ": " << Mix_GetError();
        // The type comes from the content, so a name ending in ".mp3" still gives MUS_WAV.
        EXPECT_EQ(Mix_GetMusicType(music), MUS_WAV) << name;
        Mix_FreeMusic(music);
    }
}

TEST(Sounds, NoTwoSoundsAreTheSame) {
    std::set<std::string> contents;
    for (const std::string& name : sounds().writer().writtenPaths()) {
        // insert reports false when the same bytes are already in the set. Only exact copies are
        // caught, not sounds that merely resemble each other.
        EXPECT_TRUE(contents.insert(sounds().bytes(name)).second)
            << name << " repeats another sound";
    }
}

}  // namespace
