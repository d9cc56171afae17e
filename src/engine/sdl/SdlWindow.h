#pragma once
// The game's window and its renderer. Works with a display and with SDL's offscreen video driver
// (SDL_VIDEODRIVER=offscreen), where it draws with the software renderer so frames can be read back.

#include <memory>
#include <string>

#include "engine/sdl/ReferenceCanvas.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

struct WindowOptions {
    std::string title = "Quorvane";
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool hidden = false;  // no window on screen (tests, screenshots)
    bool vsync = false;
};

// The window sizes the settings offer, in their order.
struct WindowSize {
    int width, height;
};
inline constexpr WindowSize kWindowSizes[] = {{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}};

class SdlWindow {
  public:
    // Initialises SDL's video on first use; answers null with the reason in *error on failure.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }

    // Windowed at this size (what the settings window asks for).
    void setSize(int width, int height);
    void setFullscreen(bool on);
    bool fullscreen() const;
    // Size of the drawing area in pixels; the reference canvas fitted into it.
    int pixelWidth() const { return canvas_.pixelWidth(); }
    int pixelHeight() const { return canvas_.pixelHeight(); }
    const ReferenceCanvas& canvas() const { return canvas_; }
    // Re-reads the drawing area's size (after a resize event).
    void refreshSize();

    void clear();
    void present();
    // Writes what has been drawn since the last clear to a PNG file.
    bool savePng(const std::string& path, std::string* error = nullptr) const;

  private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    ReferenceCanvas canvas_;
};

}  // namespace engine::sdl
