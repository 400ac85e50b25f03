/*
 * Pins the exact text and bytes the content writers produce for real numbers, JSON and WAV sound.
 * The JSON test also parses its text back and writes it again, so that both the values and the
 * text must survive the round trip. The sound tests mix tones, noise and a melody, then either
 * pick fields out of the encoded bytes with readLe or look at the float samples directly. Both
 * text writers must refuse numbers that are not finite.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <limits>
#include <memory>

#include "content/Json.h"
#include "content/Sound.h"
#include "content/TextFormat.h"

namespace {

TEST(FormatReal, FixedDecimalsWithoutNoise) {
    struct Case {
        double value;
        const char* text;
    };
    // Text is rounded to six decimals, then loses its trailing zeros but keeps one decimal: 1/70 =
    // 0.0142857... gives "0.014286" and 2 gives "2.0". A value that rounds to zero loses its minus
    // sign, and large values are written without an exponent.
    for (const Case& tc : {Case{2.0, "2.0"}, Case{0.25, "0.25"}, Case{-1.5, "-1.5"},
                           Case{0.1f, "0.1"}, Case{1.0 / 70.0, "0.014286"}, Case{-0.0, "0.0"},
                           Case{-0.0000001, "0.0"}, Case{1e20, "100000000000000000000.0"}}) {
        EXPECT_EQ(content::formatReal(tc.value), tc.text) << tc.value;
    }
    EXPECT_THROW(content::formatReal(std::nan("")), std::invalid_argument);
    EXPECT_THROW(content::formatReal(std::numeric_limits<double>::infinity()),
                 std::invalid_argument);
}

TEST(JsonText, SortedKeysAndStableTextThatParsesBack) {
    Json::Value v;
    // The keys are set out of order so that the position checks below show the sorting.
    v["zeta"] = 1;
    v["alpha"]["b"] = 0.5;
    v["alpha"]["a"] = "quote \" slash \\ line\n tab\t bell\x07 é";
    v["list"].append(true);
    v["list"].append(Json::Value());
    v["list"].append(-3);
    v["empty"] = Json::Value(Json::objectValue);
    v["none"] = Json::Value(Json::arrayValue);
    // 2 to the 40th does not fit in 32 bits, so a writer that narrowed integers would fail the
    // comparison after parsing.
    v["big"] = Json::UInt64(1) << 40;
    std::string text = content::jsonText(v);
    EXPECT_LT(text.find("\"alpha\""), text.find("\"big\""));
    // The quotes belong to the search text, so "a" cannot match inside "alpha".
    EXPECT_LT(text.find("\"a\""), text.find("\"b\""));
    EXPECT_LT(text.find("\"none\""), text.find("\"zeta\""));
    EXPECT_NE(text.find("\"b\": 0.5"), std::string::npos) << text;
    EXPECT_NE(text.find("\\u0007"), std::string::npos) << text;

    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value back;
    std::string errors;
    ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &back, &errors)) << errors;
    EXPECT_EQ(back["alpha"]["a"].asString(), v["alpha"]["a"].asString());
    EXPECT_EQ(back["alpha"]["b"].asDouble(), 0.5);
    EXPECT_EQ(back["big"].asUInt64(), v["big"].asUInt64());
    EXPECT_TRUE(back["list"][1].isNull());
    EXPECT_EQ(content::jsonText(back), text);
}

TEST(JsonText, RejectsNonFiniteReals) {
    Json::Value v;
    v["x"] = std::numeric_limits<double>::infinity();
    EXPECT_THROW(content::jsonText(v), std::invalid_argument);
}

// Reads a little-endian number, lowest byte first: the bytes 0x2C 0x01 give 44 + 1 * 256 = 300.
// The caller must keep at + bytes within the vector.
uint32_t readLe(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

TEST(Sound, WavHeaderMatchesTheSamples) {
    content::Sound s;
    s.addTone(0.f, 0.1f, 440.f, 880.f, 0.5f, content::Wave::Square);
    s.addNoise(0.05f, 0.1f, 0.3f, 7);
    // The tone ends at 0.1 s and the noise at 0.05 + 0.1 = 0.15 s; the later end sets the length.
    ASSERT_NEAR(s.seconds(), 0.15f, 1e-3f);
    std::vector<uint8_t> wav = s.encodeWav();
    ASSERT_EQ(wav.size(), 44 + s.samples().size() * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes, which are the tag and the size field itself.
    EXPECT_EQ(readLe(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(readLe(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(readLe(wav, 22, 2), 1u);  // mono
    EXPECT_EQ(readLe(wav, 24, 4), static_cast<uint32_t>(content::Sound::kSampleRate));
    EXPECT_EQ(readLe(wav, 34, 2), 16u);
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    EXPECT_EQ(readLe(wav, 40, 4), wav.size() - 44);
    // Encoding again must give the same bytes, so encodeWav may not alter the sound.
    EXPECT_EQ(wav, s.encodeWav());
}

TEST(Sound, LoudMixesClipInsteadOfWrappingAround) {
    content::Sound s;
    // Four equal tones of 0.9 add up to 3.6 or -3.6, far outside the range of one sample.
    for (int i = 0; i < 4; ++i)
        s.addTone(0.f, 0.05f, 200.f, 200.f, 0.9f, content::Wave::Square, {0, 0});
    std::vector<uint8_t> wav = s.encodeWav();
    for (size_t at = 44; at < wav.size(); at += 2) {
        auto sample = static_cast<int16_t>(readLe(wav, at, 2));
        // The limits are symmetric: the negative end is -32767, not -32768.
        ASSERT_TRUE(sample == 32767 || sample == -32767)
            << "sample " << (at - 44) / 2 << " = " << sample;
    }
}

TEST(Sound, MelodyLastsItsBeatsAndPitchFollowsTheNote) {
    content::Sound s;
    // The end is the start plus the beats times their length: 0.5 + (1 + 2 + 1) * 0.25 = 1.5.
    float end = s.addMelody(0.5f, {{69, 1.f}, {content::Note::kRest, 2.f}, {81, 1.f}}, 0.25f, 0.4f,
                            content::Wave::Sine);
    EXPECT_FLOAT_EQ(end, 1.5f);
    EXPECT_NEAR(s.seconds(), 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(content::noteFrequency(69), 440.f);
    EXPECT_NEAR(content::noteFrequency(81), 880.f, 1e-2f);
    // The rest is silent.
    const auto& samples = s.samples();
    // The rest lasts from 0.75 s to 1.25 s, so its middle is at 1.0 s.
    size_t restMiddle = static_cast<size_t>(1.0f * content::Sound::kSampleRate);
    EXPECT_EQ(samples[restMiddle], 0.f);
}

}  // namespace
