#pragma once
// A test fixture drawn by the SDL backend under the offscreen driver, 1280 by 720 (two thirds of the
// reference canvas), without sound: take() renders frames and writes the last one to
// QUORVANE_SCREENSHOT_DIR/<name>.png, then count() and at() look at its pixels.
//
//   using Screenshot = uitest::ScreenshotTest<uitest::UiTest>;   // or over a fixture derived from it

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "UiFixture.h"
#include "engine/LocalTime.h"
#include "engine/Math.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlBackend.h"

namespace uitest {

template <class Base>
class ScreenshotTest : public Base {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // One time of day in every log line, so that each run draws the same picture.
        engine::setWallClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 55)); });
        Base::SetUp();
        engine::sdl::BackendOptions o;
        o.window.hidden = true;
        o.sound = false;
        std::string error;
        backend = engine::sdl::SdlBackend::open(*this->eng, o, &error);
        ASSERT_TRUE(backend) << error;
    }
    void TearDown() override {
        if (shot) SDL_FreeSurface(shot);
        shot = nullptr;
        backend.reset();
        Base::TearDown();
        engine::setWallClock(nullptr);
    }

    // Renders `frames` frames and loads the last one.
    void take(const std::string& name, int frames = 3) {
        if (shot) SDL_FreeSurface(shot);
        shot = nullptr;
        std::filesystem::create_directories(QUORVANE_SCREENSHOT_DIR);
        const std::string path = std::string(QUORVANE_SCREENSHOT_DIR) + "/" + name + ".png";
        std::string error;
        ASSERT_TRUE(backend->runForScreenshot(frames, path, &error)) << error;
        SDL_Surface* s = engine::sdl::readPicture(path, &error);
        ASSERT_NE(s, nullptr) << error;
        shot = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, 1280);
    }
    SDL_Color at(int x, int y) const {
        Uint32 p = static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x];
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), 255};
    }
    // Pixels in a window rectangle (given in reference units, origin at the centre, y up) that match.
    int count(engine::Rect canvas, const std::function<bool(SDL_Color)>& match) const {
        const double s = 1280.0 / 1920.0;
        const int x0 = static_cast<int>(640 + canvas.x * s), x1 = static_cast<int>(640 + canvas.xMax() * s);
        const int y0 = static_cast<int>(360 - canvas.yMax() * s), y1 = static_cast<int>(360 - canvas.y * s);
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(720, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(1280, x1); ++x) n += match(at(x, y));
        return n;
    }
    // The mean brightness (0..255, the average of the three channels) of a rectangle as count() takes it.
    double brightness(engine::Rect canvas) const {
        double sum = 0;
        int n = 0;
        count(canvas, [&](SDL_Color c) {
            sum += (c.r + c.g + c.b) / 3.0;
            ++n;
            return false;
        });
        return n ? sum / n : 0;
    }
    static bool white(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
    static bool gold(SDL_Color c) { return c.r > 200 && c.g > 170 && c.b < 160; }

    std::unique_ptr<engine::sdl::SdlBackend> backend;
    SDL_Surface* shot = nullptr;
};

}  // namespace uitest
