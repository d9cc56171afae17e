#pragma once
// Draws laid-out text with the real font, into a RenderList.

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextLayout.h"

struct SDL_Renderer;

namespace engine::sdl {

class RenderList;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A box in window pixels (origin top left, y down).
struct PixelBox {
    float x = 0, y = 0, w = 0, h = 0;
};

struct ByteColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};
ByteColor toBytes(const Color& c);

// The colour of runs that no tag colours: they take the text's colour when drawn, so a layout does
// not depend on it.
inline constexpr Color kOwnColour{-1, -1, -1, -1};

// Draws the layout in the box (its text textures made for the renderer); `pixelsPerUnit` turns layout
// units into window pixels. Runs in
// kOwnColour take `base`, the text's colour; runs coloured by a tag have their alpha multiplied by
// base's, so a fading text fades whole.
void drawTextLayout(RenderList& out, SDL_Renderer* r, FontLibrary& fonts, const TextLayoutResult& layout,
                    PixelBox box, float pixelsPerUnit, HAlign h, VAlign v, Color base);

}  // namespace engine::sdl
