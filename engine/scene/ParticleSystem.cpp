/*
 * Runs and draws a particle effect. The create functions turn emitter values into settings and a
 * texture, and the constructor seeds the private random stream that emit draws from. Each update
 * emits first, then ages and moves the live particles, then checks whether the finished effect
 * should leave its parent, so a new particle already moves in the frame it is born. Particles hold
 * their motion relative to the emitter plus an anchor; draw joins these with the node transforms
 * according to the position type.
 */
#include "engine/scene/ParticleSystem.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/formats/PlistReader.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ParticleTexture.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kRadiansPerDegree = kPi / 180.f;
constexpr unsigned short kSeedLowWord = 0x330E;  // as srand48 fills the low 16 bits
constexpr unsigned kWordBits = 16;
constexpr unsigned kWordMask = 0xFFFF;

float clamp01(float v) {
    return std::max(0.f, std::min(1.f, v));
}

uint8_t channel(float unit, uint8_t tint) {
    return uint8_t(std::lround(clamp01(unit) * float(tint)));
}

// The change per second that takes a value from start to end over a life.
float perSecond(float start, float end, float life) {
    // A life of 0 gives a rate of 0 instead of a division by zero. Going from 1 to 0 over 2
    // seconds gives -0.5.
    return life > 0 ? (end - start) / life : 0.f;
}

// Keeps rotation, scale and skew but drops the translation, for transforming offsets rather than
// points.
AffineTransform linearPart(AffineTransform t) {
    t.tx = t.ty = 0;
    return t;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ValueMap values = readPlistFile(plistFile);
    if (values.empty()) {
        log("particles %s: no emitter values; the effect stays empty", plistFile.c_str());
        FileUtils::instance().reportDamaged(plistFile, "no emitter values");
        return createWithSettings(ParticleSettings(), nullptr);
    }
    return createWithDictionary(values, dirName(plistFile), plistFile);
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& values,
                                                     const std::string& textureDir,
                                                     const std::string& sourceName) {
    ParticleSettings settings = ParticleSettings::fromValues(values, sourceName);
    return createWithSettings(settings, particleTexture(settings, textureDir, sourceName));
}

ParticleSystem* ParticleSystem::createWithSettings(const ParticleSettings& settings,
                                                   Texture* texture) {
    auto* system = new ParticleSystem(settings, texture, lrand48());
    // The new object's own reference goes to the autorelease pool, so a caller that keeps the
    // pointer has to retain it.
    system->autorelease();
    return system;
}

ParticleSystem::ParticleSystem(const ParticleSettings& settings, Texture* texture, long seed)
    : m_settings(settings) {
    setTexture(texture);
    m_random[0] = kSeedLowWord;
    // The seed's low 32 bits fill the two upper words of the state: 0x12345678 gives 0x5678 here
    // and 0x1234 in the next word.
    m_random[1] = static_cast<unsigned short>(seed & kWordMask);
    m_random[2] = static_cast<unsigned short>((seed >> kWordBits) & kWordMask);
    // update emits only below this capacity, so the list does not reallocate while the effect
    // runs.
    m_particles.reserve(size_t(settings.maxParticles));
    m_position = settings.sourcePosition;
}

ParticleSystem::~ParticleSystem() {
    if (m_texture) m_texture->release();
}

// Retains the new texture before releasing the old one. With nullptr the effect is still
// simulated, but draw shows nothing.
void ParticleSystem::setTexture(Texture* texture) {
    if (texture == m_texture) return;
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_settings.duration;
    m_emitCounter = 0;
}

// The random stream is not reseeded, so a restarted effect carries on with new numbers instead of
// replaying its first run.
void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particles.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

float ParticleSystem::random11() {
    // erand48 advances m_random in place and gives a number from 0 up to 1; 0.75 becomes 0.5 here.
    return float(erand48(m_random) * 2.0 - 1.0);
}

Vec2 ParticleSystem::referencePoint() const {
    switch (m_settings.positionType) {
        case ParticlePositionType::Free:
            return nodeToWorldTransform().apply(Vec2());
        case ParticlePositionType::Relative:
            return m_position;
        case ParticlePositionType::Grouped:
            break;
    }
    return Vec2();
}

