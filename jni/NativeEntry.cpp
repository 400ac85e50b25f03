#include "jni/NativeEntry.h"

#include <memory>

#include "app/GameApp.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace {
constexpr int kNativeInterfaceVersion = 0x00010004;
std::unique_ptr<GameApp> g_application;

// The context was lost and made again: every texture is made anew on its next draw.
void restoreGraphics() {
    eng::TextureCache::instance().reloadAllTextures();
    eng::NotificationCenter::instance().postNotification("event_come_to_foreground");
}
}  // namespace

extern "C" {

int JNI_OnLoad(void* /*vm*/, void* /*reserved*/) {
    return kNativeInterfaceVersion;
}

void Java_org_quillborn_lib_QuillbornRenderer_nativeInit(void* /*env*/, void* /*thiz*/, int width,
                                                         int height) {
    if (g_application) {
        restoreGraphics();
        return;
    }
    eng::Director::instance().getOpenGLView().setFrameSize(float(width), float(height));
    g_application = std::make_unique<GameApp>();
    g_application->run();
}
}

void NativeEntryShutdown() {
    g_application.reset();
}
