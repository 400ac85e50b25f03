// Shared set-up of the armature content tests: the armature generators write their files into a
// temporary folder once per test program, which becomes the asset root; each test starts with
// empty armature, frame and picture caches and registers what it needs the way the game does.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "content/ContentPack.h"
#include "content/generators/Generators.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace armaturecontent {

namespace fs = std::filesystem;

// The generated armature files, written on first use and removed when the program ends.
class GeneratedPack {
public:
    // The function-local static runs the generators on the first call and only then. Later calls
    // return the same pack, and its folder is deleted when static objects are destroyed at program
    // exit.
    static const GeneratedPack& instance() {
        static GeneratedPack pack;
        return pack;
    }
    const std::string& root() const { return m_root; }
    const content::ContentWriter& writer() const { return m_writer; }
    ~GeneratedPack() { fs::remove_all(m_root); }

private:
    GeneratedPack() : m_root(makeTemp()), m_writer(m_root) {
        content::ContentPack pack;
        pack.add("hero armatures", content::writeHeroArmatures)
            .add("muzzle flash", content::writeMuzzleFlash)
            .add("monster armatures", content::writeMonsterArmatures)
            .add("boss armatures", content::writeBossArmatures)
            .add("boss machines", content::writeBossMachines)
            .add("figure armatures", content::writeFigureArmatures);
        // A failed run is recorded against whichever test asks for the pack first. ADD_FAILURE
        // does not stop that test, so it goes on with whatever files were written.
        m_ok = pack.run(m_writer);
        if (!m_ok) ADD_FAILURE() << "an armature generator failed";
    }
    static std::string makeTemp() {
        // mkdtemp replaces the six X's in place, so the pattern has to be a named, writable
        // string. The returned pointer refers to that buffer and is copied into the result before
        // the buffer goes away.
        std::string pattern = (fs::temp_directory_path() / "qbarmatures-XXXXXX").string();
        return mkdtemp(pattern.data());
    }

    // Must stay declared before m_writer: members are initialised in declaration order, and the
    // writer is constructed from this path.
    std::string m_root;
    content::ContentWriter m_writer;
    bool m_ok = false;
};

// Returns what the body writes to stderr. GoogleTest allows one stderr capture at a time, so the
// body must not start its own.
inline std::string loggedBy(const std::function<void()>& body) {
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStderr();
}

// The pool is drained last, once the caches have been emptied.
inline void forgetAll() {
    eng::ArmatureDataManager::instance().clear();
    eng::SpriteFrameCache::instance().removeSpriteFrames();
    eng::TextureCache::instance().removeAllTextures();
    eng::FileUtils::instance().clearUnusable();
    eng::AutoreleasePool::instance().drain();
}

class ArmatureContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        forgetAll();
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(GeneratedPack::instance().root());
    }
    void TearDown() override {
        // Emptying the caches before the old root returns keeps pictures and armatures of the pack
        // out of the next test.
        forgetAll();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
    }

    // Takes the shared path without its ending: "a/b" registers "a/b.png", "a/b.plist" and
    // "a/b.json". Files with differing names need the overload below.
    static bool addSet(const std::string& name, const std::string& base) {
        return addSet(name, base + ".png", base + ".plist", base + ".json");
    }
    static bool addSet(const std::string& name, const std::string& picture,
                       const std::string& frames, const std::string& description) {
        return eng::ArmatureDataManager::instance().addArmatureFileInfo(name, "", picture, frames,
                                                                        description);
    }
    static bool addSheet(const std::string& base) {
        return eng::ArmatureDataManager::instance().addSpriteFrameFromFile(base + ".plist",
                                                                           base + ".png");
    }
    // Steps the armature directly in whole frame intervals, without a running scene. A count of
    // zero leaves it untouched.
    static void advance(eng::Armature* armature, int frames) {
        for (int i = 0; i < frames; ++i) armature->update(eng::kFrameInterval);
    }

private:
    std::string m_previousRoot;
};

}  // namespace armaturecontent
