// How the boss programs play their armature's animations: by index, with no blend-in, a stated
// tween and loop setting. A boss whose armature could not be made fights unseen.
#pragma once

#include "engine/armature/Armature.h"
#include "play/MonsterInfomation.h"

namespace bossanim {

constexpr int kOnce = 0;
constexpr int kRepeat = 1;
constexpr int kAsAuthored = eng::ArmatureAnimation::kAsAuthored;

// Plays `index` on the boss's body and remembers it as the boss's animation.
inline void Play(MonsterInfomation* m, int index, int tween, int loop) {
    m->anim = index;
    if (m->pArmature) m->pArmature->getAnimation()->playByIndex(index, 0, tween, loop);
}

}  // namespace bossanim
