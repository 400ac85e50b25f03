// The hero on the map: its armature (with the weapon displays on the arm and knife bones), the
// muzzle-flash armature, the escorted person in escort levels, the animation it plays and the aim
// angle, and the monster armatures that are paused and resumed with it.
#pragma once

#include <vector>

#include "engine/armature/Armature.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class CHero : public eng::Layer {
public:
    // Weapon displays (GameApp::WeaponIndex) from this one on are on the blade bone.
    static constexpr int kFirstBladeDisplay = 20;

    // Registers the armature files of `heroType` and builds the hero on `map`.
    static CHero* Create(int heroType, eng::Node* map);
    ~CHero() override;

    void ChangeWeapon(int weapon);
    // Gives a hero armature of `heroType` the weapon displays on its arm and blade bones; the
    // bot's armature carries its own weapons and is left alone.
    static void DressWeapons(eng::Armature* armature, int heroType);
    // Shows a weapon's display on the arm or blade bone of such an armature.
    static void ShowWeapon(eng::Armature* armature, int heroType, int weapon);
    // The named armature, or an empty one (logged) when its files are missing, so that the
    // level still runs with an invisible hero.
    static eng::Armature* MakeArmature(const char* name);
    // Plays armature animation n - 1 over `frames` frames (40 when 0); n 0 or the current one
    // does nothing.
    void RunAction(int n, int frames);
    // Forgets the current animation so that the next RunAction restarts it.
    void ResetAction() { m_iAction = 0; }
    // Makes n the current animation for a pose played on the armature directly.
    void SetAction(int n) { m_iAction = n; }
    // Turns the aiming bones to `degrees` and puts the muzzle flash on the muzzle of `gun`.
    void HeroAim(float degrees, float facing, int gun, bool inAir);
    void PauseHero();
    void ResumeHero();
    void PauseMonster();
    void ResumeMonster();
    void PauseAction();
    void ResumeAction();
    void SetMonster(eng::Armature* monster);
    void RemoveMonster(eng::Armature* monster);
    void ClearMonster(bool remove);
    int MonsterCount() const { return int(m_Monsters.size()); }
    // Stops and takes both armatures off the map (map switch).
    void RemoveHero();
    // Builds both armatures again on a new map.
    void CreateHero(eng::Node* map);
    // Escort levels: the escorted person's armature, placed by the escort rules.
    void CreateVIP();
    // Registers the armature files of every monster kind the level's map places, and the
    // armatures of the map objects.
    void InitMonster();
    // Registers the files of one monster kind (and what it brings along) once per level.
    void LoadMonsterKind(int kind);

    eng::Armature* GetArmature() const { return m_pArmature.get(); }
    eng::Armature* GetFire() const { return m_pFire.get(); }
    eng::Armature* GetVIP() const { return m_pVIP.get(); }
    int GetAction() const { return m_iAction; }
    float GetRotation() const { return m_fRotation; }

private:
    explicit CHero(int heroType) : m_iHeroType(heroType) {}
    void RegisterFiles();
    // How far the flash sits above the muzzle in the pose of the current animation.
    float FlashLift() const;

    int m_iHeroType;
    eng::RefPtr<eng::Armature> m_pArmature;
    eng::RefPtr<eng::Armature> m_pFire;
    eng::RefPtr<eng::Armature> m_pVIP;
    int m_iAction = 0;
    float m_fRotation = 0.f;
    std::vector<eng::RefPtr<eng::Armature>> m_Monsters;
    std::vector<eng::RefPtr<eng::Armature>> m_Monsters2;
};
