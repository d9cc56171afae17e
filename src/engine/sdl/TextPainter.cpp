#include "engine/sdl/TextPainter.h"

#include "engine/sdl/RenderList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
    for (auto& line : layout.lines) {
        float lw = float(line.width) * pixelsPerUnit;
        float x = h == HAlign::Left    ? box.x
                  : h == HAlign::Right ? box.x + box.w - lw
                                       : box.x + (box.w - lw) / 2;
        for (auto& run : line.runs) {
            int tw = 0, th = 0;
            SDL_Texture* t = fonts.texture(r, run.run.text, px, run.run.bold, &tw, &th);
            if (!t) continue;
            Color rc = run.run.color;
            if (rc == kOwnColour)
                rc = base;
            else
                rc.a *= base.a;
            SDL_FRect dst{std::round(x + float(run.x) * pixelsPerUnit),
                          std::round(y + (lineH - float(th)) / 2), float(tw), float(th)};
            out.copy(t, nullptr, dst, toBytes(rc));
        }
        y += lineH;
    }
}

}  // namespace engine::sdl
