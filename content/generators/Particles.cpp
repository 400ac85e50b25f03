// The particle effects of the pack: property lists of emitter values (counts, duration, angle,
// speed, gravity, lifespan, sizes, colours, emitter kind and blending) as a 2D engine's particle
// system reads them, each naming a small white particle picture written beside it, which the
// particles' colours tint.
#include <set>
#include <string>

#include "content/generators/ArtKit.h"
#include "content/generators/Generators.h"
#include "content/generators/Shapes.h"
#include "engine/base/Value.h"

namespace content {

namespace {

namespace pal = palette;
using eng::Value;
using eng::ValueMap;

constexpr int kTextureSide = 32;
// A negative duration keeps an emitter running until it is stopped or removed.
constexpr float kForever = -1.f;
// The kind decides which motion fields count: a gravity emitter moves particles by speed, angle
// and gravity, a radius emitter by the two radii and rotatePerSecond. emitterValues writes both
// sets, with zeros for the one not in use.
constexpr int kGravityEmitter = 0;
constexpr int kRadiusEmitter = 1;
constexpr int kBlendSourceAlpha = 770;  // GL_SRC_ALPHA
constexpr int kBlendOne = 1;            // GL_ONE: light adds up
// GL_ONE_MINUS_SRC_ALPHA: the particle covers what is behind it, so smoke and chips can look
// darker than the background, which adding light cannot do.
constexpr int kBlendOneMinusSourceAlpha = 771;
// Free particles stay where they were emitted when the emitter moves on, which is what draws the
// flying crystal's trail.
constexpr int kPositionFree = 0;
constexpr int kPositionRelative = 1;
// Blast walls carry their picture number t in "type"; their effects are numbered t - 1.
constexpr int kBlastWallTypes = 3;

enum class Texture { Spark, Star, Smoke, Chip, Cross };

// Channels run from 0 to 1, unlike the 0-255 bytes of the palette colours used for the pictures.
struct Rgba {
    float r, g, b, a;
};

struct Emitter {
    std::string path;
    Texture texture;
    float duration;
    int maxParticles;
    float lifespan, lifespanVariance;
    float angle, angleVariance;
    float speed, speedVariance;
    float gravityX, gravityY;
    float startSize, finishSize;
    Rgba startColor, finishColor;
    float sourceVarianceX = 0.f, sourceVarianceY = 0.f;
    bool additive = false;
    int emitterType = kGravityEmitter;
    float maxRadius = 0.f, minRadius = 0.f, rotatePerSecond = 0.f;
    float spin = 0.f;  // degrees each particle turns over its life
    int positionType = kPositionFree;
    float burst = 0.f;  // seconds in which every particle leaves at once; 0: a steady stream
};

// File name without a folder, used both in the property list and for the picture on disk, so the
// two agree. A new Texture needs a case here and in texturePicture; without one here it would
// share the cross's name.
const char* textureName(Texture t) {
    switch (t) {
        case Texture::Spark:
            return "particle_spark.png";
        case Texture::Star:
            return "particle_star.png";
        case Texture::Smoke:
            return "particle_smoke.png";
        case Texture::Chip:
            return "particle_chip.png";
        default:
            return "particle_cross.png";
    }
}

// Draws in white on a transparent square, since tinting multiplies the picture by the particle's
// colour and any other shade would distort it.
Canvas texturePicture(Texture t) {
    Canvas c(kTextureSide, kTextureSide);
    float m = kTextureSide / 2.f;
    switch (t) {
        case Texture::Spark:
            // The soft glow reaches the edge of the picture, and the small solid disc gives the
            // spark a bright core that the smoke lacks.
            art::glow(c, m, m, m, pal::kWhite);
            art::fillCircle(c, m, m, 4, pal::kWhite);
            break;
        case Texture::Star:
            art::fillStar(c, m, m, m - 1, 6, 5, pal::kWhite);
            break;
        case Texture::Smoke:
            art::glow(c, m, m, m, pal::withAlpha(pal::kWhite, 200));
            break;
        case Texture::Chip:
            // An uneven four-sided shape, so that its spin can be seen.
            art::fillPolygon(c, {{4, 10}, {24, 4}, {28, 22}, {10, 28}}, pal::kWhite);
            break;
        case Texture::Cross:
            // Two bars 10 wide and 24 long, both centred on 16: the upright one covers x 11 to 21
            // and y 4 to 28, the other the same with x and y swapped.
            c.fillRect(m - 5, 4, 10, kTextureSide - 8, pal::kWhite);
            c.fillRect(4, m - 5, kTextureSide - 8, 10, pal::kWhite);
            break;
    }
    return c;
}

// Keeps the trailing slash so that a file name can be appended directly: "Tile/a5_1.plist" gives
// "Tile/", while "inPrison.plist" has no slash and gives "", which puts its picture at the top
// level.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Writes four keys by appending the channel to the prefix, such as "startColorRed" or
// "startColorVarianceRed".
void putColor(ValueMap& map, const std::string& prefix, const Rgba& c) {
    map[prefix + "Red"] = Value(c.r);
    map[prefix + "Green"] = Value(c.g);
    map[prefix + "Blue"] = Value(c.b);
    map[prefix + "Alpha"] = Value(c.a);
}

ValueMap emitterValues(const Emitter& e) {
    ValueMap m;
    m["configName"] = Value(e.path);
    m["maxParticles"] = Value(e.maxParticles);
    m["duration"] = Value(e.duration);
    m["emissionRate"] = Value(e.maxParticles / (e.burst > 0.f ? e.burst : e.lifespan));
    m["emitterType"] = Value(e.emitterType);
    m["positionType"] = Value(e.positionType);
    m["particleLifespan"] = Value(e.lifespan);
    m["particleLifespanVariance"] = Value(e.lifespanVariance);
    m["angle"] = Value(e.angle);
    m["angleVariance"] = Value(e.angleVariance);
    m["speed"] = Value(e.speed);
    m["speedVariance"] = Value(e.speedVariance);
    m["gravityx"] = Value(e.gravityX);
    m["gravityy"] = Value(e.gravityY);
    m["radialAcceleration"] = Value(0.f);
    m["radialAccelVariance"] = Value(0.f);
    m["tangentialAcceleration"] = Value(0.f);
    m["tangentialAccelVariance"] = Value(0.f);
    m["sourcePositionx"] = Value(0.f);
    m["sourcePositiony"] = Value(0.f);
    m["sourcePositionVariancex"] = Value(e.sourceVarianceX);
    m["sourcePositionVariancey"] = Value(e.sourceVarianceY);
    m["startParticleSize"] = Value(e.startSize);
    m["startParticleSizeVariance"] = Value(e.startSize * 0.25f);
    m["finishParticleSize"] = Value(e.finishSize);
    m["finishParticleSizeVariance"] = Value(0.f);
    m["rotationStart"] = Value(0.f);
    m["rotationStartVariance"] = Value(e.spin > 0.f ? 180.f : 0.f);
    m["rotationEnd"] = Value(e.spin);
    m["rotationEndVariance"] = Value(0.f);
    putColor(m, "startColor", e.startColor);
    putColor(m, "startColorVariance", {0.1f, 0.1f, 0.1f, 0.f});
    putColor(m, "finishColor", e.finishColor);
    putColor(m, "finishColorVariance", {0.f, 0.f, 0.f, 0.f});
    m["maxRadius"] = Value(e.maxRadius);
    m["maxRadiusVariance"] = Value(e.maxRadius * 0.2f);
    m["minRadius"] = Value(e.minRadius);
    m["minRadiusVariance"] = Value(0.f);
    m["rotatePerSecond"] = Value(e.rotatePerSecond);
    m["rotatePerSecondVariance"] = Value(e.rotatePerSecond * 0.3f);
    m["blendFuncSource"] = Value(kBlendSourceAlpha);
    m["blendFuncDestination"] = Value(e.additive ? kBlendOne : kBlendOneMinusSourceAlpha);
    m["textureFileName"] = Value(textureName(e.texture));
    return m;
}

// Wood, stone and fire colours of the effects.
constexpr Rgba kWood{0.62f, 0.42f, 0.2f, 1.f};
constexpr Rgba kStoneGrey{0.6f, 0.6f, 0.64f, 1.f};
constexpr Rgba kDust{0.75f, 0.7f, 0.62f, 0.8f};
constexpr Rgba kFire{1.f, 0.6f, 0.15f, 1.f};
constexpr Rgba kGold{1.f, 0.85f, 0.25f, 1.f};
constexpr Rgba kHealGreen{0.45f, 1.f, 0.55f, 1.f};
constexpr Rgba kTealGlow{0.3f, 0.9f, 0.9f, 1.f};
// White with no alpha: colours move in a straight line from start to finish, so gold is halfway to
// white when it is half transparent.
constexpr Rgba kFade{1.f, 1.f, 1.f, 0.f};
// Darkens while fading, so that fire seems to cool: halfway, kFire has become 0.6, 0.4, 0.175 at
// half alpha.
constexpr Rgba kDarkFade{0.2f, 0.2f, 0.2f, 0.f};

std::vector<Emitter> emitters() {
    std::vector<Emitter> list = {
        // Heal: green crosses rising around the hero for 1.5 s.
        {"Animation/heal/jiaxue.plist", Texture::Cross, 1.5f, 40, 0.9f, 0.3f, 90, 40, 90, 30, 0, 40,
         22, 8, kHealGreen, kFade, 40, 10, true},
        // A crate breaking: wood chips burst out at once, thrown up and falling for 1 s (no
        // chip outlives the emitter, so none is thrown again).
        {"Tile/boxBroken.plist",
         Texture::Chip,
         1.f,
         30,
         1.f,
         0.f,
         90,
         70,
         260,
         80,
         0,
         -700,
         14,
         8,
         kWood,
         {0.4f, 0.25f, 0.1f, 0.f},
         20,
         10,
         false,
         kGravityEmitter,
         0,
         0,
         0,
         720,
         kPositionFree,
         0.1f},
        // A breakable wall falling apart: stone chips, then a dust cloud, 1.5 s each.
        {"Tile/a5_1.plist",
         Texture::Chip,
         1.5f,
         40,
         0.9f,
         0.2f,
         90,
         60,
         280,
         90,
         0,
         -800,
         16,
         10,
         kStoneGrey,
         {0.3f, 0.3f, 0.32f, 0.f},
         40,
         20,
         false,
         kGravityEmitter,
         0,
         0,
         0,
         540},
        {"Tile/a5_2.plist",
         Texture::Smoke,
         1.5f,
         30,
         1.2f,
         0.3f,
         90,
         50,
         60,
         20,
         0,
         20,
         40,
         90,
         kDust,
         {0.7f, 0.68f, 0.6f, 0.f},
         50,
         20},
        // Captured in a sinking trap: green bubbles rising for a second.
        {"inPrison.plist",
         Texture::Spark,
         1.f,
         25,
         0.8f,
         0.2f,
         90,
         20,
         60,
         20,
         0,
         30,
         16,
         6,
         {0.4f, 0.9f, 0.3f, 1.f},
         {0.6f, 1.f, 0.5f, 0.f},
         20,
         5,
         true},
        // The boss's reward: gold sparkles around the falling box, until removed.
        {"Monster/BossReward.plist",
         Texture::Star,
         kForever,
         40,
         1.2f,
         0.4f,
         90,
         180,
         70,
         30,
         0,
         -20,
         20,
         6,
         kGold,
         kFade,
         30,
         30,
         true,
         kGravityEmitter,
         0,
         0,
         0,
         360},
        // A crystal flying to the HUD leaves a teal trail.
        {"item/0/particle.plist", Texture::Spark, kForever, 30, 0.5f, 0.1f, 0, 180, 20, 10, 0, 0,
         22, 4, kTealGlow, kFade, 4, 4, true},
        // The start plane's exhaust: smoke streaming down and back.
        {"tu8/1.plist",
         Texture::Smoke,
         kForever,
         40,
         0.8f,
         0.2f,
         250,
         12,
         180,
         40,
         0,
         0,
         26,
         60,
         {0.9f, 0.6f, 0.3f, 0.9f},
         {0.4f, 0.4f, 0.45f, 0.f},
         6,
         4},
        // A weapon level star popping: stars bursting out for 0.6 s.
        {"tu3/xingxing.plist",
         Texture::Star,
         0.6f,
         20,
         0.6f,
         0.2f,
         90,
         180,
         120,
         40,
         0,
         0,
         18,
         4,
         kGold,
         kFade,
         0,
         0,
         true,
         kGravityEmitter,
         0,
         0,
         0,
         360},
        // The chapter screen: embers drifting up from the bottom edge.
        {"MainMenuParticle.plist",
         Texture::Spark,
         kForever,
         60,
         4.f,
         1.f,
         90,
         15,
         50,
         20,
         0,
         0,
         14,
         4,
         {1.f, 0.75f, 0.3f, 0.9f},
         kFade,
         400,
         0,
         true},
        // Behind the wheel's reel: sparkles circling its centre.
        {"tu16/zhuanpan/beihou.plist",
         Texture::Star,
         kForever,
         30,
         2.f,
         0.5f,
         0,
         360,
         0,
         0,
         0,
         0,
         14,
         6,
         kGold,
         kFade,
         0,
         0,
         true,
         kRadiusEmitter,
         80,
         20,
         90,
         180,
         kPositionRelative},
        // The slot the reel stopped on: a glow of sparks round its frame.
        {"tu16/zhuanpan/xuanzhong.plist", Texture::Spark, kForever, 40, 0.8f, 0.3f, 90, 180, 20, 10,
         0, 0, 18, 6, kGold, kFade, 54, 50, true},
    };
    // Blast walls: fire and debris, then smoke, 1.5 s each.
    for (int t = 1; t <= kBlastWallTypes; ++t) {
        std::string n = "Tile/" + std::to_string(t - 1);
        list.push_back({n + "_1.plist", Texture::Spark, 1.5f, 50, 0.7f, 0.2f, 90, 50, 300, 100, 0,
                        -500, 30, 8, kFire, kDarkFade, 60, 30, true});
        list.push_back({n + "_2.plist",
                        Texture::Smoke,
                        1.5f,
                        30,
                        1.3f,
                        0.3f,
                        90,
                        40,
                        70,
                        20,
                        0,
                        30,
                        50,
                        110,
                        {0.35f, 0.33f, 0.32f, 0.9f},
                        {0.5f, 0.5f, 0.5f, 0.f},
                        70,
                        30});
    }
    return list;
}

}  // namespace

// Writes each effect's property list and, beside it, the picture it names.
void writeParticles(ContentWriter& writer) {
    std::set<std::string> texturesWritten;
    for (const Emitter& e : emitters()) {
        writer.writePlist(e.path, emitterValues(e));
        // The full path is the key, not the kind of texture, because each folder needs its own
        // copy: the star is written to "Monster/", "tu3/" and "tu16/zhuanpan/".
        std::string texture = folderOf(e.path) + textureName(e.texture);
        // insert reports true only for a path not seen before, so the chip shared by the crate and
        // the stone wall in "Tile/" is drawn and written once.
        if (texturesWritten.insert(texture).second)
            writer.writePng(texture, texturePicture(e.texture));
    }
}

}  // namespace content
