/*
 * Reads and writes PNG files with libdeflate and hands the kinds it does not decode to SDL_image.
 * Reading has two stages: parse walks the chunks and notes where the compressed data lie, then
 * unpack inflates them and undoes the row filters, towards a surface or in place in the caller's
 * pixels. The noted positions point into the file's bytes, so these must stay alive until unpack
 * is done. Failures come back as false or null, with a reason when the caller passes a string for
 * it.
 */
#include "engine/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/sdl/RuntimeLibrary.h"

namespace engine::sdl {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Larger pictures are left to SDL_image (and its limits).
constexpr uint32_t kMaxSide = 16384;

// PNG stores its numbers with the highest byte first; the bytes 00 00 05 00 (hex) read as 1280.
uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void putBe32(std::vector<unsigned char>& out, uint32_t v) {
    out.insert(out.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

// Returns false so that a caller can report and leave in one statement; a null error drops the
// reason.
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

// The Paeth predictor of a byte from its left (a), upper (b) and upper-left (c) neighbours, without
// branches: a when it is nearest to a + b - c, else b when that is nearer than c, else c.
inline int paeth(int a, int b, int c) {
    // With p = a + b - c, the distance from p to a is |b - c|, to b |a - c|, and to c the size of
    // their sum. For a=10, b=20, c=12 these are 8, 2 and 6, so b is chosen. The strict comparisons
    // settle ties in the order a, b, c, which the PNG format demands.
    int pa = b - c, pb = a - c, pc = pa + pb;
    pa = pa < 0 ? -pa : pa;
    pb = pb < 0 ? -pb : pb;
    pc = pc < 0 ? -pc : pc;
    const int p = pb < pa ? b : a;
    return pc < (pb < pa ? pb : pa) ? c : p;
}

#ifdef __SSE2__
// The same for a row of four-byte pixels, the four bytes of a pixel at once.
void paethRow4(const unsigned char* in, unsigned char* row, const unsigned char* prev, size_t n) {
    // Bytes are widened to 16 bits because the differences run from -255 to 255 and their sum to
    // twice that. The left and upper-left pixels start as zero, which makes the first pixel's
    // predictor the one above it.
    const __m128i zero = _mm_setzero_si128(), low = _mm_set1_epi16(0xff);
    __m128i a = zero, c = zero;
    for (size_t i = 0; i < n; i += 4) {
        int word;
        std::memcpy(&word, prev + i, 4);
        const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero);
        std::memcpy(&word, in + i, 4);
        const __m128i x = _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero);
        __m128i pa = _mm_sub_epi16(b, c), pb = _mm_sub_epi16(a, c);
        __m128i pc = _mm_add_epi16(pa, pb);
        // The larger of x and -x is the absolute value; SSE2 has no instruction of its own for it
        // on 16-bit lanes.
        pa = _mm_max_epi16(pa, _mm_sub_epi16(zero, pa));
        pb = _mm_max_epi16(pb, _mm_sub_epi16(zero, pb));
        pc = _mm_max_epi16(pc, _mm_sub_epi16(zero, pc));
        // Each comparison gives a lane of all ones or all zeros, used as a mask to pick between
        // two values where the scalar version has a conditional.
        const __m128i useB = _mm_cmpgt_epi16(pa, pb);
        __m128i p = _mm_or_si128(_mm_and_si128(useB, b), _mm_andnot_si128(useB, a));
        const __m128i useC = _mm_cmpgt_epi16(_mm_min_epi16(pa, pb), pc);
        p = _mm_or_si128(_mm_and_si128(useC, c), _mm_andnot_si128(useC, p));
        // Keeps the sum modulo 256 before packing, which would otherwise clamp: 200 + 100 has to
        // give 44, not 255.
        a = _mm_and_si128(_mm_add_epi16(x, p), low);
        word = _mm_cvtsi128_si32(_mm_packus_epi16(a, a));
        std::memcpy(row + i, &word, 4);
        c = b;
    }
}
#endif

// Undoes a row's filter into `row` (bpp bytes a pixel; `prev` the row above, reconstructed, or null).
template <int bpp>
bool unfilter(int type, const unsigned char* in, unsigned char* row, const unsigned char* prev, size_t n) {
    // With zeros above, the Up filter adds nothing and Paeth always picks the left byte, so they
    // become None and Sub. Average still halves the left byte and has its own branch below.
    if (!prev && (type == 2 || type == 4)) type = type == 2 ? 0 : 1;  // above the first row: zeros
    switch (type) {
        case 0:
            // When unpacking in place, source and target overlap, so memcpy would not do. The
            // other filters run from front to back, reading each input byte before the output
            // reaches it.
            std::memmove(row, in, n);
            return true;
        case 1:
            std::memmove(row, in, bpp);
            for (size_t i = bpp; i < n; ++i) row[i] = uint8_t(in[i] + row[i - bpp]);
            return true;
        case 2:
            for (size_t i = 0; i < n; ++i) row[i] = uint8_t(in[i] + prev[i]);
            return true;
        case 3:
            if (!prev) {
                std::memmove(row, in, bpp);
                for (size_t i = bpp; i < n; ++i) row[i] = uint8_t(in[i] + (row[i - bpp] >> 1));
                return true;
            }
            for (size_t i = 0; i < bpp; ++i) row[i] = uint8_t(in[i] + (prev[i] >> 1));
            // The sum is formed as an int, so its carry survives the halving: 200 and 100 average
            // to 150.
            for (size_t i = bpp; i < n; ++i) row[i] = uint8_t(in[i] + ((row[i - bpp] + prev[i]) >> 1));
            return true;
        case 4:
#ifdef __SSE2__
            if constexpr (bpp == 4) {
                paethRow4(in, row, prev, n);
                return true;
            }
#endif
            // The first pixel has nothing to its left, and with a and c zero the predictor is the
            // byte above.
            for (size_t i = 0; i < bpp; ++i) row[i] = uint8_t(in[i] + prev[i]);
            for (size_t i = bpp; i < n; ++i)
                row[i] = uint8_t(in[i] + paeth(row[i - bpp], prev[i], prev[i - bpp]));
            return true;
        default:
            return false;
    }
}

// SDL_image, for the pictures decoded here not.
SDL_Surface* readWithSdlImage(const std::vector<unsigned char>& bytes, std::string* error) {
    // The library is looked up on the first picture that needs it and kept for later ones; where
    // it is missing, such pictures fail with a message and the rest still load.
    static RuntimeLibrary lib({"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
    auto* load = lib.function<decltype(IMG_Load_RW)>("IMG_Load_RW");
    if (!load) {
        if (error) *error = "SDL_image is missing: " + lib.error();
        return nullptr;
    }
    // The last argument makes SDL_image close the stream, which reads straight from `bytes`
    // without copying them.
    SDL_Surface* s = load(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!s && error) *error = SDL_GetError();
    return s;
}

}  // namespace

namespace {

// What decoding needs of a PNG file's chunks.
struct Layout {
    uint32_t width = 0, height = 0;
    int bpp = 0;
    std::vector<std::pair<const unsigned char*, size_t>> data;  // the IDAT chunks' contents
};

// Walks the chunks, checking their check sums; false for a file not decoded here, or damaged.
bool parse(const unsigned char* bytes, size_t size, Layout* out, std::string* error) {
    if (size < 8 || std::memcmp(bytes, kSignature, 8) != 0) return fail(error, "not a PNG file");
    bool header = false;
    for (size_t at = 8;;) {
        // Twelve bytes surround a chunk's contents: length, type and check sum. `at` never passes
        // `size`, so the subtraction cannot wrap, and comparing the length with what remains
        // avoids an overflowing sum.
        if (size - at < 12) return fail(error, "the file ends inside a chunk");
        const uint32_t len = be32(bytes + at);
        if (len > size - at - 12) return fail(error, "the file ends inside a chunk");
        const unsigned char* type = bytes + at + 4;
        const unsigned char* data = type + 4;
        // The check sum covers the type and the contents but not the length, hence len + 4 bytes
        // from the type.
        if (libdeflate_crc32(0, type, len + 4) != be32(data + len))
            return fail(error, "a chunk's check sum is wrong");
        at += 12 + size_t(len);
        if (!header) {
            if (std::memcmp(type, "IHDR", 4) != 0 || len != 13) return fail(error, "no header");
            out->width = be32(data), out->height = be32(data + 4);
            const int depth = data[8], colour = data[9];
            // Accepted are 8 bits a channel in RGB (2) or RGBA (6), with the standard compression
            // and filter methods and no interlacing. unfilter and unpack rely on this, since they
            // know only whole bytes and one pass of rows.
            if (depth != 8 || (colour != 2 && colour != 6) || data[10] || data[11] || data[12])
                return fail(error, "a kind of PNG read by SDL_image");
            if (out->width == 0 || out->height == 0 || out->width > kMaxSide || out->height > kMaxSide)
                return fail(error, "a size read by SDL_image");
            out->bpp = colour == 6 ? 4 : 3;
            header = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // Only the position is noted here; the contents may be spread over several chunks,
            // which form one compressed stream.
            out->data.emplace_back(data, len);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            // Only the end chunk leads to success. A file cut off before it runs into the length
            // check at the top of the loop.
            return true;
        } else if (!(type[0] & 0x20)) {  // critical: a palette
            return fail(error, "a kind of PNG read by SDL_image (a palette)");
        } else {
            // Transparency and colour-space chunks change the pixels SDL_image gives: left to it.
            for (const char* c : {"tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT"})
                if (std::memcmp(type, c, 4) == 0) return fail(error, "a kind of PNG read by SDL_image");
        }
    }
}

std::vector<unsigned char> readFile(const std::string& file, bool* ok) {
    std::vector<unsigned char> bytes;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "rb"), std::fclose);
    *ok = f != nullptr;
    if (!f) return bytes;
    unsigned char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f.get())) > 0;)
        bytes.insert(bytes.end(), buf, buf + n);
    return bytes;
}

}  // namespace

