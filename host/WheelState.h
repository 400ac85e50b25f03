// Reports the daily login wheel in state files, under "wheel", while a title screen has one.
#pragma once

namespace host {

void registerWheelState();

}  // namespace host
