// qbcontactsheet ASSETS OUT.png: contact sheets of a content pack, to look at it all at once.
// Writes OUT.png (and OUT-2.png …) with every armature's animations, and OUT-pictures-<folder>
// pages with every picture.
#include <SDL.h>

#include <cstdio>
#include <exception>

#include "content/contactsheet/ContactSheet.h"
#include "engine/base/Ref.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qbcontactsheet ASSETS OUT.png\n");
        return 2;
    }
    try {
        auto armatures = content::contactsheet::writeArmatureSheets(argv[1], argv[2]);
        auto pictures = content::contactsheet::writePictureSheets(argv[1], argv[2]);
        if (armatures.empty() && pictures.empty()) {
            std::fprintf(stderr, "qbcontactsheet: no armature or picture under %s\n", argv[1]);
            return 1;
        }
        for (const auto& page : armatures) std::printf("%s\n", page.c_str());
        for (const auto& page : pictures) std::printf("%s\n", page.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qbcontactsheet: %s\n", e.what());
        return 1;
    }
    eng::AutoreleasePool::instance().drain();
    SDL_Quit();
    return 0;
}
