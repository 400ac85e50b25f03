// The game in a window: a fixed step of 1/70 s driven by an accumulator, so that the game
// advances 70 steps per second whatever the display's refresh rate; keyboard and gamepad as
// the host's Android key codes through the native key entry points; the mouse as touches;
// F11 for full screen.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace eng {
class Renderer;
}

namespace host {

class WindowHost {
public:
    WindowHost();
    ~WindowHost();

    // Opens the window; false (with a log line) when no display is available.
    bool open();
    // Runs until the window is closed, the game ends itself, or `frames` steps (0: no limit);
    // `beforeStep`, when given, is called before each step and ends the run by answering false.
    void run(int frames, const std::function<bool()>& beforeStep = {});
    std::string title() const;

private:
    // False once the window was asked to close.
    bool handleEvents();
    void handleEvent(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleMouse(const SDL_Event& event);
    void handleTrigger(const SDL_ControllerAxisEvent& axis);
    void openController(int deviceIndex);
    void closeController(SDL_JoystickID id);
    void toggleFullScreen();
    // Once the game has found its save folder held by another copy, the title says so.
    void showSharedSaveFolder();
    void updateFrameSize();
    // Counts the sources holding each code, so that a code goes down and up once however
    // many keys and buttons send it.
    void pressHostKey(int code, bool pressed);
    void padKey(SDL_JoystickID pad, int code, bool pressed);

    std::unique_ptr<eng::Renderer> m_renderer;
    std::map<SDL_JoystickID, SDL_GameController*> m_controllers;
    std::map<int, int> m_heldKeys;                      // host key code → sources down
    std::map<SDL_JoystickID, std::set<int>> m_padHeld;  // codes each pad holds down
    bool m_mouseDown = false;
    bool m_sharedFolderShown = false;
    bool m_quit = false;
    bool m_controllersReady = false;
};

}  // namespace host
