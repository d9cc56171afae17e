/*
 * Connects the engine to an SDL window, fonts, pictures and a mixer, and drives its frames.
 * Opening hooks the backend into the engine's input and audio and into the shared text metrics;
 * the destructor undoes those hooks before it frees what they use. A frame has a fixed order: SDL
 * events become engine input, the engine advances, its draw list is recorded as commands in
 * frame_, the painter paints them, and the result is presented. The counter frameNo_ dates cached
 * text layouts and particles, so that draw can drop old ones.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Audio.h"
#include "engine/Effects.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Ui.h"
#include "engine/sdl/GlyphMetrics.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlMixer.h"

namespace engine::sdl {

namespace {

// Keys without an engine counterpart, letters among them, become Unknown, which pumpEvents drops.
Key toKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_F1:
            return Key::F1;
        default:
            return Key::Unknown;
    }
}

// Left is 0 and right is 1; the middle button and any extra ones share 2.
int toButton(Uint8 b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : 2;
}

HAlign hAlign(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return HAlign::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return HAlign::Right;
        default:
            return HAlign::Center;
    }
}

VAlign vAlign(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return VAlign::Top;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return VAlign::Bottom;
        default:
            return VAlign::Middle;
    }
}

// Only images of the Filled type use their fill method; a method that is neither horizontal nor
// vertical is drawn as a full radial one.
Fill toFill(const Image& img) {
    if (img.type != Image::Type::Filled) return Fill::None;
    switch (img.fillMethod) {
        case Image::FillMethod::Horizontal:
            return Fill::Horizontal;
        case Image::FillMethod::Vertical:
            return Fill::Vertical;
        default:
            return Fill::Radial360;
    }
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

// Builds the parts in the order they depend on each other. An early return destroys the half-built
// backend, so the destructor has to cope with members that are still null.
std::unique_ptr<SdlBackend> SdlBackend::open(Engine& engine, const BackendOptions& o, std::string* error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend(engine));
    b->options_ = o;
    b->window_ = SdlWindow::open(o.window, error);
    if (!b->window_) return nullptr;
    b->fonts_ = std::make_unique<FontLibrary>(o.fontPath);
    if (!b->fonts_->ok()) {
        if (error) *error = b->fonts_->error();
        return nullptr;
    }
    b->metrics_ = std::make_shared<GlyphMetrics>(*b->fonts_);
    setTextMetrics(b->metrics_);
    b->pictures_ = std::make_unique<PictureCache>(b->window_->renderer());
    b->painter_ = std::make_unique<FramePainter>(b->window_->renderer(), b->window_->software());
    ParticleEffect::setLogPlays(false);  // drawn, particle effects are seen rather than logged

    // The mixer is shared between the backend and the audio output. Without a device the engine
    // keeps the output it already had.
    if (o.sound) {
        b->mixer_ = std::make_shared<SdlMixer>();
        if (b->mixer_->available())
            engine.setAudioOutput(std::make_unique<SdlAudioOutput>(b->mixer_));
        else
            EngineLog::info("the game runs without sound (" + b->mixer_->error() + ")");
    }

    Input& in = engine.input();
    // Before the handler is in place: only records what the window is.
    in.setResolution(b->window_->pixelWidth(), b->window_->pixelHeight(), b->window_->fullscreen());
    // The handlers hold a plain pointer. It stays valid when the unique_ptr is handed to the
    // caller, since the object itself does not move, and the destructor clears the handlers before
    // the object goes.
    SdlBackend* self = b.get();
    in.setResolutionHandler([self](int w, int h, bool full) { self->applyResolution(w, h, full); });
    // The system clipboard; where there is none (no display), what the game wrote last.
    in.setClipboardHandler(
        [self](const std::string& s) {
            self->clipboard_ = s;
            SDL_SetClipboardText(s.c_str());
        },
        [self] {
            // An empty system clipboard also takes this path and yields the last text written
            // through the handler.
            if (!SDL_HasClipboardText()) return self->clipboard_;
            char* t = SDL_GetClipboardText();
            std::string s = t ? t : "";
            // SDL allocates the returned text for the caller, so it is copied first and then
            // released with SDL's own free.
            SDL_free(t);
            return s;
        });
    // Typed characters reach pumpEvents as SDL_TEXTINPUT events, which SDL sends only while text
    // input is on.
    SDL_StartTextInput();
    return b;
}

// The order matters. First the engine gets back handlers and services that do not refer to this
// object, then the resources go. The painter and the pictures were made with the window's
// renderer, so the window is released last.
SdlBackend::~SdlBackend() {
    Input& in = engine_.input();
    in.setResolutionHandler(nullptr);
    in.setClipboardHandler(nullptr, nullptr);
    if (mixer_ && mixer_->available()) engine_.setAudioOutput(std::make_unique<NullAudioOutput>());
    setTextMetrics(std::make_shared<FixedTextMetrics>());
    ParticleEffect::setLogPlays(true);
    textCache_.clear();
    painter_.reset();
    pictures_.reset();
    fonts_.reset();
    mixer_.reset();
    window_.reset();
}

bool SdlBackend::soundAvailable() const {
    return mixer_ && mixer_->available();
}

// Full screen ignores w and h. The engine is told the size the window really got, which may differ
// from the one asked for.
void SdlBackend::applyResolution(int w, int h, bool fullScreen) {
    if (fullScreen)
        window_->setFullscreen(true);
    else
        window_->setSize(w, h);
    engine_.input().setScreenSize(window_->pixelWidth(), window_->pixelHeight());
}

// Empties the whole queue even after a close event, so input queued behind it still reaches the
// engine. Nothing sets closed_ back to false, so every later call returns false too.
bool SdlBackend::pumpEvents() {
    Input& in = engine_.input();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                // SDL sends this event for resizes by the user and by the program alike. The
                // canvas is refreshed first, so that the engine receives the new size.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    window_->refreshSize();
                    in.setScreenSize(window_->pixelWidth(), window_->pixelHeight());
                }
                break;
            case SDL_MOUSEMOTION:
                in.pointerMove({double(e.motion.x), double(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
                in.pointerPress({double(e.button.x), double(e.button.y)}, toButton(e.button.button));
                break;
            case SDL_MOUSEBUTTONUP:
                in.pointerRelease({double(e.button.x), double(e.button.y)}, toButton(e.button.button));
                break;
            case SDL_MOUSEWHEEL: {
                // With reversed scrolling SDL delivers negated values; the factor turns them back,
                // so a flipped -1.5 arrives as 1.5.
                double dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
                in.scroll({e.wheel.preciseX * dir, e.wheel.preciseY * dir});
                break;
            }
            case SDL_KEYDOWN: {
                Key k = toKey(e.key.keysym.sym);
                if (k == Key::Unknown) break;
                // System key repeats are dropped, so a held key counts as one press. For Backspace
                // each repeat is sent as a release followed by a press.
                if (e.key.repeat) {
                    if (k == Key::Backspace) in.keyUp(k), in.keyDown(k);  // held Backspace keeps deleting
                } else {
                    in.keyDown(k);
                }
                break;
            }
            case SDL_KEYUP: {
                Key k = toKey(e.key.keysym.sym);
                if (k != Key::Unknown) in.keyUp(k);
                break;
            }
            case SDL_TEXTINPUT:
                in.typeText(e.text.text);
                break;
            default:
                break;
        }
    }
    return !closed_;
}

// Records the whole frame before painting it. The end-of-frame calls and the pruning come after
// paint, when the frame's commands have been carried out.
void SdlBackend::draw() {
    frame_.clear();
    for (const DrawItem& item : collectDrawList(engine_)) drawItem(item);
    painter_->paint(frame_);
    ++frameNo_;
    fonts_->endFrame();
    pictures_->endFrame(painter_->frame());
    particles_.prune(frameNo_);
    // Text drawn in this frame is already one behind, because frameNo_ has just been raised; an
    // entry goes at the end of the 120th frame in a row that did not draw it. The key is only
    // compared, never followed, so an entry may outlive its Text.
    for (auto it = textCache_.begin(); it != textCache_.end();)
        it = frameNo_ - it->second.lastUsed > 120 ? textCache_.erase(it) : std::next(it);
}

// World y grows upwards and screen y downwards, so the top left corner on screen comes from x and
// yMax, and the bottom right one from xMax and y.
SDL_Rect SdlBackend::screenRect(const Rect& world) const {
    const ReferenceCanvas& c = window_->canvas();
    ScreenPoint a = c.toScreen({float(world.x), float(world.yMax())});
    ScreenPoint b = c.toScreen({float(world.xMax()), float(world.y)});
    return SDL_Rect{int(std::floor(a.x)), int(std::floor(a.y)), int(std::ceil(b.x - a.x)),
                    int(std::ceil(b.y - a.y))};
}

// Without a mask, clip is left untouched. Since drawItem passes in an empty rectangle, a width of
// 0 afterwards means that the item is not masked.
bool SdlBackend::clipFor(const DrawItem& d, SDL_Rect* clip) const {
    if (!d.masked) return true;
    *clip = screenRect(d.mask);
    return clip->w > 0 && clip->h > 0;
}

void SdlBackend::drawItem(const DrawItem& d) {
    SDL_Rect clip{0, 0, 0, 0};
    if (!clipFor(d, &clip)) return;
    if (d.cut) {
        // Drawn piece by piece around the hole, each piece a clip rectangle (inside the mask).
        const SDL_Rect hole = screenRect(d.hole);
        const SDL_Rect all = d.masked ? clip : screenRect(d.rect);
        const int hx1 = hole.x + hole.w, hy1 = hole.y + hole.h, ax1 = all.x + all.w, ay1 = all.y + all.h;
        // With an area of 100 by 100 at 0,0 and a hole of 40 by 20 at 20,30, the pieces are 100 by
        // 30 above, 100 by 50 below, 20 by 20 left and 40 by 20 right. They do not overlap, so a
        // translucent graphic is not blended twice anywhere.
        const SDL_Rect pieces[4] = {
            {all.x, all.y, all.w, std::min(hole.y, ay1) - all.y},              // above
            {all.x, std::max(hy1, all.y), all.w, ay1 - std::max(hy1, all.y)},  // below
            {all.x, std::max(hole.y, all.y), std::min(hole.x, ax1) - all.x,
             std::min(hy1, ay1) - std::max(hole.y, all.y)},  // left
            {std::max(hx1, all.x), std::max(hole.y, all.y), ax1 - std::max(hx1, all.x),
             std::min(hy1, ay1) - std::max(hole.y, all.y)},  // right
        };
        for (const SDL_Rect& p : pieces) {
            // A hole that reaches past an edge of the area leaves a piece with zero or negative
            // size on that side.
            if (p.w <= 0 || p.h <= 0) continue;
            frame_.setClip(&p);
            drawGraphic(d);
        }
        // The clip stays set in frame_ until it is changed, so it is removed here to keep it from
        // the next item.
        frame_.setClip(nullptr);
        return;
    }
    // A masked item that got past clipFor has a positive width, so this test tells masked from
    // unmasked.
    frame_.setClip(clip.w > 0 ? &clip : nullptr);
    if (auto* line = dynamic_cast<const LineRenderer*>(d.graphic))
        drawLine(*line, d);
    else if (auto* fx = dynamic_cast<const ParticleEffect*>(d.graphic))
        drawParticles(*fx, d);
    else
        drawGraphic(d);
    frame_.setClip(nullptr);
}

// Draws one band per pair of neighbouring points. The width changes with the distance covered, not
// with the point's index, so unevenly spaced points still give an even taper.
void SdlBackend::drawLine(const LineRenderer& l, const DrawItem& d) {
    if (l.positions.size() < 2) return;
    const ReferenceCanvas& c = window_->canvas();
    std::vector<Vec2> pts;
    for (auto& p : l.positions) pts.push_back(l.useWorldSpace ? p.xy() : d.node->localToWorld(p.xy()));
    double total = 0;
    for (size_t i = 1; i < pts.size(); ++i) total += (pts[i] - pts[i - 1]).length();
    double along = 0;
    ByteColor col = toBytes(l.color);
    for (size_t i = 1; i < pts.size(); ++i) {
        double seg = (pts[i] - pts[i - 1]).length();
        // With segments of length 1 and 3 and widths from 4 to 0, the first band runs from 4 to 3
        // and the second from 3 to 0, before scaling. If all points coincide, total is 0 and the
        // division is avoided.
        double t0 = total > 0 ? along / total : 0, t1 = total > 0 ? (along + seg) / total : 1;
        along += seg;
        auto width = [&](double t) {
            return float((l.startWidth + (l.endWidth - l.startWidth) * t) * c.scale());
        };
        ScreenPoint a = c.toScreen({float(pts[i - 1].x), float(pts[i - 1].y)});
        ScreenPoint b = c.toScreen({float(pts[i].x), float(pts[i].y)});
        drawBand(frame_, {a.x, a.y}, {b.x, b.y}, width(t0), width(t1), col, col);
    }
}

// Drawing also advances the simulation by the engine's delta time, so an effect that is not drawn
// is not stepped.
void SdlBackend::drawParticles(const ParticleEffect& fx, const DrawItem& d) {
    const ReferenceCanvas& c = window_->canvas();
    Vec3 at = d.node->worldPosition();
    ByteColor col = toBytes(fx.color);
    for (const Particle& p : particles_.step(fx, at.xy(), engine_.deltaTime(), frameNo_)) {
        // Falls from 1 at birth to 0 at the end of the lifetime. Halfway, a particle has 0.7 of
        // its size and half its alpha; at the end it has 0.4 of its size and is fully transparent.
        double life = 1 - p.age / p.lifetime;
        float size = float(p.size * (0.4 + 0.6 * life) * c.scale());
        ScreenPoint s = c.toScreen({float(p.position.x), float(p.position.y)});
        ByteColor pc = col;
        pc.a = uint8_t(col.a * life);
        drawImage(frame_, nullptr, PixelBox{s.x - size / 2, s.y - size / 2, size, size}, pc);
    }
}

// Handles images and texts; any other graphic records nothing here. For an item with a hole it
// runs once per visible piece, under a different clip each time.
void SdlBackend::drawGraphic(const DrawItem& d) {
    const ReferenceCanvas& c = window_->canvas();
    ScreenPoint tl = c.toScreen({float(d.rect.x), float(d.rect.y + d.rect.h)});
    PixelBox box{tl.x, tl.y, float(d.rect.w) * c.scale(), float(d.rect.h) * c.scale()};
    if (auto* img = dynamic_cast<const Image*>(d.graphic)) {
        Picture* pic =
            img->sprite() && !img->sprite()->file.empty() ? pictures_->get(img->sprite()->file) : nullptr;
        if (pic && img->preserveAspect) {
            const int tw = pic->width(), th = pic->height();
            if (tw > 0 && th > 0) {
                // The smaller ratio makes the whole picture fit, and the rest is split evenly. A
                // 100 by 50 picture in a 200 by 200 box gets k = 2, becomes 200 by 100 and moves
                // down by 50.
                float k = std::min(box.w / tw, box.h / th);
                box = {box.x + (box.w - tw * k) / 2, box.y + (box.h - th * k) / 2, tw * k, th * k};
            }
        }
        // Marks where this image's commands begin, because drawImage may add any number of them.
        const size_t before = frame_.size();
        drawImage(frame_, pic, box, toBytes(img->color), toFill(*img), img->fillAmount);
        // What the picture needs is read meanwhile, as the rest of the frame is recorded.
        for (size_t i = before; i < frame_.size(); ++i) painter_->prepare(frame_[i]);
    } else if (auto* t = dynamic_cast<const Text*>(d.graphic)) {
        drawText(*t, d, box);
    }
}

// Lays the text out only when something the layout depends on has changed, and otherwise reuses
// the cached lines. Colour, alignment and scale are not compared, since they are applied anew on
// each draw.
void SdlBackend::drawText(const Text& t, const DrawItem& d, PixelBox box) {
    if (t.text.empty()) return;
    Vec2 size = d.node->size();
    auto& cached = textCache_[&t];
    // A layout of size 0 never counts as fresh, so it is made again on the next draw.
    bool fresh = cached.text == t.text && cached.fontSize == t.fontSize && cached.minSize == t.minSize &&
                 cached.maxSize == t.maxSize && cached.bestFit == t.bestFit && cached.wrap == t.wrap &&
                 cached.truncate == t.truncate && cached.rich == t.richText && cached.w == size.x &&
                 cached.h == size.y && cached.layout.size > 0;
    if (!fresh) {
        cached = {t.text,
                  t.fontSize,
                  t.minSize,
                  t.maxSize,
                  t.bestFit,
                  t.wrap,
                  t.truncate,
                  t.richText,
                  size.x,
                  size.y,
                  placeLines(t.styledLines(kOwnColour), t.effectiveSize(), *metrics_),
                  0};
    }
    // Needed on reuse as well as after a rebuild, where the entry starts with 0; without it draw
    // would drop text that is still visible.
    cached.lastUsed = frameNo_;
    // A node mirrored by a negative x scale still needs a positive text size. The y scale has no
    // influence.
    double scale = std::abs(d.node->worldScale().x);
    drawTextLayout(frame_, window_->renderer(), *fonts_, cached.layout, box,
                   float(window_->canvas().scale() * scale), hAlign(t.alignment), vAlign(t.alignment),
                   t.color);
}

void SdlBackend::present() {
    window_->present();
}

// Time spent on events is counted as engine time, and a frame cut short by closing is not counted
// at all.
bool SdlBackend::frame() {
    auto t0 = std::chrono::steady_clock::now();
    if (!pumpEvents()) return false;  // closed: no frame after it
    engine_.runFrame();
    auto t1 = std::chrono::steady_clock::now();
    draw();
    present();
    auto t2 = std::chrono::steady_clock::now();
    ++stats_.frames;
    stats_.engineSeconds += seconds(t1 - t0);
    stats_.drawSeconds += seconds(t2 - t1);
    return true;
}

// The result of frame is not needed, since closed_ is tested right after it. Leaving the loop
// skips the last sleep, and the application's exit runs while the window and the handlers still
// exist.
void SdlBackend::run() {
    Clock& clock = engine_.clock();
    while (true) {
        auto start = clock.now();
        frame();
        if (closed_ || engine_.quitRequested()) break;
        int fps = options_.maxFps;
        // The engine's rate can lower the limit but not raise it: with maxFps 60, a target of 30
        // gives 30 and one of 120 gives 60. A maxFps of 0 or less turns pacing off whatever the
        // target.
        if (engine_.targetFrameRate() > 0) fps = std::min(fps, engine_.targetFrameRate());
        if (fps <= 0) continue;
        // At 60 frames a second the budget is 16,666,666 ns, so a frame that took 5 ms is followed
        // by a sleep of about 11.7 ms. A frame over budget is not made up for later.
        auto budget = std::chrono::nanoseconds(1'000'000'000LL / fps);
        auto spent = clock.now() - start;
        if (spent < budget) clock.sleepFor(budget - spent);
    }
    engine_.applicationExit();
}

// Runs without pacing. A closed window does not end the loop, because the result of pumpEvents is
// ignored, but a quit request does.
bool SdlBackend::runForScreenshot(int frames, const std::string& path, std::string* error) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) {
        auto t0 = std::chrono::steady_clock::now();
        pumpEvents();
        engine_.runFrames(1);
        auto t1 = std::chrono::steady_clock::now();
        draw();
        // The last frame is read back before it is shown (the read does the drawing then).
        if (i + 1 < frames) present();
        auto t2 = std::chrono::steady_clock::now();
        ++stats_.frames;
        stats_.engineSeconds += seconds(t1 - t0);
        stats_.drawSeconds += seconds(t2 - t1);
    }
    // With no frames to run, the tree is drawn as it stands, so that there is something to save.
    if (frames <= 0) draw();
    // SDL does not keep the back buffer's contents once it is presented, so the picture is read
    // before the present below.
    bool ok = window_->savePng(path, error);
    present();
    return ok;
}

}  // namespace engine::sdl
