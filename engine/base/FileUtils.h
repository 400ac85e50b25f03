// Asset lookup and file access. Assets are addressed by relative paths ("Tile/beijing1.png")
// under one asset root; every file that cannot be opened is logged once with its path.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();

    void setAssetRoot(const std::string& root) { m_assetRoot = root; }
    const std::string& assetRoot() const { return m_assetRoot; }
    // Finds the asset root: the explicit one, else $QUILLBORN_ASSETS, else "assets" beside the
    // program (exeDir), else "assets" in the working folder.
    void locateAssetRoot(const std::string& explicitRoot, const std::string& exeDir);

    // Absolute paths are kept; relative ones are taken under the asset root.
    std::string fullPath(const std::string& path) const;
    bool exists(const std::string& path) const;
    // The whole file, or nothing (after logging the missing path once).
    std::optional<std::string> readText(const std::string& path);
    std::optional<std::vector<unsigned char>> readBytes(const std::string& path);

    // Logs a missing file once; in strict mode the run is marked failed.
    void reportMissing(const std::string& path);
    const std::set<std::string>& missingFiles() const { return m_missing; }
    void setStrict(bool strict) { m_strict = strict; }
    bool strict() const { return m_strict; }
    void clearMissing() { m_missing.clear(); }

    // The folder the player's data lives in, with a trailing slash: the one set, else
    // $QUILLBORN_SAVE_DIR, else $XDG_DATA_HOME/quillborn, else ~/.local/share/quillborn.
    // Created on first use.
    std::string writablePath() const;
    void setWritablePath(const std::string& dir) { m_writablePath = dir; }

private:
    std::string m_assetRoot = "assets";
    std::set<std::string> m_missing;
    bool m_strict = false;
    std::string m_writablePath;
};

std::string dirName(const std::string& path);
std::string joinPath(const std::string& a, const std::string& b);
bool makeDirs(const std::string& path);

}  // namespace eng
