// The frame painter's short cuts under the software renderer (pictures drawn from copies at their
// size, opaque ones without blending, the still part of a frame kept in a layer) draw every pixel as
// the renderer draws the same list command by command.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/Picture.h"
#include "engine/sdl/RenderList.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SpritePainter.h"

#include "OffscreenDrivers.h"

namespace engine::sdl {
namespace {

class Painting : public ::testing::Test {
  protected:
    void SetUp() override {
        useOffscreenDrivers();
        std::string error;
        window = SdlWindow::open(WindowOptions{"test", 1280, 720, false, true, false}, &error);
        ASSERT_TRUE(window) << error;
        ASSERT_TRUE(window->software());
        pictures = std::make_unique<PictureCache>(window->renderer());
        const std::string images = std::string(QUORVANE_PACKAGE_DIR) + "/assets/Image/";
        background = pictures->get(images + "Views/qingyaocheng1.png");
        hero = pictures->get(images + "Characters/The_Yue.png");
        rarity = pictures->get(images + "Characters/rare_3.png");  // clear inside, translucent edges
        ASSERT_TRUE(background && hero && rarity);
        fast = std::make_unique<FramePainter>(window->renderer(), true);
        plain = std::make_unique<FramePainter>(window->renderer(), false);  // the renderer's own way
    }
    void TearDown() override {
        fast.reset();
        plain.reset();
        pictures.reset();
        window.reset();
    }

    std::vector<Uint32> paint(FramePainter& p, const RenderList& list) {
        p.paint(list);
        const int w = window->pixelWidth(), h = window->pixelHeight();
        std::vector<Uint32> px(size_t(w) * h);
        SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
        for (auto& p : px) p |= 0xff000000u;
        return px;
    }
    // The largest difference of one colour channel between two frames.
    static int channelDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int worst = 0;
        for (size_t i = 0; i < a.size(); ++i)
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)));
        return worst;
    }
    // Pixels of the list painted fast that differ from the list painted command by command.
    long differing(const RenderList& list) {
        auto a = paint(*fast, list), b = paint(*plain, list);
        long n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<PictureCache> pictures;
    Picture *background = nullptr, *hero = nullptr, *rarity = nullptr;
    std::unique_ptr<FramePainter> fast, plain;
};

TEST_F(Painting, PicturesDrawnFromCopiesAtTheirSizeMatchTheRenderersStretching) {
    struct Case {
        Picture* picture;
        PixelBox box;
        ByteColor colour;
        Fill fill = Fill::None;
        double amount = 1;
        const SDL_Rect* clip = nullptr;
    };
    const SDL_Rect cutting{60, 420, 100, 100}, around{0, 0, 1280, 720};
    const ByteColor white, faded{255, 255, 255, 180};
    // In one list, so that each is drawn over what the ones before drew.
    const Case cases[] = {
        {background, {0, 0, 1280, 720}, white},                        // opaque, untinted: a plain copy
        {hero, {100.3f, 50.7f, 100, 113.33f}, white},                  // smaller
        {rarity, {100.3f, 50.7f, 100, 113.33f}, white},                // translucent over it
        {hero, {300.6f, 250.2f, 73.4f, 90.9f}, {200, 100, 50, 128}},   // tinted and faded
        {rarity, {500, 300, 256, 256}, {255, 255, 255, 200}},          // at its own size
        {background, {700.5f, 300.5f, 400, 225}, white},               // opaque, smaller
        {background, {400, 500, 200, 120}, {200, 220, 255, 255}},      // opaque but tinted
        {hero, {650, 200, 400, 400}, faded},                           // larger
        {background, {-50.5f, 600.2f, 300, 169}, faded},               // over the left and lower edges
        {hero, {1200.2f, -30, 150, 150}, white},                       // over the right and upper edges
        {hero, {40, 400, 200, 200}, white, Fill::None, 1, &cutting},   // cut by a mask
        {rarity, {40, 400, 200, 200}, white, Fill::None, 1, &around},  // inside a mask
        {hero, {900, 400, 180, 180}, white, Fill::Horizontal, 0.37},
        {background, {900, 100, 320, 180}, white, Fill::Vertical, 0.62},
        {hero, {1000, 550, 150, 150}, faded, Fill::Radial360, 0.3},
        {nullptr, {0, 0, 640, 360}, {0, 0, 0, 90}},                       // a translucent shade
        {nullptr, {-20.7f, 500.5f, 300.2f, 400.9f}, {255, 96, 96, 128}},  // over two edges
        {nullptr, {30.2f, 390.8f, 240, 240}, {40, 200, 255, 77}, Fill::None, 1, &cutting},
        {nullptr, {700.9f, 10.1f, 0.3f, 50}, {255, 255, 255, 200}},  // thinner than a pixel
        {nullptr, {1100, 600, 100, 60}, {12, 34, 56, 255}},          // opaque
        {hero, {5, 5, 0.4f, 0.4f}, white},                           // less than a pixel
    };
    RenderList list;
    for (const Case& c : cases) {
        list.setClip(c.clip);
        drawImage(list, c.picture, c.box, c.colour, c.fill, c.amount);
        list.setClip(nullptr);
    }
    EXPECT_EQ(differing(list), 0);
    EXPECT_GT(hero->copies(), 0u);
    EXPECT_GT(background->copies(), 0u);
    // Again: now the whole frame comes from the layer.
    EXPECT_EQ(differing(list), 0);
    EXPECT_EQ(fast->layered(), list.size());
}

