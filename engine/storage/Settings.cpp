#include "engine/storage/Settings.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr const char* kFileName = "UserDefault.xml";
constexpr const char* kRootName = "settings";
constexpr const char* kEntryName = "entry";
constexpr const char* kKeyAttribute = "key";
constexpr const char* kValueAttribute = "value";
// Temporary files are "UserDefault.xml.tmp-XXXXXX"; damaged files "UserDefault.xml.damaged-N".
constexpr const char* kTempMarker = ".tmp-";
constexpr const char* kDamagedMarker = ".damaged-";
constexpr size_t kReadChunk = 64 * 1024;

std::string cText(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

// Escapes for an attribute value. Control characters become character references, because an
// XML reader turns raw line breaks and tabs in attributes into spaces (or CR LF into LF).
void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char ref[8];
                    std::snprintf(ref, sizeof ref, "&#x%X;", static_cast<unsigned>(c));
                    out += ref;
                } else {
                    out += c;
                }
        }
    }
}

std::string serialize(const std::map<std::string, std::string>& values) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<";
    out += kRootName;
    out += ">\n";
    for (const auto& [key, value] : values) {
        out += "    <";
        out += kEntryName;
        out += " key=\"";
        appendEscaped(out, key);
        out += "\" value=\"";
        appendEscaped(out, value);
        out += "\"/>\n";
    }
    out += "</";
    out += kRootName;
    out += ">\n";
    return out;
}

struct FileRead {
    enum class Status { Missing, Read, Unreadable };
    Status status = Status::Missing;
    std::string data;
    std::string error;
};

FileRead readWhole(const std::string& path) {
    FileRead result;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        bool absent = errno == ENOENT || errno == ENOTDIR;
        result.status = absent ? FileRead::Status::Missing : FileRead::Status::Unreadable;
        result.error = std::strerror(errno);
        return result;
    }
    result.status = FileRead::Status::Read;
    char buffer[kReadChunk];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            result.data.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            result.status = FileRead::Status::Unreadable;
            result.error = std::strerror(errno);
            break;
        }
    }
    close(fd);
    return result;
}

// Fills values from the file's text; the reason it is damaged otherwise.
std::optional<std::string> parse(const std::string& data,
                                 std::map<std::string, std::string>& values) {
    // The parser stops at a NUL byte, which would hide whatever follows it.
    if (data.find('\0') != std::string::npos) return "it contains NUL bytes";
    tinyxml2::XMLDocument doc;
    if (doc.Parse(data.data(), data.size()) != tinyxml2::XML_SUCCESS) return doc.ErrorStr();
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Name(), kRootName) != 0 || root->NextSiblingElement()) {
        return std::string("its root is not a single <") + kRootName + "> element";
    }
    for (auto* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute(kKeyAttribute);
        const char* value = entry->Attribute(kValueAttribute);
        if (std::strcmp(entry->Name(), kEntryName) != 0 || !key || !value) {
            return std::string("it holds an element that is not an entry with key and value");
        }
        values[key] = value;
    }
    return std::nullopt;
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes a temporary file beside the target, syncs its data and renames it over the target, so
// the target is always either the old file or the new one, whole. The folder itself is not
// synced: a power cut right after the rename may bring back the previous file, whole, which the
// next flush replaces anyway; syncing the folder too would double the cost of every flush.
bool replaceFile(const std::string& path, const std::string& text) {
    std::string temp = path + kTempMarker + "XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        log("settings: cannot create a temporary file for %s: %s", path.c_str(),
            std::strerror(errno));
        return false;
    }
    const char* step = nullptr;
    if (!writeAll(fd, text)) {
        step = "write";
    } else if (fdatasync(fd) != 0) {
        step = "sync";
    }
    int savedErrno = errno;
    if (close(fd) != 0 && !step) {
        step = "close";
        savedErrno = errno;
    }
    if (!step && rename(temp.c_str(), path.c_str()) != 0) {
        step = "rename";
        savedErrno = errno;
    }
    if (step) {
        log("settings: cannot replace %s (%s failed: %s)", path.c_str(), step,
            std::strerror(savedErrno));
        unlink(temp.c_str());
        return false;
    }
    return true;
}

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

}  // namespace

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

std::string Settings::filePath() const {
    return FileUtils::instance().writablePath() + kFileName;
}

void Settings::reset() {
    m_loaded = false;
    m_damagedInPlace = false;
    m_values.clear();
    m_quarantined.clear();
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) {
    ensureLoaded();
    auto it = m_values.find(cText(key));
    return it == m_values.end() ? defaultValue : it->second;
}

void Settings::setString(const std::string& key, const std::string& value) {
    ensureLoaded();
    m_values[cText(key)] = cText(value);
}

bool Settings::flush() {
    ensureLoaded();
    if (m_damagedInPlace && !quarantine()) {
        log("settings: not writing %s: the damaged file there could not be moved aside",
            filePath().c_str());
        return false;
    }
    return replaceFile(filePath(), serialize(m_values));
}

void Settings::ensureLoaded() {
    if (m_loaded) return;
    m_loaded = true;
    removeStaleTempFiles();
    std::string path = filePath();
    FileRead file = readWhole(path);
    if (file.status == FileRead::Status::Missing) return;
    std::optional<std::string> damage;
    if (file.status == FileRead::Status::Unreadable) {
        damage = "it cannot be read: " + file.error;
    } else {
        damage = parse(file.data, m_values);
    }
    if (!damage) return;
    m_values.clear();
    log("settings: %s is damaged (%s); starting from empty settings", path.c_str(),
        damage->c_str());
    quarantine();
}

bool Settings::quarantine() {
    std::string path = filePath();
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + kDamagedMarker + std::to_string(n);
        if (!exists(aside)) break;
    }
    if (rename(path.c_str(), aside.c_str()) == 0) {
        log("settings: damaged file kept as %s", aside.c_str());
        m_damagedInPlace = false;
        m_quarantined = aside;
        return true;
    }
    if (errno == ENOENT) {
        // Removed by someone else since it was read: nothing left to protect.
        m_damagedInPlace = false;
        return true;
    }
    log("settings: cannot move the damaged %s aside: %s", path.c_str(), std::strerror(errno));
    m_damagedInPlace = true;
    return false;
}

// A crash during a flush leaves its temporary file behind; the settings file itself is whole.
void Settings::removeStaleTempFiles() const {
    std::string dir = FileUtils::instance().writablePath();
    std::string prefix = std::string(kFileName) + kTempMarker;
    DIR* listing = opendir(dir.c_str());
    if (!listing) return;
    while (const dirent* entry = readdir(listing)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
        std::string stale = dir + entry->d_name;
        if (unlink(stale.c_str()) == 0) log("settings: removed stale %s", stale.c_str());
    }
    closedir(listing);
}

}  // namespace eng
