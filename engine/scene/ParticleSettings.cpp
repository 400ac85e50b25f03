/*
 * Turns a property list of emitter values into a ParticleSettings that the particle system can use
 * without checking it again. Small helpers read numbers, colours and pairs by key, and
 * fromValues() calls them field by field, clamping counts, times and sizes on the way. Where an
 * absent value must differ from 0, it tests for null and stores a marker constant instead. Texture
 * name and data are copied as text and not loaded here.
 */
#include "engine/scene/ParticleSettings.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr int kBlendOne = 1;  // the GL_ONE blend factor: added light
constexpr int kRadiusEmitter = 1;

float number(const ValueMap& values, const std::string& key) {
    return valueAt(values, key).asFloat();
}

// A value that may not be negative (times, sizes).
float nonNegative(const ValueMap& values, const std::string& key) {
    // The order of arguments matters: with 0 first, std::max also turns a NaN into 0.
    return std::max(0.f, number(values, key));
}

ParticleColor color(const ValueMap& values, const std::string& prefix) {
    return ParticleColor{number(values, prefix + "Red"), number(values, prefix + "Green"),
                         number(values, prefix + "Blue"), number(values, prefix + "Alpha")};
}

Vec2 pair(const ValueMap& values, const std::string& prefix) {
    return Vec2(number(values, prefix + "x"), number(values, prefix + "y"));
}

// The limit is checked while the count is still a float, because converting a float beyond int's
// range is undefined. 25000 is logged and becomes 10000; negative values and NaN fail the last
// test and become 0.
int particleCount(const ValueMap& values, const std::string& sourceName) {
    float count = number(values, "maxParticles");
    if (count > float(ParticleSettings::kMaxParticlesLimit)) {
        log("particles %s: maxParticles %.0f is more than %d; using %d", sourceName.c_str(), count,
            ParticleSettings::kMaxParticlesLimit, ParticleSettings::kMaxParticlesLimit);
        return ParticleSettings::kMaxParticlesLimit;
    }
    return count > 0 ? int(count) : 0;
}

// Unknown numbers fall back to Free, as does a missing key, which reads as 0.
ParticlePositionType positionTypeOf(int value) {
    switch (value) {
        case 1:
            return ParticlePositionType::Relative;
        case 2:
            return ParticlePositionType::Grouped;
        default:
            return ParticlePositionType::Free;
    }
}

}  // namespace

ParticleSettings ParticleSettings::fromValues(const ValueMap& values,
                                              const std::string& sourceName) {
    ParticleSettings s;
    s.maxParticles = particleCount(values, sourceName);
    const Value& duration = valueAt(values, "duration");
    // Null is tested apart because it would read as 0, and a duration of 0 ends emission in the
    // first update. Missing and negative durations both mean forever.
    s.duration =
        !duration.isNull() && duration.asFloat() >= 0 ? duration.asFloat() : kDurationForever;
    s.emitterType = valueAt(values, "emitterType").asInt() == kRadiusEmitter ? EmitterType::Radius
                                                                             : EmitterType::Gravity;
    s.positionType = positionTypeOf(valueAt(values, "positionType").asInt());
    s.additive = valueAt(values, "blendFuncDestination").asInt() == kBlendOne;

    s.lifespan = nonNegative(values, "particleLifespan");
    // Variances keep their sign: they are multiplied by a random factor between -1 and 1, and
    // emit() clamps the resulting life.
    s.lifespanVariance = number(values, "particleLifespanVariance");
    // Without a rate of its own, an emitter keeps its particle count full over one lifespan.
    s.emissionRate = nonNegative(values, "emissionRate");
    // With 200 particles living 4 seconds this gives 50 per second. If the lifespan is 0 too, the
    // rate stays 0 and update() emits nothing.
    if (s.emissionRate == 0 && s.lifespan > 0) s.emissionRate = float(s.maxParticles) / s.lifespan;

    s.angle = number(values, "angle");
    s.angleVariance = number(values, "angleVariance");
    s.sourcePosition = pair(values, "sourcePosition");
    s.positionVariance = pair(values, "sourcePositionVariance");
    s.startSize = nonNegative(values, "startParticleSize");
    s.startSizeVariance = number(values, "startParticleSizeVariance");
    const Value& finish = valueAt(values, "finishParticleSize");
    // An explicit 0 is kept and shrinks particles to nothing, whereas a missing or negative size
    // leaves them at their start size.
    s.finishSize = !finish.isNull() && finish.asFloat() >= 0 ? finish.asFloat() : kSizeUnchanged;
    s.finishSizeVariance = number(values, "finishParticleSizeVariance");
    s.rotationStart = number(values, "rotationStart");
    s.rotationStartVariance = number(values, "rotationStartVariance");
    s.rotationEnd = number(values, "rotationEnd");
    s.rotationEndVariance = number(values, "rotationEndVariance");
    s.startColor = color(values, "startColor");
    s.startColorVariance = color(values, "startColorVariance");
    s.finishColor = color(values, "finishColor");
    s.finishColorVariance = color(values, "finishColorVariance");

    // The gravity and the radius values are both read whatever the emitter type; emit() later
    // picks the group that applies.
    s.gravity = pair(values, "gravity");
    s.speed = number(values, "speed");
    s.speedVariance = number(values, "speedVariance");
    s.radialAcceleration = number(values, "radialAcceleration");
    // The two acceleration variance keys are spelled with Accel, unlike the keys of their base
    // values. A key that does not match reads as 0 without a message.
    s.radialAccelerationVariance = number(values, "radialAccelVariance");
    s.tangentialAcceleration = number(values, "tangentialAcceleration");
    s.tangentialAccelerationVariance = number(values, "tangentialAccelVariance");
    s.rotationIsDirection = valueAt(values, "rotationIsDir").asBool();

    s.maxRadius = number(values, "maxRadius");
    s.maxRadiusVariance = number(values, "maxRadiusVariance");
    s.minRadius = number(values, "minRadius");
    s.minRadiusVariance = number(values, "minRadiusVariance");
    s.rotatePerSecond = number(values, "rotatePerSecond");
    s.rotatePerSecondVariance = number(values, "rotatePerSecondVariance");

    s.textureFileName = valueAt(values, "textureFileName").asString();
    s.textureImageData = valueAt(values, "textureImageData").asString();
    return s;
}

}  // namespace eng
