#include "engine/storage/Settings.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <algorithm>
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
// Temporary files are "UserDefault.xml.tmp-PID-XXXXXX"; damaged files "UserDefault.xml.damaged-N".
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
    enum class Status { Missing, Read, Damaged };
    Status status = Status::Missing;
    std::string data;
    std::string damage;  // why the file cannot be taken as a settings file
};

FileRead damagedFile(std::string why) {
    FileRead result;
    result.status = FileRead::Status::Damaged;
    result.damage = std::move(why);
    return result;
}

FileRead unreadableFile() {
    return damagedFile(std::string("it cannot be read: ") + std::strerror(errno));
}

FileRead notARegularFile() {
    return damagedFile("it is not a regular file");
}

FileRead tooLargeFile() {
    return damagedFile("it is larger than " + std::to_string(Settings::kMaxFileBytes) + " bytes");
}

bool absent(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// At most one byte beyond the limit is read, so a file that grows while it is read cannot fill
// the memory either.
FileRead readOpened(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return unreadableFile();
    // Checked again on what was opened: the name may have been replaced since the first check.
    if (!S_ISREG(st.st_mode)) return notARegularFile();
    if (static_cast<unsigned long long>(st.st_size) > Settings::kMaxFileBytes) {
        return tooLargeFile();
    }
    FileRead result;
    result.status = FileRead::Status::Read;
    char buffer[kReadChunk];
    while (result.data.size() <= Settings::kMaxFileBytes) {
        const size_t room = Settings::kMaxFileBytes + 1 - result.data.size();
        const ssize_t n = read(fd, buffer, std::min(sizeof buffer, room));
        if (n > 0) {
            result.data.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            return result;
        } else if (errno != EINTR) {
            return unreadableFile();
        }
    }
    return tooLargeFile();
}

// Only a regular file is opened, and without waiting, so a FIFO or a device in the file's place
// can neither stall the start nor pour endless data into it.
FileRead readWhole(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return absent(errno) ? FileRead() : unreadableFile();
    if (!S_ISREG(st.st_mode)) return notARegularFile();
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return absent(errno) ? FileRead() : unreadableFile();
    FileRead result = readOpened(fd);
    close(fd);
    return result;
}

// Adds an <entry key="..." value="..."/> element to values; false for any other element.
bool takeEntry(const tinyxml2::XMLElement& element, std::map<std::string, std::string>& values) {
    const char* key = element.Attribute(kKeyAttribute);
    const char* value = element.Attribute(kValueAttribute);
    if (std::strcmp(element.Name(), kEntryName) != 0 || !key || !value) return false;
    values[key] = value;
    return true;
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
        if (!takeEntry(*entry, values)) {
            return std::string("it holds an element that is not an entry with key and value");
        }
    }
    return std::nullopt;
}

// The text of the entry element that starts at `start`: up to the next tag, which is included
// when it is the entry's end tag. A value holds no raw '<', so no entry reaches past it.
std::string entryText(const std::string& data, size_t start) {
    static const std::string endTag = std::string("</") + kEntryName + ">";
    const size_t next = data.find('<', start + 1);
    if (next == std::string::npos) return data.substr(start);
    const bool ended = data.compare(next, endTag.size(), endTag) == 0;
    return data.substr(start, next - start + (ended ? endTag.size() : 0));
}

// Every entry of a damaged file that parses on its own: one broken entry, a foreign element or a
// cut-off end costs only what it covers.
std::map<std::string, std::string> readableEntries(const std::string& data) {
    std::map<std::string, std::string> values;
    const std::string entryStart = std::string("<") + kEntryName;
    for (size_t start = data.find(entryStart); start != std::string::npos;
         start = data.find(entryStart, start + 1)) {
        const std::string text = entryText(data, start);
        tinyxml2::XMLDocument doc;
        if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) continue;
        if (const tinyxml2::XMLElement* entry = doc.RootElement()) takeEntry(*entry, values);
    }
    return values;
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
    std::string temp = path + kTempMarker + std::to_string(getpid()) + "-XXXXXX";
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
    if (m_lockFd >= 0) close(m_lockFd);
    m_lockFd = -1;
    m_otherCopyHoldsFolder = false;
    m_loaded = false;
    m_damagedInPlace = false;
    m_values.clear();
    m_readableDamaged.clear();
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
    ++m_flushCount;
    ensureLoaded();
    if (m_otherCopyHoldsFolder) return false;
    if (m_damagedInPlace && !quarantine()) {
        log("settings: not writing %s: the damaged file there could not be moved aside",
            filePath().c_str());
        return false;
    }
    const std::string text = serialize(m_values);
    // The next start would take such a file as damaged and start from empty settings.
    if (text.size() > kMaxFileBytes) {
        log("settings: not writing %s: %zu bytes is above the %zu-byte limit", filePath().c_str(),
            text.size(), kMaxFileBytes);
        return false;
    }
    return replaceFile(filePath(), text);
}

size_t Settings::recoverDamagedEntries() {
    ensureLoaded();
    size_t taken = 0;
    for (const auto& [key, value] : m_readableDamaged) taken += m_values.emplace(key, value).second;
    m_readableDamaged.clear();
    if (taken > 0) {
        const std::string& from = m_quarantined.empty() ? filePath() : m_quarantined;
        log("settings: %zu readable entries taken back from the damaged %s", taken, from.c_str());
    }
    return taken;
}

void Settings::ensureLoaded() {
    if (m_loaded) return;
    m_loaded = true;
    lockFolder();
    if (m_lockFd >= 0) removeStaleTempFiles();
    std::string path = filePath();
    FileRead file = readWhole(path);
    if (file.status == FileRead::Status::Missing) return;
    std::optional<std::string> damage;
    if (file.status == FileRead::Status::Damaged) {
        damage = file.damage;
    } else {
        damage = parse(file.data, m_values);
    }
    if (!damage) return;
    m_values.clear();
    m_readableDamaged = readableEntries(file.data);
    log("settings: %s is damaged (%s); starting from empty settings", path.c_str(),
        damage->c_str());
    // The copy that holds the folder has dealt with it; this one changes nothing there.
    if (!m_otherCopyHoldsFolder) quarantine();
}

void Settings::lockFolder() {
    const std::string folder = FileUtils::instance().writablePath();
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Without the folder no flush can succeed either.
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_lockFd = fd;
        return;
    }
    const int error = errno;
    close(fd);
    // On a file system without locks this copy writes as before, but cannot tell whose
    // temporary files it finds, so it leaves them.
    if (error != EWOULDBLOCK) return;
    m_otherCopyHoldsFolder = true;
    log("settings: another copy of the game is using %s; this copy will not save, so the "
        "other copy's progress is kept",
        folder.c_str());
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
// Called only while this copy holds the folder: no other copy writes there, so every temporary
// file found is left over from one that has ended.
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
