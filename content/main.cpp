#include "engine/base/FileUtils.h"

int main(int argc, char** argv) { return argc > 1 && eng::makeDirs(argv[1]) ? 0 : 1; }
