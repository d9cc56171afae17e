#pragma once
// Pictures as textures (decoded once per file) and the ways an image is drawn: plain, tinted, filled
// horizontally, vertically or radially; and coloured quads for lines and particles.

#include <map>
#include <string>

#include "engine/sdl/TextPainter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* r) : r_(r) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture file as a texture; null when it cannot be decoded (logged once).
    SDL_Texture* get(const std::string& file);
    size_t size() const { return textures_.size(); }

  private:
    SDL_Renderer* r_;
    std::map<std::string, SDL_Texture*> textures_;
};

enum class Fill { None, Horizontal, Vertical, Radial360 };

// Draws the texture (or a plain rectangle when null) into the box, tinted, with `amount` of it
// shown by the fill method (radial: clockwise from the top).
void drawImage(SDL_Renderer* r, SDL_Texture* tex, PixelBox box, ByteColor colour, Fill fill = Fill::None,
               double amount = 1);

struct PixelPoint {
    float x = 0, y = 0;
};

// A band from a to b, `wa` pixels wide at a and `wb` at b, coloured from ca to cb.
void drawBand(SDL_Renderer* r, PixelPoint a, PixelPoint b, float wa, float wb, ByteColor ca, ByteColor cb);

}  // namespace engine::sdl
