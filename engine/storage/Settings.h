// The key-value settings file "UserDefault.xml" in the player's data folder
// (FileUtils::writablePath()). Values are text; an absent key reads as "".
// The file is read on first use; every flush replaces it atomically, so a crash at any moment
// leaves the old or the new file whole. A damaged file (one that does not parse, is not a regular
// file, or is larger than kMaxFileBytes) is moved aside under a new name, logged, and the store
// starts empty; it is never overwritten silently.
//
// One copy of the game at a time writes a folder: the first to load it holds an advisory lock
// (flock) on the folder itself until reset() or its end. A second copy reads the file but never
// writes it, and says so once in the log, so it cannot undo the saves of the copy that plays.
//
// On disk: <settings><entry key="..." value="..."/>...</settings>, so any key text is allowed.
// Keys and values are C texts: anything from a NUL byte on is dropped when stored.
// Main thread only.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace eng {

class Settings {
public:
    // A real file is tens of kilobytes; anything larger is not one, and is neither read nor
    // written.
    static constexpr size_t kMaxFileBytes = size_t(4) << 20;

    static Settings& instance();

    std::string getString(const std::string& key, const std::string& defaultValue = "");
    void setString(const std::string& key, const std::string& value);
    // Writes every value to the file; false (and a log line) if the file could not be replaced,
    // and false while another copy of the game holds the folder.
    bool flush();
    // How many flushes were asked for since the program started (for measuring saves).
    size_t flushCount() const { return m_flushCount; }

    // True once this copy has found the folder held by another copy of the game (it then saves
    // nothing there).
    bool otherCopyHoldsFolder() const { return m_otherCopyHoldsFolder; }
    // Full path of the settings file.
    std::string filePath() const;
    // Forgets what was read and lets the folder go, so that the next use reads the file again
    // (after the data folder changed, or to prove a reload).
    void reset();
    // Where the last damaged file was moved, or "" if none was found.
    const std::string& lastQuarantinedPath() const { return m_quarantined; }
    // Takes back every entry of the damaged file found at load that can still be read on its
    // own, without replacing a value set since; the number taken back (logged when not 0). The
    // store stays empty after damage unless its user asks for this.
    size_t recoverDamagedEntries();

private:
    void ensureLoaded();
    // Takes the folder's lock, or learns that another copy holds it.
    void lockFolder();
    void removeStaleTempFiles() const;
    // Moves the damaged file aside; false (and m_damagedInPlace set) if it could not be moved.
    bool quarantine();

    bool m_loaded = false;
    // A damaged file that could not be moved aside: flushes must not replace it.
    bool m_damagedInPlace = false;
    // Another copy of the game holds the folder: this one must not write it.
    bool m_otherCopyHoldsFolder = false;
    // The open, locked folder while this copy holds it, else -1.
    int m_lockFd = -1;
    size_t m_flushCount = 0;
    std::map<std::string, std::string> m_values;
    // Entries of the damaged file that parse one by one, until recoverDamagedEntries().
    std::map<std::string, std::string> m_readableDamaged;
    std::string m_quarantined;
};

}  // namespace eng
