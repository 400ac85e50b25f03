// Reports the shop in state files while it exists: its page, view and selected entry, its
// ticks, the tutorial's progress, the last key set-up, the sale entry, what the detail view
// shows and the preview's shots and animation, under "shop".
#pragma once

namespace host {

void registerShopState();

}  // namespace host
