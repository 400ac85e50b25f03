// The first-login scene, the way into the title screen: its splash shows alone for 2.5 s, then
// audio is prepared, the whole progress record is loaded and the title screen is built into the
// same scene above the splash, which fades out under it. The comic, the end of hero selection's
// show-piece, the chapter screen's Back and the shop opened from the title all lead here.
#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}
class ccbFirstLogin;

class FirstLogin : public eng::Layer {
public:
    // How long the splash shows before the record is loaded and the title built.
    static constexpr float kSplashSeconds = 2.5f;

    // The first-login scene (the arguments are not used).
    static eng::Scene* CreateScene(bool unused, int unusedToo);
    // The live layer, or nullptr.
    static FirstLogin* s_pFirstLogin;

    ~FirstLogin() override;

    // After the splash: audio, the record, the title screen, the splash's fade.
    void InitData(float dt);

    // The record was loaded by InitData; the title screen was built into the scene.
    bool DataLoaded() const { return m_bDataLoaded; }
    bool TitleBuilt() const { return m_bTitleBuilt; }

    // The remote's Back is heard and ignored.
    void keyBackClicked() override {}

private:
    explicit FirstLogin(eng::Scene* scene);

    eng::Scene* m_pScene;  // the scene that holds this layer
    ccbFirstLogin* m_pLayout = nullptr;
    bool m_bDataLoaded = false;
    bool m_bTitleBuilt = false;
};

// The splash of "16.ccbi"; "Untitled Timeline" fades it out.
class ccbFirstLogin : public eng::Layer, public eng::LayoutOwner {
public:
    static ccbFirstLogin* create();
    static std::shared_ptr<const eng::NodeLoader> loader();

    void setAnimationManager(eng::TimelinePlayer* player) { m_pAnimationManager = player; }
    // The splash fades out.
    void Bat();

private:
    ccbFirstLogin() = default;

    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
};
