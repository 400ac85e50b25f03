// The values a drawing node hands the renderer besides colours and rectangles: how a picture
// blends with what lies under it, and the four corners it is drawn onto.
#pragma once

#include "engine/base/Types.h"

namespace eng {

enum class BlendMode { Normal, Additive };

// A quad's corners in design coordinates.
struct Quad {
    Vec2 bl, br, tl, tr;
};

}  // namespace eng
