// The settings store pointed at an empty temporary folder of its own while the object lives;
// afterwards the store forgets what it read there, the data folder is the default one again and
// the folder is removed.
#pragma once

#include "engine/base/FileUtils.h"
#include "engine/storage/Settings.h"
#include "support/TempFolder.h"

namespace testsupport {

class SettingsFolder : public TempFolder {
public:
    // Without a folder (ready() false) the store is left where it was.
    SettingsFolder() {
        if (!ready()) return;
        eng::FileUtils::instance().setWritablePath(path());
        eng::Settings::instance().reset();
    }
    ~SettingsFolder() {
        if (!ready()) return;
        eng::Settings::instance().reset();
        eng::FileUtils::instance().setWritablePath("");
    }
    bool ready() const { return !path().empty(); }
};

}  // namespace testsupport
