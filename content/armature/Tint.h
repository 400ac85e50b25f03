// Colour variants of a figure's part pictures. The armature format has no colour key, so a bone
// that changes colour (a hit flash, an enraged monster, a heal) carries one recoloured copy of its
// picture per tint and the animation switches between them with display keys.
#pragma once

#include <string>

#include "content/Canvas.h"

namespace content {
namespace armature {

enum class Tint { Hurt, Rage, Frost, Heal, Pale, Dark };

// Short lower-case name, used in the recoloured frame's name ("hurt").
const char* tintName(Tint tint);
// The picture with every pixel moved towards the tint's colour; transparency is kept.
Canvas tinted(const Canvas& picture, Tint tint);

}  // namespace armature
}  // namespace content
