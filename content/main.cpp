// qbcontent OUTDIR: writes the whole placeholder content pack under OUTDIR.
#include <chrono>
#include <cstdio>

#include "content/generators/Generators.h"
#include "engine/base/FileUtils.h"

int main(int argc, char** argv) {
    // Exactly one argument is accepted. Wrong usage exits with 2, while a directory that cannot be
    // created or a failed generator exits with 1, so the exit code tells them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: qbcontent OUTDIR\n");
        return 2;
    }
    if (!eng::makeDirs(argv[1])) {
        std::fprintf(stderr, "qbcontent: cannot create %s\n", argv[1]);
        return 1;
    }
    auto start = std::chrono::steady_clock::now();
    content::ContentWriter writer(argv[1]);
    // A failure here does not skip the summary: the totals are still printed, with a note added.
    bool ok = content::standardPack().run(writer);
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("qbcontent: %zu files, %llu bytes written to %s in %.2f s%s\n", writer.fileCount(),
                static_cast<unsigned long long>(writer.byteCount()), argv[1], elapsed.count(),
                ok ? "" : " (some generators failed)");
    return ok ? 0 : 1;
}
