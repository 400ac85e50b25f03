// qbthumb FACTOR IN.png OUT.png: writes IN shrunk by the whole FACTOR as OUT.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "content/ContentPack.h"
#include "content/thumbnail/Thumbnail.h"
#include "engine/base/FileUtils.h"

int main(int argc, char** argv) {
    constexpr int kMaxFactor = 16;
    // atoi gives 0 for text that doesn't start with a number, so that and a wrong argument count
    // both end in the usage message and exit code 2.
    int factor = argc == 4 ? std::atoi(argv[1]) : 0;
    if (factor < 1 || factor > kMaxFactor) {
        std::fprintf(stderr, "usage: qbthumb FACTOR(1-%d) IN.png OUT.png\n", kMaxFactor);
        return 2;
    }
    auto picture = content::Canvas::readPicture(argv[2]);
    if (!picture) {
        std::fprintf(stderr, "qbthumb: cannot read %s\n", argv[2]);
        return 1;
    }
    std::string out = argv[3];
    try {
        // An output name without a folder goes to the current directory.
        content::ContentWriter writer(eng::dirName(out).empty() ? "." : eng::dirName(out));
        // With no slash, find_last_of returns npos, and npos + 1 wraps to 0, so the whole name is
        // kept.
        std::string name = out.substr(out.find_last_of('/') + 1);
        writer.writePng(name, content::thumbnail::shrunk(*picture, factor));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qbthumb: %s\n", e.what());
        return 1;
    }
    return 0;
}
