/*
 * Gathers bones and animations and turns them into JSON, leaving out most values that equal the
 * format's defaults. Parents, display indices, tints and the bones of key frames are checked when
 * toJson() runs, so the objects returned by bone() and animation() can be filled in until then.
 * boneJson(), animationJson() and keyJson() each build one level of the output, and the real
 * numbers in it pass through rounded().
 */
#include "content/armature/ArmatureBuilder.h"

#include <cmath>
#include <stdexcept>

namespace content {
namespace armature {

namespace {

constexpr double kPrecision = 100.0;  // two decimals keep the files small and stable

double rounded(float value) {
    // 0.456 becomes 45.6, then 46, then 0.46. Dividing as double gives the double nearest to the
    // two-decimal number, without the stray digits a float would bring along.
    double r = std::round(double(value) * kPrecision) / kPrecision;
    // -0.001 rounds to -0.0, which compares equal to 0.0 and is replaced by it.
    return r == 0.0 ? 0.0 : r;  // no negative zero
}

// Writes `value` under `key` unless it is the format's default.
void put(Json::Value& object, const char* key, float value, float defaultValue) {
    // Both sides are rounded before they are compared, so an offset of 0.004 or a scale of 1.003
    // counts as the default and is left out.
    double r = rounded(value);
    if (r != rounded(defaultValue)) object[key] = r;
}

}  // namespace

// The bones share this one lookup. It holds the frame sets by plain pointer, so they must outlive
// the builder: bones search them while being built, and toJson() reads anchors from them.
ArmatureBuilder::ArmatureBuilder(std::string name, std::vector<FrameSet*> frames)
    : m_name(std::move(name)), m_frames(std::make_shared<const FrameLookup>(std::move(frames))) {}

BoneBuilder& ArmatureBuilder::bone(const std::string& name) {
    if (hasBone(name)) throw std::invalid_argument(m_name + ": bone " + name + " listed twice");
    // A deque keeps references to its elements valid when more are added at the end; a vector
    // could move the bones and break the references already handed out.
    return m_bones.emplace_back(name, m_frames);
}

bool ArmatureBuilder::hasBone(const std::string& name) const {
    for (const BoneBuilder& bone : m_bones) {
        if (bone.name() == name) return true;
    }
    return false;
}

AnimationBuilder& ArmatureBuilder::animation(const std::string& name, int duration, bool loop,
                                             int blendFrames) {
    // The same deque rule keeps earlier animation references valid. Names are not compared, as an
    // animation is addressed by its position.
    return m_animations.emplace_back(name, duration, loop, blendFrames);
}

void ArmatureBuilder::keyPose(AnimationBuilder& animation, int frame, const Pose& pose,
                              std::optional<Tint> tint) const {
    // The whole pose is checked before the first key is stored, so an unknown bone name leaves the
    // animation untouched.
    for (const auto& [bone, key] : pose) {
        if (!hasBone(bone)) throw std::logic_error(m_name + ": a pose names no bone " + bone);
    }
    for (const BoneBuilder& bone : m_bones) {
        auto it = pose.find(bone.name());
        // Keys are changes from the rest pose, so a default BoneKey, with zero offsets and unit
        // scales, is the rest pose itself.
        BoneKey key = it != pose.end() ? it->second : bone.isEffect() ? faded(0) : BoneKey();
        // Bones without tints must be passed over, because keyJson() throws for a tint on such a
        // bone.
        if (bone.hasTints() && !key.tint) key.tint = tint;
        animation.key(bone.name(), frame, key);
    }
}

Json::Value ArmatureBuilder::toJson() const {
    Json::Value armature(Json::objectValue);
    armature["name"] = m_name;
    Json::Value& bones = armature["bones"] = Json::Value(Json::arrayValue);
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const BoneBuilder& bone = m_bones[i];
        bool parentListed = bone.parentName().empty();
        // The search covers bones 0 to i - 1, so a bone that names itself, a later bone or an
        // unknown one is refused. This also rules out cycles. A bone with an empty parent name is
        // a root and passes at once.
        for (size_t j = 0; j < i && !parentListed; ++j)
            parentListed = m_bones[j].name() == bone.parentName();
        if (!parentListed)
            throw std::logic_error(m_name + ": the parent " + bone.parentName() + " of " +
                                   bone.name() + " is not an earlier bone");
        bones.append(boneJson(bone));
    }
    Json::Value& animations = armature["animations"] = Json::Value(Json::arrayValue);
    for (const AnimationBuilder& animation : m_animations)
        animations.append(animationJson(animation));
    return armature;
}

Json::Value ArmatureBuilder::boneJson(const BoneBuilder& bone) const {
    Json::Value out(Json::objectValue);
    out["name"] = bone.name();
    if (!bone.parentName().empty()) out["parent"] = bone.parentName();
    put(out, "x", bone.x(), 0.f);
    put(out, "y", bone.y(), 0.f);
    put(out, "rotation", bone.restRotation(), 0.f);
    put(out, "scaleX", bone.scaleX(), 1.f);
    put(out, "scaleY", bone.scaleY(), 1.f);
    if (bone.zOrder() != 0) out["z"] = bone.zOrder();
    if (!bone.displays().empty()) {
        Json::Value& displays = out["displays"] = Json::Value(Json::arrayValue);
        for (const DisplaySpec& desc : bone.displays()) {
            Json::Value display(Json::objectValue);
            display["frame"] = desc.frame;
            put(display, "x", desc.x, 0.f);
            put(display, "y", desc.y, 0.f);
            put(display, "rotation", desc.rotation, 0.f);
            put(display, "scaleX", desc.scaleX, 1.f);
            put(display, "scaleY", desc.scaleY, 1.f);
            // The anchor comes from the frame's pivot in the first sheet that holds it. Unlike the
            // placement values above, it is written even when it is zero.
            eng::Vec2 anchor = bone.frames().holder(desc.frame).anchor(desc.frame);
            display["anchorX"] = rounded(anchor.x);
            display["anchorY"] = rounded(anchor.y);
            displays.append(display);
        }
    }
    // The initial display is 0 unless shows() changes it, which would fail the range check on a
    // bone without displays; such a bone is therefore taken to show none.
    int initial = bone.displays().empty() ? BoneKey::kNoDisplay : bone.initialDisplay();
    if (initial >= int(bone.displays().size()) || initial < BoneKey::kNoDisplay)
        throw std::logic_error(m_name + ": bone " + bone.name() + " shows a display it lacks");
    // The value left out depends on the bone: 0 if it has displays, -1 if it has none. A bone with
    // three displays that starts on index 2, or hidden with -1, gets the entry.
    if (initial != (bone.displays().empty() ? BoneKey::kNoDisplay : 0)) out["display"] = initial;
    return out;
}

Json::Value ArmatureBuilder::animationJson(const AnimationBuilder& animation) const {
    Json::Value out(Json::objectValue);
    out["name"] = animation.name();
    out["duration"] = animation.duration();
    if (animation.loop()) out["loop"] = true;
    if (animation.blendFrames() != 0) out["blendFrames"] = animation.blendFrames();
    // The loop over m_bones below looks keys up by the armature's own bone names and would
    // silently pass over keys stored under another name, so those are caught here.
    for (const auto& [boneName, keys] : animation.keys()) {
        if (!hasBone(boneName))
            throw std::logic_error(m_name + "/" + animation.name() + ": key frames of bone " +
                                   boneName + ", which the armature lacks");
    }
    Json::Value bones(Json::objectValue);
    for (const BoneBuilder& bone : m_bones) {
        auto it = animation.keys().find(bone.name());
        Json::Value list(Json::arrayValue);
        if (it != animation.keys().end()) {
            for (const auto& [frame, key] : it->second) list.append(keyJson(bone, frame, key));
        } else if (bone.hasTints() || bone.isEffect()) {
            // For a tinted bone that is no effect this is a default key, to which keyJson() adds
            // display 0, so the entry holds just frame 0 and display 0. An effect bone gets
            // opacity 0.
            list.append(keyJson(bone, 0, faded(bone.isEffect() ? 0 : BoneKey::kOpaque)));
        }
        if (!list.empty()) bones[bone.name()] = list;
    }
    if (!bones.empty()) out["bones"] = bones;
    return out;
}

Json::Value ArmatureBuilder::keyJson(const BoneBuilder& bone, int frame, const BoneKey& key) const {
    Json::Value out(Json::objectValue);
    out["frame"] = frame;
    put(out, "x", key.x, 0.f);
    put(out, "y", key.y, 0.f);
    put(out, "rotation", key.rotation, 0.f);
    put(out, "scaleX", key.scaleX, 1.f);
    put(out, "scaleY", key.scaleY, 1.f);
    // Opacity is limited to 0-255, so 300 is written as 255 and -5 as 0.
    if (key.opacity != BoneKey::kOpaque) out["opacity"] = std::max(0, std::min(255, key.opacity));
    int display = key.display;
    if (bone.hasTints()) {
        // On a tinted bone the tint picks the display index, so a key that also names a display
        // would give two answers.
        if (display != BoneKey::kKeepDisplay)
            throw std::logic_error(m_name + ": tinted bone " + bone.name() +
                                   " takes colours, not display keys");
        display = key.tint ? bone.tintDisplay(*key.tint) : 0;
        // tintDisplay() returns -1 for a tint the bone lacks. That equals kNoDisplay, so without
        // this test the bone would be written as hidden instead of raising an error.
        if (display < 0)
            throw std::logic_error(m_name + ": bone " + bone.name() + " has no " +
                                   tintName(*key.tint) + " tint");
    } else if (key.tint) {
        throw std::logic_error(m_name + ": bone " + bone.name() + " has no tints");
    }
    // Indices start at 0, so a bone with three displays accepts up to 2. kNoDisplay passes and is
    // written as -1, while kKeepDisplay passes and writes nothing.
    if (display >= int(bone.displays().size()))
        throw std::logic_error(m_name + ": bone " + bone.name() + " has no display " +
                               std::to_string(display));
    if (display != BoneKey::kKeepDisplay) out["display"] = display;
    return out;
}

Json::Value armatureFileJson(const std::vector<const ArmatureBuilder*>& armatures) {
    Json::Value file(Json::objectValue);
    Json::Value& list = file["armatures"] = Json::Value(Json::arrayValue);
    for (const ArmatureBuilder* armature : armatures) list.append(armature->toJson());
    return file;
}

void writeArmatureFile(ContentWriter& writer, const std::string& path,
                       const std::vector<const ArmatureBuilder*>& armatures) {
    // The JSON is complete before the writer is called, so an exception from toJson() means
    // nothing is written for this path.
    writer.writeJson(path, armatureFileJson(armatures));
}

}  // namespace armature
}  // namespace content
