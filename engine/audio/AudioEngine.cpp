/*
 * Plays music and effects through one lazily chosen back end and keeps a record that needs no
 * device. Calls that start or preload sound check that the file exists, then go through backend(),
 * which opens the device at the first need; stop, pause and volume calls read m_backend directly,
 * so they don't open one. Decoded files stay cached by path until closeDevice(). On a device,
 * m_channelEffect ties effect ids to mixer channels for stopEffect() and freeChannel().
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSamples = 1024;
constexpr int kEffectChannels = 16;
constexpr int kLoopForever = -1;
// SDL_mixer counts plays for music, so 1 is a single pass; for channels it counts repeats, hence
// the 0 in playOnDevice().
constexpr int kPlayOnce = 1;
// SDL's driver that accepts audio and throws it away; no better than the silent back end.
constexpr const char* kDummyDriver = "dummy";

// MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 0.3 (38.4) gives 38. The input must not be negative:
// Mix_Volume would take that as a query and change nothing.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    // Never destroyed: freeing SDL objects after the host has quit SDL is not safe.
    static AudioEngine* engine = new AudioEngine;
    return *engine;
}

void AudioEngine::useSilentBackend(bool silent) {
    if (silent == m_forceSilent) return;
    end();
    m_forceSilent = silent;
}

bool AudioEngine::isSilent() {
    return backend() == Backend::Silent;
}

// The choice holds until end(), so a device that failed to open is not tried again for each sound.
AudioEngine::Backend AudioEngine::backend() {
    if (m_backend == Backend::Unopened) {
        m_backend = !m_forceSilent && openDevice() ? Backend::Device : Backend::Silent;
    }
    return m_backend;
}

// Each failure undoes the steps that succeeded before it, so false leaves nothing for
// closeDevice() to release.
bool AudioEngine::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio system (%s); sound stays silent", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
        log("audio: no audio device opens (%s); sound stays silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::strcmp(driver, kDummyDriver) == 0) {
        log("audio: the dummy audio driver plays nothing; sound stays silent");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // Channels come before the volume, because Mix_Volume(-1) reaches only channels that exist.
    // This also applies a volume set while no device was open.
    Mix_AllocateChannels(kEffectChannels);
    m_channelEffect.assign(kEffectChannels, 0);
    Mix_Volume(-1, mixerVolume(m_effectsVolume));
    return true;
}

// Playback halts before its data is freed, and the mixer closes last. Clearing m_undecodable lets
// a failed file be tried again after the next opening.
void AudioEngine::closeDevice() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : m_chunks) Mix_FreeChunk(chunk);
    for (auto& [path, music] : m_music) Mix_FreeMusic(music);
    m_chunks.clear();
    m_music.clear();
    m_undecodable.clear();
    m_channelEffect.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioEngine::end() {
    if (m_backend == Backend::Device) closeDevice();
    m_backend = Backend::Unopened;
    m_musicPath.clear();
    m_musicLoops = false;
    m_musicPaused = false;
    m_effectsPaused = false;
    m_playedEffects.clear();
}

bool AudioEngine::available(const std::string& path) {
    FileUtils& files = FileUtils::instance();
    if (files.exists(path)) return true;
    files.reportMissing(path);
    return false;
}

// The insert doubles as the once-only test. Mix_GetError() holds just the latest error, so call
// this right after the failed load.
void AudioEngine::reportUndecodable(const std::string& path) {
    if (!m_undecodable.insert(path).second) return;
    std::string problem = std::string("not audio this build can play (") + Mix_GetError() + ")";
    log("audio: %s is %s", FileUtils::instance().fullPath(path).c_str(), problem.c_str());
    FileUtils::instance().reportDamaged(path, problem);
}

// Loaded from an RWops, not by file name, so that the format is taken from the content and
// not from the file's ending.
Mix_Music* AudioEngine::music(const std::string& path) {
    if (auto it = m_music.find(path); it != m_music.end()) return it->second;
    if (m_undecodable.count(path)) return nullptr;
    SDL_RWops* file = SDL_RWFromFile(FileUtils::instance().fullPath(path).c_str(), "rb");
    // SDL_TRUE hands the RWops to the mixer, which closes it even when loading fails.
    Mix_Music* track = file ? Mix_LoadMUS_RW(file, SDL_TRUE) : nullptr;
    if (!track) {
        reportUndecodable(path);
        return nullptr;
    }
    m_music.emplace(path, track);
    return track;
}

Mix_Chunk* AudioEngine::chunk(const std::string& path) {
    if (auto it = m_chunks.find(path); it != m_chunks.end()) return it->second;
    if (m_undecodable.count(path)) return nullptr;
    SDL_RWops* file = SDL_RWFromFile(FileUtils::instance().fullPath(path).c_str(), "rb");
    Mix_Chunk* sound = file ? Mix_LoadWAV_RW(file, SDL_TRUE) : nullptr;
    if (!sound) {
        reportUndecodable(path);
        return nullptr;
    }
    m_chunks.emplace(path, sound);
    return sound;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    if (available(path) && backend() == Backend::Device) music(path);
}

// The old track stops before any check and the record is written last, so each early return leaves
// m_musicPath empty.
void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    stopBackgroundMusic();
    if (!available(path)) return;
    if (backend() == Backend::Device) {
        Mix_Music* track = music(path);
        if (!track) return;
        if (Mix_PlayMusic(track, loop ? kLoopForever : kPlayOnce) != 0) {
            log("audio: cannot play %s: %s", path.c_str(), Mix_GetError());
            return;
        }
    }
    m_musicPath = path;
    m_musicLoops = loop;
}

void AudioEngine::stopBackgroundMusic() {
    if (m_backend == Backend::Device) Mix_HaltMusic();
    m_musicPath.clear();
    m_musicLoops = false;
    m_musicPaused = false;
}

void AudioEngine::pauseBackgroundMusic() {
    if (m_musicPath.empty() || m_musicPaused) return;
    if (m_backend == Backend::Device) Mix_PauseMusic();
    m_musicPaused = true;
}

void AudioEngine::resumeBackgroundMusic() {
    if (!m_musicPaused) return;
    if (m_backend == Backend::Device) Mix_ResumeMusic();
    m_musicPaused = false;
}

bool AudioEngine::isBackgroundMusicPlaying() {
    if (m_musicPath.empty() || m_musicPaused) return false;
    // With a path recorded, a back end other than the device is the silent one. It knows no end of
    // track, so even unlooped music counts as playing until stopped.
    return m_backend != Backend::Device || Mix_PlayingMusic();
}

void AudioEngine::preloadEffect(const std::string& path) {
    if (available(path) && backend() == Backend::Device) chunk(path);
}

// The id is drawn only after the device has accepted the sound. In the silent back end channel
// stays -1: an id is issued and the path recorded, but no channel is tied to it.
unsigned AudioEngine::playEffect(const std::string& path) {
    if (!available(path)) return 0;
    int channel = -1;
    if (backend() == Backend::Device) {
        channel = playOnDevice(path);
        if (channel < 0) return 0;
    }
    unsigned id = nextEffectId();
    if (channel >= 0) m_channelEffect[channel] = id;
    recordPlayed(path);
    return id;
}

int AudioEngine::playOnDevice(const std::string& path) {
    Mix_Chunk* sound = chunk(path);
    if (!sound) return -1;
    int channel = Mix_PlayChannel(freeChannel(), sound, 0);
    if (channel < 0) log("audio: cannot play %s: %s", path.c_str(), Mix_GetError());
    return channel;
}

// An idle channel, else the one with the oldest effect: a new effect is never dropped.
int AudioEngine::freeChannel() const {
    int oldest = 0;
    for (int channel = 0; channel < static_cast<int>(m_channelEffect.size()); ++channel) {
        // A paused channel still counts as playing, so it is not taken as idle. With all 16 busy
        // on ids 5 to 20, the one with id 5 is returned and its sound replaced.
        if (!Mix_Playing(channel)) return channel;
        if (m_channelEffect[channel] < m_channelEffect[oldest]) oldest = channel;
    }
    return oldest;
}

unsigned AudioEngine::nextEffectId() {
    if (++m_lastEffectId == 0) ++m_lastEffectId;  // 0 means "nothing played"
    return m_lastEffectId;
}

void AudioEngine::recordPlayed(const std::string& path) {
    m_playedEffects.push_back(path);
    // Trimming in bulk keeps the costly erase from the front rare: the 4097th entry drops the
    // oldest 2049 and leaves 2048.
    if (m_playedEffects.size() > kPlayedEffectsKept) {
        m_playedEffects.erase(m_playedEffects.begin(),
                              m_playedEffects.end() - kPlayedEffectsKept / 2);
    }
}

void AudioEngine::stopEffect(unsigned id) {
    // 0 marks channels without an effect, so it must be refused before the search.
    if (id == 0 || m_backend != Backend::Device) return;
    for (size_t channel = 0; channel < m_channelEffect.size(); ++channel) {
        if (m_channelEffect[channel] != id) continue;
        Mix_HaltChannel(static_cast<int>(channel));
        m_channelEffect[channel] = 0;
    }
}

void AudioEngine::pauseAllEffects() {
    if (m_backend == Backend::Device) Mix_Pause(-1);
    m_effectsPaused = true;
}

void AudioEngine::resumeAllEffects() {
    if (m_backend == Backend::Device) Mix_Resume(-1);
    m_effectsPaused = false;
}

void AudioEngine::stopAllEffects() {
    if (m_backend == Backend::Device) {
        Mix_HaltChannel(-1);
        // The entries are zeroed, not removed, because freeChannel() takes the channel count from
        // the vector's size.
        m_channelEffect.assign(m_channelEffect.size(), 0);
    }
    m_effectsPaused = false;
}

void AudioEngine::setEffectsVolume(float volume) {
    // Written so that NaN ends up silent too.
    m_effectsVolume = volume > 1.0f ? 1.0f : (volume > 0.0f ? volume : 0.0f);
    if (m_backend == Backend::Device) Mix_Volume(-1, mixerVolume(m_effectsVolume));
}

}  // namespace eng
