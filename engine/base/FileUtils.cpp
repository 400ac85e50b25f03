/*
 * Resolves asset paths against one root, reads whole files with checks, and chooses the folder for
 * saves. locateAssetRoot() sets the root that fullPath() puts before relative paths, so it should
 * run before assets are looked up. Files that cannot be used pass through keepUnusable(), which
 * lets a repeated report go unlogged.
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

// The first match wins: the explicit root, the environment variable, a folder found from the
// program's own, then "assets" under the working directory. Only the folders found from exeDir are
// tested for existence; an empty variable counts as unset.
void FileUtils::locateAssetRoot(const std::string& explicitRoot, const std::string& exeDir) {
    if (!explicitRoot.empty()) {
        m_assetRoot = explicitRoot;
        return;
    }
    if (const char* env = std::getenv("QUILLBORN_ASSETS"); env && *env) {
        m_assetRoot = env;
        return;
    }
    if (!exeDir.empty()) {
        // A build keeps the pack beside the program; an install keeps it under the prefix's
        // share/ folder, next to the bin/ folder the program is in.
        for (const char* relative : {"assets", kInstalledAssets}) {
            std::string candidate = joinPath(exeDir, relative);
            if (isDir(candidate)) {
                m_assetRoot = candidate;
                return;
            }
        }
    }
    m_assetRoot = "assets";
}

std::string FileUtils::fullPath(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    return joinPath(m_assetRoot, path);
}

// Only regular files count, so a directory of that name gives false.
bool FileUtils::exists(const std::string& path) const {
    struct stat st;
    return stat(fullPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> FileUtils::readText(const std::string& path) {
    std::string full = fullPath(path);
    struct stat st;
    if (stat(full.c_str(), &st) != 0) {
        reportMissing(path);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        logDamaged(path, "not a regular file");
        return std::nullopt;
    }
    // Checked before reading, so an oversized file is never loaded into memory. The shift by 20
    // turns bytes into the megabytes shown.
    if (static_cast<unsigned long long>(st.st_size) > kMaxTextBytes) {
        logDamaged(path, "larger than " + std::to_string(kMaxTextBytes >> 20) + " MB");
        return std::nullopt;
    }
    std::ifstream in(full, std::ios::binary);
    std::ostringstream stream;
    if (in) stream << in.rdbuf();
    std::string text = stream.str();
    // The size comparison catches a read that stopped early or a file that changed since stat. An
    // empty file passes: inserting no characters marks stream as failed, not in, and 0 equals
    // st_size.
    if (!in || text.size() != static_cast<size_t>(st.st_size)) {
        logDamaged(path, "cannot be read to its end");
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<unsigned char>> FileUtils::readBytes(const std::string& path) {
    auto text = readText(path);
    if (!text) return std::nullopt;
    return std::vector<unsigned char>(text->begin(), text->end());
}

void FileUtils::reportMissing(const std::string& path) {
    if (keepUnusable(path, "missing")) log("missing file: %s", printable(fullPath(path)).c_str());
}

// Records without logging, for callers that write their own log line, as
// AudioEngine::reportUndecodable() does.
void FileUtils::reportDamaged(const std::string& path, const std::string& problem) {
    keepUnusable(path, "damaged: " + printable(problem));
}

void FileUtils::logDamaged(const std::string& path, const std::string& problem) {
    if (keepUnusable(path, "damaged: " + problem))
        log("damaged file: %s: %s", printable(fullPath(path)).c_str(), problem.c_str());
}

bool FileUtils::keepUnusable(const std::string& path, const std::string& reason) {
    return m_unusable.emplace(path, reason).second;
}

// Worked out anew on each call. With only HOME=/home/u set, the result is
// /home/u/.local/share/quillborn/; the closing slash lets a file name be appended directly.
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
    if (dir.back() != '/') dir += '/';
    return dir;
}

// Gives "" both for a bare name and for an entry directly under the root, such as "/a"; makeDirs()
// ends its recursion on that.
std::string dirName(const std::string& path) {
    auto pos = path.find_last_of('/');
    if (pos == std::string::npos) return "";
    return path.substr(0, pos);
}

std::string joinPath(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}

// Creates parents first. For "a/b/" the parent is "a/b", so the last mkdir finds the folder
// already there and EEXIST counts as success.
bool makeDirs(const std::string& path) {
    if (path.empty() || isDir(path)) return true;
    std::string parent = dirName(path);
    if (!parent.empty() && parent != path && !makeDirs(parent)) return false;
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

}  // namespace eng
