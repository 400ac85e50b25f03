// The native entry points the host application calls.
#pragma once

// Library load: returns the native-interface version the library speaks (1.4).
int JNI_OnLoad(void* vm, void* reserved);

