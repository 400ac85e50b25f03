// A temporary folder holding the output of some of the pack's generators, written once per test
// program and removed at exit, with helpers to read the files back.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "content/ContentPack.h"

namespace qbtest {

class GeneratedFolder {
public:
    explicit GeneratedFolder(const content::ContentPack& pack) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qbgenerated-XXXXXX").string();
        m_root = mkdtemp(pattern.data());
        m_writer = std::make_unique<content::ContentWriter>(m_root);
        m_ok = pack.run(*m_writer);
    }
    ~GeneratedFolder() { std::filesystem::remove_all(m_root); }
    GeneratedFolder(const GeneratedFolder&) = delete;
    GeneratedFolder& operator=(const GeneratedFolder&) = delete;

    bool ok() const { return m_ok; }
    const content::ContentWriter& writer() const { return *m_writer; }
    std::string path(const std::string& relative) const { return m_root + "/" + relative; }
    bool has(const std::string& relative) const {
        return m_writer->writtenPaths().count(relative) > 0;
    }
    std::string bytes(const std::string& relative) const {
        std::ifstream in(path(relative), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

private:
    std::string m_root;
    std::unique_ptr<content::ContentWriter> m_writer;
    bool m_ok = false;
};

// A decoded picture in RGBA, or empty when the file does not decode.
struct Picture {
    int width = 0;
    int height = 0;
    std::string rgba;  // four bytes per pixel, rows top to bottom

    uint8_t alphaAt(int x, int y) const {
        return static_cast<uint8_t>(rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]);
    }
};

inline Picture decodePicture(const std::string& file) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const char* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
        picture.rgba.append(row, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace qbtest
