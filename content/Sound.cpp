/*
 * Builds audio in one buffer of float samples and turns it into WAV bytes. A generator first calls
 * reserveSpan, which converts seconds to sample positions and lengthens the buffer, then adds its
 * values to what is already there, so overlapping sounds mix by plain addition. The sum may pass
 * ±1 while a sound is being built; limiting happens in encodeWav, which leaves the buffer
 * unchanged.
 */
#include "content/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/Geometry.h"

namespace content {

namespace {

constexpr double kTwoPi = 2 * kPiPrecise;
constexpr int kMidiA4 = 69;
constexpr float kA4Hz = 440.f;
constexpr int kSemitonesPerOctave = 12;
constexpr float kFullScale = 32767.f;
constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint32_t kFmtChunkSize = 16;
constexpr uint32_t kHeaderBytesAfterSize = 36;  // "WAVE" + fmt chunk + data chunk header

// Takes the lower of the two ramps, so a tone too short for both never reaches full gain: with
// duration 0.02, attack 0.005 and release 0.05, t = 0.01 gives 0.01 / 0.05 = 0.2. A zero attack or
// release skips its division.
float envelopeGain(float t, float duration, const Envelope& env) {
    float gain = 1.f;
    if (env.attack > 0.f && t < env.attack) gain = t / env.attack;
    float left = duration - t;
    if (env.release > 0.f && left < env.release) gain = std::min(gain, left / env.release);
    return std::max(0.f, gain);
}

// Phase counts cycles, not radians, so only its fraction matters. The triangle starts at its peak
// (1 at cycle 0, -1 at 0.5), the saw at -1 and the sine at 0.
float waveValue(Wave wave, double phase) {
    double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * cycle));
        case Wave::Square:
            return cycle < 0.5 ? 1.f : -1.f;
        case Wave::Triangle:
            return static_cast<float>(4.0 * std::fabs(cycle - 0.5) - 1.0);
        case Wave::Saw:
            return static_cast<float>(2.0 * cycle - 1.0);
    }
    return 0.f;
}

void putLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

float noteFrequency(int midi) {
    return kA4Hz * std::pow(2.f, static_cast<float>(midi - kMidiA4) / kSemitonesPerOctave);
}

Sound::Sound(float seconds)
    : m_samples(static_cast<size_t>(std::lround(std::max(0.f, seconds) * kSampleRate)), 0.f) {}

size_t Sound::reserveSpan(float start, float duration, size_t* count) {
    // A negative start moves to 0 without shortening the duration.
    size_t first = static_cast<size_t>(std::lround(std::max(0.f, start) * kSampleRate));
    *count = static_cast<size_t>(std::lround(std::max(0.f, duration) * kSampleRate));
    if (first + *count > m_samples.size()) m_samples.resize(first + *count, 0.f);
    return first;
}

void Sound::addTone(float start, float duration, float fromHz, float toHz, float volume, Wave wave,
                    Envelope envelope) {
    size_t count = 0;
    size_t first = reserveSpan(start, duration, &count);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // Dividing by count - 1 lets the last sample reach toHz exactly; a single sample stays at
        // fromHz.
        float progress = count > 1 ? static_cast<float>(i) / (count - 1) : 0.f;
        float hz = fromHz + (toHz - fromHz) * progress;
        m_samples[first + i] +=
            volume * envelopeGain(t, duration, envelope) * waveValue(wave, phase);
        // Adding up the phase sample by sample keeps the wave continuous while hz glides; taking
        // it as hz * t would overshoot the intended pitch.
        phase += static_cast<double>(hz) / kSampleRate;
    }
}

void Sound::addNoise(float start, float duration, float volume, uint32_t seed, Envelope envelope) {
    size_t count = 0;
    size_t first = reserveSpan(start, duration, &count);
    // Seed 0 therefore gives the same noise as seed 1.
    uint32_t state = seed != 0 ? seed : 1u;  // xorshift never leaves zero
    for (size_t i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        float white = static_cast<float>(state) / static_cast<float>(UINT32_MAX) * 2.f - 1.f;
        float t = static_cast<float>(i) / kSampleRate;
        m_samples[first + i] += volume * envelopeGain(t, duration, envelope) * white;
    }
}

float Sound::addMelody(float start, const std::vector<Note>& notes, float beatSeconds, float volume,
                       Wave wave) {
    float t = start;
    for (const Note& note : notes) {
        float length = note.beats * beatSeconds;
        if (note.midi != Note::kRest) {
            float hz = noteFrequency(note.midi);
            addTone(t, length, hz, hz, volume, wave);
        } else {
            // A rest adds no sound but still lengthens the buffer, so a closing rest counts
            // towards the length of a loop.
            size_t count = 0;
            reserveSpan(t, length, &count);
        }
        t += length;
    }
    return t;
}

std::vector<uint8_t> Sound::encodeWav() const {
    const uint32_t bytesPerSample = kBitsPerSample / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(m_samples.size()) * bytesPerSample;
    std::vector<uint8_t> out;
    out.reserve(kHeaderBytesAfterSize + 8 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: one second of sound has 44100 data
    // bytes, so this holds 44136 and the whole file takes 44144.
    putLittleEndian(out, kHeaderBytesAfterSize + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLittleEndian(out, kFmtChunkSize, 4);
    putLittleEndian(out, kPcmFormat, 2);
    putLittleEndian(out, kChannels, 2);
    putLittleEndian(out, kSampleRate, 4);
    putLittleEndian(out, kSampleRate * kChannels * bytesPerSample, 4);
    putLittleEndian(out, kChannels * bytesPerSample, 2);
    putLittleEndian(out, kBitsPerSample, 2);
    putTag(out, "data");
    putLittleEndian(out, dataBytes, 4);
    for (float s : m_samples) {
        // Clipping has to come before the cast, since a sample of 1.5 would scale to about 49150,
        // beyond int16_t.
        float clipped = std::max(-1.f, std::min(1.f, s));
        auto value = static_cast<int16_t>(std::lround(clipped * kFullScale));
        putLittleEndian(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

}  // namespace content
