// Background music and sound effects. Plays through SDL_mixer when an audio device opens, and
// otherwise (no device, the "dummy" driver, or useSilentBackend()) through a silent back end
// that keeps exactly the same record of what plays, so headless runs and tests can look at it.
//
// Paths are asset paths (FileUtils::fullPath). A missing file is reported once through
// FileUtils::reportMissing and plays nothing: playEffect returns 0 and the effect is not
// recorded as played; a missing track leaves no background music. Files are recognised by
// their content, whatever their ending. Only the device back end decodes files, so only it can
// tell that a file exists but is not audio (logged once, plays nothing).
// Main thread only. The device opens on first use; the host calls end() before it quits SDL.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class AudioEngine {
public:
    static AudioEngine& instance();

    // With true, the silent back end is used from now on; with false, the next use tries the
    // device again. A change of back end ends everything first (see end()).
    void useSilentBackend(bool silent = true);
    // Opens the back end if that has not happened yet; true when it is the silent one.
    bool isSilent();

    void preloadBackgroundMusic(const std::string& path);
    // Replaces the current track (a missing one just stops it).
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Started, not stopped or paused, and (on a device) not finished.
    bool isBackgroundMusicPlaying();

    // Id of the effect playing, never 0; 0 when nothing could be played.
    unsigned playEffect(const std::string& path);
    // Stops that effect if it still plays; ids of finished or unknown effects are ignored.
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const std::string& path);

    // 0 silent to 1 full; what is set is clamped to that range, so 100 means full.
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

    // Stops everything, frees what was loaded and closes the device; the next use opens the
    // back end again. The record below is cleared; the volume is kept and ids are not reused.
    void end();

    // What has been asked to play, the same in both back ends.
    const std::string& backgroundMusicPath() const { return m_musicPath; }
    bool backgroundMusicLoops() const { return m_musicLoops; }
    bool isBackgroundMusicPaused() const { return m_musicPaused; }
    bool areEffectsPaused() const { return m_effectsPaused; }
    // The paths of the effects played, oldest first; only the latest kPlayedEffectsKept are
    // kept, so that a long session does not grow it without end.
    const std::vector<std::string>& playedEffects() const { return m_playedEffects; }
    void clearPlayedEffects() { m_playedEffects.clear(); }
    static constexpr size_t kPlayedEffectsKept = 4096;

private:
    enum class Backend { Unopened, Device, Silent };

    AudioEngine() = default;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    Backend backend();
    bool openDevice();
    void closeDevice();
    // False (after reporting the file once) when it is missing.
    bool available(const std::string& path);
    // The decoded file from the cache, loading it on first use; null if it is not audio.
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);
    void reportUndecodable(const std::string& path);
    // The channel the effect plays on, or -1.
    int playOnDevice(const std::string& path);
    int freeChannel() const;
    unsigned nextEffectId();
    void recordPlayed(const std::string& path);

    Backend m_backend = Backend::Unopened;
    bool m_forceSilent = false;

    std::string m_musicPath;
    bool m_musicLoops = false;
    bool m_musicPaused = false;
    bool m_effectsPaused = false;
    float m_effectsVolume = 1.0f;
    unsigned m_lastEffectId = 0;
    std::vector<std::string> m_playedEffects;

    // Device back end only.
    std::map<std::string, Mix_Music*> m_music;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::set<std::string> m_undecodable;
    // The effect id each mixing channel last started.
    std::vector<unsigned> m_channelEffect;
};

}  // namespace eng
