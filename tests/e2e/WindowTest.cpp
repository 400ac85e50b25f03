// The program in a window, on a virtual display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "E2eSupport.h"

namespace {

bool haveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

TEST(Window, OpensRunsAndEndsAfterTheFramesAsked) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    e2e::TempFolder folder;
    // The display and desktop-bus libraries keep allocations of their own to the end, which a
    // leak-checking build would report; the game's own code is leak-checked by the headless
    // runs.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a " +
                                e2e::shellQuoted(QB_PROGRAM) + " --frames 35 --save-dir " +
                                e2e::shellQuoted(folder / "save");
    e2e::Result r = e2e::runCommand(command, folder);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("no display"), std::string::npos) << r.err;
}

TEST(Window, WithoutADisplayItSaysSo) {
    e2e::TempFolder folder;
    e2e::Result r = e2e::runCommand("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " +
                                        e2e::shellQuoted(QB_PROGRAM) + " --frames 5",
                                    folder);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no display available"), std::string::npos) << r.err;
}

}  // namespace