TEST_F(Painting, TheLayerKeepsTheLeadingCommandsThatStayedTheSame) {
    // Up to eleven commands; the seventh and eighth are clipped, so that a layer can end inside a mask.
    const SDL_Rect mask{200, 100, 500, 400};
    auto frame = [&](float moved, int commands, ByteColor first) {
        RenderList l;
        drawImage(l, background, {0, 0, 1280, 720}, first);
        drawImage(l, nullptr, {0, 0, 1280, 720}, {0, 0, 0, 90});
        for (int i = 0; i < 9 && l.size() < size_t(commands); ++i) {
            l.setClip(i == 4 || i == 5 ? &mask : nullptr);
            drawImage(l, i % 2 ? rarity : hero, {150.0f * i + (i == 5 ? moved : 0), 150.3f, 140, 160},
                      {255, 255, 255, 230});
        }
        l.setClip(nullptr);
        return l;
    };
    const ByteColor white, tinted{250, 250, 250, 255};
    struct Step {
        const char* what;
        RenderList list;
        size_t layered;
        int width = 1280, height = 720;
    };
    const Step steps[] = {
        {"the first frame", frame(0, 10, white), 0},
        {"the same again", frame(0, 10, white), 10},
        {"the eighth moved", frame(3, 10, white), 7},
        {"still where it moved to", frame(3, 10, white), 10},
        {"one command more", frame(3, 11, white), 10},
        {"fewer commands", frame(3, 4, white), 4},
        {"a larger window", frame(3, 4, white), 4, 1600, 900},
        {"the first command changed", frame(3, 4, tinted), 0, 1600, 900},
    };
    for (const Step& s : steps) {
        if (window->pixelWidth() != s.width) window->setSize(s.width, s.height);
        ASSERT_EQ(window->pixelWidth(), s.width);
        EXPECT_EQ(differing(s.list), 0) << s.what;
        EXPECT_EQ(fast->layered(), s.layered) << s.what;
    }
}

TEST_F(Painting, ShippedCopiesOfABackgroundAreItsPixelsAtTheWindowsSize) {
    // The background over the whole canvas at each window size, untinted and faded: drawn from the
    // copy shipped at that size, without decoding the whole picture, the same as stretching it (faded:
    // within one level of each colour, as its alpha alone blends it).
    const std::string file = std::string(QUORVANE_PACKAGE_DIR) + "/assets/Image/Views/qingyaocheng1.png";
    for (auto size : kWindowSizes) {
        window->setSize(size.width, size.height);
        const ReferenceCanvas& c = window->canvas();
        const ScreenPoint corner = c.toScreen({-960, 540});
        const PixelBox box{corner.x, corner.y, 1920 * c.scale(), 1080 * c.scale()};
        for (ByteColor colour : {ByteColor{}, ByteColor{255, 255, 255, 200}}) {
            PictureCache fresh(window->renderer());
            Picture* shipped = fresh.get(file);
            ASSERT_TRUE(shipped);
            RenderList fromCopy, fromWhole;
            drawImage(fromCopy, shipped, box, colour);
            drawImage(fromWhole, background, box, colour);
            const auto a = paint(*fast, fromCopy);
            EXPECT_EQ(shipped->decoded(), size.width == 1920) << size.width;  // the full size ships no copy
            const auto b = paint(*plain, fromWhole);
            if (colour.a == 255) {
                EXPECT_TRUE(a == b) << size.width;
            } else {  // the faded one from the plain copy, blended by its alpha alone: rounded apart
                EXPECT_LE(channelDifference(a, b), 1) << size.width << " " << int(colour.a);
            }
        }
    }
}

}  // namespace
}  // namespace engine::sdl
