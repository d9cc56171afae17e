#include "engine/sdl/TextPainter.h"

#include "engine/sdl/RenderList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine::sdl {

ByteColor toBytes(const Color& c) {
    auto b = [](double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void drawTextLayout(RenderList& out, SDL_Renderer* r, FontLibrary& fonts, const TextLayoutResult& layout,
                    PixelBox box, float pixelsPerUnit, HAlign h, VAlign v, Color base) {
    if (layout.lines.empty() || pixelsPerUnit <= 0) return;
    int px = std::max(1, int(std::lround(layout.size * pixelsPerUnit)));
    float lineH = float(layout.lineHeight) * pixelsPerUnit;
    float total = lineH * float(layout.lines.size());
    float y = v == VAlign::Top      ? box.y
              : v == VAlign::Bottom ? box.y + box.h - total
                                    : box.y + (box.h - total) / 2;
    // A line's pieces in drawing order: a regular run drawn whole, a bold run character by character,
    // each bold glyph as wide as its outline (GlyphMetrics::boldAdvance). Each piece starts where the
    // one before it ends, so the rounding of the pixel size never lets runs run into each other.
    struct Piece {
        SDL_Texture* t;
        int w, h;
        Color c;
    };
    static thread_local std::vector<Piece> pieces;
    for (auto& line : layout.lines) {
        pieces.clear();
        float lw = 0;
        for (auto& run : line.runs) {
            Color rc = run.run.color;
            if (rc == kOwnColour)
                rc = base;
            else
                rc.a *= base.a;
            auto add = [&](const std::string& text) {
                int tw = 0, th = 0;
                if (SDL_Texture* t = fonts.texture(r, text, px, run.run.bold, &tw, &th)) {
                    pieces.push_back({t, tw, th, rc});
                    lw += float(tw);
                }
            };
            if (!run.run.bold) {
                add(run.run.text);
                continue;
            }
            for (char32_t c : decodeUtf8(run.run.text)) add(encodeUtf8(std::u32string(1, c)));
        }
        float x = h == HAlign::Left    ? box.x
                  : h == HAlign::Right ? box.x + box.w - lw
                                       : box.x + (box.w - lw) / 2;
        x = std::round(x);
        for (const Piece& p : pieces) {
            SDL_FRect dst{x, std::round(y + (lineH - float(p.h)) / 2), float(p.w), float(p.h)};
            out.copy(p.t, nullptr, dst, toBytes(p.c));
            x += float(p.w);
        }
        y += lineH;
    }
}

}  // namespace engine::sdl
