// Draws into a hidden window under SDL's offscreen driver and reads the pixels back.

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Resources.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/GlyphMetrics.h"
#include "engine/sdl/RenderList.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlMixer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SpritePainter.h"
#include "engine/sdl/TextPainter.h"

#include "OffscreenDrivers.h"

namespace engine::sdl {
namespace {

class Offscreen : public ::testing::Test {
  protected:
    void SetUp() override {
        useOffscreenDrivers();
        std::string error;
        window = SdlWindow::open(WindowOptions{"test", 640, 360, false, true, false}, &error);
        ASSERT_TRUE(window) << error;
    }
    // Counts pixels in the rectangle whose colour is close to (r, g, b).
    static int countNear(SDL_Surface* s, SDL_Rect area, int r, int g, int b) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        int n = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                Uint32 p = static_cast<Uint32*>(c->pixels)[y * c->pitch / 4 + x];
                int pr = (p >> 16) & 0xff, pg = (p >> 8) & 0xff, pb = p & 0xff;
                if (std::abs(pr - r) < 40 && std::abs(pg - g) < 40 && std::abs(pb - b) < 40) ++n;
            }
        SDL_FreeSurface(c);
        return n;
    }
    std::unique_ptr<SdlWindow> window;
};

TEST_F(Offscreen, ChineseTextIsDrawnWhereItIsLaidOutAndSavedToPng) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.ok()) << fonts.error();
    EXPECT_TRUE(window->software());
    // The reference canvas fits 640 by 360 at a third of its size.
    EXPECT_FLOAT_EQ(window->canvas().scale(), 1.0f / 3);

    GlyphMetrics metrics(fonts);
    auto layout = styleLines(parseRichText("清耀城<color=#ff2020ff>烈焰</color>", kOwnColour), {"清耀城烈焰"},
                             60, metrics, kOwnColour);
    ASSERT_EQ(layout.lines.size(), 1u);
    // Five characters of a square font at 60 units are about 300 wide.
    EXPECT_NEAR(layout.lines[0].width, 300, 30);

    float ppu = window->canvas().scale();
    RenderList list;
    drawTextLayout(list, window->renderer(), fonts, layout, PixelBox{0, 0, 320, 360}, ppu, HAlign::Left,
                   VAlign::Middle, Color::white());
    FramePainter(window->renderer(), window->software()).paint(list);
    auto path =
        (std::filesystem::temp_directory_path() / ("quorvane_offscreen_" + std::to_string(getpid()) + ".png"))
            .string();
    std::string error;
    ASSERT_TRUE(window->savePng(path, &error)) << error;

    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 640);
    // White glyphs of the first three characters (x 0..60), red ones after them (x 60..100), all on
    // the middle band of the left half; nothing on the right half.
    EXPECT_GT(countNear(shot, SDL_Rect{0, 160, 60, 40}, 255, 255, 255), 60);
    EXPECT_EQ(countNear(shot, SDL_Rect{0, 160, 60, 40}, 255, 32, 32), 0);
    EXPECT_GT(countNear(shot, SDL_Rect{60, 160, 45, 40}, 255, 32, 32), 30);
    EXPECT_EQ(countNear(shot, SDL_Rect{0, 0, 640, 140}, 255, 255, 255), 0);
    EXPECT_EQ(countNear(shot, SDL_Rect{330, 0, 310, 360}, 255, 255, 255), 0);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
}

// What is drawn of a line with bold runs never overlaps: each piece of text starts where the one before
// it ends, at sizes the window scales to whole pixels (60 units at a third: 20) and to fractions
// (65: 21.7, drawn at 22; 100: 33.3, drawn at 33).
TEST_F(Offscreen, BoldAndRegularRunsDoNotRunIntoEachOther) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.ok()) << fonts.error();
    GlyphMetrics metrics(fonts);
    const std::string text = "为从<b>治疗</b>2点<b>技能冷却</b>2。";
    for (int size : {60, 65, 100}) {
        SCOPED_TRACE(size);
        auto layout =
            styleLines(parseRichText(text, kOwnColour), {stripRichText(text)}, size, metrics, kOwnColour);
        RenderList list;
        drawTextLayout(list, window->renderer(), fonts, layout, PixelBox{0, 0, 640, 360},
                       window->canvas().scale(), HAlign::Left, VAlign::Middle, Color::white());
        ASSERT_GE(list.size(), 4u);
        for (size_t i = 1; i < list.size(); ++i)
            EXPECT_LE(list[i - 1].dst.x + list[i - 1].dst.w, list[i].dst.x) << "piece " << i;
    }
}

