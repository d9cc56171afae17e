#pragma once
// Pictures decoded once per file, and the textures drawn from them.
//
// The software renderer stretches a picture into a temporary surface every time it draws it at
// another size, and blends every pixel of it, opaque or not. A picture here keeps its decoded pixels
// and hands out, besides the texture of the whole picture, ready-sized copies: a part of it at a size
// in pixels, stretched the way the renderer stretches (so drawing the copy unscaled gives the very
// pixels the renderer would have drawn), and for a picture without a translucent pixel drawn untinted
// (a plain copy) in the window's own pixel format, drawn without blending.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

class Picture {
  public:
    // Takes the decoded surface.
    Picture(SDL_Renderer* r, SDL_Surface* decoded);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const { return source_->w; }
    int height() const { return source_->h; }
    // No pixel is translucent.
    bool opaque() const { return opaque_; }
    // The whole picture, as the renderer would have it from the decoded surface.
    SDL_Texture* whole();
    // The part `src` at w by h pixels; a plain copy is in `plainFormat` and draws without blending.
    // Null when it cannot be made (then draw the whole texture).
    SDL_Texture* sized(const SDL_Rect& src, int w, int h, bool plain, Uint32 plainFormat, long long frame);
    // Frees the copies not drawn since `frame` - `frames`.
    void forget(long long frame, int frames);
    size_t copies() const { return sized_.size(); }

  private:
    struct Sized {
        SDL_Rect src;
        int w, h;
        bool plain;
        SDL_Texture* texture;
        long long lastUsed;
    };
    SDL_Renderer* renderer_;
    SDL_Surface* source_;  // in the format of the whole picture's texture
    SDL_Texture* whole_ = nullptr;
    bool opaque_ = false;
    std::vector<Sized> sized_;
};

class PictureCache {
  public:
    explicit PictureCache(SDL_Renderer* r) : r_(r) {}
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture of the file, decoded on first use; null when it cannot be decoded (logged once).
    Picture* get(const std::string& file);
    // Frees the sized copies that were not drawn in the last `frames` frames; call once a frame.
    void endFrame(long long frame, int frames = 120);
    size_t size() const { return pictures_.size(); }

  private:
    SDL_Renderer* r_;
    std::map<std::string, std::unique_ptr<Picture>> pictures_;
};

}  // namespace engine::sdl
