/*
 * Turns images and bands into rectangles, textured copies or triangles and appends them to the
 * caller's RenderList. Plain, horizontal, vertical and complete fills end as one axis-aligned
 * rectangle, while a partial radial fill becomes a fan of triangles. Both drawing functions keep
 * no state between calls, so what they add depends on their arguments alone.
 */
#include "engine/sdl/SpritePainter.h"

#include "engine/sdl/Picture.h"
#include "engine/sdl/RenderList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::sdl {

namespace {
SDL_Vertex vertex(float x, float y, ByteColor c, float u = 0, float v = 0) {
    return SDL_Vertex{SDL_FPoint{x, y}, SDL_Color{c.r, c.g, c.b, c.a}, SDL_FPoint{u, v}};
}
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// Fill::None ignores the amount, even 0. A radial fill at 1 takes the rectangle path, as the whole
// box is covered.
void drawImage(RenderList& out, Picture* pic, PixelBox box, ByteColor c, Fill fill, double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    if (c.a == 0 || box.w <= 0 || box.h <= 0) return;
    if (fill != Fill::None && amount <= 0) return;
    if (fill == Fill::None || fill == Fill::Horizontal || fill == Fill::Vertical || amount >= 1) {
        SDL_FRect dst{box.x, box.y, box.w, box.h};
        SDL_Rect src{0, 0, 0, 0};
        const int tw = pic ? pic->width() : 0, th = pic ? pic->height() : 0;
        src.w = tw, src.h = th;
        if (fill == Fill::Horizontal && amount < 1) {  // from the left
            dst.w = float(box.w * amount);
            // Box and picture are cut by the same share, so the image is uncovered, not squeezed:
            // at 0.3 a 200 wide box with a 50 wide picture gives dst.w 60 and src.w 15. At least
            // one source pixel stays.
            src.w = std::max(1, int(std::lround(tw * amount)));
        } else if (fill == Fill::Vertical && amount < 1) {  // from the bottom
            dst.h = float(box.h * amount);
            dst.y = box.y + box.h - dst.h;
            src.h = std::max(1, int(std::lround(th * amount)));
            // The y axis points down, so keeping the bottom part means moving the top edge: at
            // 0.25 a 40 high picture gives src.h 10 and src.y 30.
            src.y = th - src.h;
        }
        if (pic)
            out.copy(pic, src, dst, c);
        else
            out.fill(dst, c);
        return;
    }
    // Radial: a fan from the centre, clockwise from twelve o'clock, in small steps.
    float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    // A full turn would take 64 steps; a quarter takes 16, and a tiny amount still gets 2.
    int steps = std::max(2, int(std::ceil(64 * amount)));
    std::vector<SDL_Vertex> v;
    auto rim = [&](double t) {
        double a = -kPi / 2 + 2 * kPi * t;
        // Project the direction onto the box's edge, so the fan covers the whole rectangle.
        double dx = std::cos(a), dy = std::sin(a);
        // Scaling by the larger component puts the point on the edge: t = 0 gives (0.5, 0), the
        // top middle, and t = 0.125 gives (1, 0), the top right corner. The same pair serves as
        // texture coordinates.
        double k = 1 / std::max(std::abs(dx), std::abs(dy));
        float u = float(0.5 + dx * k / 2), w = float(0.5 + dy * k / 2);
        return vertex(box.x + u * box.w, box.y + w * box.h, c, u, w);
    };
    for (int i = 0; i < steps; ++i) {
        v.push_back(vertex(cx, cy, c, 0.5f, 0.5f));
        v.push_back(rim(amount * i / steps));
        v.push_back(rim(amount * (i + 1) / steps));
    }
    out.geometry(nullptr, pic, v.data(), int(v.size()));
}

void drawBand(RenderList& out, PixelPoint a, PixelPoint b, float wa, float wb, ByteColor ca, ByteColor cb) {
    float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    // Coinciding ends have no direction, and the normal below would divide by zero.
    if (len <= 0) return;
    float nx = -dy / len, ny = dx / len;  // unit normal
    SDL_Vertex v[4] = {
        vertex(a.x + nx * wa / 2, a.y + ny * wa / 2, ca), vertex(a.x - nx * wa / 2, a.y - ny * wa / 2, ca),
        vertex(b.x - nx * wb / 2, b.y - ny * wb / 2, cb), vertex(b.x + nx * wb / 2, b.y + ny * wb / 2, cb)};
    // The corners run around the band, so the two triangles share the diagonal from 0 to 2.
    int idx[6] = {0, 1, 2, 0, 2, 3};
    out.geometry(nullptr, nullptr, v, 4, idx, 6);
}

}  // namespace engine::sdl