// Takes 18 numbers from the stream per particle, or 19 when a finish size is set. Adding, dropping
// or reordering a draw changes every later particle of a seeded run.
void ParticleSystem::emit(const Vec2& reference) {
    const ParticleSettings& s = m_settings;
    Particle p;
    // One draw per statement, so the order of draws (and so a seeded run) is fixed.
    float life = std::max(0.f, s.lifespan + s.lifespanVariance * random11());
    p.timeToLive = life;
    p.pos.x = s.positionVariance.x * random11();
    p.pos.y = s.positionVariance.y * random11();
    p.origin = p.pos;
    p.anchor = reference;

    ParticleColor end;
    // Both ends are clamped before the rate is taken, so a start of 0.9 + 0.3 fades from 1, not
    // from 1.2.
    p.color.r = clamp01(s.startColor.r + s.startColorVariance.r * random11());
    p.color.g = clamp01(s.startColor.g + s.startColorVariance.g * random11());
    p.color.b = clamp01(s.startColor.b + s.startColorVariance.b * random11());
    p.color.a = clamp01(s.startColor.a + s.startColorVariance.a * random11());
    end.r = clamp01(s.finishColor.r + s.finishColorVariance.r * random11());
    end.g = clamp01(s.finishColor.g + s.finishColorVariance.g * random11());
    end.b = clamp01(s.finishColor.b + s.finishColorVariance.b * random11());
    end.a = clamp01(s.finishColor.a + s.finishColorVariance.a * random11());
    p.deltaColor =
        ParticleColor{perSecond(p.color.r, end.r, life), perSecond(p.color.g, end.g, life),
                      perSecond(p.color.b, end.b, life), perSecond(p.color.a, end.a, life)};

    p.size = std::max(0.f, s.startSize + s.startSizeVariance * random11());
    // Without a finish size the end equals this particle's own varied start, which makes deltaSize
    // 0.
    float endSize = p.size;
    if (s.finishSize != ParticleSettings::kSizeUnchanged) {
        endSize = std::max(0.f, s.finishSize + s.finishSizeVariance * random11());
    }
    p.deltaSize = perSecond(p.size, endSize, life);
    p.rotation = s.rotationStart + s.rotationStartVariance * random11();
    float endRotation = s.rotationEnd + s.rotationEndVariance * random11();
    p.deltaRotation = perSecond(p.rotation, endRotation, life);

    float angle = (s.angle + s.angleVariance * random11()) * kRadiansPerDegree;
    if (s.emitterType == EmitterType::Gravity) {
        float speed = s.speed + s.speedVariance * random11();
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = s.radialAcceleration + s.radialAccelerationVariance * random11();
        p.tangentialAccel =
            s.tangentialAcceleration + s.tangentialAccelerationVariance * random11();
        // Rotation is in degrees and draw negates it: a particle moving straight up stores -90 and
        // is drawn turned by +90. This is set once, so later changes of direction do not turn the
        // picture.
        if (s.rotationIsDirection) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kRadiansPerDegree;
    } else {
        // The radius goes from the maximum at birth to the minimum at the end of life, so
        // particles spiral inwards when the maximum is larger.
        p.radius = s.maxRadius + s.maxRadiusVariance * random11();
        float endRadius = s.minRadius + s.minRadiusVariance * random11();
        p.deltaRadius = perSecond(p.radius, endRadius, life);
        p.angle = angle;
        p.radiansPerSecond =
            (s.rotatePerSecond + s.rotatePerSecondVariance * random11()) * kRadiansPerDegree;
        // Like the emitter editors show them, a circling particle starts opposite its angle.
        p.pos = p.origin + Vec2(-std::cos(angle), -std::sin(angle)) * p.radius;
    }
    m_particles.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (m_settings.emitterType == EmitterType::Gravity) {
        Vec2 radial;
        float distance = p.pos.length();
        // Exactly at the emitter there is no outward direction, so radial and tangential stay zero
        // and only gravity acts.
        if (distance > 0) radial = p.pos * (1.f / distance);
        // The outward direction turned a quarter turn anticlockwise: (1, 0) gives (0, 1).
        Vec2 tangential(-radial.y, radial.x);
        Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + m_settings.gravity;
        // Velocity changes before position, so this frame's acceleration already counts in this
        // frame's move.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.radiansPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Recomputed from angle and radius instead of added up, so the particle stays on its
        // circle.
        p.pos = p.origin + Vec2(-std::cos(p.angle), -std::sin(p.angle)) * p.radius;
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    size_t capacity = size_t(m_settings.maxParticles);
    if (m_active && m_settings.emissionRate > 0) {
        float interval = 1.f / m_settings.emissionRate;
        // No time is added while the list is full, so waiting for room does not build up a burst.
        if (m_particles.size() < capacity) m_emitCounter += dt;
        Vec2 reference = referencePoint();
        // Time short of a whole interval carries over: at a rate of 10, a dt of 0.25 emits two
        // particles and leaves 0.05.
        while (m_particles.size() < capacity && m_emitCounter >= interval) {
            emit(reference);
            m_emitCounter -= interval;
        }
    }
    if (m_active) {
        m_elapsed += dt;
        // Checked after emitting, so a duration of 0 still emits in its first update. A negative
        // duration never ends.
        if (m_settings.duration >= 0 && m_elapsed >= m_settings.duration) stopSystem();
    }
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            // The last particle fills the gap and i stays put, because that particle has not been
            // aged yet. Removal is cheap but changes the drawing order.
            p = m_particles.back();
            m_particles.pop_back();
        }
    }
    finishIfDone();
}

