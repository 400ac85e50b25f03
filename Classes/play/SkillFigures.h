// The figures of the three heroes' skills, by hero type: the achievement each release counts,
// how the skill's damage counts for the kill (as a shot or as a blast), and the delays of its
// one-shot stages in seconds (0: no further stage).
#pragma once

#include <iterator>

#include "app/GameApp.h"
#include "play/AttackingObject.h"

struct SkillFigures {
    static constexpr int kStages = 3;
    int achievement;
    int damageHow;
    float stageDelay[kStages];
};

// Thunder (0): fire column, lightning, pose loop. Plant (1): ground, vines. Bot (2): strike.
inline constexpr SkillFigures kSkillFigures[] = {
    {41, kHowShot, {0.3f, 0.4f, 2.f}},
    {45, kHowShot, {0.5f, 1.2f, 0.f}},
    {49, kHowBlast, {0.5f, 1.1f, 0.f}},
};
static_assert(std::size(kSkillFigures) == kHeroTypes);

constexpr int kSkillDamage = 3100;  // to every target at the skill's end
constexpr int kFullSkillEnergy = GameApp::kFullSkillGauge;
