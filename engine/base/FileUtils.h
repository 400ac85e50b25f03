// Asset lookup and file access. Assets are addressed by relative paths ("Tile/beijing1.png")
// under one asset root; every file that cannot be used, because it is missing or because a
// reader found it damaged, is logged once with its path and kept with the reason.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();

    void setAssetRoot(const std::string& root) { m_assetRoot = root; }
    const std::string& assetRoot() const { return m_assetRoot; }
    // Finds the asset root: the explicit one, else $QUILLBORN_ASSETS, else "assets" beside the
    // program (exeDir), else the installed pack kInstalledAssets from exeDir, else "assets" in
    // the working folder.
    void locateAssetRoot(const std::string& explicitRoot, const std::string& exeDir);
    // Where `cmake --install` puts the pack, relative to the installed program's folder.
    static constexpr const char* kInstalledAssets = "../share/quillborn/assets";

    // Absolute paths are kept; relative ones are taken under the asset root.
    std::string fullPath(const std::string& path) const;
    bool exists(const std::string& path) const;
    // The whole file, or nothing: a missing file, a folder, a file that cannot be read to its
    // end or one larger than kMaxTextBytes is reported (see below).
    std::optional<std::string> readText(const std::string& path);
    std::optional<std::vector<unsigned char>> readBytes(const std::string& path);

    // Text documents (maps, lists, layouts, armatures) are far smaller; a larger file is damage.
    static constexpr size_t kMaxTextBytes = size_t{64} << 20;

    // A file that cannot be used is kept once, with the first reason given: "missing", or
    // "damaged: " and what the reader found. A missing file is logged here; a reader that
    // reports damage has logged it already, with where in the file. In strict mode each one
    // fails the run.
    void reportMissing(const std::string& path);
    void reportDamaged(const std::string& path, const std::string& problem);
    // Path → reason, in path order.
    const std::map<std::string, std::string>& unusableFiles() const { return m_unusable; }
    void setStrict(bool strict) { m_strict = strict; }
    bool strict() const { return m_strict; }
    void clearUnusable() { m_unusable.clear(); }

    // The folder the player's data lives in, with a trailing slash: the one set, else
    // $QUILLBORN_SAVE_DIR, else $XDG_DATA_HOME/quillborn, else ~/.local/share/quillborn.
    // Created on first use.
    std::string writablePath() const;
    void setWritablePath(const std::string& dir) { m_writablePath = dir; }

private:
    // Keeps the path with its reason; false when it is already kept.
    bool keepUnusable(const std::string& path, const std::string& reason);
    // Damage found in reading the file itself: logged and kept.
    void logDamaged(const std::string& path, const std::string& problem);

    std::string m_assetRoot = "assets";
    std::map<std::string, std::string> m_unusable;
    bool m_strict = false;
    std::string m_writablePath;
};

std::string dirName(const std::string& path);
std::string joinPath(const std::string& a, const std::string& b);
bool makeDirs(const std::string& path);

}  // namespace eng
