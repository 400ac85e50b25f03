/*
 * Keeps two maps: registered names point to shared file sets, and armature names point to
 * definitions that also hold the set that supplied them. Registering shares a set already known or
 * reads the sheet and the description, and reading fills the definitions before the name is
 * stored. Removing a name compares sets by pointer to see whether another name still shares the
 * set, and then erases only the definitions that set still owns.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/armature/ArmatureFileReader.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"

namespace eng {

ArmatureDataManager& ArmatureDataManager::instance() {
    static ArmatureDataManager manager;
    return manager;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& name, const std::string& reuse,
                                              const std::string& imagePath,
                                              const std::string& plistPath,
                                              const std::string& configPath) {
    if (!reuse.empty()) {
        auto shared = m_sets.find(reuse);
        if (shared != m_sets.end()) {
            m_sets[name] = shared->second;
            return true;
        }
        log("armature file set \"%s\" to reuse is not registered; reading %s", reuse.c_str(),
            configPath.c_str());
    }
    // All three paths must match, so the same description with another picture is read again. A
    // failed read stores no set, which is why a later call starts afresh.
    std::shared_ptr<const FileSet> set = findFileSet(imagePath, plistPath, configPath);
    if (!set) set = readFileSet(imagePath, plistPath, configPath);
    if (!set) return false;
    m_sets[name] = set;
    return true;
}

std::shared_ptr<const ArmatureDataManager::FileSet> ArmatureDataManager::findFileSet(
    const std::string& imagePath, const std::string& plistPath,
    const std::string& configPath) const {
    for (const auto& [name, set] : m_sets) {
        if (set->sameFiles(imagePath, plistPath, configPath)) return set;
    }
    return nullptr;
}

std::shared_ptr<const ArmatureDataManager::FileSet> ArmatureDataManager::readFileSet(
    const std::string& imagePath, const std::string& plistPath, const std::string& configPath) {
    // Success depends on the description alone, so the result for the sheet is not used here.
    if (!plistPath.empty() && !imagePath.empty()) addSpriteFrameFromFile(plistPath, imagePath);
    std::optional<std::string> text = FileUtils::instance().readText(configPath);
    if (!text) return nullptr;
    std::string problem;
    std::optional<std::vector<ArmatureData>> armatures =
        parseArmatureFile(*text, configPath, problem);
    if (!armatures) {
        FileUtils::instance().reportDamaged(configPath, problem);
        return nullptr;
    }
    auto set = std::make_shared<FileSet>(FileSet{imagePath, plistPath, configPath, {}});
    // Names are collected first because the next loop moves each armature away.
    for (const ArmatureData& armature : *armatures) set->armatureNames.push_back(armature.name);
    for (ArmatureData& armature : *armatures) {
        auto it = m_definitions.find(armature.name);
        if (it != m_definitions.end() && it->second.owner->configPath != configPath)
            log("armature \"%s\" from %s replaces the one from %s", armature.name.c_str(),
                configPath.c_str(), it->second.owner->configPath.c_str());
        // The copy is needed because the right side of the assignment runs first and moves the
        // name out with the armature.
        std::string armatureName = armature.name;
        m_definitions[armatureName] =
            Definition{std::make_shared<const ArmatureData>(std::move(armature)), set};
    }
    return set;
}

bool ArmatureDataManager::addSpriteFrameFromFile(const std::string& plistPath,
                                                 const std::string& imagePath) {
    return SpriteFrameCache::instance().addSpriteFramesWithFile(plistPath, imagePath);
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& name) {
    auto it = m_sets.find(name);
    if (it == m_sets.end()) return;
    // This copy keeps the set alive after the erase, for the comparison and the clean-up below.
    std::shared_ptr<const FileSet> set = it->second;
    m_sets.erase(it);
    for (const auto& [other, otherSet] : m_sets) {
        if (otherSet == set) return;
    }
    forgetDefinitionsOf(set);
}

void ArmatureDataManager::forgetDefinitionsOf(const std::shared_ptr<const FileSet>& set) {
    for (const std::string& armatureName : set->armatureNames) {
        auto it = m_definitions.find(armatureName);
        // If set A and then set B defined "hero", B owns it, so dropping A leaves it in place;
        // dropping B erases it, and A's earlier version does not return.
        if (it != m_definitions.end() && it->second.owner == set) m_definitions.erase(it);
    }
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(
    const std::string& armatureName) const {
    auto it = m_definitions.find(armatureName);
    return it == m_definitions.end() ? nullptr : it->second.data;
}

void ArmatureDataManager::clear() {
    m_sets.clear();
    m_definitions.clear();
}

}  // namespace eng
