// qbicon OUTDIR NAME: writes the desktop icon as OUTDIR/NAME.png and OUTDIR/NAME.svg.
#include <cstdio>
#include <exception>

#include "content/icon/AppIcon.h"
#include "engine/base/FileUtils.h"

// Exit status is 2 for a wrong argument count and 1 when the folder or a file fails. The folder is
// made before the writer is created, and exceptions from writing end here as a message.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qbicon OUTDIR NAME\n");
        return 2;
    }
    if (!eng::makeDirs(argv[1])) {
        std::fprintf(stderr, "qbicon: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        content::ContentWriter writer(argv[1]);
        content::appicon::writeIcon(writer, argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qbicon: %s\n", e.what());
        return 1;
    }
    return 0;
}
