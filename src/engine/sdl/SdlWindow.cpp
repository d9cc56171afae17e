/*
 * Owns the SDL window and its renderer, and keeps the canvas in step with the drawing size.
 * Opening prefers an accelerated renderer and falls back to the software one, which it picks
 * directly under a headless video driver. Each change of size or mode ends in refreshSize, on
 * which the reported pixel size depends.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstring>

#include "engine/sdl/PngFile.h"

namespace engine::sdl {

namespace {
// Appends SDL's last error, so it is called before any cleanup that could replace that message.
void setError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}

bool headlessDriver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d && (std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0);
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& o, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        setError(error, "cannot start SDL video");
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    // One window pixel per drawn pixel, so mouse positions and the drawing area agree.
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                  o.height, flags);
    if (!w->window_) {
        setError(error, "cannot open the window");
        // The destructor skips the video shutdown when window_ is null, so it is done by hand
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Without a display the software renderer draws into memory that can be read back.
    w->software_ = headlessDriver();
    if (!w->software_) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, rflags);
    }
    // Reached without a display and also when the accelerated renderer could not be made.
    if (!w->renderer_) {
        w->software_ = true;
        // Straight into the window's memory, not through a GL texture of its own.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        setError(error, "cannot create a renderer");
        SDL_DestroyWindow(w->window_);
        // Keeps the destructor from destroying the window and shutting down video a second time.
        w->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    // SDL reads this hint when a texture is created, so it must be set before any picture is
    // loaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    w->refreshSize();
    return w;
}

SdlWindow::~SdlWindow() {
    // The renderer belongs to the window and has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlWindow::setSize(int width, int height) {
    // SDL does not resize a window that is in full screen, so that mode is left first.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
    refreshSize();
}

void SdlWindow::setFullscreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    refreshSize();
}

bool SdlWindow::fullscreen() const {
    // The desktop full screen flag contains this bit, so both kinds of full screen match.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::refreshSize() {
    int w = 0, h = 0;
    // If the renderer gives no usable size, the window's own size is used.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        SDL_GetWindowSize(window_, &w, &h);
    canvas_.resize(w, h);
}

void SdlWindow::clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlWindow::present() {
    SDL_RenderPresent(renderer_);
}

bool SdlWindow::savePng(const std::string& path, std::string* error) const {
    // The frame is opaque: read as RGB, written as an RGB PNG.
    std::string why;
    // Tells a failed read of the frame from a failure to write the file, as writeRgbPng returns
    // false for both.
    bool read = true;
    const bool ok = writeRgbPng(
        path, pixelWidth(), pixelHeight(),
        [&](uint8_t* rgb, int pitch) {
            return read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb, pitch) == 0;
        },
        &why);
    if (!ok)
        setError(error, read ? "cannot write " + path + ": " + why : std::string("cannot read the frame"));
    return ok;
}

}  // namespace engine::sdl
