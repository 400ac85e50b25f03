// The size of the task texts "Tile/QuestionInfo/%d.png": the picture generator draws them at it,
// and the start plane's mission board and the result panel's task rows are laid out around it.
#pragma once

namespace content {

// The result panel puts a text's left edge 124 points left of its mark's centre, and the mark
// is 36 wide: the text ends short of the mark. The plane's board gives each text a 40-point row.
constexpr int kTaskPictureWidth = 102;
constexpr int kTaskPictureHeight = 34;

}  // namespace content
