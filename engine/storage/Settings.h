// The key-value settings file "UserDefault.xml" in the player's data folder
// (FileUtils::writablePath()). Values are text; an absent key reads as "".
// The file is read on first use; every flush replaces it atomically, so a crash at any moment
// leaves the old or the new file whole. A damaged file is moved aside under a new name, logged,
// and the store starts empty; it is never overwritten silently.
//
// On disk: <settings><entry key="..." value="..."/>...</settings>, so any key text is allowed.
// Keys and values are C texts: anything from a NUL byte on is dropped when stored.
// Main thread only.
#pragma once

#include <map>
#include <string>

namespace eng {

class Settings {
public:
    static Settings& instance();

    std::string getString(const std::string& key, const std::string& defaultValue = "");
    void setString(const std::string& key, const std::string& value);
    // Writes every value to the file; false (and a log line) if the file could not be replaced.
    bool flush();

    // Full path of the settings file.
    std::string filePath() const;
    // Forgets what was read, so that the next use reads the file again (after the data folder
    // changed, or to prove a reload).
    void reset();
    // Where the last damaged file was moved, or "" if none was found.
    const std::string& lastQuarantinedPath() const { return m_quarantined; }

private:
    void ensureLoaded();
    void removeStaleTempFiles() const;
    // Moves the damaged file aside; false (and m_damagedInPlace set) if it could not be moved.
    bool quarantine();

    bool m_loaded = false;
    // A damaged file that could not be moved aside: flushes must not replace it.
    bool m_damagedInPlace = false;
    std::map<std::string, std::string> m_values;
    std::string m_quarantined;
};

}  // namespace eng
