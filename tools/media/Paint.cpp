/*
 * Draws on an ARGB surface held in memory, mostly by measuring how far a pixel's centre lies from
 * a shape's edge and turning that distance into coverage. Circles, rings, rounded rectangles and
 * frames get their coverage this way, while polygons count sample points; all of them hand it to
 * blend, which clips to the picture and mixes the colour in. The plain fills and gradients
 * overwrite pixels instead, alpha included. Layers therefore depend on call order: a later fill
 * wipes what is under it, and roundCorners has to come last, because later drawing could fill the
 * cut corners again.
 */
#include "Paint.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace media {

namespace {
// Rounds to the nearest byte: the clamp comes first, so 255 becomes 255.5 and truncates back to
// 255 instead of wrapping to 0.
uint8_t clampByte(double v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
}
constexpr double kPi = 3.14159265358979323846;

// Coverage of a pixel by a shape with a signed distance d (negative inside), over one pixel of blur.
double edgeCoverage(double d) {
    // The edge itself (d = 0) gives 0.5; half a pixel inside gives 1 and half a pixel outside
    // gives 0.
    return std::clamp(0.5 - d, 0.0, 1.0);
}
}  // namespace

Rgba Rgba::scaled(double f) const {
    // Brightening mixes towards white instead of multiplying, so the hue does not shift when one
    // channel hits 255. A channel of 100 scaled by 1.25 becomes 100 + 155 * 0.25, rounded to 139.
    // Factors of 2 and more all give white.
    if (f >= 1) return mixed({255, 255, 255, a}, f - 1);
    return {clampByte(r * f), clampByte(g * f), clampByte(b * f), a};
}

Rgba Rgba::mixed(Rgba o, double t) const {
    // With t held to 0..1 the result stays between the two colours; alpha is mixed like the other
    // channels.
    t = std::clamp(t, 0.0, 1.0);
    return {clampByte(r + (o.r - r) * t), clampByte(g + (o.g - g) * t), clampByte(b + (o.b - b) * t),
            clampByte(a + (o.a - a) * t)};
}

Picture::Picture(int w, int h) : w_(w), h_(h) {
    // blend and roundCorners shift channels out of each pixel by hand, with alpha in the top byte,
    // so they depend on this format.
    s_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(s_, SDL_BLENDMODE_BLEND);
    clear({0, 0, 0, 0});
}

Picture::~Picture() {
    SDL_FreeSurface(s_);
}

void Picture::clear(Rgba c) {
    fillRect(0, 0, w_, h_, c);
}

void Picture::fillRect(int x, int y, int w, int h, Rgba c) {
    SDL_Rect r{x, y, w, h};
    // SDL_FillRect clips to the surface and replaces pixels without blending, so a translucent c
    // leaves translucent pixels.
    SDL_FillRect(s_, &r, SDL_MapRGBA(s_->format, c.r, c.g, c.b, c.a));
}

// Source-over blend of c with the given coverage onto one pixel.
void Picture::blend(int x, int y, Rgba c, double coverage) {
    // Shape loops may pass coordinates outside the picture; this test keeps the pixel address
    // below within the surface.
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
    auto* px = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s_->pixels) + y * s_->pitch) + x;
    double sa = c.a / 255.0 * std::min(coverage, 1.0);
    double da = ((*px >> 24) & 0xff) / 255.0;
    double dr = (*px >> 16) & 0xff, dg = (*px >> 8) & 0xff, db = *px & 0xff;
    // Resulting alpha of source over destination. At zero the pixel is fully transparent and the
    // division in ch would have no meaning, hence the early return.
    double oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    // Stored colours are not premultiplied, so the weighted sum is divided by the new alpha.
    // Opaque red at coverage 0.5 on a transparent pixel stays pure red with alpha 128, without a
    // dark fringe.
    auto ch = [&](double s, double d) { return clampByte((s * sa + d * da * (1 - sa)) / oa); };
    *px = (uint32_t(clampByte(oa * 255)) << 24) | (uint32_t(ch(c.r, dr)) << 16) |
          (uint32_t(ch(c.g, dg)) << 8) | ch(c.b, db);
}

