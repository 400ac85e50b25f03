// The runner's side of the title's record board: the record server's address from the command
// line or the environment, --record-board's selection once the title is up, and the board as
// state files report it under "ranks" while the title exists.
#pragma once

#include <optional>
#include <string>

namespace host {

// --record-server's URL, else $QUILLBORN_RECORD_SERVER, else the built-in address. A refused
// URL from the command line is the returned error; a refused environment value is logged by the
// client and leaves the built-in address.
std::optional<std::string> configureRecordServer(const std::string& optionUrl);
// Selects the board on the live title screen as a ranking tab would (which sends its request);
// false, logged, when there is no title screen.
bool showRecordBoard(int board);
void registerRanksState();

}  // namespace host
