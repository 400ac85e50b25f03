// State files of the headless runner: the game's state at one frame as JSON with sorted keys.
#pragma once

#include <json/json.h>

#include <string>

namespace host {

// {"frame": frame, "scene": main layer class, ...every provider's value}.
Json::Value buildState(unsigned frame);
// The value as indented JSON with sorted keys and a final newline.
std::string stateText(const Json::Value& state);
// Writes the file whole; false (and a log line) if it could not be written.
bool writeTextFile(const std::string& path, const std::string& text);

}  // namespace host
