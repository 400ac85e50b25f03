// The shop's live weapon preview: the current hero on the shop's stage holding the weapon whose
// detail is open. Close-combat weapons swing on a steady beat, guns fire for a few seconds after
// their detail opens (muzzle flash, sound, bullets flying off the stage, the flamethrower's
// standing flame, the rocket gun's burst). Presentation only: nothing here changes the record.
//
// The preview is a node the shop adds to its stage (the layout's holder 207); every picture it
// makes is its own child, at stage coordinates, so it all goes with the shop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "play/AttackingObject.h"

namespace eng {
class Sprite;
}

class ShopPreview : public eng::Node {
public:
    // Where the hero stands on the stage, facing left.
    static constexpr float kHeroX = 159.f;
    static constexpr float kHeroY = 28.f;
    // The shop's tick counter when a detail opens; poses start after kPoseStartTick.
    static constexpr int kDetailTicks = 26;
    static constexpr int kPoseStartTick = 25;
    // A gun fires on its own for this many ticks after its detail opens.
    static constexpr int kAutoFireTicks = 150;
    // The beat: an attack move starts every kBeatCalls calls of RunAction on the beat.
    static constexpr int kBeatCalls = 36;

    // Registers the armature files of the current hero type, builds the hero and the muzzle
    // flash and shows both equipped weapons.
    static ShopPreview* create();
    // Removes every shot and releases the armature files it registered.
    ~ShopPreview() override;

    // ---- Per-entry tables ----
    // The hero animation number of the gun-firing pose; 0 for an entry that is not a gun, and
    // 6 for every entry when the hero is the bot.
    static int ActionIndex(int entry, int heroType);
    // The muzzle-flash animation of a gun; 0 for an entry that is not a gun.
    static int FireIndex(int entry);
    // Ticks between two shots of the preview, the weapon's interval in play.
    static int FireInterval(int entry);
    // Where the shots of `entry` start on the stage, and where the muzzle flash shows.
    static eng::Vec2 ShotOrigin(int heroType, int entry);
    // Where the flamethrower's flame starts on the stage.
    static eng::Vec2 FlameOrigin();

    // ---- Hero ----
    // Puts an entry's display on the hero's hand or blade bone; the bot keeps its own.
    void SpriteWeaponChange(int entry);
    // Animation numbers count from 1; duration 0 means 40. A looping call (loop != 0) switches to
    // animation n unless it is 0 or already playing. A call with loop 0 is an attack move on the
    // beat: it plays only on every kBeatCalls-th call, with the swing sound of the entry shown.
    void RunAction(int n, int duration, int loop);

    // ---- What the shop tells the preview ----
    // A detail opens on `entry` (the shop sets its ticks to kDetailTicks): the opening move of a
    // close-combat weapon, the weapon in hand, and the automatic fire for a gun.
    void ShowEntry(int entry);
    // Equipping `entry`: the show move of a close-combat weapon, on the beat.
    void PlayEquipMove(int entry);
    // First part of the shop's tick: the fire cooldown runs down, shots move and are checked.
    void UpdateShots();
    // Last part of the shop's tick: the automatic fire, and while the detail view is open the
    // hero's pose. `ticks` is the shop's tick counter, which a mood redraw sets back.
    void Animate(int& ticks, bool detailOpen);
    // Leaving the shop: every shot and rocket fragment goes and the automatic fire stops.
    void StopAll();

    // ---- For state files and tests ----
    int ShotCount() const { return int(m_vecShots.size()); }
    const std::vector<std::unique_ptr<AttackingObject>>& Shots() const { return m_vecShots; }
    bool HasFlame() const { return m_pFlameShot != nullptr; }
    // The current animation number (0 none, -1 an attack move was just played).
    int CurrentAnimation() const { return m_iAction; }
    int Mood() const { return m_iMood; }
    int Beat() const { return m_iBeat; }
    int AutoFireTicks() const { return m_iAutoFire; }
    int SelectedEntry() const { return m_iEntry; }
    eng::Armature* GetHero() const { return m_pHero.get(); }
    eng::Armature* GetFlash() const { return m_pFlash.get(); }

private:
    ShopPreview();
    void RegisterFiles();
    void CreateFigures();
    void DressWeapons();
    // The attack move of the selected close-combat weapon for mood 2 and its opening, or 0.
    int AttackMove() const;
    void ApplyPose();
    void Fire();
    void FireFlame();
    void FireBullet(float angle);
    AttackingObject* AddBullet(float x, float y, float vx, float vy, float angle);
    void RocketBurst(const AttackingObject& rocket);
    void FragmentLands(eng::Node* fragment);
    // True when the bullet has left the stage on either side.
    bool OffStage(const AttackingObject& shot) const;
    void RemoveShot(size_t index);

    int m_iHeroType;
    std::vector<std::string> m_vecRegistered;
    eng::RefPtr<eng::Armature> m_pHero;
    eng::RefPtr<eng::Armature> m_pFlash;
    int m_iEntry = 0;     // the entry shown
    int m_iAction = 0;    // current animation number
    int m_iBeat = 0;      // attack-beat counter, 0 … kBeatCalls - 1
    int m_iMood = 0;      // 0-2
    int m_iAutoFire = 0;  // ticks of automatic fire left
    int m_iCooldown = 0;  // ticks before the next shot
    std::vector<std::unique_ptr<AttackingObject>> m_vecShots;
    AttackingObject* m_pFlameShot = nullptr;             // the live flame, one of m_vecShots
    std::vector<eng::RefPtr<eng::Node>> m_vecFragments;  // rockets still flying out of a burst
};
