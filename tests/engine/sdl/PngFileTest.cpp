// The PNG reader gives the pictures SDL_image gives, leaves other kinds of PNG to it, refuses damaged
// files; the screenshot writer's files read back the same.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/PngFile.h"

namespace fs = std::filesystem;

namespace engine::sdl {
namespace {

using Bytes = std::vector<unsigned char>;

// PNG stores its numbers with the highest byte first, whatever the machine's own order: 258
// becomes 0, 0, 1, 2.
void be32(Bytes& out, uint32_t v) {
    out.insert(out.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

// Writes length, type, data and check sum. The length counts the data alone, but the sum covers
// type and data, so start is taken after the length is written and four bytes are added to the
// summed size. The type must have at least four characters.
void chunk(Bytes& png, const char* type, const Bytes& data) {
    be32(png, uint32_t(data.size()));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    be32(png, libdeflate_crc32(0, png.data() + start, data.size() + 4));
}

// A PNG of the rows as given (each a filter byte and the filtered bytes).
Bytes makePng(int w, int h, int depth, int colour, const Bytes& rows,
              const std::vector<std::string>& extra = {}) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    be32(header, uint32_t(w));
    be32(header, uint32_t(h));
    // After depth and colour type come compression method, filter method and interlacing; zero is
    // the standard method for the first two and no interlacing for the third.
    header.insert(header.end(), {uint8_t(depth), uint8_t(colour), 0, 0, 0});
    chunk(png, "IHDR", header);
    // These chunks stand between IHDR and IDAT, as the format demands. A gAMA chunk holds one
    // 4-byte number; tRNS for an RGB picture holds three 2-byte samples, hence 6.
    for (auto& type : extra) chunk(png, type.c_str(), Bytes(type == "gAMA" ? 4 : 6, 0));
    auto* z = libdeflate_alloc_compressor(6);
    // The buffer is first given the worst-case size, then cut to the count the compressor returns,
    // so that no unused bytes end up in IDAT.
    Bytes packed(libdeflate_zlib_compress_bound(z, rows.size()));
    packed.resize(libdeflate_zlib_compress(z, rows.data(), rows.size(), packed.data(), packed.size()));
    libdeflate_free_compressor(z);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

// Pixel bytes in the surface's rows.
Bytes pixelsOf(const SDL_Surface* s) {
    Bytes out;
    for (int y = 0; y < s->h; ++y) {
        // Rows are found by the pitch but copied by width times pixel size, so padding at a row's
        // end does not take part in comparisons.
        auto* row = static_cast<const unsigned char*>(s->pixels) + size_t(y) * s->pitch;
        out.insert(out.end(), row, row + size_t(s->w) * s->format->BytesPerPixel);
    }
    return out;
}

TEST(PngFile, RowsOfEveryFilterAreUndone) {
    // Three pixels a row, RGBA: the same picture under each filter, and one row of each in turn.
    const int w = 3, h = 5, bpp = 4;
    Bytes picture;
    // The bytes wrap at 256: for i = 7 the sum is 259 + 101 = 360, stored as 104. The step after
    // every seventh byte keeps the rows from being one even slope.
    for (int i = 0; i < w * h * bpp; ++i) picture.push_back(uint8_t(i * 37 + (i / 7) * 101));
    // Filters row y as a PNG writer does: a is the byte one pixel to the left, b the one above, c
    // the one above a, and each is 0 outside the picture. They come from the unfiltered picture,
    // which is what a decoder has rebuilt by then.
    auto filtered = [&](int y, int type) {
        Bytes row{uint8_t(type)};
        for (int i = 0; i < w * bpp; ++i) {
            const int a = i >= bpp ? picture[y * w * bpp + i - bpp] : 0;
            const int b = y ? picture[(y - 1) * w * bpp + i] : 0;
            const int c = y && i >= bpp ? picture[(y - 1) * w * bpp + i - bpp] : 0;
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            // The neighbour nearest to a + b - c wins, and ties go to a, then b, then c. With a =
            // 10, b = 16, c = 12 the estimate is 14 and the distances are 4, 2 and 2, so b is
            // taken.
            const int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            const int pred[5] = {0, a, b, (a + b) / 2, paeth};
            // The difference is kept modulo 256: 5 - 200 = -195 is stored as 61, and adding 200
            // again gives 261, which wraps back to 5.
            row.push_back(uint8_t(picture[y * w * bpp + i] - pred[type]));
        }
        return row;
    };
    // Orders 0 to 4 use one filter for the whole picture. Order 5 gives row y filter y % 5, so
    // with five rows each filter follows a row written under another one.
    for (int order = 0; order < 6; ++order) {
        Bytes rows;
        for (int y = 0; y < h; ++y) {
            Bytes r = filtered(y, order < 5 ? order : y % 5);
            rows.insert(rows.end(), r.begin(), r.end());
        }
        Bytes png = makePng(w, h, 8, 6, rows);
        std::string error;
        SDL_Surface* s = decodePng(png.data(), png.size(), &error);
        ASSERT_NE(s, nullptr) << error;
        EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_RGBA32);
        EXPECT_EQ(pixelsOf(s), picture) << "filters " << order;
        SDL_FreeSurface(s);
    }
}

// Each case goes through decodePng and then, from a file, through readPicture. A valid kind that
// the first declines must still be readable by the second; a damaged file must fail in both.
TEST(PngFile, OtherKindsGoToSdlImageAndDamagedFilesAreRefused) {
    const Bytes rgbRow = {0, 10, 20, 30, 40, 50, 60};  // two RGB pixels, no filter
    struct Case {
        const char* what;
        Bytes png;
        bool decodedHere, readable;
    };
    Bytes good = makePng(2, 1, 8, 2, rgbRow);
    Bytes badSum = good;
    // The signature takes 8 bytes, the chunk's length and type 8 and its data 13, so bytes 29 to
    // 32 are the check sum. Flipping a bit in byte 30 leaves the width, height and format as they
    // were.
    badSum[30] ^= 1;  // inside the header chunk
    // The last 20 bytes are the 12 of IEND and the final 8 of IDAT: its check sum and the zlib
    // stream's own closing sum.
    Bytes cut(good.begin(), good.end() - 20);
    // The case with too little data declares two rows and supplies one; the unknown filter is 9,
    // where PNG defines 0 to 4.
    const Case cases[] = {
        {"8-bit RGB", good, true, true},
        {"grey", makePng(2, 1, 8, 0, {0, 7, 9}), false, true},
        {"16-bit RGB", makePng(1, 1, 16, 2, {0, 1, 2, 3, 4, 5, 6}), false, true},
        {"RGB with a transparent colour", makePng(2, 1, 8, 2, rgbRow, {"tRNS"}), false, true},
        {"with a gamma", makePng(2, 1, 8, 2, rgbRow, {"gAMA"}), false, true},
        {"a check sum wrong", badSum, false, false},
        {"cut short", cut, false, false},
        {"too little picture data", makePng(2, 2, 8, 2, rgbRow), false, false},
        {"an unknown filter", makePng(2, 1, 8, 2, {9, 1, 2, 3, 4, 5, 6}), false, false},
        {"not a PNG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}, false, false},
    };
    const fs::path file = fs::temp_directory_path() / ("quorvane_png_" + std::to_string(getpid()) + ".png");
    for (const Case& c : cases) {
        std::string error;
        SDL_Surface* here = decodePng(c.png.data(), c.png.size(), &error);
        EXPECT_EQ(here != nullptr, c.decodedHere) << c.what << ": " << error;
        if (here) {
            EXPECT_EQ(here->format->format, SDL_PIXELFORMAT_RGB24) << c.what;
            EXPECT_EQ(pixelsOf(here), Bytes(rgbRow.begin() + 1, rgbRow.end())) << c.what;
        } else {
            // A file that is passed over must give a reason too, even when readPicture can go on
            // to read it.
            EXPECT_FALSE(error.empty()) << c.what;
        }
        // SDL_FreeSurface does nothing for null, so the cases that were not decoded need no
        // branch.
        SDL_FreeSurface(here);
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before readPicture opens it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.png.data()), c.png.size());
        SDL_Surface* read = readPicture(file.string(), &error);
        EXPECT_EQ(read != nullptr, c.readable) << c.what << ": " << error;
        SDL_FreeSurface(read);
    }
    std::string error;
    EXPECT_EQ(readPicture("/no/such/picture.png", &error), nullptr);
    EXPECT_FALSE(error.empty());
    fs::remove(file);
}

TEST(PngFile, TheGamesPicturesReadAsSdlImageReadsThem) {
    const fs::path images = fs::path(QUORVANE_PACKAGE_DIR) / "assets" / "Image";
    int compared = 0;
    for (const char* folder : {"Views", "Characters", "Environments", "SkillIcons", "Buff"}) {
        int inFolder = 0;
        for (auto& entry : fs::directory_iterator(images / folder)) {
            // The counter rises only for .png files, because the extension is tested first; the
            // first six found in a folder are compared and the rest skipped.
            if (entry.path().extension() != ".png" || ++inFolder > 6) continue;
            SDL_Surface* ours = readPicture(entry.path().string());
            SDL_Surface* theirs = IMG_Load(entry.path().c_str());
            ASSERT_NE(ours, nullptr) << entry.path();
            ASSERT_NE(theirs, nullptr) << entry.path();
            // The formats must agree first, as equal bytes mean equal colours only in the same
            // layout.
            EXPECT_EQ(ours->format->format, theirs->format->format) << entry.path();
            EXPECT_TRUE(pixelsOf(ours) == pixelsOf(theirs)) << entry.path();
            SDL_FreeSurface(ours);
            SDL_FreeSurface(theirs);
            ++compared;
        }
    }
    // Five folders with up to six pictures give 30 at the most. The limit keeps the test from
    // passing when the folders are nearly empty.
    EXPECT_GT(compared, 20);
}

TEST(PngFile, ScreenshotsReadBackTheSame) {
    // A row is 37 * 3 = 111 bytes, not a multiple of four, so a surface that aligns its rows has
    // padding that must not reach the pixels.
    const int w = 37, h = 11;
    Bytes expected;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x) expected.push_back(uint8_t(x * 7 + y * 29));
    // Fills the writer's buffer row by row at the pitch the writer passes, which need not be w *
    // 3. Returning true says that the pixels were delivered.
    auto rows = [&](uint8_t* rgb, int pitch) {
        for (int y = 0; y < h; ++y) std::copy_n(&expected[size_t(y) * w * 3], w * 3, rgb + size_t(y) * pitch);
        return true;
    };
    const fs::path file = fs::temp_directory_path() / ("quorvane_shot_" + std::to_string(getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(writeRgbPng(file.string(), w, h, rows, &error)) << error;
    SDL_Surface* back = IMG_Load(file.c_str());
    ASSERT_NE(back, nullptr) << IMG_GetError();
    ASSERT_EQ(back->format->format, SDL_PIXELFORMAT_RGB24);
    EXPECT_EQ(pixelsOf(back), expected);
    SDL_FreeSurface(back);
    // Two ways to fail: a file that cannot be created, and a callback that returns false for its
    // pixels.
    EXPECT_FALSE(writeRgbPng("/no/such/folder/shot.png", w, h, rows, &error));
    EXPECT_FALSE(writeRgbPng(
        file.string(), w, h, [](uint8_t*, int) { return false; }, &error));
    fs::remove(file);
}

}  // namespace
}  // namespace engine::sdl
