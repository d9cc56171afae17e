#include "engine/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/sdl/RuntimeLibrary.h"

namespace engine::sdl {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Larger pictures are left to SDL_image (and its limits).
constexpr uint32_t kMaxSide = 16384;

uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void putBe32(std::vector<unsigned char>& out, uint32_t v) {
    out.insert(out.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

SDL_Surface* none(std::string* error, const char* why) {
    fail(error, why);
    return nullptr;
}

struct Decompressor {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ~Decompressor() { libdeflate_free_decompressor(d); }
};

// Undoes a row's filter into `row` (bpp bytes a pixel; `prev` the row above, reconstructed, or null).
bool unfilter(int type, const unsigned char* in, unsigned char* row, const unsigned char* prev, size_t n,
              int bpp) {
    switch (type) {
        case 0:
            std::memcpy(row, in, n);
            return true;
        case 1:
            for (size_t i = 0; i < n; ++i) row[i] = uint8_t(in[i] + (i >= size_t(bpp) ? row[i - bpp] : 0));
            return true;
        case 2:
            if (!prev) return unfilter(0, in, row, prev, n, bpp);
            for (size_t i = 0; i < n; ++i) row[i] = uint8_t(in[i] + prev[i]);
            return true;
        case 3:
            for (size_t i = 0; i < n; ++i) {
                const int a = i >= size_t(bpp) ? row[i - bpp] : 0, b = prev ? prev[i] : 0;
                row[i] = uint8_t(in[i] + ((a + b) >> 1));
            }
            return true;
        case 4:
            if (!prev) return unfilter(1, in, row, prev, n, bpp);
            for (size_t i = 0; i < size_t(bpp); ++i) row[i] = uint8_t(in[i] + prev[i]);
            for (size_t i = bpp; i < n; ++i) {
                const int a = row[i - bpp], b = prev[i], c = prev[i - bpp];
                const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                const int pred = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                row[i] = uint8_t(in[i] + pred);
            }
            return true;
        default:
            return false;
    }
}

// SDL_image, for the pictures decoded here not.
SDL_Surface* readWithSdlImage(const std::vector<unsigned char>& bytes, std::string* error) {
    static RuntimeLibrary lib({"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
    auto* load = lib.function<decltype(IMG_Load_RW)>("IMG_Load_RW");
    if (!load) {
        if (error) *error = "SDL_image is missing: " + lib.error();
        return nullptr;
    }
    SDL_Surface* s = load(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!s && error) *error = SDL_GetError();
    return s;
}

}  // namespace

SDL_Surface* decodePng(const unsigned char* bytes, size_t size, std::string* error) {
    if (size < 8 || std::memcmp(bytes, kSignature, 8) != 0) return none(error, "not a PNG file");
    uint32_t width = 0, height = 0;
    int bpp = 0;
    std::vector<unsigned char> idat;
    bool header = false, end = false;
    for (size_t at = 8; !end;) {
        if (size - at < 12) return none(error, "the file ends inside a chunk");
        const uint32_t len = be32(bytes + at);
        if (len > size - at - 12) return none(error, "the file ends inside a chunk");
        const unsigned char* type = bytes + at + 4;
        const unsigned char* data = type + 4;
        if (libdeflate_crc32(0, type, len + 4) != be32(data + len))
            return none(error, "a chunk's check sum is wrong");
        at += 12 + size_t(len);
        const bool critical = !(type[0] & 0x20);
        if (!header) {
            if (std::memcmp(type, "IHDR", 4) != 0 || len != 13) return none(error, "no header");
            width = be32(data), height = be32(data + 4);
            const int depth = data[8], colour = data[9];
            if (depth != 8 || (colour != 2 && colour != 6) || data[10] || data[11] || data[12])
                return none(error, "a kind of PNG read by SDL_image");
            if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
                return none(error, "a size read by SDL_image");
            bpp = colour == 6 ? 4 : 3;
            header = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            idat.insert(idat.end(), data, data + len);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            end = true;
        } else if (critical) {
            return none(error, "a kind of PNG read by SDL_image (a palette)");
        } else {
            // Transparency and colour-space chunks change the pixels SDL_image gives: left to it.
            for (const char* c : {"tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT"})
                if (std::memcmp(type, c, 4) == 0) return none(error, "a kind of PNG read by SDL_image");
        }
    }
    const size_t rowBytes = size_t(width) * bpp;
    std::vector<unsigned char> raw(size_t(height) * (rowBytes + 1));
    static thread_local Decompressor z;
    size_t got = 0;
    if (libdeflate_zlib_decompress(z.d, idat.data(), idat.size(), raw.data(), raw.size(), &got) !=
            LIBDEFLATE_SUCCESS ||
        got != raw.size())
        return none(error, "the picture data are damaged");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
        0, int(width), int(height), bpp * 8, bpp == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!s) return none(error, "out of memory");
    auto* pixels = static_cast<unsigned char*>(s->pixels);
    for (uint32_t y = 0; y < height; ++y) {
        const unsigned char* in = raw.data() + size_t(y) * (rowBytes + 1);
        unsigned char* row = pixels + size_t(y) * s->pitch;
        if (!unfilter(in[0], in + 1, row, y ? row - s->pitch : nullptr, rowBytes, bpp)) {
            SDL_FreeSurface(s);
            return none(error, "the picture data are damaged (a row's filter)");
        }
    }
    return s;
}

SDL_Surface* readPicture(const std::string& file, std::string* error) {
    std::vector<unsigned char> bytes;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "rb"), std::fclose);
        if (!f) return none(error, "cannot open the file");
        unsigned char buf[65536];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f.get())) > 0;)
            bytes.insert(bytes.end(), buf, buf + n);
    }
    std::string why;
    if (SDL_Surface* s = decodePng(bytes.data(), bytes.size(), &why)) return s;
    std::string other;
    if (SDL_Surface* s = readWithSdlImage(bytes, &other)) return s;
    if (error) *error = why + "; " + other;
    return nullptr;
}

