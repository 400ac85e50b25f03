/*
 * Turns asset paths into real ones under a single root, reads whole files, and finds or creates
 * the folder for saved data. The lookups go through fullPath(), and failed reads end in
 * reportMissing(), which remembers each path so that it is logged once.
 */
#include "engine/base/FileUtils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace eng {

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

namespace {
bool isDir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

void FileUtils::locateAssetRoot(const std::string& explicitRoot, const std::string& exeDir) {
    if (!explicitRoot.empty()) {
        m_assetRoot = explicitRoot;
        return;
    }
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("QUILLBORN_ASSETS"); env && *env) {
        m_assetRoot = env;
        return;
    }
    std::string beside = joinPath(exeDir, "assets");
    // The folder beside the program is used only if it exists; the fallback is not checked.
    m_assetRoot = (!exeDir.empty() && isDir(beside)) ? beside : "assets";
}

std::string FileUtils::fullPath(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    return joinPath(m_assetRoot, path);
}

bool FileUtils::exists(const std::string& path) const {
    struct stat st;
    // Only regular files count, so a folder's path gives false.
    return stat(fullPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> FileUtils::readText(const std::string& path) {
    std::ifstream in(fullPath(path), std::ios::binary);
    if (!in) {
        reportMissing(path);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::vector<unsigned char>> FileUtils::readBytes(const std::string& path) {
    auto text = readText(path);
    if (!text) return std::nullopt;
    return std::vector<unsigned char>(text->begin(), text->end());
}

void FileUtils::reportMissing(const std::string& path) {
    if (!m_missing.insert(path).second) return;
    log("missing file: %s", fullPath(path).c_str());
}

std::string FileUtils::writablePath() const {
    std::string dir = m_writablePath;
    if (dir.empty()) {
        if (const char* env = std::getenv("QUILLBORN_SAVE_DIR"); env && *env) {
            dir = env;
        } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            dir = joinPath(xdg, "quillborn");
        } else {
            const char* home = std::getenv("HOME");
            dir = joinPath(joinPath(home ? home : ".", ".local/share"), "quillborn");
        }
    }
    makeDirs(dir);
    // dir cannot be empty here, since each branch above yields at least one character, so back()
    // is valid.
    if (dir.back() != '/') dir += '/';
    return dir;
}

std::string dirName(const std::string& path) {
    // "Tile/a.png" gives "Tile"; a name without a slash, and a file directly under "/", both give
    // an empty string.
    auto pos = path.find_last_of('/');
    if (pos == std::string::npos) return "";
    return path.substr(0, pos);
}

std::string joinPath(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}

bool makeDirs(const std::string& path) {
    if (path.empty() || isDir(path)) return true;
    std::string parent = dirName(path);
    // Parents are made first. An empty parent ends the recursion for "a" and "/a".
    if (!parent.empty() && parent != path && !makeDirs(parent)) return false;
    // With "a/b/" the parent "a/b" is made first, so mkdir then finds the folder there and EEXIST
    // counts as success.
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

}  // namespace eng
