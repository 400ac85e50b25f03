// The settings file: the input is read as the player's settings file, a value is stored and
// flushed, and the file is read back, which must give the value stored.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/storage/Settings.h"

namespace {

namespace fs = std::filesystem;

const char* const kKey = "fuzz key";
const char* const kValue = "stored <value> & \"more\"";

// The player's data folder, emptied before every input: damaged files are moved aside there.
const std::string& dataFolder() {
    static const std::string path = fuzzsupport::scratchFolder() + "/data/";
    return path;
}

void writeSettingsFile(const std::string& bytes) {
    fs::remove_all(dataFolder());
    fs::create_directories(dataFolder());
    std::ofstream(eng::Settings::instance().filePath(), std::ios::binary) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietEngine();
    eng::FileUtils::instance().setWritablePath(dataFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeSettingsFile(fuzzsupport::text(data, size));
    eng::Settings& settings = eng::Settings::instance();
    settings.reset();
    settings.getString(kKey);
    settings.setString(kKey, kValue);
    if (!settings.flush()) abort();
    settings.reset();
    if (settings.getString(kKey) != kValue) abort();
    return 0;
}
