// Runs the scenes: one frame at a time it advances the clock, the actions and the timers,
// delivers finished network requests, applies a pending scene change and drains the
// autorelease pool. Drawing is separate, so headless runs draw only the frames they shoot.
#pragma once

#include "engine/base/Types.h"
#include "engine/scene/View.h"

namespace eng {

class Node;
class Renderer;
class Scene;

class Director {
public:
    static Director& instance();

    void runWithScene(Scene* scene);
    // The new scene takes over at the end of the current frame step. A scene still waiting to
    // take over is dropped: it never goes on stage, and its actions and timers are removed so
    // that nothing keeps it (or the scene a dropped transition leads into) alive.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_running; }
    // The scene that will take over after this frame, or nullptr.
    Scene* getNextScene() const { return m_next; }

    void mainLoop(float dt);
    void drawScene(Renderer& renderer);

    View& getOpenGLView() { return m_view; }
    Size getWinSize() const { return Size(kDesignWidth, kDesignHeight); }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return Vec2(); }

    void setAnimationInterval(float seconds) { m_interval = seconds; }
    float getAnimationInterval() const { return m_interval; }
    void setDisplayStats(bool show) { m_displayStats = show; }
    bool isDisplayStats() const { return m_displayStats; }
    unsigned getTotalFrames() const { return m_frames; }

    // Asks the host to end the program after this frame.
    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }

    // Leaves the running scene and forgets every timer and action (tests, shutdown).
    void reset();

private:
    void applyNextScene();
    // Takes a pending scene that never went on stage off the action manager and the scheduler.
    static void discardPending(Scene* scene);
    friend class TransitionScene;
    // A finished transition hands over to its incoming scene, which is already on stage.
    void finishTransition(Scene* inScene);

    View m_view;
    Scene* m_running = nullptr;  // retained
    Scene* m_next = nullptr;     // retained
    bool m_nextAlreadyEntered = false;
    float m_interval = kFrameInterval;
    bool m_displayStats = false;
    bool m_ending = false;
    unsigned m_frames = 0;
};

}  // namespace eng
