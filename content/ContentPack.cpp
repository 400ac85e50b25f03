/*
 * Runs the generators in order and puts their output on disk. The typed writers first turn a
 * picture, sound, map or JSON value into bytes or text, and all of them end in writeBytes, the one
 * place that checks a path, creates folders, writes the file and updates the set of paths and the
 * byte total. A generator reports failure by throwing, which run turns into a log line and a false
 * result.
 */
#include "content/ContentPack.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "content/Json.h"
#include "engine/formats/PlistWriter.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace content {

namespace {

// A relative path that stays under the root and names its file one way only: no leading slash,
// no empty, "." or ".." parts.
bool isSafeRelativePath(const std::string& path) {
    // writeBytes finds duplicates by comparing path strings, so a second spelling of one file,
    // such as "a//b" or "a/./b" for "a/b", has to be refused here.
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void ContentWriter::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (!isSafeRelativePath(path)) throw std::invalid_argument("unsafe content path: " + path);
    if (m_written.count(path)) throw std::invalid_argument("content file written twice: " + path);
    std::string full = eng::joinPath(m_root, path);
    if (!eng::makeDirs(eng::dirName(full))) {
        throw std::runtime_error("cannot create the folder of " + full + ": " +
                                 std::strerror(errno));
    }
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing before the check flushes buffered bytes, so an error that shows only then, such as a
    // full disk, is still seen. A failed open also leaves the stream in a failed state.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + full + ": " + std::strerror(errno));
    // Recorded only after success, so a failed path is not counted and may be tried again.
    m_written.insert(path);
    m_bytes += bytes.size();
}

void ContentWriter::writeText(const std::string& path, const std::string& text) {
    writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void ContentWriter::writePng(const std::string& path, const Canvas& picture) {
    writeBytes(path, picture.encodePng());
}

void ContentWriter::writeJson(const std::string& path, const Json::Value& value) {
    writeText(path, jsonText(value));
}

void ContentWriter::writePlist(const std::string& path, const eng::ValueMap& map) {
    writeText(path, eng::writePlist(map));
}

void ContentWriter::writeWav(const std::string& path, const Sound& sound) {
    writeBytes(path, sound.encodeWav());
}

void ContentWriter::writeSheet(const std::string& basePath, const SheetPacker& packer) {
    PackedSheet sheet = packer.pack();
    std::string picturePath = basePath + ".png";
    writePng(picturePath, sheet.image);
    // The two files share a folder, so the plist names the picture without one: basePath
    // "ui/icons" gives "icons.png".
    writePlist(basePath + ".plist", sheetPlist(sheet, baseName(picturePath)));
}

ContentPack& ContentPack::add(std::string name, Generator generator) {
    m_entries.push_back({std::move(name), std::move(generator)});
    return *this;
}

bool ContentPack::run(ContentWriter& writer) const {
    bool ok = true;
    for (const Entry& entry : m_entries) {
        try {
            // Files written before an exception stay on disk and in the writer's totals.
            entry.generator(writer);
        } catch (const std::exception& e) {
            eng::log("content generator %s failed: %s", entry.name.c_str(), e.what());
            ok = false;
        }
    }
    return ok;
}

}  // namespace content
