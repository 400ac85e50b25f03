/*
 * Builds the state of one frame, turns it into text and writes text to a file, as three separate
 * steps.
 */
#include "host/StateFile.h"

#include <fstream>
#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "host/SceneNames.h"
#include "host/StateProviders.h"

namespace host {

Json::Value buildState(unsigned frame) {
    Json::Value state(Json::objectValue);
    StateProviders::instance().fill(state);
    // Set after the providers have run, so "frame" and "scene" win over a provider's member of the
    // same name.
    state["frame"] = frame;
    state["scene"] = SceneNames::instance().nameOf(eng::Director::instance().getRunningScene());
    return state;
}

std::string stateText(const Json::Value& state) {
    // Object members are kept sorted by key, so equal states give equal files.
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, state) + "\n";
}

bool writeTextFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a late failure such as a full disk shows in the test below.
    out.close();
    if (!out) {
        eng::log("cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace host
