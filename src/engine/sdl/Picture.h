#pragma once
// Pictures, decoded when first drawn, and the textures drawn from them.
//
// The software renderer stretches a picture into a temporary surface every time it draws it at
// another size, and blends every pixel of it, opaque or not. A picture here hands out, besides the
// texture of the whole picture, copies ready at a size: a part of it at a size in pixels, stretched
// the way the renderer stretches (so drawing the copy unscaled gives the very pixels the renderer
// would have drawn); a copy without a translucent pixel, drawn untinted, comes in the screen's own
// pixel format and draws without blending (a plain copy). Drawn faded (only its alpha tinted, as a
// background fading in), the plain copy is blended by that alpha alone, which the software renderer
// does about 25 times faster than blending every pixel of the copy with its own alpha; each colour
// comes out within one level of that.
//
// A picture may ship with such copies of itself, made at build time the same way: "<name>@WxH.png"
// beside "<name>.png" (the full-screen backgrounds, at the window sizes). A copy read from there goes
// straight into its texture, and the full picture is then not decoded at all.

#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

class Picture {
  public:
    // The picture in the file; null when it is not a picture that can be read (logged).
    static std::unique_ptr<Picture> open(SDL_Renderer* r, const std::string& file);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The whole picture, as the renderer would have it from the decoded surface; null when the file
    // turns out to be damaged (logged once).
    SDL_Texture* whole();
    // The part `src` at w by h pixels, null when it cannot be made (then draw the whole texture). An
    // untinted (or only faded) copy is a plain one when it has no translucent pixel (*plain says so;
    // the caller sets a plain copy's blending and alpha for its fade). The texture's
    // part to draw is *part.
    SDL_Texture* sized(const SDL_Rect& src, int w, int h, bool untinted, Uint32 plainFormat, long long frame,
                       bool* plain, SDL_Rect* part);
    // Starts reading the shipped copy that sized() will hand out for these arguments on a worker, so
    // that it is read while the rest of the frame is recorded; nothing when no copy ships.
    void prepare(const SDL_Rect& src, int w, int h, bool untinted, Uint32 plainFormat, long long frame);
    // Frees the copies not drawn since `frame` - `frames`.
    void forget(long long frame, int frames);
    size_t copies() const { return sized_.size(); }
    // Plain copies are made in these screen formats only.
    static bool takesPlain(Uint32 format);
    // Whether the whole picture has been decoded (a picture drawn only from shipped copies is not).
    bool decoded() const { return source_ != nullptr; }

  private:
    Picture(SDL_Renderer* r, std::string file) : renderer_(r), file_(std::move(file)) {}
    // The decoded picture in the whole texture's format; null when it cannot be decoded.
    SDL_Surface* source();
    void adopt(SDL_Surface* decoded);
    struct Read {
        bool ok = false, opaque = false;
    };
    struct Sized {
        SDL_Rect src;
        int w, h;
        bool opaque = false;
        SDL_Texture* plain = nullptr;
        SDL_Texture* blended = nullptr;
        SDL_Rect part{0, 0, 0, 0};
        long long lastUsed = 0;
        bool broken = false;  // cannot be made: drawn from the whole texture
        // A shipped copy being read into a locked texture.
        std::future<Read> reading;
        SDL_Texture* readInto = nullptr;
        bool readPlain = false;
    };
    bool startShippedCopy(Sized& s, bool plain, Uint32 plainFormat);
    bool finishShippedCopy(Sized& s, Uint32 plainFormat);
    bool fromShippedCopy(Sized& s, bool plain, Uint32 plainFormat);
    bool fromSource(Sized& s, bool plain, Uint32 plainFormat);

    SDL_Renderer* renderer_;
    std::string file_;
    int width_ = 0, height_ = 0;
    bool rgba_ = false;    // an RGBA PNG (the kind that may ship copies)
    bool failed_ = false;  // the file could not be decoded
    SDL_Surface* source_ = nullptr;
    SDL_Texture* whole_ = nullptr;
    std::vector<Sized> sized_;
};

class PictureCache {
  public:
    explicit PictureCache(SDL_Renderer* r) : r_(r) {}
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture of the file, opened on first use; null when it cannot be read (logged once).
    Picture* get(const std::string& file);
    // Frees the sized copies that were not drawn in the last `frames` frames; call once a frame.
    void endFrame(long long frame, int frames = 120);
    size_t size() const { return pictures_.size(); }

  private:
    SDL_Renderer* r_;
    std::map<std::string, std::unique_ptr<Picture>> pictures_;
};

}  // namespace engine::sdl
