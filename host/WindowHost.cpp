/*
 * Drives the Director in an SDL window and turns SDL events into the game's keys and touches. open
 * has to succeed before run, which uses the renderer without a check. Each pass of run empties the
 * event queue, takes the steps that are due, then draws. Keyboard and gamepad meet in
 * pressHostKey, pads by way of padKey, and the counts in m_heldKeys decide when the game hears of
 * a key.
 */
#include "host/WindowHost.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/storage/Settings.h"
#include "host/HostInput.h"
#include "host/HostKeys.h"

namespace host {

namespace {

constexpr int kWindowWidth = int(eng::kDesignWidth);
constexpr int kWindowHeight = int(eng::kDesignHeight);
// After a stall (a dragged window, a slow frame) at most this many steps are caught up; the
// rest of the lost time is dropped rather than run as a burst.
constexpr int kMaxCatchUpSteps = 5;
// A trigger counts as pressed past half way and as released below a quarter, so that a
// trigger resting near the threshold does not flicker.
constexpr Sint16 kTriggerPressed = 16384;
constexpr Sint16 kTriggerReleased = 8192;
constexpr const char* kTitle = "Quillborn";
constexpr const char* kSharedFolderTitle =
    "Quillborn - another copy is running: progress made here is not saved";

}  // namespace

WindowHost::WindowHost() = default;

// The order matters: pads are closed while their subsystem is still up, and the renderer is reset
// by hand because members are otherwise destroyed only after this body. The subsystem is quit only
// if its start succeeded.
WindowHost::~WindowHost() {
    for (auto& [id, controller] : m_controllers) SDL_GameControllerClose(controller);
    m_renderer.reset();
    if (m_controllersReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool WindowHost::open() {
    m_renderer = eng::Renderer::createWindow(kTitle, kWindowWidth, kWindowHeight);
    if (!m_renderer) return false;
    // A failure here is not fatal, since keyboard and mouse still work. Pads already plugged in
    // are announced by SDL as added events, so there is no search for them.
    m_controllersReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_controllersReady) eng::log("no gamepad support: %s", SDL_GetError());
    updateFrameSize();
    return true;
}

// `pending` holds real time not yet turned into steps. With steps of 1/70 s, a pass 40 ms after
// the last one runs two (28.6 ms) and carries 11.4 ms over.
void WindowHost::run(int frames, const std::function<bool()>& beforeStep) {
    eng::Director& director = eng::Director::instance();
    const double step = eng::kFrameInterval;
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0.0;
    int stepped = 0;
    while (handleEvents()) {
        Uint64 now = SDL_GetPerformanceCounter();
        pending = std::min(pending + double(now - last) / ticksPerSecond, kMaxCatchUpSteps * step);
        last = now;
        // The end and the frame limit are tested before each step, so catching up cannot run past
        // `frames`.
        while (pending >= step && !director.isEnding() && (frames == 0 || stepped < frames)) {
            if (beforeStep && !beforeStep()) return;
            director.mainLoop(eng::kFrameInterval);
            pending -= step;
            ++stepped;
        }
        showSharedSaveFolder();
        // Leaves before drawing, so an ending game is not drawn again.
        if (director.isEnding() || (frames > 0 && stepped >= frames)) break;
        director.drawScene(*m_renderer);
        // Time spent drawing is not taken off here; the next pass measures it with the counter.
        // The delay is cut to whole milliseconds, 14.28 to 14, so a pass may find no step due and
        // just draw again.
        double wait = step - pending;
        if (wait > 0) SDL_Delay(Uint32(wait * 1000.0));
    }
}

std::string WindowHost::title() const {
    return m_renderer ? SDL_GetWindowTitle(m_renderer->window()) : "";
}

void WindowHost::showSharedSaveFolder() {
    // Asked on each pass because the game may find the folder held only while it runs; the flag
    // makes the title change once.
    if (m_sharedFolderShown || !eng::Settings::instance().otherCopyHoldsFolder()) return;
    m_sharedFolderShown = true;
    SDL_SetWindowTitle(m_renderer->window(), kSharedFolderTitle);
}

bool WindowHost::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    return !m_quit;
}

void WindowHost::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_WINDOWEVENT:
            // SIZE_CHANGED also comes when the program itself changes the size, not just when the
            // user drags the border.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateFrameSize();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added pad `which` is a device index; in the other controller events it is the
            // instance id that keys the maps.
            openController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            int code = controllerButtonKeyCode(SDL_GameControllerButton(event.cbutton.button));
            padKey(event.cbutton.which, code, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            handleTrigger(event.caxis);
            break;
        default:
            break;
    }
}

