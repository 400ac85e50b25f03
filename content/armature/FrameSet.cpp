/*
 * Keeps pictures and their pivots by frame name and hands the pictures to a packer. Insertions go
 * through the add() below, so names are unique and pictures have a size, which anchor() needs for
 * its divisions. tinted() adds frames on demand, so write() must come after the bones have asked
 * for their tints, or the copies are missing from the sheet.
 */
#include "content/armature/FrameSet.h"

#include <stdexcept>

#include "content/SheetPacker.h"

namespace content {
namespace armature {

void FrameSet::add(const std::string& name, Canvas picture, eng::Vec2 pivot) {
    if (picture.width() <= 0 || picture.height() <= 0)
        throw std::invalid_argument("empty picture for frame " + name);
    if (!m_frames.emplace(name, FramePicture{std::move(picture), pivot}).second)
        throw std::invalid_argument("frame " + name + " added twice");
}

const FramePicture& FrameSet::get(const std::string& name) const {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) throw std::out_of_range("no frame " + name + " in the set");
    return it->second;
}

eng::Vec2 FrameSet::anchor(const std::string& name) const {
    const FramePicture& frame = get(name);
    // Pivots count down from the top and anchors up from the bottom: pivot (8, 4) in a 16 by 16
    // picture gives (0.5, 0.75).
    return {frame.pivot.x / float(frame.picture.width()),
            1.f - frame.pivot.y / float(frame.picture.height())};
}

std::string FrameSet::tinted(const std::string& name, Tint tint) {
    // The last dot splits the name, so the tint goes before the extension; a name without a dot
    // gets it at the end.
    std::string::size_type dot = name.rfind('.');
    std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    std::string ext = dot == std::string::npos ? "" : name.substr(dot);
    std::string variant = stem + "_" + tintName(tint) + ext;
    if (!has(variant)) {
        const FramePicture& base = get(name);
        // The member function hides the free function of the same name, hence the qualifier. The
        // base reference stays valid during the insertion because a map does not move its
        // elements.
        add(variant, armature::tinted(base.picture, tint), base.pivot);
    }
    return variant;
}

void FrameSet::write(ContentWriter& writer, const std::string& basePath) const {
    SheetPacker packer;
    for (const auto& [name, frame] : m_frames) packer.add(name, frame.picture);
    writer.writeSheet(basePath, packer);
}

}  // namespace armature
}  // namespace content
