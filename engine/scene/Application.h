// The application the engine drives: launched once, told when it goes to the background and
// comes back. Exactly one exists; the host creates it and calls run().
#pragma once

namespace eng {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Launches the application; the host then steps frames through the director.
    bool run();

private:
    static Application* s_instance;
};

}  // namespace eng
