// quorvane_check_start_screen PNG: whether a screenshot of the game's first screen (`quorvane
// --screenshot PNG`, 1280 by 720) shows the start screen: the label of its start button drawn, as
// light text pixels inside the button's rectangle, which it takes from the shipped template laid out
// on the reference canvas. Prints the count; exits 0 when there are enough, 1 when not, 2 when the
// picture cannot be read.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "core/Loom.h"
#include "engine/Clock.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/sdl/PngFile.h"
#include "menus/LoginUI.h"
#include "ui/UIManager.h"
#include "ui/UiRegistry.h"
#include "ui/system/SystemRegistry.h"

namespace {

// The light pixels of the label "开始游戏" (about 1000 at 1280 by 720; the button's own picture has none).
constexpr int kMinTextPixels = 600;

// The start button's rectangle on the reference canvas (1920 by 1080, origin at the centre, y up).
engine::Rect startButton() {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::setClock(clock);
    engine::EngineLog::setEchoToStderr(false);
    registerUiClasses();
    registerUiSystemClasses();
    engine::Rect r;
    {
        engine::Engine e(clock);
        e.createObject("Loom")->addComponent<Loom>();
        UIManager::Instance().ShowWindow<LoginUI>(2);
        e.runFrames(1);
        if (auto* w = UIManager::Instance().FindWindow<LoginUI>(); w && w->m_btnStart)
            r = w->m_btnStart->node()->worldRect();
        UIManager::ResetForTests();
    }
    engine::setClock(nullptr);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvane_check_start_screen PNG\n");
        return 2;
    }
    std::string error;
    SDL_Surface* read = engine::sdl::readPicture(argv[1], &error);
    SDL_Surface* shot = read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (read) SDL_FreeSurface(read);
    if (!shot) {
        std::fprintf(stderr, "quorvane_check_start_screen: %s: %s\n", argv[1], error.c_str());
        return 2;
    }
    const engine::Rect b = startButton();
    const double s = shot->w / 1920.0;
    const int x0 = static_cast<int>(shot->w / 2 + b.x * s), x1 = static_cast<int>(shot->w / 2 + b.xMax() * s);
    const int y0 = static_cast<int>(shot->h / 2 - b.yMax() * s), y1 = static_cast<int>(shot->h / 2 - b.y * s);
    int text = 0;
    for (int y = std::max(0, y0); y < std::min(shot->h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(shot->w, x1); ++x) {
            const Uint32 p = static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x];
            text += ((p >> 16) & 0xff) > 200 && ((p >> 8) & 0xff) > 200 && (p & 0xff) > 200;
        }
    SDL_FreeSurface(shot);
    const bool ok = b.w > 0 && text >= kMinTextPixels;
    std::printf("start button (%d..%d, %d..%d): %d text pixels (at least %d): %s\n", x0, x1, y0, y1, text,
                kMinTextPixels, ok ? "ok" : "missing");
    return ok ? 0 : 1;
}