namespace {

// Inflates the picture data into `raw` and undoes the rows' filters into `out` (rows `pitch` apart).
// `raw` may be `out` itself when the rows lie back to back (pitch = row bytes): each row then moves
// down by its filter byte and the rows before it as it is undone.
bool unpack(const Layout& png, unsigned char* raw, size_t rawCapacity, unsigned char* out, size_t pitch,
            std::string* error) {
    // One chunk of picture data (as written here) is inflated where it lies; several are joined first.
    std::vector<unsigned char> joined;
    // A file without any picture data leaves this null, which the check before inflating turns
    // into an error.
    const unsigned char* packed = png.data.empty() ? nullptr : png.data[0].first;
    size_t packedSize = png.data.empty() ? 0 : png.data[0].second;
    if (png.data.size() > 1) {
        for (auto& [p, n] : png.data) joined.insert(joined.end(), p, p + n);
        packed = joined.data(), packedSize = joined.size();
    }
    const size_t rowBytes = size_t(png.width) * png.bpp, rawSize = size_t(png.height) * (rowBytes + 1);
    // A decompressor must not be used by two threads at once, and pictures are also read on
    // workers, so each thread keeps its own.
    static thread_local Decompressor z;
    size_t got = 0;
    // The capacity is checked before anything is written. Passing `got` lets libdeflate accept a
    // stream that ends early, so the comparison with rawSize is what refuses a picture with
    // missing rows.
    if (!packed || rawCapacity < rawSize ||
        libdeflate_zlib_decompress(z.d, packed, packedSize, raw, rawSize, &got) != LIBDEFLATE_SUCCESS ||
        got != rawSize)
        return fail(error, "the picture data are damaged");
    for (uint32_t y = 0; y < png.height; ++y) {
        // In place, the input stays ahead of the output: with rows of 400 bytes, row 2 is read
        // from offset 803 and written from 800. The gap grows by one byte a row, so no row
        // overwrites input that is still to come.
        const unsigned char* in = raw + size_t(y) * (rowBytes + 1);
        unsigned char* row = out + size_t(y) * pitch;
        const unsigned char* above = y ? row - pitch : nullptr;
        if (!(png.bpp == 4 ? unfilter<4>(in[0], in + 1, row, above, rowBytes)
                           : unfilter<3>(in[0], in + 1, row, above, rowBytes)))
            return fail(error, "the picture data are damaged (a row's filter)");
    }
    return true;
}

}  // namespace

