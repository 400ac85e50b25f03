/*
 * Turns the JSON text of an armature file into ArmatureData, going down from armatures to bones
 * and displays, then to animations and key frames. Only text that does not parse or a root without
 * an "armatures" list fails the whole file; smaller damage is replaced by a default, skipped, or
 * kept as an empty slot where later indices depend on it. Bones are read before animations, since
 * tracks are stored by bone index.
 */
#include "engine/armature/ArmatureFileReader.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/base/Log.h"
#include "engine/formats/JsonParse.h"

namespace eng {

namespace {

// Coordinates, angles and scales beyond this are treated as damage rather than artwork.
constexpr double kMaxMagnitude = 1e6;
constexpr int kMaxFrames = 1000000;
constexpr int kMaxZ = 100000;
constexpr int kMaxDisplays = 1000;
constexpr int kMaxOpacity = 255;

// Reading context: the file and the place inside it, for log lines.
class Place {
public:
    // Holds a pointer to the source name, so that string must outlive the Place; a pointer also
    // lets a Place be reassigned once a better name is known.
    Place(const std::string& source, std::string where)
        : m_source(&source), m_where(std::move(where)) {}
    Place inside(const std::string& what) const { return Place(*m_source, m_where + " " + what); }
    void warn(const std::string& problem) const {
        log("armature file %s:%s %s", m_source->c_str(), m_where.c_str(), problem.c_str());
    }

private:
    const std::string* m_source;
    std::string m_where;
};

// An absent key, a null value and an `object` that is not a JSON object all give null, so callers
// need no type check first. Otherwise the result refers into `object`, which must outlive it.
const Json::Value& member(const Json::Value& object, const char* key) {
    static const Json::Value kNull;
    const Json::Value* found = object.isObject() ? object.find(key, key + strlen(key)) : nullptr;
    return found ? *found : kNull;
}

float readNumber(const Json::Value& object, const char* key, float fallback, const Place& place) {
    const Json::Value& v = member(object, key);
    if (v.isNull()) return fallback;
    // The finite check and the limit come before the narrowing to float. Exactly 1000000 passes;
    // 1000001 gives the fallback.
    if (!v.isNumeric() || !std::isfinite(v.asDouble()) || std::fabs(v.asDouble()) > kMaxMagnitude) {
        place.warn(std::string("\"") + key + "\" is not a usable number; using " +
                   std::to_string(fallback));
        return fallback;
    }
    return float(v.asDouble());
}

// An integer in [low, high]; `fallback` (logged) when present but unusable, or absent.
int readInteger(const Json::Value& object, const char* key, int fallback, int low, int high,
                const Place& place) {
    const Json::Value& v = member(object, key);
    // The fallback is returned unchecked and may lie outside low to high, which some callers use
    // to spot an unusable value.
    if (v.isNull()) return fallback;
    // NAN stands for a non-number: it fails both comparisons, so the negated range test rejects
    // it. That test also keeps the cast to int within range; 2.0 passes and 2.5 does not.
    double d = v.isNumeric() ? v.asDouble() : NAN;
    if (!(d >= low && d <= high) || d != std::floor(d)) {
        place.warn(std::string("\"") + key + "\" is not a whole number from " +
                   std::to_string(low) + " to " + std::to_string(high) + "; using " +
                   std::to_string(fallback));
        return fallback;
    }
    return int(d);
}

bool readBool(const Json::Value& object, const char* key, bool fallback, const Place& place) {
    const Json::Value& v = member(object, key);
    if (v.isNull()) return fallback;
    if (!v.isBool()) {
        place.warn(std::string("\"") + key + "\" is not true or false");
        return fallback;
    }
    return v.asBool();
}

std::string readName(const Json::Value& object, const Place& place) {
    const Json::Value& v = member(object, "name");
    // The empty string is the failure result, which is why an empty name in the file counts as
    // missing.
    if (!v.isString() || v.asString().empty()) {
        place.warn("has no \"name\"; skipped");
        return "";
    }
    return v.asString();
}

// The pose fields shared by bones, displays and key frames.
BonePose readPose(const Json::Value& object, const Place& place) {
    // Missing fields give no offset, no turn and a scale of 1, so an empty key frame changes
    // nothing. Opacity keeps its default of 255 here; key frames read it themselves.
    BonePose p;
    p.position.x = readNumber(object, "x", 0.f, place);
    p.position.y = readNumber(object, "y", 0.f, place);
    p.rotation = readNumber(object, "rotation", 0.f, place);
    p.scaleX = readNumber(object, "scaleX", 1.f, place);
    p.scaleY = readNumber(object, "scaleY", 1.f, place);
    return p;
}

bool readDisplay(const Json::Value& entry, DisplayData& display, const Place& place) {
    const Json::Value& frame = member(entry, "frame");
    if (!frame.isString() || frame.asString().empty()) {
        place.warn("has no \"frame\"; the slot stays empty");
        return false;
    }
    display.frameName = frame.asString();
    BonePose pose = readPose(entry, place);
    display.placement.position = pose.position;
    display.placement.rotation = pose.rotation;
    display.placement.scaleX = pose.scaleX;
    display.placement.scaleY = pose.scaleY;
    display.placement.anchor.x = readNumber(entry, "anchorX", 0.5f, place);
    display.placement.anchor.y = readNumber(entry, "anchorY", 0.5f, place);
    return true;
}

void readDisplays(const Json::Value& bone, BoneData& data, const Place& place) {
    const Json::Value& list = member(bone, "displays");
    if (list.isNull()) return;
    if (!list.isArray()) {
        place.warn("\"displays\" is not a list; the bone has no display");
        return;
    }
    if (list.size() > Json::ArrayIndex(kMaxDisplays))
        place.warn("has more than " + std::to_string(kMaxDisplays) +
                   " displays; the rest are ignored");
    for (Json::ArrayIndex i = 0; i < list.size() && int(i) < kMaxDisplays; ++i) {
        DisplayData display;
        // A display that fails is still added, with an empty frame name, so indices hold: if the
        // second of three is bad, index 2 still means the third.
        readDisplay(list[i], display, place.inside("display " + std::to_string(i)));
        data.displays.push_back(display);
    }
    // With three displays the allowed range is -1 to 2 and the default is 0. With an empty list
    // `last` is -1, so -1 is both the only value allowed and the fallback.
    int last = int(data.displays.size()) - 1;
    int fallback = last >= 0 ? 0 : BoneData::kNoDisplay;
    data.display = readInteger(bone, "display", fallback, BoneData::kNoDisplay, last, place);
}

void readBone(const Json::Value& entry, ArmatureData& armature, const Place& armaturePlace,
              size_t index) {
    Place place = armaturePlace.inside("bone " + std::to_string(index));
    if (!entry.isObject()) return place.warn("is not an object; skipped");
    BoneData bone;
    bone.name = readName(entry, place);
    if (bone.name.empty()) return;
    place = armaturePlace.inside("bone \"" + bone.name + "\"");
    if (armature.boneIndex(bone.name) >= 0) return place.warn("is listed twice; skipped");
    const Json::Value& parent = member(entry, "parent");
    if (parent.isString() && !parent.asString().empty()) {
        // Only bones already stored can be found, so a bone naming itself or a later one goes to
        // the root, and the hierarchy can hold no cycle. The -1 for "not found" equals kNoParent.
        bone.parent = armature.boneIndex(parent.asString());
        if (bone.parent < 0)
            place.warn("has parent \"" + parent.asString() +
                       "\", which is not an earlier bone; attached to the root");
    } else if (!parent.isNull() && !parent.isString()) {
        place.warn("\"parent\" is not a bone name; attached to the root");
    }
    bone.rest = readPose(entry, place);
    bone.z = readInteger(entry, "z", 0, -kMaxZ, kMaxZ, place);
    readDisplays(entry, bone, place);
    // The index is the size before the push. Skipped bones take no index, so it can differ from
    // the bone's position in the file.
    armature.boneIndexByName[bone.name] = int(armature.bones.size());
    armature.bones.push_back(std::move(bone));
}

bool readKeyFrame(const Json::Value& entry, int duration, KeyFrame& key, const Place& place) {
    if (!entry.isObject()) {
        place.warn("is not an object; skipped");
        return false;
    }
    // The fallback -1 marks a missing or bad frame. A key on the frame equal to the duration is
    // allowed.
    key.frame = readInteger(entry, "frame", -1, 0, duration, place);
    if (key.frame < 0) {
        place.warn("has no usable \"frame\"; skipped");
        return false;
    }
    key.pose = readPose(entry, place);
    key.pose.opacity = float(readInteger(entry, "opacity", kMaxOpacity, 0, kMaxOpacity, place));
    key.display = readInteger(entry, "display", KeyFrame::kKeepDisplay, BoneData::kNoDisplay,
                              kMaxDisplays, place);
    return true;
}

void readTrack(const Json::Value& list, int bone, AnimationData& animation, const Place& place) {
    if (!list.isArray()) return place.warn("is not a list of key frames; ignored");
    std::vector<KeyFrame>& frames = animation.keyFrames[size_t(bone)];
    std::set<int> seen;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        KeyFrame key;
        Place keyPlace = place.inside("key frame " + std::to_string(i));
        if (!readKeyFrame(list[i], animation.duration, key, keyPlace)) continue;
        // The first usable key for a frame wins. One that failed to read never enters `seen`, so
        // it does not block a later key for the same frame.
        if (!seen.insert(key.frame).second) {
            keyPlace.warn("repeats frame " + std::to_string(key.frame) + "; skipped");
            continue;
        }
        frames.push_back(key);
    }
    // The file may list keys in any order, but they are stored by frame: 20, 0, 10 becomes 0, 10,
    // 20. Frames are unique by now, so an unstable sort is enough.
    std::sort(frames.begin(), frames.end(),
              [](const KeyFrame& a, const KeyFrame& b) { return a.frame < b.frame; });
}

AnimationData readAnimation(const Json::Value& entry, const ArmatureData& armature,
                            const Place& armaturePlace, size_t index) {
    Place place = armaturePlace.inside("animation " + std::to_string(index));
    // `valid` starts false, so each early return below hands back an entry that keeps its index
    // but plays nothing.
    AnimationData animation;
    if (!entry.isObject()) {
        place.warn("is not an object; it plays nothing");
        return animation;
    }
    animation.name = readName(entry, place);
    if (animation.name.empty()) return animation;
    place =
        armaturePlace.inside("animation " + std::to_string(index) + " \"" + animation.name + "\"");
    // Read before the tracks, since it is the upper limit for their frame numbers.
    animation.duration = readInteger(entry, "duration", 0, 1, kMaxFrames, place);
    if (animation.duration == 0) {
        place.warn("has no usable \"duration\"; it plays nothing");
        return animation;
    }
    animation.loop = readBool(entry, "loop", false, place);
    animation.blendFrames = readInteger(entry, "blendFrames", 0, 0, kMaxFrames, place);
    // One list per bone, so the bones must be complete by now; readTrack indexes into this without
    // resizing.
    animation.keyFrames.resize(armature.bones.size());
    const Json::Value& tracks = member(entry, "bones");
    if (!tracks.isNull() && !tracks.isObject()) place.warn("\"bones\" is not an object; ignored");
    if (tracks.isObject()) {
        for (const std::string& boneName : tracks.getMemberNames()) {
            Place trackPlace = place.inside("bone \"" + boneName + "\"");
            int bone = armature.boneIndex(boneName);
            if (bone < 0) {
                trackPlace.warn("is not a bone of the armature; ignored");
                continue;
            }
            readTrack(tracks[boneName], bone, animation, trackPlace);
        }
    }
    // Damaged tracks or keys do not matter here: once name and duration are usable, the animation
    // can play with what was read.
    animation.valid = true;
    return animation;
}

bool readArmature(const Json::Value& entry, ArmatureData& armature, const Place& filePlace,
                  size_t index) {
    Place place = filePlace.inside("armature " + std::to_string(index));
    if (!entry.isObject()) {
        place.warn("is not an object; skipped");
        return false;
    }
    armature.name = readName(entry, place);
    if (armature.name.empty()) return false;
    place = filePlace.inside("armature \"" + armature.name + "\"");
    const Json::Value& bones = member(entry, "bones");
    // Without a usable list the armature is still kept, with no bones.
    if (bones.isArray()) {
        for (Json::ArrayIndex i = 0; i < bones.size(); ++i) readBone(bones[i], armature, place, i);
    } else {
        place.warn("has no \"bones\" list");
    }
    const Json::Value& animations = member(entry, "animations");
    if (animations.isArray()) {
        for (Json::ArrayIndex i = 0; i < animations.size(); ++i)
            armature.animations.push_back(readAnimation(animations[i], armature, place, i));
    } else if (!animations.isNull()) {
        place.warn("\"animations\" is not a list");
    }
    return true;
}

}  // namespace

