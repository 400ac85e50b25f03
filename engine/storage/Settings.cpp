// Minimal settings store so that the game's record code builds and runs before the full store
// lands: reads and writes <entry key=".." value=".."/> elements, replacing the file through a
// temporary file and a rename.
#include "engine/storage/Settings.h"

#include <tinyxml2.h>

#include <cstdio>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
constexpr const char* kFileName = "UserDefault.xml";
}

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

std::string Settings::filePath() const {
    return FileUtils::instance().writablePath() + kFileName;
}

void Settings::reset() {
    m_loaded = false;
    m_values.clear();
}

void Settings::ensureLoaded() {
    if (m_loaded) return;
    m_loaded = true;
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(filePath().c_str()) != tinyxml2::XML_SUCCESS) return;
    const tinyxml2::XMLElement* root = doc.RootElement();
    for (auto* e = root ? root->FirstChildElement("entry") : nullptr; e;
         e = e->NextSiblingElement("entry")) {
        const char* key = e->Attribute("key");
        const char* value = e->Attribute("value");
        if (key) m_values[key] = value ? value : "";
    }
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) {
    ensureLoaded();
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second;
}

void Settings::setString(const std::string& key, const std::string& value) {
    ensureLoaded();
    m_values[key] = value;
}

bool Settings::flush() {
    ensureLoaded();
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* root = doc.NewElement("userDefaultRoot");
    doc.InsertFirstChild(root);
    for (const auto& [key, value] : m_values) {
        tinyxml2::XMLElement* e = doc.NewElement("entry");
        e->SetAttribute("key", key.c_str());
        e->SetAttribute("value", value.c_str());
        root->InsertEndChild(e);
    }
    const std::string path = filePath();
    const std::string temp = path + ".tmp";
    if (doc.SaveFile(temp.c_str()) != tinyxml2::XML_SUCCESS ||
        std::rename(temp.c_str(), path.c_str()) != 0) {
        log("settings: could not write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
