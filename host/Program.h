// The quillborn program: reads the command line, sets the engine up, shows the first scene and
// runs it in a window or headless.
#pragma once

namespace host {

// Exit status of the program.
enum ExitStatus { kExitOk = 0, kExitRunFailed = 1, kExitUsage = 2 };

int runProgram(int argc, char** argv);

}  // namespace host
