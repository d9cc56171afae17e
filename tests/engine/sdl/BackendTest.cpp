// The drawn backend under SDL's offscreen driver: a fixture window of engine nodes drawn to PNG,
// and SDL input reaching the engine.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/Audio.h"
#include "engine/Controls.h"
#include "engine/Effects.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "engine/sdl/SdlBackend.h"

#include "OffscreenDrivers.h"

namespace engine::sdl {
namespace {

class Backend : public ::testing::Test {
  protected:
    void SetUp() override {
        useOffscreenDrivers();
        clock = std::make_shared<ManualClock>();
        eng = std::make_unique<Engine>(clock);
        BackendOptions o;
        o.window.hidden = true;  // 1280 by 720
        std::string error;
        backend = SdlBackend::open(*eng, o, &error);
        ASSERT_TRUE(backend) << error;
        root = eng->createObject("Canvas");
        root->setSize({1920, 1080});
        root->addComponent<Canvas>();
    }
    void TearDown() override {
        backend.reset();
        eng.reset();
    }

    Node* box(Node* parent, const char* name, Rect r) {
        Node* n = parent->createChild(name);
        n->setSize({r.w, r.h});
        n->setAnchoredPosition({r.x + r.w / 2, r.y + r.h / 2});
        return n;
    }
    Image* image(Node* parent, const char* name, Rect r, Color c) {
        auto* img = box(parent, name, r)->addComponent<Image>();
        img->color = c;
        return img;
    }

    // Renders and loads the frame; the PNG stays in the build tree's "screenshots" folder.
    SDL_Surface* shot(int frames = 2) {
        std::filesystem::create_directories(QUORVANE_SCREENSHOT_DIR);
        const std::string path = std::string(QUORVANE_SCREENSHOT_DIR) + "/backend_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        std::string error;
        EXPECT_TRUE(backend->runForScreenshot(frames, path, &error)) << error;
        SDL_Surface* s = IMG_Load(path.c_str());
        SDL_Surface* c = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(s);
        return c;
    }
    static SDL_Color at(SDL_Surface* s, int x, int y) {
        Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), 255};
    }
    // Pixels in the window rectangle brighter than `level` on every channel.
    static int bright(SDL_Surface* s, SDL_Rect r, int level = 200) {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                SDL_Color c = at(s, x, y);
                n += c.r > level && c.g > level && c.b > level;
            }
        return n;
    }

    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<Engine> eng;
    std::unique_ptr<SdlBackend> backend;
    Node* root = nullptr;
};

TEST_F(Backend, FixtureWindowWithChineseTextIsDrawnToPng) {
    // A dark panel on the left half of the reference canvas, a Chinese title in it.
    image(root, "Panel", {-960, -540, 960, 1080}, {0.1, 0.1, 0.3, 1});
    Node* title = box(root, "Title", {-900, -100, 840, 200});
    auto* t = title->addComponent<Text>();
    t->text = "清耀城<b>欢迎</b>你";
    t->fontSize = 120;
    t->alignment = TextAnchor::MiddleCenter;
    SDL_Surface* s = shot();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 1280);
    ASSERT_EQ(s->h, 720);
    // The panel's colour fills the left half away from the text, the right half is black.
    SDL_Color panel = at(s, 20, 20);
    EXPECT_NEAR(panel.b, 77, 3);
    EXPECT_EQ(at(s, 1000, 300).b, 0);
    // The title's white glyphs lie in its box (window pixels 40..600 by 293..427), nowhere else.
    int inBox = bright(s, {40, 293, 560, 134});
    EXPECT_GT(inBox, 2000);
    EXPECT_EQ(bright(s, {0, 0, 1280, 280}), 0);
    EXPECT_EQ(bright(s, {0, 440, 1280, 280}), 0);
    EXPECT_EQ(bright(s, {640, 0, 640, 720}), 0);
    SDL_FreeSurface(s);
}

