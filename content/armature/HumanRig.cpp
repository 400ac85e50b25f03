/*
 * Draws a humanoid figure part by part with Sketch and joins the parts into a skeleton whose poses
 * become key frames. The constructor registers the part pictures under names built from the look's
 * prefix, then adds the bones that display them, placed so that a picture's origin falls on its
 * joint. Props and an effect bone are added afterwards and remembered by name, so key() covers
 * just those registered before it is called. The lengths at the top serve both the pictures and
 * the bone positions, which keeps the joints closed when a proportion changes.
 */
#include "content/armature/HumanRig.h"

#include <cmath>

#include "content/Palette.h"
#include "content/armature/Sketch.h"

namespace content {
namespace armature {

using eng::Color4B;
using eng::Vec2;

namespace {

// Proportions at size 1, in design pixels.
constexpr float kThigh = 19.f;
// With kThigh and kHipDrop this sums to the hips' height: 19 + 20 + 2 = 41 at size 1, which puts
// the soles at y = 0 in the rest pose.
constexpr float kShin = 20.f;
constexpr float kLegRadius = 5.f;
constexpr float kTorsoHeight = 27.f;
constexpr float kTorsoWidth = 22.f;
constexpr float kHeadRadius = 11.f;
constexpr float kArmRadius = 4.2f;
constexpr float kShoulderDrop = 5.f;
constexpr float kShoulderSpread = 3.f;
constexpr float kHipDrop = 2.f;  // the thighs hang this far below the hips' pivot
constexpr float kBackLimbShade = -0.25f;

// Drawing order of the parts, back to front.
constexpr int kZBackArm = 1;
constexpr int kZBackLeg = 3;
constexpr int kZTorso = 5;
constexpr int kZHips = 6;
constexpr int kZFrontLeg = 7;
constexpr int kZHead = 8;
constexpr int kZFrontArm = 11;

constexpr float kPi = 3.14159265f;

// Points along an elliptic arc, angles in degrees counter-clockwise from +x.
std::vector<Vec2> arc(Vec2 centre, float rx, float ry, float from, float to, int steps) {
    std::vector<Vec2> points;
    // Both ends are included, so 16 steps give 17 points; from 0 to 180 they run from the right
    // end over the top (i = 8, 90 degrees) to the left. steps must be above zero because it
    // divides.
    for (int i = 0; i <= steps; ++i) {
        float a = (from + (to - from) * float(i) / float(steps)) * kPi / 180.f;
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return points;
}

void drawFace(Sketch& s, const HumanLook& look, Vec2 c, float r) {
    Color4B white = palette::kWhite;
    s.ellipse({c.x + 0.45f * r, c.y + 0.1f * r}, 0.24f * r, 0.27f * r, white, false);
    s.circle({c.x + 0.55f * r, c.y + 0.08f * r}, 0.13f * r, look.eyes, false);
    s.lines({{c.x + 0.3f * r, c.y - 0.45f * r}, {c.x + 0.7f * r, c.y - 0.38f * r}}, 0.14f * r,
            palette::kInk);
    if (look.angry)
        s.lines({{c.x + 0.15f * r, c.y + 0.5f * r}, {c.x + 0.78f * r, c.y + 0.3f * r}}, 0.2f * r,
                palette::kInk);
}

// Layers hair, skin and fringe in that order. The hair's back edge is at -1.15 r and the skin's at
// -0.74 r, so a strip about 0.41 r wide stays visible behind the face.
void drawHair(Sketch& s, const HumanLook& look, Vec2 c, float r) {
    s.ellipse({c.x - 0.15f * r, c.y + 0.1f * r}, 1.0f * r, 0.95f * r, look.hair);
    s.circle({c.x + 0.12f * r, c.y - 0.05f * r}, 0.86f * r, look.skin);
    s.polygon({{c.x - 0.6f * r, c.y + 0.55f * r},
               {c.x + 0.2f * r, c.y + 0.95f * r},
               {c.x + 0.85f * r, c.y + 0.45f * r},
               {c.x + 0.6f * r, c.y + 0.3f * r},
               {c.x + 0.1f * r, c.y + 0.5f * r},
               {c.x - 0.4f * r, c.y + 0.2f * r}},
              look.hair, false);
}

// Builds the head upwards from its neck pivot at the origin. Shapes cover those added before them,
// so what lies behind the head (bandana tails, ponytail, horns, mohawk) is added first, and the
// face last.
FramePicture head(const HumanLook& look) {
    float r = kHeadRadius * look.size;
    // The centre sits 1 px less than a radius above the pivot: at size 1 the radius is 11, the
    // centre's y is 10 and a plain round head spans -1 to 21.
    Vec2 c(0, r - 1.f);
    Sketch s;
    switch (look.head) {
        case HeadStyle::Hair:
            drawHair(s, look, c, r);
            break;
        case HeadStyle::Bandana:
            s.polygon({{c.x - 0.8f * r, c.y + 0.4f * r},
                       {c.x - 1.7f * r, c.y + 0.05f * r},
                       {c.x - 1.55f * r, c.y - 0.3f * r},
                       {c.x - 0.8f * r, c.y + 0.1f * r}},
                      look.accent);
            drawHair(s, look, c, r);
            s.box(c.x - 0.9f * r, c.y + 0.22f * r, 1.85f * r, 0.3f * r, 0.1f * r, look.accent);
            break;
        case HeadStyle::Ponytail:
            s.ellipse({c.x - 1.05f * r, c.y - 0.3f * r}, 0.42f * r, 0.85f * r, look.hair);
            drawHair(s, look, c, r);
            s.circle({c.x - 0.85f * r, c.y + 0.35f * r}, 0.2f * r, look.accent);
            break;
        case HeadStyle::Helmet: {
            s.circle({c.x + 0.05f * r, c.y - 0.05f * r}, 0.9f * r, look.skin);
            std::vector<Vec2> dome = arc({c.x, c.y + 0.05f * r}, 1.08f * r, 1.0f * r, 0, 180, 16);
            s.polygon(dome, look.accent);
            s.box(c.x - 1.1f * r, c.y - 0.05f * r, 2.35f * r, 0.28f * r, 0.1f * r,
                  palette::shade(look.accent, -0.3f));
            break;
        }
        case HeadStyle::Cap: {
            drawHair(s, look, c, r);
            std::vector<Vec2> crown = arc({c.x, c.y + 0.2f * r}, 0.98f * r, 0.85f * r, 0, 180, 14);
            s.polygon(crown, look.accent);
            s.polygon({{c.x + 0.4f * r, c.y + 0.3f * r},
                       {c.x + 1.55f * r, c.y + 0.18f * r},
                       {c.x + 1.5f * r, c.y + 0.02f * r},
                       {c.x + 0.4f * r, c.y + 0.1f * r}},
                      palette::shade(look.accent, -0.25f));
            break;
        }
        case HeadStyle::Hood:
            s.ellipse({c.x - 0.1f * r, c.y + 0.05f * r}, 1.1f * r, 1.1f * r, look.accent);
            s.circle({c.x + 0.25f * r, c.y - 0.1f * r}, 0.72f * r, look.skin);
            break;
        case HeadStyle::Bald:
            s.circle({c.x, c.y}, r, look.skin);
            s.circle({c.x - 0.25f * r, c.y + 0.45f * r}, 0.18f * r, palette::shade(look.skin, 0.4f),
                     false);
            s.circle({c.x - 0.3f * r, c.y - 0.05f * r}, 0.22f * r,
                     palette::shade(look.skin, -0.15f));
            break;
        case HeadStyle::Visor:
            s.lines({{c.x - 0.3f * r, c.y + 0.8f * r}, {c.x - 0.5f * r, c.y + 1.45f * r}},
                    0.14f * r, palette::kInk);
            s.circle({c.x - 0.5f * r, c.y + 1.45f * r}, 0.16f * r, look.accent);
            s.box(c.x - 0.9f * r, c.y - 0.8f * r, 1.8f * r, 1.6f * r, 0.35f * r, look.skin);
            s.box(c.x - 0.05f * r, c.y - 0.1f * r, 1.0f * r, 0.42f * r, 0.15f * r, look.accent);
            break;
        case HeadStyle::Horns:
            s.polygon({{c.x - 0.5f * r, c.y + 0.6f * r},
                       {c.x - 1.1f * r, c.y + 1.6f * r},
                       {c.x - 0.1f * r, c.y + 0.85f * r}},
                      palette::kPaper);
            s.polygon({{c.x + 0.2f * r, c.y + 0.75f * r},
                       {c.x + 0.5f * r, c.y + 1.75f * r},
                       {c.x + 0.7f * r, c.y + 0.6f * r}},
                      palette::kPaper);
            s.circle({c.x, c.y}, r, look.skin);
            break;
        case HeadStyle::Mohawk:
            s.polygon({{c.x - 0.7f * r, c.y + 0.6f * r},
                       {c.x - 0.4f * r, c.y + 1.5f * r},
                       {c.x + 0.1f * r, c.y + 1.35f * r},
                       {c.x + 0.5f * r, c.y + 1.6f * r},
                       {c.x + 0.6f * r, c.y + 0.7f * r}},
                      look.hair);
            s.circle({c.x, c.y}, r, look.skin);
            break;
    }
    if (look.head != HeadStyle::Visor) {
        // The hood's opening is a circle of 0.72 r set forward and down, so the face moves 0.15 r
        // forward and 0.1 r down and shrinks to 0.85 of its size to fit.
        Vec2 face = look.head == HeadStyle::Hood ? Vec2(c.x + 0.15f * r, c.y - 0.1f * r) : c;
        drawFace(s, look, face, look.head == HeadStyle::Hood ? 0.85f * r : r);
    }
    return s.render();
}

// The origin is the waist, where the torso bone meets the hips. The body rises to h and dips 3 px
// times size below the origin, so the joint stays covered when the torso leans.
FramePicture torso(const HumanLook& look) {
    float w = kTorsoWidth * look.size * look.bulk, h = kTorsoHeight * look.size;
    float s = look.size;
    Sketch k;
    if (look.torso == TorsoStyle::Robe)
        k.polygon({{-w * 0.55f, h * 0.5f},
                   {w * 0.55f, h * 0.5f},
                   {w * 0.75f, -16 * s},
                   {-w * 0.75f, -16 * s}},
                  look.top);
    k.box(-w / 2, -3 * s, w, h + 3 * s, 6 * s, look.top);
    switch (look.torso) {
        case TorsoStyle::Jacket:
            k.polygon({{w * 0.05f, h}, {w * 0.4f, h}, {w * 0.2f, h * 0.62f}}, look.skin, false);
            k.lines({{w * 0.2f, h * 0.62f}, {w * 0.2f, 2 * s}}, 1.5f * s, palette::kInk);
            k.box(-w * 0.45f, h * 0.55f, w * 0.25f, h * 0.4f, 2 * s, look.accent, false);
            break;
        case TorsoStyle::Strap:
            k.polygon(
                {{w * 0.3f, h}, {w * 0.5f, h * 0.88f}, {-w * 0.3f, 0}, {-w * 0.5f, h * 0.12f}},
                look.accent);
            // Studs step down the strap towards the back hip: i = 1 gives (0.13 w, 0.63 h), i = 3
            // gives (-0.31 w, 0.19 h).
            for (int i = 1; i <= 3; ++i)
                k.circle({w * (0.35f - 0.22f * float(i)), h * (0.85f - 0.22f * float(i))}, 1.6f * s,
                         palette::kGold, false);
            break;
        case TorsoStyle::Vest:
            k.box(-w * 0.5f, h * 0.15f, w, h * 0.7f, 4 * s, look.accent);
            k.box(w * 0.05f, h * 0.3f, w * 0.35f, h * 0.22f, 1.5f * s,
                  palette::shade(look.accent, -0.25f));
            break;
        case TorsoStyle::Apron:
            k.box(-w * 0.2f, -12 * s, w * 0.72f, h * 0.8f + 12 * s, 3 * s, look.accent);
            k.lines({{-w * 0.2f, h * 0.7f}, {-w * 0.5f, h * 0.55f}}, 1.5f * s, palette::kInk);
            break;
        case TorsoStyle::Armour:
            k.box(-w * 0.45f, h * 0.3f, w * 0.95f, h * 0.62f, 5 * s, look.accent);
            k.circle({w * 0.1f, h * 0.62f}, 3 * s, palette::kGold);
            break;
        case TorsoStyle::Robe:
            k.polygon({{w * 0.4f, h}, {w * 0.5f, h * 0.8f}, {-w * 0.2f, 0}, {-w * 0.45f, h * 0.1f}},
                      look.accent);
            break;
        case TorsoStyle::Plate:
            k.box(-w * 0.35f, h * 0.2f, w * 0.7f, h * 0.55f, 3 * s,
                  palette::shade(look.top, -0.2f));
            k.circle({w * 0.1f, h * 0.48f}, 3.5f * s, look.accent);
            break;
    }
    if (look.torso != TorsoStyle::Robe) k.box(-w / 2, -3 * s, w, 5 * s, 2 * s, look.belt);
    return k.render();
}

FramePicture pelvis(const HumanLook& look) {
    float w = kTorsoWidth * look.size * look.bulk - 2.f;
    Sketch s;
    s.box(-w / 2, -7 * look.size, w, 9 * look.size, 4 * look.size, look.legs);
    return s.render();
}

// Drawn along +x from the shoulder at the origin, because an arm angle of 0 points forward. length
// already includes the look's size, while bulk changes only the thickness, so the hand stays at
// the point where addHandProp() attaches things.
FramePicture arm(const HumanLook& look, float length, bool front) {
    float r = kArmRadius * look.size * look.bulk;
    float shade = front ? 0.f : kBackLimbShade;
    Color4B sleeve = palette::shade(look.sleeve, shade), skin = palette::shade(look.skin, shade);
    Sketch s;
    s.capsule({0, 0}, {length, 0}, r, sleeve);
    if (look.metal)
        s.box(length - r, -r * 1.2f, r * 2.4f, r * 2.4f, r * 0.4f, skin);
    else
        s.circle({length, 0}, r * 1.15f, skin);
    s.circle({0, 0}, r * 1.2f, sleeve);
    return s.render();
}

FramePicture thigh(const HumanLook& look, bool front) {
    float r = kLegRadius * look.size * look.bulk;
    Sketch s;
    s.capsule({0, 0}, {0, -kThigh * look.size}, r,
              palette::shade(look.legs, front ? 0.f : kBackLimbShade));
    return s.render();
}

// Hangs from the knee at the origin with the sole at -length, which hipHeight() and legLength()
// count on.
FramePicture shin(const HumanLook& look, bool front) {
    float size = look.size, r = kLegRadius * size * look.bulk * 0.9f, length = kShin * size;
    float shade = front ? 0.f : kBackLimbShade;
    Sketch s;
    // The capsule's rounded end reaches its radius past its end point, so stopping r short keeps
    // it from poking out below the sole.
    s.capsule({0, 0}, {0, -length + r}, r, palette::shade(look.legs, shade));
    // The boot starts 1 px behind the leg and ends 7 * size - 1 ahead of it: at size 1 and bulk 1,
    // r is 4.5 and the boot spans -5.5 to 10.5.
    s.box(-r - 1.f, -length, 2 * r + 7 * size, 7 * size, look.metal ? 1.f : 3 * size,
          palette::shade(look.boots, shade));
    return s.render();
}

}  // namespace

// Keeps a reference to the armature for the add functions, so the builder must outlive their use;
// the look is copied. Drawing waits for the body because drawParts() reads m_look and m_armLength.
HumanRig::HumanRig(ArmatureBuilder& armature, FrameSet& frames, const HumanLook& look,
                   HumanBoneNames names, const std::vector<Tint>& tints)
    : m_armature(armature),
      m_look(look),
      m_names(std::move(names)),
      m_hipHeight((kThigh + kShin + kHipDrop) * look.size),
      m_armLength(look.armLength * look.size) {
    drawParts(frames);
    float s = look.size, torsoTop = kTorsoHeight * s;
    float spread = kShoulderSpread * s * look.bulk;
    m_frontShoulder = {spread, torsoTop - kShoulderDrop * s};
    m_backShoulder = {-spread, torsoTop - kShoulderDrop * s};
    // Joins a bone to its picture. The bone's name comes from m_names and may differ per figure,
    // while the part key stays fixed and must match one in drawParts().
    auto body = [&](const std::string& name, const char* part) -> BoneBuilder& {
        BoneBuilder& bone = armature.bone(name);
        bone.display(frame(part));
        if (!tints.empty()) bone.tints(tints);
        return bone;
    };
    body(m_names.hips, "yao").at(0, m_hipHeight).z(kZHips);
    body(m_names.backThigh, "datui2").parent(m_names.hips).at(-2 * s, -kHipDrop * s).z(kZBackLeg);
    body(m_names.backShin, "xiaotui2").parent(m_names.backThigh).at(0, -kThigh * s).z(kZBackLeg);
    body(m_names.frontThigh, "datui1").parent(m_names.hips).at(2 * s, -kHipDrop * s).z(kZFrontLeg);
    body(m_names.frontShin, "xiaotui1").parent(m_names.frontThigh).at(0, -kThigh * s).z(kZFrontLeg);
    body(m_names.torso, "shenti").parent(m_names.hips).z(kZTorso);
    body(m_names.head, "tou").parent(m_names.torso).at(s, torsoTop - 1).z(kZHead);
    body(m_names.backArm, "houbi")
        .parent(m_names.torso)
        .at(m_backShoulder.x, m_backShoulder.y)
        .rotation(look.armRest)
        .z(kZBackArm);
    body(m_names.frontArm, "qianbi")
        .parent(m_names.torso)
        .at(m_frontShoulder.x, m_frontShoulder.y)
        .rotation(look.armRest)
        .z(kZFrontArm);
    // key() uses this to drop a pose's tint when the bones were offered none.
    m_hasTints = !tints.empty();
}

// Leaves out kHipDrop, so it is 39 at size 1 where hipHeight() is 41.
float HumanRig::legLength() const {
    return (kThigh + kShin) * m_look.size;
}

std::string HumanRig::frame(const char* part) const {
    return m_look.prefix + "_" + part + ".png";
}

void HumanRig::drawParts(FrameSet& frames) const {
    frames.add(frame("yao"), pelvis(m_look));
    frames.add(frame("shenti"), torso(m_look));
    frames.add(frame("tou"), head(m_look));
    frames.add(frame("qianbi"), arm(m_look, m_armLength, true));
    frames.add(frame("houbi"), arm(m_look, m_armLength, false));
    frames.add(frame("datui1"), thigh(m_look, true));
    frames.add(frame("datui2"), thigh(m_look, false));
    frames.add(frame("xiaotui1"), shin(m_look, true));
    frames.add(frame("xiaotui2"), shin(m_look, false));
}

// Shares the front arm's parent, position and rest angle, and key() gives both the same turn, so
// the prop follows the arm without being its child. Add it before keying motions, since key()
// walks m_props.
BoneBuilder& HumanRig::addShoulderProp(const std::string& name, int z) {
    m_props.push_back({name, PropRole::Gun, true});
    return m_armature.bone(name)
        .parent(m_names.torso)
        .at(m_frontShoulder.x, m_frontShoulder.y)
        .rotation(m_look.armRest)
        .z(z);
}

// Sits at the arm's end in the arm's own space, so it moves with the hand and key() adds only
// turns relative to it. A Blade prop follows frontProp even when it is in the back hand.
BoneBuilder& HumanRig::addHandProp(const std::string& name, bool front, float rest, int z,
                                   PropRole role) {
    m_props.push_back({name, role, false});
    return m_armature.bone(name)
        .parent(front ? m_names.frontArm : m_names.backArm)
        .at(m_armLength, 0)
        .rotation(rest)
        .z(z);
}

// One name is kept: a later call replaces it, and key() then drives only the newer bone.
BoneBuilder& HumanRig::addEffect(const std::string& name, int z) {
    m_effect = name;
    return m_armature.bone(name)
        .parent(m_names.torso)
        .at(m_frontShoulder.x, m_frontShoulder.y)
        .z(z);
}

void HumanRig::key(AnimationBuilder& animation, int frame, const HumanPose& pose) const {
    std::optional<Tint> tint = m_hasTints ? pose.tint : std::nullopt;
    auto body = [&](const std::string& bone, BoneKey key) {
        animation.key(bone, frame, key.fade(pose.opacity).colour(tint));
    };
    float armRest = m_look.armRest;
    body(m_names.hips, moved(pose.x, pose.y).turn(pose.turn).scale(1.f, pose.squash));
    body(m_names.torso, turned(pose.lean));
    body(m_names.head, turned(pose.head));
    // Keys are offsets from the bone's rest angle: with armRest 80, a pose of 0 gives -80 (arm
    // forward) and a pose of 80 gives 0.
    body(m_names.frontArm, turned(pose.frontArm - armRest));
    body(m_names.backArm, turned(pose.backArm - armRest));
    body(m_names.frontThigh, turned(pose.frontThigh));
    body(m_names.frontShin, turned(pose.frontShin));
    body(m_names.backThigh, turned(pose.backThigh));
    body(m_names.backShin, turned(pose.backShin));
    for (const Prop& prop : m_props) {
        bool shown = prop.role == PropRole::Gun     ? pose.gun
                     : prop.role == PropRole::Blade ? pose.blade
                                                    : pose.offhand;
        // A shoulder gun needs the arm's turn spelled out: frontArm 60 with armRest 80 gives -20.
        // A gun in a hand gets 0 because its parent arm already turns it.
        float turn = prop.role == PropRole::Blade     ? pose.frontProp
                     : prop.role == PropRole::Offhand ? pose.backProp
                     : prop.atShoulder                ? pose.frontArm - armRest
                                                      : 0.f;
        // Hidden props are keyed at opacity 0 instead of being left out, so the switch is written
        // at this frame. Props get no tint.
        animation.key(prop.bone, frame, turned(turn).fade(shown ? pose.opacity : 0));
    }
    // Scaling by the pose's opacity fades the effect with the figure; int() cuts the fraction, so
    // 0.5 of 255 gives 127.
    if (!m_effect.empty())
        animation.key(m_effect, frame,
                      turned(pose.effectTurn).fade(int(pose.effect * float(pose.opacity))));
}

}  // namespace armature
}  // namespace content
