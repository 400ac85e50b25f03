// A humanoid skeleton: hips carrying two two-part legs and a torso with a head and two arms,
// plus optional things held in the hands or at the shoulder. It draws the figure's parts from a
// look (colours, head style, proportions), adds the bones to an armature, and turns a
// HumanPose (joint angles in the figure's own terms) into key frames, so motions can be
// written once and played by heroes, soldiers and bosses alike. Figures face right.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/armature/AnimationBuilder.h"
#include "content/armature/ArmatureBuilder.h"
#include "content/armature/FrameSet.h"
#include "content/armature/Tint.h"
#include "engine/base/Types.h"

namespace content {
namespace armature {

// Drawing order of a figure's parts, back to front, with the places of the things its hands hold.
constexpr int kZBackArm = 1;
constexpr int kZBackProp = 2;  // in the back hand: a shield, a grenade, a second fist
constexpr int kZBackLeg = 3;
constexpr int kZTorso = 5;
constexpr int kZHips = 6;
constexpr int kZFrontLeg = 7;
constexpr int kZHead = 8;
constexpr int kZFrontProp = 10;  // in the front hand or at the shoulder: the weapon
constexpr int kZFrontArm = 11;

enum class HeadStyle { Hair, Bandana, Ponytail, Helmet, Cap, Hood, Bald, Visor, Horns, Mohawk };
enum class TorsoStyle { Jacket, Strap, Vest, Apron, Armour, Robe, Plate };

struct HumanLook {
    std::string prefix;  // frame names are prefix + "_" + part + ".png"; unique per figure
    float size = 1.f;    // 1: about 90 px from the soles to the top of the head
    float bulk = 1.f;    // width of the torso and limbs
    float armLength = 22.f;
    eng::Color4B skin, hair, top, sleeve, legs, boots, belt, accent;
    eng::Color4B eyes{24, 26, 36, 255};
    HeadStyle head = HeadStyle::Hair;
    TorsoStyle torso = TorsoStyle::Jacket;
    bool angry = false;    // frowning brows
    bool metal = false;    // robot joints: square hands and feet
    float armRest = 80.f;  // rest angle of the arms: 0 forward, 90 hanging
};

struct HumanBoneNames {
    std::string hips = "yao";
    std::string torso = "shenti";
    std::string head = "tou";
    std::string frontArm = "qianbi";
    std::string backArm = "houbi";
    std::string frontThigh = "datui1";
    std::string frontShin = "xiaotui1";
    std::string backThigh = "datui2";
    std::string backShin = "xiaotui2";
};

// Joint angles in degrees, clockwise positive. Arms: 0 points forward, 90 hangs, -90 points
// up, 180 points back. Legs hang at 0 and swing back with positive angles; shins bend the knee
// with positive angles. Lean, head and turn tip forward with positive angles; turn rotates the
// whole figure about the hips. Props turn relative to their hand.
struct HumanPose {
    float x = 0.f, y = 0.f;  // hips offset
    float turn = 0.f;
    float squash = 1.f;  // vertical scale of the whole figure
    float lean = 0.f;
    float head = 0.f;
    float frontArm = 80.f;
    float backArm = 80.f;
    float frontThigh = 0.f, frontShin = 0.f;
    float backThigh = 0.f, backShin = 0.f;
    float frontProp = 0.f;  // thing in the front hand
    float backProp = 0.f;   // thing in the back hand
    int opacity = 255;
    std::optional<Tint> tint;
    bool gun = true;       // props of the gun role show
    bool blade = true;     // props of the blade role show
    bool offhand = false;  // props of the offhand role show (a grenade)
    float effect = 0.f;    // opacity 0-1 of the effect bone (a slash trail)
    float effectTurn = 0.f;
};

// What decides a prop's visibility and turn: guns turn with the arm that holds them, blades by
// HumanPose::frontProp, offhand things (a grenade, a shield) by HumanPose::backProp.
enum class PropRole { Gun, Blade, Offhand };

class HumanRig {
public:
    // Draws the parts into `frames` and adds the skeleton's bones to `armature`; body parts
    // offer the given tints.
    HumanRig(ArmatureBuilder& armature, FrameSet& frames, const HumanLook& look,
             HumanBoneNames names = HumanBoneNames(), const std::vector<Tint>& tints = {});

    // A gun-role bone at the front shoulder, a sibling of the front arm that turns with it; a
    // game that turns the arm must turn it too. Give it displays.
    BoneBuilder& addShoulderProp(const std::string& name, int z);
    // A bone in a hand (at the end of the arm), turned `rest` degrees from the arm.
    BoneBuilder& addHandProp(const std::string& name, bool front, float rest, int z, PropRole role);
    // A bone on the torso at the front shoulder, shown with HumanPose::effect.
    BoneBuilder& addEffect(const std::string& name, int z);

    // Key frames of every bone for the pose.
    void key(AnimationBuilder& animation, int frame, const HumanPose& pose) const;

    float hipHeight() const { return m_hipHeight; }
    // From the top of the thigh to the sole.
    float legLength() const;
    // The front shoulder in the torso's space (the torso hangs on the hips at hipHeight()).
    eng::Vec2 frontShoulder() const { return m_frontShoulder; }
    float armRest() const { return m_look.armRest; }
    float size() const { return m_look.size; }
    float armLength() const { return m_armLength; }

private:
    void drawParts(FrameSet& frames) const;
    std::string frame(const char* part) const;

    ArmatureBuilder& m_armature;
    HumanLook m_look;
    HumanBoneNames m_names;
    float m_hipHeight;
    float m_armLength;
    eng::Vec2 m_frontShoulder, m_backShoulder;
    struct Prop {
        std::string bone;
        PropRole role;
        bool atShoulder;
    };
    std::vector<Prop> m_props;
    std::string m_effect;
    bool m_hasTints = false;
};

}  // namespace armature
}  // namespace content
