// A particle effect from emitter values (a ".plist" of an emitter editor, or a dictionary made
// in code). The emitter runs on its own per-frame update while it is on stage: it emits at its
// rate until its duration is over (forever for a duration of -1), and each particle moves,
// grows and changes colour over its life. A finished effect (no longer emitting, no particle
// left) can take itself out of its parent.
//
// Randomness comes from a private 48-bit stream seeded by one draw from the game's seeded
// generator when the effect is made, so seeded runs repeat exactly while an effect takes only
// one number from the game's own sequence.
//
// Drawn as one textured square per particle; squares entirely off screen are skipped.
#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawTypes.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSettings.h"

namespace eng {

class Texture;

class ParticleSystem : public Node {
public:
    // An effect file that cannot be read gives an effect that never emits (logged), so that
    // callers can place, move and remove it as usual.
    static ParticleSystem* create(const std::string& plistFile);
    // textureDir: where the texture named in the values is looked for first.
    static ParticleSystem* createWithDictionary(const ValueMap& values,
                                                const std::string& textureDir = "",
                                                const std::string& sourceName = "(dictionary)");
    static ParticleSystem* createWithSettings(const ParticleSettings& settings, Texture* texture);
    ~ParticleSystem() override;

    const ParticleSettings& getSettings() const { return m_settings; }
    Texture* getTexture() const { return m_texture; }
    void setTexture(Texture* texture);
    void setPositionType(ParticlePositionType type) { m_settings.positionType = type; }
    BlendMode getBlendMode() const {
        return m_settings.additive ? BlendMode::Additive : BlendMode::Normal;
    }

    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    // Stops emitting; the live particles run out their lives.
    void stopSystem();
    // Starts emitting again from the beginning, without the live particles.
    void resetSystem();
    bool isActive() const { return m_active; }
    int getParticleCount() const { return int(m_particles.size()); }
    int getTotalParticles() const { return m_settings.maxParticles; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    ParticleSystem(const ParticleSettings& settings, Texture* texture, long seed);

private:
    struct Particle {
        Vec2 pos;     // in the emitter's space, from where it was emitted
        Vec2 anchor;  // the emitter's reference point at emission (see referencePoint)
        Vec2 origin;  // radius emitters: the centre of the circle
        Vec2 dir;     // gravity emitters: velocity
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, radiansPerSecond = 0, radius = 0, deltaRadius = 0;
        ParticleColor color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
    };

    // A number in [-1, 1) from the private stream.
    float random11();
    // The point that particles left behind are measured from: the emitter's origin in world
    // coordinates (free), its position in the parent (relative), nothing (grouped).
    Vec2 referencePoint() const;
    void emit(const Vec2& reference);
    void advance(Particle& p, float dt) const;
    void finishIfDone();

    ParticleSettings m_settings;
    Texture* m_texture = nullptr;  // retained
    unsigned short m_random[3];
    std::vector<Particle> m_particles;
    bool m_active = true;
    bool m_autoRemove = false;
    float m_elapsed = 0;
    float m_emitCounter = 0;
};

}  // namespace eng
