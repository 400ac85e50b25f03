// "tips.xml": the loading screen's tips, a property list of 18 short texts keyed "0" to "17".
#include <string>

#include "content/generators/Generators.h"
#include "engine/base/Value.h"

namespace content {

namespace {

// The loading screen sets its tip in a column one or two letters wide and about eleven lines
// tall, so each tip is a few short words.
const char* const kTips[] = {
    "Double jump!",   "Aim, then fire!", "Throw grenades", "Crates hide loot",  "Find 3 keys",
    "Spikes hurt!",   "Heal when low",   "Upgrade guns",   "Medals buy guns",   "Build combos",
    "Use your skill", "Guard the woman", "Earn 3 stars",   "No hits: perfect!", "Swap weapons",
    "Spin daily!",    "Seek treasure",   "Collect coins",
};

}  // namespace

void writeTips(ContentWriter& writer) {
    eng::ValueMap tips;
    int key = 0;
    // The counter is turned into text before it is used as a key: the first tip gets "0", the
    // double jump tip "1".
    for (const char* tip : kTips) tips[std::to_string(key++)] = eng::Value(tip);
    writer.writePlist("tips.xml", tips);
}

}  // namespace content
