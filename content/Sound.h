// Short sounds for the pack: effects built from tones and noise, and music loops built from note
// lists, written as 16-bit mono WAV data. The game names its sounds "*.mp3"; the audio library
// recognises a file by its content, so WAV data under those names plays as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

enum class Wave { Sine, Square, Triangle, Saw };

// Linear fade in and fade out, in seconds, at both ends of a tone or a noise burst.
struct Envelope {
    float attack = 0.005f;
    float release = 0.05f;
};

// One note of a melody: a MIDI note number (69 is A4 at 440 Hz, kRest is silence) held for a
// number of beats.
struct Note {
    static constexpr int kRest = -1;
    int midi = kRest;
    float beats = 1.f;
};

class Sound {
public:
    static constexpr int kSampleRate = 22050;

    // Silence of the given length; adding sound past the end lengthens it.
    explicit Sound(float seconds = 0.f);

    const std::vector<float>& samples() const { return m_samples; }
    float seconds() const { return static_cast<float>(m_samples.size()) / kSampleRate; }

    // Mixes in a tone starting at `start` seconds whose pitch glides from fromHz to toHz.
    void addTone(float start, float duration, float fromHz, float toHz, float volume, Wave wave,
                 Envelope envelope = {});
    // Mixes in white noise; the seed picks the sequence, so a sound is the same on every run.
    void addNoise(float start, float duration, float volume, uint32_t seed, Envelope envelope = {});
    // Mixes in the notes one after another, each lasting its beats times beatSeconds; returns the
    // time at which the melody ends.
    float addMelody(float start, const std::vector<Note>& notes, float beatSeconds, float volume,
                    Wave wave);

    // A RIFF/WAVE file, 16-bit PCM, mono; samples beyond full scale are clipped.
    std::vector<uint8_t> encodeWav() const;

private:
    // The sample range [first, first + count) for a span of time, growing the sound to hold it.
    size_t reserveSpan(float start, float duration, size_t* count);

    std::vector<float> m_samples;
};

// The pitch of a MIDI note number in Hz.
float noteFrequency(int midi);

}  // namespace content
