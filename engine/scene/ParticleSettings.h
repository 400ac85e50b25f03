// The emitter values of a particle effect as a property list of an emitter editor gives them
// (the common keys: counts, times, angles, speeds, gravity, accelerations, sizes, colours with
// their variances, the emitter kind, the blend function and the texture). A missing key reads
// as 0; out-of-range values are brought into range so that a damaged file cannot make the
// system allocate without bound or divide by zero.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/base/Value.h"

namespace eng {

// A colour with components 0–1.
struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
};

enum class EmitterType { Gravity, Radius };

// Where live particles stay when the emitter moves: where they were emitted on screen (Free),
// relative to the emitter's parent (Relative), or carried along with the emitter (Grouped).
enum class ParticlePositionType { Free, Relative, Grouped };

struct ParticleSettings {
    static constexpr float kDurationForever = -1.f;
    // finishParticleSize of this value keeps every particle at its start size.
    static constexpr float kSizeUnchanged = -1.f;
    static constexpr int kMaxParticlesLimit = 10000;

    int maxParticles = 0;
    float duration = kDurationForever;
    float emissionRate = 0;  // particles per second
    EmitterType emitterType = EmitterType::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;
    bool additive = false;

    float lifespan = 0, lifespanVariance = 0;
    float angle = 0, angleVariance = 0;  // degrees, counter-clockwise from +x
    Vec2 sourcePosition;                 // where the file places the emitter
    Vec2 positionVariance;
    float startSize = 0, startSizeVariance = 0;
    float finishSize = kSizeUnchanged, finishSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0;  // degrees, clockwise
    float rotationEnd = 0, rotationEndVariance = 0;
    ParticleColor startColor, startColorVariance, finishColor, finishColorVariance;

    // Gravity emitters.
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    bool rotationIsDirection = false;

    // Radius emitters: particles circle the emitter, their radius going from max to min.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees

    std::string textureFileName;
    std::string textureImageData;  // base64 of a gzip-compressed (or plain) PNG

    // sourceName names the values in log lines.
    static ParticleSettings fromValues(const ValueMap& values, const std::string& sourceName);
};

}  // namespace eng
