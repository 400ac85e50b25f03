// The native entry points the host application calls to start the game.
#pragma once

extern "C" {

// Library load: returns the native-interface version the library speaks (1.4).
int JNI_OnLoad(void* vm, void* reserved);

// Renderer initialisation with the view's size in pixels. The first call sets the view's frame
// size, creates the application and launches it; a later one (the graphics context was made
// anew after the application came back from the background) only restores graphics resources.
void Java_org_quillborn_lib_QuillbornRenderer_nativeInit(void* env, void* thiz, int width,
                                                         int height);
}

// Forgets the application (the program is ending, or a test starts again).
void NativeEntryShutdown();