void Picture::verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    // Dividing by h - 1 makes the first row exactly top and the last exactly bottom; a single row
    // takes top and avoids 0 / 0.
    for (int j = 0; j < h; ++j) fillRect(x, y + j, w, 1, top.mixed(bottom, h > 1 ? double(j) / (h - 1) : 0));
}

void Picture::radialGlow(double cx, double cy, double radius, Rgba c) {
    int x0 = std::max(0, int(cx - radius)), x1 = std::min(w_ - 1, int(cx + radius));
    int y0 = std::max(0, int(cy - radius)), y1 = std::min(h_ - 1, int(cy + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
            // The strength falls with the square of the distance left: full at the centre, a
            // quarter at half the radius, nothing at the rim.
            if (d < 1) blend(x, y, c, (1 - d) * (1 - d));
        }
}

void Picture::roundedRect(double x, double y, double w, double h, double radius, Rgba c) {
    // A corner radius above half the shorter side would make the straight parts negative, so it is
    // capped there.
    radius = std::min({radius, w / 2, h / 2});
    for (int py = std::max(0, int(y) - 1); py < std::min(h_, int(y + h) + 1); ++py)
        for (int px = std::max(0, int(x) - 1); px < std::min(w_, int(x + w) + 1); ++px) {
            // Signed distance to the rounded rectangle.
            double qx = std::abs(px + 0.5 - (x + w / 2)) - (w / 2 - radius);
            double qy = std::abs(py + 0.5 - (y + h / 2)) - (h / 2 - radius);
            double out = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
            // Outside the corner centres the distance is the hypotenuse; deep inside, where out is
            // 0, the negative min term takes over.
            double d = out + std::min(std::max(qx, qy), 0.0) - radius;
            blend(px, py, c, edgeCoverage(d));
        }
}

void Picture::frame(int thick, int radius, Rgba c) {
    // Draw the band between the outer rounded edge and the inner one.
    int band = thick + radius + 2;  // pixels further inside than this are untouched
    for (int py = 0; py < h_; ++py)
        for (int px = 0; px < w_; ++px) {
            // Jumps over the untouched middle of a row by moving px to the right-hand band, which
            // keeps large pictures cheap.
            if (px > band && px < w_ - band && py > band && py < h_ - band) px = w_ - band;
            auto dist = [&](double inset, double r) {
                double w = w_ - 2 * inset, h = h_ - 2 * inset;
                double qx = std::abs(px + 0.5 - w_ / 2.0) - (w / 2 - r);
                double qy = std::abs(py + 0.5 - h_ / 2.0) - (h / 2 - r);
                return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
            };
            // The inner edge keeps the band's thickness round the corners by shrinking the radius:
            // thick 12 and radius 18 give an inner radius of 6. A pixel counts only when inside
            // the outer edge and outside the inner one.
            double outer = dist(0, radius), inner = dist(thick, std::max(1, radius - thick));
            double cov = std::min(edgeCoverage(outer), edgeCoverage(-inner));
            blend(px, py, c, cov);
        }
}

void Picture::roundCorners(int radius) {
    for (int py = 0; py < h_; ++py)
        for (int px = 0; px < w_; ++px) {
            if (px >= radius && px < w_ - radius) px = w_ - radius;  // only the corner squares matter
            if (px >= w_) break;
            double qx = std::abs(px + 0.5 - w_ / 2.0) - (w_ / 2.0 - radius);
            double qy = std::abs(py + 0.5 - h_ / 2.0) - (h_ / 2.0 - radius);
            // Beyond the arc's centre in both directions is the only place where the corner cuts
            // anything.
            if (qx <= 0 || qy <= 0) continue;
            double keep = edgeCoverage(std::hypot(qx, qy) - radius);
            auto* p = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s_->pixels) + py * s_->pitch) + px;
            // Only alpha is scaled, the colour stays. With radius 18 on a 256 pixel picture, pixel
            // (0, 0) lies about 6.7 outside the arc and becomes transparent.
            uint32_t a = uint32_t(((*p >> 24) & 0xff) * keep + 0.5);
            *p = (*p & 0x00ffffffu) | (a << 24);
        }
}

void Picture::circle(double cx, double cy, double r, Rgba c) {
    for (int y = std::max(0, int(cy - r) - 1); y <= std::min(h_ - 1, int(cy + r) + 1); ++y)
        for (int x = std::max(0, int(cx - r) - 1); x <= std::min(w_ - 1, int(cx + r) + 1); ++x)
            blend(x, y, c, edgeCoverage(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r));
}

