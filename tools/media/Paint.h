#pragma once
// Drawing on an offscreen 32-bit surface for the build-time picture generator: fills, gradients,
// anti-aliased shapes and fitted text, all in one consistent look.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

namespace media {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    Rgba scaled(double f) const;         // brighter (>1) or darker (<1), alpha kept
    Rgba mixed(Rgba o, double t) const;  // linear blend towards o
    Rgba withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

struct Point {
    double x, y;
};

// Owns one ARGB surface.
class Picture {
  public:
    Picture(int w, int h);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    SDL_Surface* surface() const { return s_; }

    void clear(Rgba c);
    void fillRect(int x, int y, int w, int h, Rgba c);
    void verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
    void radialGlow(double cx, double cy, double radius, Rgba c);
    // A frame `thick` pixels wide inside the picture's edge, rounded by `radius`.
    void frame(int thick, int radius, Rgba c);
    // Clears what lies outside the picture's edge rounded by `radius` (the corners of a framed card).
    void roundCorners(int radius);
    void roundedRect(double x, double y, double w, double h, double radius, Rgba c);
    void circle(double cx, double cy, double r, Rgba c);
    void ring(double cx, double cy, double r, double width, Rgba c);
    // Any simple polygon, anti-aliased by 4x4 sampling.
    void polygon(const std::vector<Point>& pts, Rgba c);
    // Text centred on (cx, cy), shrunk until it fits maxWidth (never below minSize).
    void text(TTF_Font* font, const std::string& utf8, double cx, double cy, int maxWidth, int size,
              int minSize, Rgba c, bool bold = false);
    bool savePng(const std::string& path) const;

  private:
    void blend(int x, int y, Rgba c, double coverage);
    int w_, h_;
    SDL_Surface* s_;
};

// Regular star (inner < outer) or polygon (inner == outer) with n points.
std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int n, double turn = 0);

}  // namespace media