bool writeRgbPng(const std::string& file, const uint8_t* rgb, int width, int height, int pitch,
                 std::string* error) {
    if (width <= 0 || height <= 0) return fail(error, "nothing to write");
    const size_t rowBytes = size_t(width) * 3;
    std::vector<unsigned char> raw(size_t(height) * (rowBytes + 1));
    for (int y = 0; y < height; ++y) {
        unsigned char* out = raw.data() + size_t(y) * (rowBytes + 1);
        out[0] = 0;  // no filter: the fastest to write, and screenshots compress well enough without
        std::memcpy(out + 1, rgb + size_t(y) * pitch, rowBytes);
    }
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> z(libdeflate_alloc_compressor(1),
                                                                               libdeflate_free_compressor);
    if (!z) return fail(error, "out of memory");
    std::vector<unsigned char> png(kSignature, kSignature + 8);
    auto chunk = [&](const char* type, const unsigned char* data, size_t len) {
        putBe32(png, uint32_t(len));
        const size_t start = png.size();
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data, data + len);
        putBe32(png, libdeflate_crc32(0, png.data() + start, len + 4));
    };
    std::vector<unsigned char> header;
    putBe32(header, uint32_t(width));
    putBe32(header, uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlacing
    chunk("IHDR", header.data(), header.size());
    std::vector<unsigned char> packed(libdeflate_zlib_compress_bound(z.get(), raw.size()));
    const size_t n = libdeflate_zlib_compress(z.get(), raw.data(), raw.size(), packed.data(), packed.size());
    if (n == 0) return fail(error, "cannot compress the picture");
    chunk("IDAT", packed.data(), n);
    chunk("IEND", nullptr, 0);
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!f || std::fwrite(png.data(), 1, png.size(), f.get()) != png.size() || std::fflush(f.get()) != 0)
        return fail(error, "cannot write the file");
    return true;
}

}  // namespace engine::sdl