std::optional<std::vector<ArmatureData>> parseArmatureFile(const std::string& text,
                                                           const std::string& sourceName) {
    std::string problem;
    return parseArmatureFile(text, sourceName, problem);
}

std::optional<std::vector<ArmatureData>> parseArmatureFile(const std::string& text,
                                                           const std::string& sourceName,
                                                           std::string& problem) {
    Place filePlace(sourceName, "");
    Json::Value root;
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    std::string errors;
    if (!parseJson(builder, text, root, errors)) {
        problem = "is not valid JSON: " + errors;
        filePlace.warn(problem);
        return std::nullopt;
    }
    // A root that is not an object is refused here too, because member() gives null for it.
    const Json::Value& armatures = member(root, "armatures");
    if (!armatures.isArray()) {
        problem = "has no \"armatures\" list";
        filePlace.warn(problem);
        return std::nullopt;
    }
    std::vector<ArmatureData> result;
    std::set<std::string> names;
    for (Json::ArrayIndex i = 0; i < armatures.size(); ++i) {
        ArmatureData armature;
        if (!readArmature(armatures[i], armature, filePlace, i)) continue;
        // The first armature of a name wins, so names in the result are unique, and
        // ArmatureDataManager can key its definitions by them.
        if (!names.insert(armature.name).second) {
            filePlace.inside("armature \"" + armature.name + "\"").warn("is listed twice; skipped");
            continue;
        }
        result.push_back(std::move(armature));
    }
    // An empty result still counts as success; only nullopt means the file was refused.
    return result;
}

}  // namespace eng
