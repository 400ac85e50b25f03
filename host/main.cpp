/*
 * Hands the command line to the host program and returns its exit code.
 */
#include "host/Program.h"

int main(int argc, char** argv) {
    return host::runProgram(argc, argv);
}