void ParticleSystem::finishIfDone() {
    if (m_active || !m_particles.empty() || !m_autoRemove || !m_parent) return;
    // Kept alive until the end of the frame: this runs inside the system's own update.
    retain();
    autorelease();
    unscheduleUpdate();
    removeFromParent(true);
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (!m_texture || m_particles.empty()) return;
    const AffineTransform& world = state.transform;
    // Free anchors already hold a world position, so only the linear part is applied to the
    // offset; the full transform would add the translation twice.
    AffineTransform linear = linearPart(world);
    AffineTransform nodeLinear = linearPart(nodeToParentTransform());
    // Undoes the node's own transform to get its parent's. A relative particle emitted at x = 100
    // stays there when the emitter moves to 150, yet follows the parent.
    AffineTransform parent = world.concat(nodeToParentTransform().inverse());
    Rect source(0, 0, float(m_texture->pixelsWide()), float(m_texture->pixelsHigh()));
    BlendMode blend = getBlendMode();
    for (const Particle& p : m_particles) {
        Vec2 centre;
        switch (m_settings.positionType) {
            case ParticlePositionType::Free:
                centre = p.anchor + linear.apply(p.pos);
                break;
            case ParticlePositionType::Relative:
                centre = parent.apply(p.anchor + nodeLinear.apply(p.pos));
                break;
            case ParticlePositionType::Grouped:
                centre = world.apply(p.pos);
                break;
        }
        float half = p.size / 2;
        float radians = -p.rotation * kRadiansPerDegree;
        float cosR = p.rotation == 0 ? 1.f : std::cos(radians);
        float sinR = p.rotation == 0 ? 0.f : std::sin(radians);
        Vec2 ex = linear.apply(Vec2(cosR * half, sinR * half));
        Vec2 ey = linear.apply(Vec2(-sinR * half, cosR * half));
        // Half the extent of the turned square's bounding box. An unscaled size of 20 turned by 45
        // degrees reaches about 14.1 each way, not 10.
        float reachX = std::fabs(ex.x) + std::fabs(ey.x),
              reachY = std::fabs(ex.y) + std::fabs(ey.y);
        if (centre.x + reachX < 0 || centre.x - reachX > kDesignWidth || centre.y + reachY < 0 ||
            centre.y - reachY > kDesignHeight) {
            continue;
        }
        Quad quad{centre - ex - ey, centre + ex - ey, centre - ex + ey, centre + ex + ey};
        Color4B color(channel(p.color.r, state.color.r), channel(p.color.g, state.color.g),
                      channel(p.color.b, state.color.b), channel(p.color.a, state.opacity));
        renderer.drawTexture(m_texture, source, false, quad, color, blend);
    }
}

}  // namespace eng
