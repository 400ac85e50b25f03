// The pack's 96 sounds under the game's ".mp3" names (WAV data; the audio library reads the
// content): the music loops of every level folder and the menus, each a few seconds long with
// its own key, tempo and tune, and the short effects of play, weapons, monsters and menus, each
// built from tones and noise so that no two sound alike.
#include <algorithm>
#include <string>
#include <vector>

#include "content/Sound.h"
#include "content/generators/ArtKit.h"
#include "content/generators/Generators.h"

namespace content {

namespace {

// The folder loop in tracks() covers level1 to level8 with two tracks each, which makes 16. The
// tracks for level9 and the menus are added there by hand, so raising this to 9 would write
// MS/Music/level9/1.mp3 twice.
constexpr int kLevelFolders = 8;
constexpr int kTracksPerFolder = 2;
// The size of the chord list in musicLoop. A larger value leaves the added bars at degree 0, the
// key note, because missing initialisers become zero; a smaller one stops that list from
// compiling.
constexpr int kBarsPerLoop = 4;
// The rhythm counts on a multiple of four: bass notes fall on each second step and the kick on
// each fourth, so another count would break the pattern where one bar meets the next.
constexpr int kStepsPerBar = 8;

// ---- Music ----

struct Track {
    // Serves as the output name and also as the seed for tune, hats and noise, so renaming a track
    // changes how it sounds.
    std::string path;
    int root;    // MIDI note of the key
    bool minor;  // scale
    float beat;  // seconds per step
    Wave lead;
    float drive;  // how busy the drums are, 0-1
};

// Semitones above the key note for eight scale degrees, the last being the octave. Code that picks
// a degree has to stay within 0-7.
const int kMajor[] = {0, 2, 4, 5, 7, 9, 11, 12};
const int kMinor[] = {0, 2, 3, 5, 7, 8, 10, 12};

// A loop of four bars: a bass on the root and fifth, a tune walking the scale, and a drum of
// noise on the beats. The tune comes from the track's name, so every track has its own.
Sound musicLoop(const Track& track) {
    // One dice serves both the tune and the hats, bar after bar. Adding, removing or reordering a
    // draw therefore changes everything that follows it in the loop.
    art::Dice dice(art::seedOf(track.path));
    const int* scale = track.minor ? kMinor : kMajor;
    Sound sound;
    // A track with a beat of 0.11 has bars of 0.88 seconds and a loop of 3.52 seconds.
    float bar = track.beat * kStepsPerBar;
    // These are scale degrees, not semitones. In major, degrees 0, 3, 4, 0 give 0, 5, 7 and 0
    // semitones, so a root of 55 puts the bass on 43, 48, 50 and 43. In minor the second bar uses
    // degree 5, which is 8 semitones.
    const int chordRoots[kBarsPerLoop] = {0, track.minor ? 5 : 3, 4, 0};
    for (int b = 0; b < kBarsPerLoop; ++b) {
        int bass = track.root - 12 + scale[chordRoots[b]];
        float start = b * bar;
        for (int step = 0; step < kStepsPerBar; step += 2) {
            // Steps 0 and 4 take the chord's own note, steps 2 and 6 the fifth, seven semitones
            // up. Each lasts 1.8 steps of the 2 available, which leaves a small gap before the
            // next.
            int note = step % 4 == 0 ? bass : bass + 7;
            sound.addTone(start + step * track.beat, track.beat * 1.8f, noteFrequency(note),
                          noteFrequency(note), 0.22f, Wave::Triangle, {0.005f, 0.08f});
        }
        std::vector<Note> tune;
        // Each bar starts its walk from the chord's degree, so the tune is pulled back to the
        // harmony however far it wandered in the bar before.
        int degree = chordRoots[b];
        for (int step = 0; step < kStepsPerBar; ++step) {
            if (dice.unit() < 0.18f) {
                // A rest takes a full step, so the later notes stay on the beat and the bar still
                // adds up to eight steps. The degree is left alone, and the walk goes on from the
                // last note played.
                tune.push_back({Note::kRest, 1.f});
                continue;
            }
            // The cast cuts toward zero, so a draw of -0.9 or 0.9 repeats the note, while 2.6
            // climbs two degrees. Small steps upward are thus likelier than downward. The clamp
            // keeps the index inside the scale: from degree 7, a climb of two stays at 7.
            degree = std::max(0, std::min(7, degree + static_cast<int>(dice.range(-2.f, 3.f))));
            tune.push_back({track.root + 12 + scale[degree], 1.f});
        }
        sound.addMelody(start, tune, track.beat, 0.16f, track.lead);
        for (int step = 0; step < kStepsPerBar; ++step) {
            bool kick = step % 4 == 0;
            // Drawn on every step, even where the noise on steps 2 and 6 plays regardless, so the
            // number of draws per bar does not depend on the drive.
            bool hat = dice.unit() < track.drive;
            if (kick) sound.addTone(start + step * track.beat, 0.12f, 120, 45, 0.35f, Wave::Sine);
            // Steps 2 and 6 get their noise whatever the dice say; this keeps a steady off-beat
            // even in a track with a drive of 0.1. The seed is offset by the step's place in the
            // loop, for example 2 * 8 + 6 = 22 in the third bar, so the hits differ from one
            // another.
            if (hat || step % 4 == 2) {
                sound.addNoise(start + step * track.beat, 0.04f, kick ? 0.f : 0.12f,
                               art::seedOf(track.path) + b * kStepsPerBar + step, {0.001f, 0.03f});
            }
        }
    }
    return sound;
}

// Builds the level tracks from one running index i of 0-15, whose remainders by different divisors
// vary key, tempo, lead and drums out of step with each other. Folder 3, track 2 has i = 5: root
// 55 + 25 % 12 = 56, major because the folder is odd, beat 0.11, saw lead and drive 0.8.
std::vector<Track> tracks() {
    std::vector<Track> list;
    const Wave leads[] = {Wave::Square, Wave::Saw, Wave::Triangle, Wave::Square};
    for (int folder = 1; folder <= kLevelFolders; ++folder) {
        for (int track = 1; track <= kTracksPerFolder; ++track) {
            int i = (folder - 1) * kTracksPerFolder + track - 1;
            list.push_back(
                {"MS/Music/level" + std::to_string(folder) + "/" + std::to_string(track) + ".mp3",
                 55 + (i * 5) % 12, folder % 2 == 0, 0.11f + 0.01f * (i % 5), leads[i % 4],
                 0.3f + 0.1f * (i % 6)});
        }
    }
    list.push_back({"MS/Music/level9/1.mp3", 50, true, 0.1f, Wave::Saw, 0.9f});
    list.push_back({"MS/Music/mainmenu/mainmenu.mp3", 60, false, 0.14f, Wave::Square, 0.3f});
    list.push_back({"MS/Music/mainmenu/ShopAchieve.mp3", 65, false, 0.12f, Wave::Triangle, 0.5f});
    list.push_back({"MS/Music/mainmenu/LevelChose.mp3", 62, false, 0.13f, Wave::Square, 0.4f});
    list.push_back({"MS/Music/EfWinBG.mp3", 67, false, 0.1f, Wave::Square, 0.6f});
    list.push_back({"MS/Music/Lose.mp3", 52, true, 0.18f, Wave::Triangle, 0.1f});
    return list;
}

// ---- Effects ----

enum class Kind {
    Blip,      // one short tone
    Sweep,     // a tone gliding from one pitch to another
    Shot,      // a noise crack over a low thump
    Crash,     // a long noise burst with a falling rumble
    Voice,     // a growl or cry: a wavering saw tone
    Bark,      // two short square yelps
    Arpeggio,  // rising notes from a start note
    Buzz,      // a low square drone
    Hiss,      // soft noise that swells and fades
};

struct Effect {
    std::string path;
    Kind kind;
    float from;  // Hz (Arpeggio: MIDI note)
    float to;    // Hz (Arpeggio: number of notes)
    float seconds;
};

// Turns one table row into a sound; the kind decides what its numbers mean. There is no default
// case, so a kind added to the enum without a case here comes out as an empty sound.
Sound effectSound(const Effect& e) {
    Sound s;
    uint32_t seed = art::seedOf(e.path);
    switch (e.kind) {
        case Kind::Blip:
            s.addTone(0, e.seconds, e.from, e.from, 0.5f, Wave::Sine, {0.002f, e.seconds * 0.5f});
            // The second tone, at the other pitch, enters halfway through the first, so a blip
            // lasts one and a half times its listed seconds. ItemCheck plays 900 Hz, then 1350 Hz
            // from 0.05, and ends at 0.15 seconds.
            s.addTone(e.seconds * 0.5f, e.seconds, e.to, e.to, 0.4f, Wave::Sine,
                      {0.002f, e.seconds * 0.6f});
            break;
        case Kind::Sweep:
            s.addTone(0, e.seconds, e.from, e.to, 0.5f, Wave::Square, {0.003f, e.seconds * 0.4f});
            break;
        case Kind::Shot:
            s.addNoise(0, e.seconds, 0.7f, seed, {0.001f, e.seconds * 0.8f});
            s.addTone(0, e.seconds * 0.8f, e.from, e.to, 0.5f, Wave::Sine,
                      {0.001f, e.seconds * 0.5f});
            break;
        case Kind::Crash:
            s.addNoise(0, e.seconds, 0.6f, seed, {0.002f, e.seconds * 0.9f});
            s.addTone(0, e.seconds, e.from, e.to, 0.45f, Wave::Triangle,
                      {0.002f, e.seconds * 0.7f});
            break;
        case Kind::Voice:
            for (int k = 0; k < 3; ++k) {
                float part = e.seconds / 3.f;
                // The three parts start at the first pitch, the midpoint and the last pitch. For
                // 420 to 90 Hz that is 420, 255 and 90. Parts overlap by a fifth of their length,
                // and they glide up, down and up by a tenth, which makes the waver.
                float hz = e.from + (e.to - e.from) * k / 2.f;
                s.addTone(k * part, part * 1.2f, hz, hz * (k % 2 ? 0.9f : 1.1f), 0.35f, Wave::Saw,
                          {0.01f, part * 0.5f});
            }
            break;
        case Kind::Bark:
            s.addTone(0, e.seconds * 0.4f, e.from, e.to, 0.45f, Wave::Square, {0.003f, 0.04f});
            // The second yelp starts a tenth higher after a pause of 0.15 of the length. In 0.3
            // seconds the yelps run from 0 to 0.12 and from 0.165 to 0.285.
            s.addTone(e.seconds * 0.55f, e.seconds * 0.4f, e.from * 1.1f, e.to, 0.45f, Wave::Square,
                      {0.003f, 0.04f});
            s.addNoise(0, e.seconds * 0.2f, 0.2f, seed, {0.001f, 0.05f});
            break;
        case Kind::Arpeggio: {
            // A major chord spread over two octaves, in semitones. A count above six would start
            // again from the lowest note.
            const int steps[] = {0, 4, 7, 12, 16, 19};
            int count = static_cast<int>(e.to);
            float step = e.seconds / count;
            for (int k = 0; k < count; ++k) {
                // Both fields are used as whole numbers here. A start of 67 with 4 notes in 0.6
                // seconds plays notes 67, 71, 74 and 79, one every 0.15 seconds, each ringing half
                // a step into the next.
                float hz = noteFrequency(static_cast<int>(e.from) + steps[k % 6]);
                s.addTone(k * step, step * 1.5f, hz, hz, 0.35f, Wave::Square, {0.003f, step});
            }
            break;
        }
        case Kind::Buzz:
            s.addTone(0, e.seconds, e.from, e.to, 0.4f, Wave::Square, {0.005f, 0.08f});
            break;
        case Kind::Hiss:
            s.addNoise(0, e.seconds, 0.35f, seed, {e.seconds * 0.3f, e.seconds * 0.5f});
            s.addTone(0, e.seconds, e.from, e.to, 0.1f, Wave::Sine,
                      {e.seconds * 0.3f, e.seconds * 0.5f});
            break;
    }
    return s;
}

std::vector<Effect> effects() {
    std::vector<Effect> list = {
        {"MS/Sound/EfJump.mp3", Kind::Sweep, 300, 720, 0.16f},
        {"MS/Sound/EfBeAttacked.mp3", Kind::Shot, 220, 110, 0.18f},
        {"MS/Sound/EfBeAttacked2.mp3", Kind::Shot, 300, 140, 0.22f},
        {"MS/Sound/EfBloodLess.mp3", Kind::Blip, 880, 880, 0.14f},
        {"MS/Sound/EfHeroDead.mp3", Kind::Voice, 420, 90, 0.9f},
        {"MS/Sound/EfCut.mp3", Kind::Hiss, 1400, 300, 0.14f},
        {"MS/Sound/EfMonsterBeCutted.mp3", Kind::Shot, 320, 150, 0.2f},
        {"MS/Sound/EfRock.mp3", Kind::Crash, 90, 45, 0.45f},
        {"MS/Sound/EfDrops.mp3", Kind::Blip, 1300, 700, 0.07f},
        {"MS/Sound/EfGas.mp3", Kind::Hiss, 200, 160, 0.8f},
        {"MS/Sound/EfUpgrade.mp3", Kind::Arpeggio, 72, 5, 0.5f},
        {"MS/Sound/ItemCheck.mp3", Kind::Blip, 900, 1350, 0.1f},
        {"MS/Sound/ShellDrop.mp3", Kind::Blip, 2200, 2600, 0.04f},
        {"MS/Sound/changeFighter.mp3", Kind::Sweep, 500, 950, 0.12f},
        {"MS/Sound/tishichuang.mp3", Kind::Blip, 660, 990, 0.1f},
        {"MS/Weapon/grenade.mp3", Kind::Crash, 80, 30, 0.7f},
        {"MS/Monster/male/attack.mp3", Kind::Voice, 180, 140, 0.3f},
        {"MS/Monster/male/beAttacked.mp3", Kind::Voice, 230, 170, 0.22f},
        {"MS/Monster/male/chopper.mp3", Kind::Hiss, 900, 600, 0.3f},
        {"MS/Monster/male/dead.mp3", Kind::Voice, 200, 80, 0.6f},
        {"MS/Monster/male/standby.mp3", Kind::Voice, 150, 160, 0.4f},
        {"MS/Monster/female/attack.mp3", Kind::Voice, 420, 360, 0.3f},
        {"MS/Monster/female/beAttacked.mp3", Kind::Voice, 520, 420, 0.22f},
        {"MS/Monster/female/dead.mp3", Kind::Voice, 480, 200, 0.6f},
        {"MS/Monster/dog/attack.mp3", Kind::Bark, 520, 380, 0.3f},
        {"MS/Monster/dog/beAttacked.mp3", Kind::Bark, 760, 600, 0.2f},
        {"MS/Monster/dog/dead.mp3", Kind::Voice, 600, 180, 0.5f},
        {"MS/Monster/dog/standby.mp3", Kind::Buzz, 110, 100, 0.45f},
        {"MS/Monster/hawk/attack.mp3", Kind::Sweep, 1600, 900, 0.3f},
        {"MS/Monster/hawk/beAttacked.mp3", Kind::Sweep, 1900, 1300, 0.18f},
        {"MS/Monster/hawk/dead.mp3", Kind::Sweep, 1500, 300, 0.6f},
        {"MS/Monster/boss1/attack.mp3", Kind::Voice, 90, 70, 0.5f},
        {"MS/Monster/boss1/beAttacked.mp3", Kind::Voice, 120, 90, 0.3f},
        {"MS/Monster/boss1/dead.mp3", Kind::Crash, 70, 25, 1.2f},
        {"MS/Monster/boss1/standby.mp3", Kind::Buzz, 60, 55, 0.8f},
        {"MS2/buy.mp3", Kind::Blip, 1800, 2400, 0.12f},
        {"MS2/firegun.mp3", Kind::Hiss, 140, 120, 0.5f},
        {"MS2/getKey.mp3", Kind::Arpeggio, 79, 3, 0.3f},
        {"MS2/heal.mp3", Kind::Arpeggio, 67, 4, 0.6f},
        {"MS2/opendoor.mp3", Kind::Buzz, 70, 140, 0.6f},
        {"MS2/rankPress.mp3", Kind::Blip, 1000, 800, 0.05f},
        {"MS2/wallbroken.mp3", Kind::Crash, 110, 40, 0.8f},
        {"MS2/moreIndex.mp3", Kind::Arpeggio, 60, 6, 0.9f},
        {"MS3/1_10Dead.mp3", Kind::Voice, 260, 110, 0.5f},
        {"MS3/4BeAttack.mp3", Kind::Shot, 160, 120, 0.2f},
        {"MS3/4Dead.mp3", Kind::Crash, 100, 60, 0.5f},
        {"MS3/BOSS1dead.mp3", Kind::Crash, 60, 20, 1.4f},
        {"MS3/BOSS2dead.mp3", Kind::Crash, 140, 30, 1.2f},
        {"MS3/BoxBroken.mp3", Kind::Crash, 300, 150, 0.3f},
        {"MS3/NPCTalk.mp3", Kind::Blip, 520, 620, 0.09f},
        {"MS3/getAchieve.mp3", Kind::Arpeggio, 76, 6, 0.8f},
        {"MS3/getNoAchieve.mp3", Kind::Buzz, 150, 110, 0.25f},
        {"MS3/star.mp3", Kind::Arpeggio, 84, 4, 0.3f},
        {"MS4/1BeAttack.mp3", Kind::Shot, 260, 180, 0.16f},
        {"MS4/1Dead.mp3", Kind::Voice, 330, 130, 0.55f},
        {"MS4/3BeAttack.mp3", Kind::Shot, 200, 90, 0.2f},
        {"MS4/5Cut.mp3", Kind::Hiss, 1800, 500, 0.18f},
        {"MS4/8Cut.mp3", Kind::Hiss, 700, 200, 0.25f},
        {"MS4/bodyscan.mp3", Kind::Sweep, 400, 1200, 0.8f},
        {"MS4/noBullet.mp3", Kind::Blip, 300, 250, 0.06f},
        {"MS4/numadd.mp3", Kind::Blip, 1500, 1500, 0.03f},
        {"MS4/skillcontinue.mp3", Kind::Buzz, 220, 330, 0.4f},
        {"MS4/skillstart.mp3", Kind::Sweep, 200, 1600, 0.5f},
        {"SoundEffect/anjian.mp3", Kind::Blip, 1200, 1000, 0.04f},
    };
    // Each gun's shot: longer and lower for the heavy ones.
    const struct {
        int gun;
        float from, to, seconds;
    } guns[] = {{3, 420, 160, 0.12f},  {4, 600, 250, 0.07f},  {5, 350, 120, 0.18f},
                {7, 500, 200, 0.1f},   {8, 240, 70, 0.3f},    {9, 180, 50, 0.4f},
                {10, 900, 500, 0.12f}, {11, 700, 300, 0.06f}, {16, 200, 60, 0.35f},
                {17, 1200, 2000, 0.2f}};
    for (const auto& g : guns) {
        // The gun's number is the file name, so gun 8 becomes MS/Weapon/8.mp3. Gun 17 is the
        // exception in kind: a rising sweep with no noise in it.
        list.push_back({"MS/Weapon/" + std::to_string(g.gun) + ".mp3",
                        g.gun == 17 ? Kind::Sweep : Kind::Shot, g.from, g.to, g.seconds});
    }
    return list;
}

}  // namespace

void writeSounds(ContentWriter& writer) {
    // The returned list is a temporary, but the range-for keeps it alive until the loop ends, so
    // the references into it stay valid.
    for (const Track& track : tracks()) writer.writeWav(track.path, musicLoop(track));
    for (const Effect& effect : effects()) writer.writeWav(effect.path, effectSound(effect));
}

}  // namespace content
