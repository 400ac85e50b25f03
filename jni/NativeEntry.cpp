#include "NativeEntry.h"

namespace {
constexpr int kNativeInterfaceVersion = 0x00010004;
}

int JNI_OnLoad(void* /*vm*/, void* /*reserved*/) { return kNativeInterfaceVersion; }