TEST_F(Offscreen, WindowSizesRefitTheCanvas) {
    for (auto s : kWindowSizes) {
        window->setSize(s.width, s.height);
        EXPECT_EQ(window->pixelWidth(), s.width);
        auto p = window->canvas().toScreen({960, -540});  // the canvas's lower right corner
        EXPECT_NEAR(p.x, s.width / 2.0 + 960 * window->canvas().scale(), 0.5);
        auto back = window->canvas().toCanvas(p);
        EXPECT_NEAR(back.x, 960, 0.01);
        EXPECT_NEAR(back.y, -540, 0.01);
    }
}

TEST_F(Offscreen, FillsShowTheirPartOfTheImage) {
    struct Case {
        Fill fill;
        double amount;
        SDL_Rect shown, hidden;
    };
    // A 200 by 200 box at (100, 100).
    const Case cases[] = {
        {Fill::Horizontal, 0.5, {105, 105, 90, 190}, {205, 105, 90, 190}},
        {Fill::Vertical, 0.25, {105, 255, 190, 40}, {105, 105, 190, 140}},
        {Fill::Radial360, 0.25, {205, 105, 90, 90}, {105, 105, 90, 190}},
        {Fill::None, 0.1, {105, 105, 190, 190}, {0, 0, 90, 90}},
    };
    FramePainter painter(window->renderer(), window->software());
    for (auto& c : cases) {
        RenderList list;
        drawImage(list, nullptr, PixelBox{100, 100, 200, 200}, ByteColor{255, 0, 0, 255}, c.fill, c.amount);
        painter.paint(list);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
        EXPECT_EQ(countNear(s, c.shown, 255, 0, 0), c.shown.w * c.shown.h) << int(c.fill);
        EXPECT_EQ(countNear(s, c.hidden, 255, 0, 0), 0) << int(c.fill);
        SDL_FreeSurface(s);
    }
}

// A second of a quiet tone as a 16-bit mono WAV file.
std::string writeTone(const std::string& name) {
    auto path =
        (std::filesystem::temp_directory_path() / (name + std::to_string(getpid()) + ".wav")).string();
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t n = 22050;
    f.write("RIFF", 4), u32(36 + n * 2), f.write("WAVE", 4), f.write("fmt ", 4), u32(16), u16(1), u16(1),
        u32(22050), u32(44100), u16(2), u16(16), f.write("data", 4), u32(n * 2);
    for (uint32_t i = 0; i < n; ++i) u16(uint16_t(int16_t((i % 50) * 40 - 1000)));
    return path;
}

TEST(Mixer, SourcesPlayOnChannelsOfTheirOwn) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = std::make_shared<SdlMixer>();
    ASSERT_TRUE(mixer->available()) << mixer->error();
    SdlAudioOutput out(mixer);
    AudioClip clip{"Sound/tone", writeTone("quorvane_tone_"), 1};
    out.play(7, clip, true, 0.5);
    out.play(1000, clip, true, 1);
    EXPECT_TRUE(out.isPlaying(7));
    EXPECT_TRUE(out.isPlaying(1000));
    out.stop(7);
    EXPECT_FALSE(out.isPlaying(7));
    EXPECT_TRUE(out.isPlaying(1000));
    EXPECT_FALSE(out.isPlaying(3));  // never played
    // A clip that cannot be decoded plays nothing.
    out.play(3, AudioClip{"Sound/none", "/no/such/file.wav", 0}, false, 1);
    EXPECT_FALSE(out.isPlaying(3));
    std::filesystem::remove(clip.file);
}

TEST(Mixer, WithTheDriverLeftToSdlNothingReachesTheTerminal) {
    unsetenv("SDL_AUDIODRIVER");
    std::fflush(stderr);
    const std::string path =
        std::filesystem::temp_directory_path() / ("quorvane_stderr_" + std::to_string(getpid()));
    const int saved = dup(2);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, 2);
    {
        SdlMixer mixer;  // a device or none: either way the game reports it, not the libraries
    }
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(file);
    std::ifstream in(path);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "");
    std::filesystem::remove(path);
}

TEST(Mixer, WithoutADeviceEveryCallIsAcceptedAndSilent) {
    setenv("SDL_AUDIODRIVER", "quorvane-no-such-driver", 1);
    SdlMixer mixer;
    EXPECT_FALSE(mixer.available());
    EXPECT_FALSE(mixer.play(0, "/no/such/file.wav", true, 1));
    mixer.setVolume(0, 0.5);
    mixer.stop(0);
    EXPECT_FALSE(mixer.playing(0));
}

}  // namespace
}  // namespace engine::sdl
