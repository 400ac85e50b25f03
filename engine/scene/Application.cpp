/*
 * Tracks the most recently constructed application; a destructor clears the pointer only if it
 * still refers to that object.
 */
#include "engine/scene/Application.h"

namespace eng {

Application* Application::s_instance = nullptr;

Application::Application() {
    s_instance = this;
}

Application::~Application() {
    if (s_instance == this) s_instance = nullptr;
}

Application* Application::getInstance() {
    return s_instance;
}

bool Application::run() {
    return applicationDidFinishLaunching();
}

}  // namespace eng