TEST_F(Backend, CanvasesDrawBySortingOrderAndHiddenNodesAreNotDrawn) {
    Node* upper = root->createChild("Upper");
    upper->setSize({1920, 1080});
    auto* cu = upper->addComponent<Canvas>();
    cu->overrideSorting = true;
    cu->sortingOrder = 5;
    Node* lower = root->createChild("Lower");  // after Upper in the tree, below it by order
    lower->setSize({1920, 1080});
    auto* cl = lower->addComponent<Canvas>();
    cl->overrideSorting = true;
    cl->sortingOrder = 1;
    image(upper, "Red", {-100, -100, 200, 200}, {1, 0, 0, 1});
    image(lower, "Green", {-200, -200, 400, 400}, {0, 1, 0, 1});
    image(root, "Hidden", {-960, -540, 200, 200}, {1, 1, 1, 1})->node()->setLocalScale(0);
    SDL_Surface* s = shot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(at(s, 640, 360).r, 255);  // red on top in the middle
    EXPECT_EQ(at(s, 640, 360).g, 0);
    EXPECT_EQ(at(s, 640 + 100, 360).g, 255);  // green around it
    EXPECT_EQ(bright(s, {0, 600, 100, 100}, 100), 0);
    SDL_FreeSurface(s);
}

TEST_F(Backend, ScrollViewsShowTheirContentOnlyInTheViewport) {
    Node* view = box(root, "Scroll View", {-300, -150, 600, 300});
    Node* viewport = box(view, "Viewport", {-300, -150, 600, 300});
    auto* scroll = view->addComponent<ScrollRect>();
    scroll->viewport = viewport;
    image(viewport, "Content", {-600, -600, 1200, 1200}, {1, 0, 0, 1});
    SDL_Surface* s = shot();
    ASSERT_NE(s, nullptr);
    // The viewport is window pixels 440..840 by 260..460.
    EXPECT_EQ(at(s, 445, 265).r, 255);
    EXPECT_EQ(at(s, 835, 455).r, 255);
    EXPECT_EQ(at(s, 430, 360).r, 0);
    EXPECT_EQ(at(s, 640, 250).r, 0);
    EXPECT_EQ(at(s, 640, 470).r, 0);
    SDL_FreeSurface(s);
}

TEST_F(Backend, AnImagesCutoutIsLeftUndrawnWhileItShows) {
    image(root, "Ground", {-960, -540, 1920, 1080}, {1, 1, 1, 1});
    Image* shade = image(root, "Shade", {-960, -540, 1920, 1080}, {0, 0, 0, 0.8});
    Node* hole = box(root, "Hole", {-300, -150, 600, 300});  // window pixels 440..840 by 260..460
    shade->cutout = hole;
    SDL_Surface* s = shot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(bright(s, {442, 262, 396, 196}), 396 * 196);  // the ground shows through, undimmed
    for (SDL_Rect band : {SDL_Rect{0, 0, 1280, 258}, SDL_Rect{0, 462, 1280, 258}, SDL_Rect{0, 262, 438, 196},
                          SDL_Rect{842, 262, 438, 196}})
        EXPECT_EQ(bright(s, band, 80), 0);  // dimmed everywhere else, with no seam between pieces
    SDL_FreeSurface(s);

    hole->setActive(false);  // a hidden cutout cuts nothing
    s = shot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(bright(s, {0, 0, 1280, 720}, 80), 0);
    SDL_FreeSurface(s);
}

TEST_F(Backend, LinesAndParticlesAreDrawnWhereTheyAre) {
    Node* ln = box(root, "Line", {-10, -10, 20, 20});
    auto* line = ln->addComponent<LineRenderer>();
    line->color = {0, 1, 0, 1};
    line->positions = {{-300, 0, 0}, {300, 0, 0}};  // local to the node at the centre
    line->setWidth(30, 30);
    Node* fxNode = box(root, "Sparks", {590, 290, 20, 20});  // centred at (600, 300)
    auto* fx = fxNode->addComponent<ParticleEffect>();
    fx->color = {1, 1, 1, 1};
    fx->loop = true;
    fx->emissionRate = 600;
    fx->startSpeed = 60;
    fx->startSize = 12;
    fx->play();
    SDL_Surface* s = shot(10);
    ASSERT_NE(s, nullptr);
    // 600 units are 400 pixels: green from x 440 to 840 on the middle row, 20 pixels thick.
    EXPECT_EQ(at(s, 450, 360).g, 255);
    EXPECT_EQ(at(s, 830, 365).g, 255);
    EXPECT_EQ(at(s, 640, 345).g, 0);
    EXPECT_EQ(at(s, 860, 360).g, 0);
    // Sparks around window pixel (1040, 160), none far away.
    EXPECT_GT(bright(s, {1000, 120, 80, 80}, 100), 20);
    EXPECT_EQ(bright(s, {0, 0, 400, 300}, 100), 0);
    SDL_FreeSurface(s);
}

