#pragma once
// The drawn backend: opens the window, draws the engine's tree every frame (canvases by sorting layer
// and order, images, text), turns SDL input into engine input, plays the engine's audio through
// SDL_mixer, installs the real glyph metrics, and paces the loop to at most 60 frames a second.
//
//   auto backend = engine::sdl::SdlBackend::open(engine, {});
//   backend->run();                       // until the window closes or the engine quits, then exit
//   backend->runForScreenshot(10, "a.png");  // or: ten frames, then the last one to a file

#include <map>
#include <memory>
#include <string>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/ParticlePainter.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/RenderList.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SpritePainter.h"
#include "engine/sdl/TextLayout.h"

namespace engine {
class Engine;
class Node;
class Text;
class LineRenderer;
class ParticleEffect;
struct DrawItem;
}  // namespace engine

struct SDL_Rect;

namespace engine::sdl {

class GlyphMetrics;
class SdlMixer;

struct BackendOptions {
    WindowOptions window;
    std::string fontPath = FontLibrary::defaultPath();
    int maxFps = 60;
    bool sound = true;
};

struct FrameStats {
    long long frames = 0;
    double engineSeconds = 0;  // in runFrame, over all frames
    double drawSeconds = 0;    // drawing and presenting (where the software renderer does its work)
};

class SdlBackend {
  public:
    static std::unique_ptr<SdlBackend> open(Engine& engine, const BackendOptions& options,
                                            std::string* error);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Feeds the pending SDL events to the engine's input; false once the window was closed.
    bool pumpEvents();
    // Draws the engine's tree into the back buffer (not yet shown).
    void draw();
    // Shows the back buffer (with the software renderer, the drawing happens here).
    void present();
    // One frame: events, the engine's frame, drawing, presenting. False once the window was closed.
    bool frame();
    // Frames until the window closes or the engine quits, at most maxFps a second (paced on the
    // engine's clock); then the application's exit.
    void run();
    // `frames` frames of 1/60 s each (advancing a manual engine clock), then the last one to a PNG.
    bool runForScreenshot(int frames, const std::string& path, std::string* error);

    SdlWindow& window() { return *window_; }
    FontLibrary& fonts() { return *fonts_; }
    PictureCache& pictures() { return *pictures_; }
    // What the last draw() drew, and how many of its leading commands were kept from the frame before.
    const RenderList& lastFrame() const { return frame_; }
    size_t keptCommands() const { return painter_->layered(); }
    bool soundAvailable() const;
    const FrameStats& stats() const { return stats_; }
    bool closed() const { return closed_; }

  private:
    SdlBackend(Engine& e) : engine_(e) {}
    void drawItem(const DrawItem& item);
    void drawGraphic(const DrawItem& item);
    void drawText(const Text& t, const DrawItem& item, PixelBox box);
    void drawLine(const LineRenderer& l, const DrawItem& item);
    void drawParticles(const ParticleEffect& p, const DrawItem& item);
    // Masked items (scroll views' viewports) show only inside their mask; false when nothing is left.
    bool clipFor(const DrawItem& item, SDL_Rect* clip) const;
    // A world rectangle in window pixels (rounded outwards).
    SDL_Rect screenRect(const Rect& world) const;
    void applyResolution(int w, int h, bool fullScreen);

    Engine& engine_;
    BackendOptions options_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<FontLibrary> fonts_;
    std::shared_ptr<GlyphMetrics> metrics_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<FramePainter> painter_;
    RenderList frame_;
    std::shared_ptr<SdlMixer> mixer_;
    struct CachedText {
        std::string text;
        int fontSize, minSize, maxSize;
        bool bestFit, wrap, truncate, rich;
        double w, h;
        TextLayoutResult layout;
        long long lastUsed;
    };
    std::map<const Text*, CachedText> textCache_;
    ParticleEmitters particles_;
    long long frameNo_ = 0;
    bool closed_ = false;
    FrameStats stats_;
    std::string clipboard_;
};

}  // namespace engine::sdl
