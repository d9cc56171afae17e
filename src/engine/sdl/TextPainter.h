#pragma once
// Draws laid-out text with the real font.

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextLayout.h"

struct SDL_Renderer;

namespace engine::sdl {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A box in window pixels (origin top left, y down).
struct PixelBox {
    float x = 0, y = 0, w = 0, h = 0;
};

struct ByteColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Draws the layout in the box; `pixelsPerUnit` turns layout units into window pixels. Runs without
// a colour of their own take `base`; every alpha is multiplied by base's.
void drawTextLayout(SDL_Renderer* r, FontLibrary& fonts, const TextLayoutResult& layout, PixelBox box,
                    float pixelsPerUnit, HAlign h, VAlign v, ByteColor base);

}  // namespace engine::sdl
