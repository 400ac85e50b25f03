// The content pack: a fixed, ordered list of named generators, each writing its files under the
// pack's root through a ContentWriter, which counts what was written and refuses paths that would
// leave the root or a file that two generators both claim.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/Canvas.h"
#include "content/SheetPacker.h"
#include "content/Sound.h"
#include "engine/base/Value.h"

namespace content {

class ContentWriter {
public:
    explicit ContentWriter(std::string root) : m_root(std::move(root)) {}

    const std::string& root() const { return m_root; }
    size_t fileCount() const { return m_written.size(); }
    uint64_t byteCount() const { return m_bytes; }
    // Every path written so far, relative to the root.
    const std::set<std::string>& writtenPaths() const { return m_written; }

    // Each writes one file at a relative path ("demo/logo.png"), creating its folders. They throw
    // std::invalid_argument for an empty or absolute path, one with a "." or ".." part, or one
    // written before in this run, and std::runtime_error when the file cannot be written.
    void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    void writeText(const std::string& path, const std::string& text);
    void writePng(const std::string& path, const Canvas& picture);
    void writeJson(const std::string& path, const Json::Value& value);
    void writePlist(const std::string& path, const eng::ValueMap& map);
    void writeWav(const std::string& path, const Sound& sound);
    // Packs the pictures and writes basePath + ".png" and basePath + ".plist" beside each other.
    void writeSheet(const std::string& basePath, const SheetPacker& packer);

private:
    std::string m_root;
    std::set<std::string> m_written;
    uint64_t m_bytes = 0;
};

class ContentPack {
public:
    using Generator = std::function<void(ContentWriter&)>;

    // Generators run in the order they were added.
    ContentPack& add(std::string name, Generator generator);
    // Runs every generator; one that throws is logged with its name and the rest still run.
    // True when all of them succeeded.
    bool run(ContentWriter& writer) const;

private:
    struct Entry {
        std::string name;
        Generator generator;
    };
    std::vector<Entry> m_entries;
};

}  // namespace content
