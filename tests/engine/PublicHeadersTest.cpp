// The headers the game draws, plays sound and builds scenes with name the back end's objects
// only as opaque structs, so nothing that includes them can call SDL by accident.
#include "engine/audio/AudioEngine.h"
#include "engine/render/DrawTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

// SDL.h (which SDL_image and SDL_ttf include) or the base header under SDL_mixer and every SDL
// header with functions.
#if defined(SDL_h_) || defined(SDL_stdinc_h_)
#error "an engine header includes SDL"
#endif
