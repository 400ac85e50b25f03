// The registry of armature file sets. A file set (a picture, its sprite-sheet frame list and an
// armature description file) is registered under a name; registering puts the sheet's frames in
// the sprite-frame cache and makes every armature the description defines available by its own
// armature name, which is what Armature::create takes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace eng {

class ArmatureDataManager {
public:
    static ArmatureDataManager& instance();

    // Registers a file set. `reuse`, when it names a registered set, makes `name` share that
    // set's armatures and nothing is read; "" (or an unknown name, logged) reads the files.
    // Files already registered (under this or another name) are not read again; a name
    // registered again with other files reads them, and armatures from the earlier files stay
    // available unless the new ones redefine them.
    // An empty picture or frame-list path skips the sheet. False (logged) when the description
    // is missing or is not an armature file; a later call tries again.
    bool addArmatureFileInfo(const std::string& name, const std::string& reuse,
                             const std::string& imagePath, const std::string& plistPath,
                             const std::string& configPath);
    // An extra sprite sheet for displays: its frames join the sprite-frame cache.
    bool addSpriteFrameFromFile(const std::string& plistPath, const std::string& imagePath);
    // Forgets a registered name; the armatures its files defined go once no other registered
    // name shares them. Armatures already created keep their data.
    void removeArmatureFileInfo(const std::string& name);
    bool isRegistered(const std::string& name) const { return m_sets.count(name) != 0; }

    // The definition of an armature by its armature name, or null.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& armatureName) const;

    // Forgets every registration (tests, shutdown).
    void clear();

private:
    struct FileSet {
        std::string imagePath, plistPath, configPath;
        std::vector<std::string> armatureNames;
        bool sameFiles(const std::string& image, const std::string& plist,
                       const std::string& config) const {
            return imagePath == image && plistPath == plist && configPath == config;
        }
    };
    struct Definition {
        std::shared_ptr<const ArmatureData> data;
        std::shared_ptr<const FileSet> owner;
    };

    std::shared_ptr<const FileSet> findFileSet(const std::string& imagePath,
                                               const std::string& plistPath,
                                               const std::string& configPath) const;
    std::shared_ptr<const FileSet> readFileSet(const std::string& imagePath,
                                               const std::string& plistPath,
                                               const std::string& configPath);
    void forgetDefinitionsOf(const std::shared_ptr<const FileSet>& set);

    std::map<std::string, std::shared_ptr<const FileSet>> m_sets;
    std::map<std::string, Definition> m_definitions;
};

}  // namespace eng
