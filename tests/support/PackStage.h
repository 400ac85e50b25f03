// The engine set up for a test that runs screens on the generated content pack: the pack as the
// asset root, a fresh director and touch dispatcher, silent audio. Going out of scope it empties
// the director and the dispatcher again and gives the asset root back. Declare it as the
// fixture's last member, so the scene goes before whatever the scene's layers still point at.
#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace testsupport {

class PackStage {
public:
    explicit PackStage(const std::string& assets)
        : m_previousRoot(eng::FileUtils::instance().assetRoot()) {
        eng::FileUtils::instance().setAssetRoot(assets);
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::AudioEngine::instance().useSilentBackend(true);
    }
    ~PackStage() {
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
    }
    PackStage(const PackStage&) = delete;
    PackStage& operator=(const PackStage&) = delete;

private:
    std::string m_previousRoot;
};

}  // namespace testsupport