TEST_F(Backend, MouseKeysAndTypedTextReachTheEngine) {
    auto* button = image(root, "Button", {-100, -50, 200, 100}, {1, 1, 1, 1})->node()->addComponent<Button>();
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });
    auto push = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
        e.button.windowID = 1;
        SDL_PushEvent(&e);
    };
    // The window's centre is the canvas's origin: inside the button.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 640, move.motion.y = 360;
    SDL_PushEvent(&move);
    push(SDL_MOUSEBUTTONDOWN, 640, 360);
    push(SDL_MOUSEBUTTONUP, 640, 360);
    EXPECT_TRUE(backend->frame());
    EXPECT_EQ(clicks, 1);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "月");
    SDL_PushEvent(&text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2;
    SDL_PushEvent(&wheel);
    backend->pumpEvents();
    EXPECT_DOUBLE_EQ(eng->input().scrollDelta().y, -2);
    EXPECT_TRUE(eng->input().getKeyDown(Key::Escape));
    EXPECT_EQ(eng->input().typedText(), "月");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend->pumpEvents());
    EXPECT_TRUE(backend->closed());
}

struct ExitCounter : Behaviour {
    int* exits;
    int* frames;
    ExitCounter(int* e, int* f) : exits(e), frames(f) {}
    void update() override { ++*frames; }
    void onApplicationQuit() override { ++*exits; }
};

TEST_F(Backend, ClosingTheWindowEndsTheLoopAndRunsTheApplicationExit) {
    int exits = 0, frames = 0;
    root->addComponent<ExitCounter>(&exits, &frames);
    clock->setAutoAdvance(true);  // the pacing sleeps pass at once
    // Three frames run, the window closes during the fourth.
    int seen = 0;
    eng->addFrameHook([&] {
        if (++seen == 4) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    backend->run();
    EXPECT_EQ(frames, 4);  // no frame runs once the window is closed
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(backend->closed());
    // Pacing: four frames at 60 a second took 4/60 s of engine time.
    EXPECT_NEAR(clock->seconds(), 4.0 / 60, 0.01);
}

TEST_F(Backend, ResolutionClipboardAndMetricsAreTheWindows) {
    eng->input().setResolution(1600, 900, false);
    EXPECT_EQ(backend->window().pixelWidth(), 1600);
    EXPECT_EQ(eng->input().screenWidth(), 1600);
    EXPECT_EQ(eng->input().screenHeight(), 900);
    eng->input().setClipboard("清耀城 42");
    EXPECT_EQ(eng->input().clipboard(), "清耀城 42");
    // The glyph metrics are the font's: a Chinese character is about as wide as the size.
    EXPECT_NEAR(textMetrics().advance(U'城', 40), 40, 3);
    EXPECT_LT(textMetrics().advance(U'i', 40), 20);
    // A bold advance is how wide the bold font draws the character alone, its outline included: wider
    // than the regular advance, so that bold characters set one by one keep apart.
    for (char32_t c : decodeUtf8("清耀W")) {
        const std::string one = encodeUtf8(std::u32string(1, c));
        EXPECT_EQ(textMetrics().boldAdvance(c, 40), backend->fonts().width(one, 40, true));
        EXPECT_GT(textMetrics().boldAdvance(c, 40), textMetrics().advance(c, 40));
    }
}

}  // namespace
}  // namespace engine::sdl