void Picture::ring(double cx, double cy, double r, double width, Rgba c) {
    for (int y = std::max(0, int(cy - r) - 1); y <= std::min(h_ - 1, int(cy + r) + 1); ++y)
        for (int x = std::max(0, int(cx - r) - 1); x <= std::min(w_ - 1, int(cx + r) + 1); ++x) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // The band runs inwards from r: covered where d is below r and above r - width.
            blend(x, y, c, std::min(edgeCoverage(d - r), edgeCoverage(r - width - d)));
        }
}

void Picture::polygon(const std::vector<Point>& pts, Rgba c) {
    if (pts.size() < 3) return;
    double minx = pts[0].x, maxx = minx, miny = pts[0].y, maxy = miny;
    for (auto& p : pts) {
        minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    }
    // Even-odd test: a ray to the right flips the state at each edge it crosses. The strict
    // comparison on y skips horizontal edges, which would divide by zero.
    auto inside = [&](double x, double y) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                in = !in;
        return in;
    };
    // Pixel corners first; only pixels whose corners disagree are sampled 4x4.
    int x0 = std::max(0, int(minx)), x1 = std::min(w_ - 1, int(maxx));
    int y0 = std::max(0, int(miny)), y1 = std::min(h_ - 1, int(maxy));
    // Corners outnumber pixels by one in each direction, hence + 2 on an inclusive range.
    // Neighbouring pixels share them, so each corner is tested once.
    int cw = x1 - x0 + 2;
    std::vector<char> corner(size_t(cw) * (y1 - y0 + 2));
    for (int y = y0; y <= y1 + 1; ++y)
        for (int x = x0; x <= x1 + 1; ++x) corner[size_t(y - y0) * cw + (x - x0)] = inside(x, y);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            auto at = [&](int dx, int dy) { return corner[size_t(y - y0 + dy) * cw + (x - x0 + dx)]; };
            int corners = at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1);
            if (corners == 0 || corners == 4) {
                if (corners == 4) blend(x, y, c, 1);
                continue;
            }
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
            // Eight of the sixteen sample points inside give coverage 0.5.
            blend(x, y, c, hits / 16.0);
        }
}

void Picture::text(TTF_Font* font, const std::string& utf8, double cx, double cy, int maxWidth, int size,
                   int minSize, Rgba c, bool bold) {
    if (!font || utf8.empty()) return;
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    int w = 0, h = 0;
    // Steps down one size at a time; if nothing above minSize fits, the loop ends at minSize,
    // which is used even if the text is still too wide.
    for (; size > minSize; --size) {
        TTF_SetFontSize(font, size);
        if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) == 0 && w <= maxWidth) break;
    }
    TTF_SetFontSize(font, size);
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
    if (!t) return;
    // A soft shadow, then the text itself.
    SDL_Rect at{int(cx - t->w / 2.0), int(cy - t->h / 2.0), t->w, t->h};
    SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(t, 0, 0, 0);
    SDL_SetSurfaceAlphaMod(t, 140);
    // The offset grows with the text: 5 pixels at size 84, 1 pixel below size 32.
    SDL_Rect shadow{at.x + std::max(1, size / 16), at.y + std::max(1, size / 16), t->w, t->h};
    SDL_BlitSurface(t, nullptr, s_, &shadow);
    // Both blits use the same rendered surface, so the black tint and reduced alpha of the shadow
    // must be undone first.
    SDL_SetSurfaceColorMod(t, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(t, 255);
    SDL_BlitSurface(t, nullptr, s_, &at);
    SDL_FreeSurface(t);
}

bool Picture::savePng(const std::string& path) const {
    return IMG_SavePNG(s_, path.c_str()) == 0;
}

std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int n, double turn) {
    std::vector<Point> pts;
    bool star = inner < outer;
    int count = star ? 2 * n : n;
    for (int i = 0; i < count; ++i) {
        // Angles start at -90 degrees, and y grows downwards, so with turn 0 the first point is at
        // the top. Five star points give ten vertices 36 degrees apart, outer and inner in turn.
        double a = -kPi / 2 + turn + 2 * kPi * i / count;
        double r = (star && i % 2) ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

}  // namespace media
