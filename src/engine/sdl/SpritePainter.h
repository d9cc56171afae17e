#pragma once
// The ways an image is drawn: plain, tinted, filled horizontally, vertically or radially; and
// coloured quads for lines and particles. What they draw goes into a RenderList.

#include "engine/sdl/TextPainter.h"

namespace engine::sdl {

class Picture;
class RenderList;

enum class Fill { None, Horizontal, Vertical, Radial360 };

// Draws the picture (or a plain rectangle when null) into the box, tinted, with `amount` of it
// shown by the fill method (radial: clockwise from the top).
void drawImage(RenderList& out, Picture* picture, PixelBox box, ByteColor colour, Fill fill = Fill::None,
               double amount = 1);

struct PixelPoint {
    float x = 0, y = 0;
};

// A band from a to b, `wa` pixels wide at a and `wb` at b, coloured from ca to cb.
void drawBand(RenderList& out, PixelPoint a, PixelPoint b, float wa, float wb, ByteColor ca, ByteColor cb);

}  // namespace engine::sdl
