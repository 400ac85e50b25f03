// Reports the player's progress record in state files, under "record", each field by its own
// name.
#pragma once

namespace host {

void registerRecordState();

}  // namespace host
