// Scene changes that show both scenes for a while: progress wipes (horizontal, vertical,
// inside-out) and a fade through black. The incoming scene is on stage from the start; the
// outgoing one leaves when the transition ends. A duration of 0 ends on the first frame.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {

class TransitionScene : public Scene {
public:
    enum class Kind { ProgressHorizontal, ProgressVertical, ProgressInOut, FadeBlack };

    static TransitionScene* create(Kind kind, float duration, Scene* inScene);
    ~TransitionScene() override;

    Kind kind() const { return m_kind; }
    Scene* inScene() const { return m_in; }
    Scene* outScene() const { return m_out; }
    // 0 at the start, 1 at the end.
    float progress() const;

    void setOutScene(Scene* scene);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    TransitionScene(Kind kind, float duration, Scene* inScene);
    void finish();

    Kind m_kind;
    float m_duration;
    double m_elapsed = 0.0;
    bool m_finished = false;
    Scene* m_in;             // retained
    Scene* m_out = nullptr;  // retained
};

}  // namespace eng