void WindowHost::handleKey(const SDL_KeyboardEvent& key) {
    // Held keys repeat on the desktop; a remote sends one press per stroke.
    if (key.repeat) return;
    // F11 stays with the host: neither its press nor its release reaches the game.
    if (key.keysym.scancode == SDL_SCANCODE_F11) {
        if (key.state == SDL_PRESSED) toggleFullScreen();
        return;
    }
    pressHostKey(keyboardKeyCode(key.keysym.scancode), key.state == SDL_PRESSED);
}

void WindowHost::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Motion counts only during a drag, as a finger has no hover.
        if (m_mouseDown) sendTouch(TouchPhase::Moved, float(event.motion.x), float(event.motion.y));
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Drops a second press or a release without a press, so Began and Ended alternate.
    if (down == m_mouseDown) return;
    m_mouseDown = down;
    sendTouch(down ? TouchPhase::Began : TouchPhase::Ended, float(event.button.x),
              float(event.button.y));
}

void WindowHost::handleTrigger(const SDL_ControllerAxisEvent& axis) {
    int code = controllerTriggerKeyCode(SDL_GameControllerAxis(axis.axis));
    if (code == android::kUnknown) return;
    // Between the two thresholds nothing changes: a trigger pressed at 16384 is still held at
    // 10000 and comes up at 8191.
    bool held = m_padHeld[axis.which].count(code) > 0;
    if (!held && axis.value >= kTriggerPressed) padKey(axis.which, code, true);
    if (held && axis.value < kTriggerReleased) padKey(axis.which, code, false);
}

// The set absorbs repeated reports, so one pad adds at most one holder per code to m_heldKeys.
void WindowHost::padKey(SDL_JoystickID pad, int code, bool pressed) {
    if (code == android::kUnknown) return;
    std::set<int>& held = m_padHeld[pad];
    bool changed = pressed ? held.insert(code).second : held.erase(code) > 0;
    if (changed) pressHostKey(code, pressed);
}

void WindowHost::openController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        eng::log("cannot open gamepad %d: %s", deviceIndex, SDL_GetError());
        return;
    }
    // Device indices shift as pads come and go, while the instance id stays with a pad as long as
    // it is connected.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (m_controllers.count(id)) {
        SDL_GameControllerClose(controller);  // already open: the added event came twice
        return;
    }
    m_controllers[id] = controller;
}

// The loop walks a copy of the set because padKey erases from the original. It runs before the
// entry is dropped, and also for a pad that never opened.
void WindowHost::closeController(SDL_JoystickID id) {
    // Whatever the pad held down comes up, so that no key stays stuck in the game.
    for (int code : std::set<int>(m_padHeld[id])) padKey(id, code, false);
    m_padHeld.erase(id);
    auto it = m_controllers.find(id);
    if (it == m_controllers.end()) return;
    SDL_GameControllerClose(it->second);
    m_controllers.erase(it);
}

// If a key and a pad button send the same code, the first press (0 to 1) sends it down and the
// second (1 to 2) is silent; the first release (2 to 1) is silent and the last (1 to 0) sends it
// up. A release without a holder is ignored, so the count never goes negative.
void WindowHost::pressHostKey(int code, bool pressed) {
    if (code == android::kUnknown) return;
    int& holders = m_heldKeys[code];
    if (pressed && holders++ == 0) sendKey(code, true);
    if (!pressed && holders > 0 && --holders == 0) sendKey(code, false);
}

void WindowHost::toggleFullScreen() {
    SDL_Window* window = m_renderer->window();
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        eng::log("cannot change full screen: %s", SDL_GetError());
    updateFrameSize();
}

void WindowHost::updateFrameSize() {
    // Mouse positions come in window points, so the view's frame is the window's size in points.
    int w = kWindowWidth, h = kWindowHeight;
    SDL_GetWindowSize(m_renderer->window(), &w, &h);
    // A size of zero is skipped, and the view keeps its last frame.
    if (w > 0 && h > 0) eng::Director::instance().getOpenGLView().setFrameSize(float(w), float(h));
}

}  // namespace host
