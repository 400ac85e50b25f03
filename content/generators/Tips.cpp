// "tips.xml": the loading screen's tips, a property list of 18 short lines keyed "0" to "17".
#include <string>

#include "content/generators/Generators.h"
#include "engine/base/Value.h"

namespace content {

namespace {

// Turns a fixed table of hints into a property list and hands it to the content writer. A hint's
// place in the table becomes its key, so inserting or reordering lines renumbers the hints from
// that point on, while appending one leaves the old keys alone.
const char* const kTips[] = {
    "Your weapon fires by itself when enemies come close.",
    "Jump again in mid-air for a double jump.",
    "Press OK to throw a grenade; it breaks blast walls too.",
    "Fill the skill gauge, then press DOWN to unleash your skill.",
    "Drag the weapon icon to switch between blade and gun.",
    "Blade kills in a row build a combo for bonus coins.",
    "Crates hide coins, ammunition and health.",
    "Collect three keys to open a locked door.",
    "Some levels hide a treasure. Look around!",
    "Spikes, gas and dripping water hurt. Watch your step.",
    "Heal boxes refill your health when it runs low.",
    "Upgrade weapons in the shop to raise their damage.",
    "Medals buy the rarest weapons in the shop.",
    "Win a level without being hit for a perfect mark.",
    "Every level has three tasks. Each one earns a star.",
    "In escort levels, keep the woman you rescue alive.",
    "Gather all six parts to build the machine hero.",
    "Spin the login wheel every day for free prizes.",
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