SDL_Surface* decodePng(const unsigned char* bytes, size_t size, std::string* error) {
    Layout png;
    if (!parse(bytes, size, &png, error)) return nullptr;
    // The raw rows get a buffer of their own because the surface's pitch may include padding,
    // which rules out unpacking in place.
    const size_t rawSize = size_t(png.height) * (size_t(png.width) * png.bpp + 1);
    std::unique_ptr<unsigned char[]> raw(new unsigned char[rawSize]);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, int(png.width), int(png.height), png.bpp * 8,
                                       png.bpp == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!s) return none(error, "out of memory");
    if (!unpack(png, raw.get(), rawSize, static_cast<unsigned char*>(s->pixels), size_t(s->pitch), error)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

size_t rgbaInPlaceBytes(int width, int height) {
    // For 100 by 700 this is 280700 bytes: 280000 for the pixels and 700 for the filter bytes.
    return size_t(height) * (size_t(width) * 4 + 1);
}

bool readRgbaPngInPlace(const std::string& file, unsigned char* pixels, size_t capacity, int width,
                        int height, std::string* error) {
    bool ok = false;
    const std::vector<unsigned char> bytes = readFile(file, &ok);
    if (!ok) return fail(error, "cannot open the file");
    Layout png;
    if (!parse(bytes.data(), bytes.size(), &png, error)) return false;
    if (png.bpp != 4 || png.width != uint32_t(width) || png.height != uint32_t(height))
        return fail(error, "not an RGBA picture of that size");
    // The same buffer serves as input and output, so `capacity` has to cover the filter bytes too.
    // On a failure here the pixels may already be partly overwritten.
    return unpack(png, pixels, capacity, pixels, size_t(width) * 4, error);
}

// Reads the whole file and checks its chunks but does not inflate the picture, so damage inside
// the compressed stream shows only on decoding. On false the three results are left untouched,
// which also happens for pictures that only SDL_image can read.
bool peekPng(const std::string& file, int* width, int* height, bool* rgba) {
    bool ok = false;
    std::vector<unsigned char> bytes = readFile(file, &ok);
    Layout png;
    if (!ok || !parse(bytes.data(), bytes.size(), &png, nullptr)) return false;
    *width = int(png.width), *height = int(png.height), *rgba = png.bpp == 4;
    return true;
}

SDL_Surface* readPicture(const std::string& file, std::string* error) {
    bool ok = false;
    std::vector<unsigned char> bytes = readFile(file, &ok);
    if (!ok) return none(error, "cannot open the file");
    std::string why;
    // SDL_image gets every file refused here, damaged ones included; if it fails as well, both
    // reasons are reported. The caller owns the returned surface.
    if (SDL_Surface* s = decodePng(bytes.data(), bytes.size(), &why)) return s;
    std::string other;
    if (SDL_Surface* s = readWithSdlImage(bytes, &other)) return s;
    if (error) *error = why + "; " + other;
    return nullptr;
}

bool writeRgbPng(const std::string& file, int width, int height,
                 const std::function<bool(uint8_t* rgb, int pitch)>& rows, std::string* error) {
    if (width <= 0 || height <= 0) return fail(error, "nothing to write");
    // The rows go straight where the PNG wants them, each after its filter byte (none: the fastest
    // to write, and screenshots compress well enough without).
    const size_t rowBytes = size_t(width) * 3;
    const size_t rawSize = size_t(height) * (rowBytes + 1);
    std::unique_ptr<unsigned char[]> raw(new unsigned char[rawSize]);  // every byte written below
    // The callback starts one byte in and steps over one more byte a row. At width 100 the pitch
    // is 301, so row 1 starts at offset 302 with its filter byte at 301.
    if (!rows(raw.get() + 1, int(rowBytes + 1))) return fail(error, "cannot read the rows");
    // Set after the callback, so whatever it left in these gaps does not matter.
    for (int y = 0; y < height; ++y) raw[size_t(y) * (rowBytes + 1)] = 0;
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> z(libdeflate_alloc_compressor(1),
                                                                               libdeflate_free_compressor);
    if (!z) return fail(error, "out of memory");
    std::vector<unsigned char> png(kSignature, kSignature + 8);
    auto chunk = [&](const char* type, const unsigned char* data, size_t len) {
        putBe32(png, uint32_t(len));
        // Marks where the type begins, so that the check sum leaves out the length written just
        // before. An offset is kept rather than a pointer because the vector may move as it grows.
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
    // The bound is the largest size the compressed data can take, so the buffer suffices even for
    // rows that do not compress.
    const size_t bound = libdeflate_zlib_compress_bound(z.get(), rawSize);
    std::unique_ptr<unsigned char[]> packed(new unsigned char[bound]);
    const size_t n = libdeflate_zlib_compress(z.get(), raw.get(), rawSize, packed.get(), bound);
    if (n == 0) return fail(error, "cannot compress the picture");
    chunk("IDAT", packed.get(), n);
    chunk("IEND", nullptr, 0);
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "wb"), std::fclose);
    // Flushing brings out write errors that buffering would hide until the file is closed, where
    // the result is not looked at.
    if (!f || std::fwrite(png.data(), 1, png.size(), f.get()) != png.size() || std::fflush(f.get()) != 0)
        return fail(error, "cannot write the file");
    return true;
}

}  // namespace engine::sdl
