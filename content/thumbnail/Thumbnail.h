// Small copies of the runner's screenshots for the documentation: each side shrunk by a whole
// factor, every pixel the mean of the block it covers, so lines and text stay smooth.
#pragma once

#include "content/Canvas.h"

namespace content {
namespace thumbnail {

// The picture with both sides divided by factor (from 1); a last partial row or column of blocks
// is left out.
Canvas shrunk(const Canvas& picture, int factor);

}  // namespace thumbnail
}  // namespace content
