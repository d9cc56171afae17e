/*
 * Turns picture files into textures and puts off decoding until the pixels are needed.
 * PictureCache keeps one Picture per file name, and a Picture keeps a list of sized copies found
 * by source rectangle and size. A copy comes from a shipped file when there is one, read by a
 * worker into a locked texture, and otherwise from the decoded surface. prepare starts the worker
 * and sized collects its result, so the entry has to stay in the list between the two.
 */
#include "engine/sdl/Picture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/sdl/PngFile.h"

namespace engine::sdl {

namespace {

// ANDs the pixels of a row together: the alpha bits survive only when they are set in every one of
// them, so a single comparison a row is enough. A format without alpha counts as opaque; one with
// alpha but not four bytes a pixel counts as translucent, which merely leads to blending.
bool noTranslucentPixel(const SDL_Surface* s) {
    const Uint32 a = s->format->Amask;
    if (!a) return true;
    if (s->format->BytesPerPixel != 4) return false;
    for (int y = 0; y < s->h; ++y) {
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch);
        Uint32 all = a;
        for (int x = 0; x < s->w; ++x) all &= row[x];
        if (all != a) return false;
    }
    return true;
}

bool rendererTakes(SDL_Renderer* r, Uint32 format) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0) return false;
    return std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) !=
           info.texture_formats + info.num_texture_formats;
}

Uint32 formatOf(SDL_Texture* t) {
    Uint32 f = 0;
    SDL_QueryTexture(t, &f, nullptr, nullptr, nullptr);
    return f;
}

// RGBA bytes into the screen's 32-bit words where they lie (xRGB: the unused byte 0, as a
// conversion leaves it).
void rgbaToScreenWords(unsigned char* p, size_t pixels, Uint32 format) {
    // Building the word by value makes it right for either byte order. Bytes 10 20 30 FF (hex)
    // become 0xFF102030, or 0x00102030 without alpha. All four are read before the word is stored
    // over them.
    const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
    for (size_t i = 0; i < pixels; ++i, p += 4) {
        const Uint32 v = Uint32(alpha ? p[3] : 0) << 24 | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
        std::memcpy(p, &v, 4);
    }
}

std::string copyFile(const std::string& file, int w, int h) {
    const auto dot = file.rfind('.');
    return file.substr(0, dot) + "@" + std::to_string(w) + "x" + std::to_string(h) + ".png";
}

}  // namespace

bool Picture::takesPlain(Uint32 format) {
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

std::unique_ptr<Picture> Picture::open(SDL_Renderer* r, const std::string& file) {
    std::unique_ptr<Picture> p(new Picture(r, file));
    // The peek yields the size without inflating the picture data. Files it refuses are decoded at
    // once, since their size is not known otherwise.
    if (peekPng(file, &p->width_, &p->height_, &p->rgba_)) return p;  // decoded when first needed
    std::string error;
    SDL_Surface* s = readPicture(file, &error);
    if (!s) {
        SDL_Log("cannot decode the picture %s: %s", file.c_str(), error.c_str());
        return nullptr;
    }
    p->adopt(s);
    return p;
}

// Takes ownership of the surface and settles which format source_ has from now on.
void Picture::adopt(SDL_Surface* decoded) {
    width_ = decoded->w, height_ = decoded->h;
    source_ = decoded;
    // The renderer keeps a picture in its own format when it takes it, else converts it: the source
    // is kept in the texture's format, so that copies made from it match what it draws.
    if (!rendererTakes(renderer_, decoded->format->format)) {
        whole_ = SDL_CreateTextureFromSurface(renderer_, decoded);
        if (whole_) {
            SDL_SetTextureBlendMode(whole_, SDL_BLENDMODE_BLEND);
            // If this conversion fails, the decoded surface simply stays the source.
            if (SDL_Surface* c = SDL_ConvertSurfaceFormat(decoded, formatOf(whole_), 0)) {
                SDL_FreeSurface(decoded);
                source_ = c;
            }
        }
    }
}

Picture::~Picture() {
    // A worker may still be writing into a locked texture, so it has to finish before the texture
    // is unlocked and destroyed.
    for (auto& s : sized_) {
        if (s.reading.valid()) {
            s.reading.wait();
            SDL_UnlockTexture(s.readInto);
            SDL_DestroyTexture(s.readInto);
        }
        if (s.plain) SDL_DestroyTexture(s.plain);
        if (s.blended) SDL_DestroyTexture(s.blended);
    }
    if (whole_) SDL_DestroyTexture(whole_);
    if (source_) SDL_FreeSurface(source_);
}

SDL_Surface* Picture::source() {
    if (source_ || failed_) return source_;
    std::string error;
    SDL_Surface* s = readPicture(file_, &error);
    // The size was already handed out from the peek, and source rectangles were chosen by it, so a
    // file that changed size since then counts as failed. failed_ then prevents another attempt
    // and another log line.
    if (!s || s->w != width_ || s->h != height_) {
        SDL_Log("cannot decode the picture %s: %s", file_.c_str(), s ? "its size changed" : error.c_str());
        if (s) SDL_FreeSurface(s);
        failed_ = true;
        return nullptr;
    }
    adopt(s);
    return source_;
}

SDL_Texture* Picture::whole() {
    if (!whole_ && source()) {
        whole_ = SDL_CreateTextureFromSurface(renderer_, source_);
        if (whole_) SDL_SetTextureBlendMode(whole_, SDL_BLENDMODE_BLEND);
    }
    return whole_;
}

// Finds or creates the entry for this rectangle and size, then returns its plain or blended
// texture, making the missing one on demand. An entry may come to hold both, for example when a
// picture is drawn first untinted and later tinted.
SDL_Texture* Picture::sized(const SDL_Rect& src, int w, int h, bool untinted, Uint32 plainFormat,
                            long long frame, bool* plain, SDL_Rect* part) {
    Sized* s = nullptr;
    for (auto& e : sized_)
        if (e.w == w && e.h == h && SDL_RectEquals(&e.src, &src)) s = &e;
    const bool wantPlain = untinted && takesPlain(plainFormat);
    if (!s) {
        if (w <= 0 || h <= 0) return nullptr;
        s = &sized_.emplace_back();
        s->src = src, s->w = w, s->h = h, s->part = {0, 0, w, h};
        if (!fromShippedCopy(*s, wantPlain, plainFormat) && !fromSource(*s, wantPlain, plainFormat))
            s->broken = true;
    }
    // The entry came from prepare: this waits for its worker if it is still reading, and decodes
    // the full picture when the shipped copy turns out unusable.
    if (s->reading.valid() && !finishShippedCopy(*s, plainFormat) && !fromSource(*s, wantPlain, plainFormat))
        s->broken = true;
    s->lastUsed = frame;
    if (s->broken) return nullptr;
    *part = s->part;
    // s->opaque was settled when the entry's first texture was made. If the plain texture cannot
    // be made, control falls through to the blended one.
    if (wantPlain && s->opaque) {
        if (!s->plain && !fromShippedCopy(*s, true, plainFormat)) fromSource(*s, true, plainFormat);
        if (s->plain) {
            *plain = true;
            return s->plain;
        }
    }
    if (!s->blended && !fromShippedCopy(*s, false, plainFormat)) fromSource(*s, false, plainFormat);
    *plain = false;
    *part = s->part;
    return s->blended;
}

bool Picture::startShippedCopy(Sized& s, bool plain, Uint32 plainFormat) {
    // Copies ship only of whole RGBA pictures, which the renderer keeps as they are decoded.
    if (!rgba_ || s.src.x || s.src.y || s.src.w != width_ || s.src.h != height_ ||
        !rendererTakes(renderer_, SDL_PIXELFORMAT_RGBA32))
        return false;
    std::string file = copyFile(file_, s.w, s.h);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    // Read in place in its texture, with rows enough below the picture for the filter bytes.
    const int w = s.w, h = s.h, extra = int((size_t(h) + size_t(w) * 4 - 1) / (size_t(w) * 4));
    // Each row brings one filter byte. At 100 by 700 these 700 bytes take two more rows of 400, so
    // the texture is 702 high, while s.part keeps the drawing to the upper 700.
    SDL_Texture* t = SDL_CreateTexture(renderer_, plain ? plainFormat : Uint32(SDL_PIXELFORMAT_RGBA32),
                                       SDL_TEXTUREACCESS_STREAMING, w, h + extra);
    void* pixels = nullptr;
    int pitch = 0;
    // Undoing the filters in place needs rows lying back to back, so a texture with padded rows is
    // given up.
    if (!t || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0 || pitch != w * 4) {
        if (t) SDL_DestroyTexture(t);
        return false;
    }
    // Only this worker touches the locked pixels until finishShippedCopy takes its result.
    auto* bytes = static_cast<unsigned char*>(pixels);
    // The worker captures the pixel pointer and plain values, not the entry: sized_ may move its
    // entries in memory when another is added while this one is read.
    s.reading =
        std::async(std::launch::async, [file = std::move(file), bytes, w, h, extra, plain, plainFormat] {
            Read r;
            r.ok = readRgbaPngInPlace(file, bytes, size_t(w) * 4 * (h + extra), w, h);
            r.opaque = r.ok;
            // Alpha is the fourth byte only as long as the pixels are still RGBA, so this check
            // comes before the conversion to screen words. It stops at the first translucent pixel
            // and leaves out the extra rows.
            for (size_t i = 3; r.opaque && i < size_t(w) * 4 * h; i += 4) r.opaque = bytes[i] == 255;
            if (r.ok && plain && r.opaque) rgbaToScreenWords(bytes, size_t(w) * h, plainFormat);
            return r;
        });
    s.readInto = t;
    s.readPlain = plain;
    return true;
}

bool Picture::finishShippedCopy(Sized& s, Uint32 plainFormat) {
    // get() waits for the worker and leaves the future invalid, which marks the entry as no longer
    // being read.
    const Read r = s.reading.get();
    SDL_Texture* t = std::exchange(s.readInto, nullptr);
    SDL_UnlockTexture(t);
    // A translucent copy read for plain use still holds RGBA bytes in a texture of the screen's
    // format, so it is thrown away and the file is read again into an RGBA one. That second read
    // asks for no plain copy, so it cannot come back here again.
    if (!r.ok || (s.readPlain && !r.opaque)) {
        SDL_DestroyTexture(t);
        return r.ok && fromShippedCopy(s, false, plainFormat);  // translucent after all: a blended one
    }
    s.opaque = r.opaque;
    SDL_SetTextureBlendMode(t, s.readPlain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    (s.readPlain ? s.plain : s.blended) = t;
    return true;
}

bool Picture::fromShippedCopy(Sized& s, bool plain, Uint32 plainFormat) {
    return startShippedCopy(s, plain, plainFormat) && finishShippedCopy(s, plainFormat);
}

// Adds an entry only when a read has really started. Without a shipped copy the entry is removed
// again, so that sized() later creates it and goes to the decoded picture.
void Picture::prepare(const SDL_Rect& src, int w, int h, bool untinted, Uint32 plainFormat, long long frame) {
    if (w <= 0 || h <= 0) return;
    for (auto& e : sized_)
        if (e.w == w && e.h == h && SDL_RectEquals(&e.src, &src)) return;
    Sized& s = sized_.emplace_back();
    s.src = src, s.w = w, s.h = h, s.part = {0, 0, w, h}, s.lastUsed = frame;
    if (!startShippedCopy(s, untinted && takesPlain(plainFormat), plainFormat)) sized_.pop_back();
}

bool Picture::fromSource(Sized& s, bool plain, Uint32 plainFormat) {
    SDL_Surface* source = this->source();
    // The renderer stretches only pictures of four bytes a pixel this way.
    if (!source || source->format->BytesPerPixel != 4) return false;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, s.w, s.h, 32, source->format->format);
    if (!part) return false;
    SDL_Rect from = s.src;
    // At an unchanged size the pixels are copied with blending off, which carries their alpha over
    // as it is; blending would mix them with the empty target.
    bool ok = s.w == s.src.w && s.h == s.src.h ? (SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE) == 0 &&
                                                  SDL_BlitSurface(source, &from, part, nullptr) == 0)
                                               : SDL_SoftStretchLinear(source, &from, part, nullptr) == 0;
    s.opaque = ok && noTranslucentPixel(part);
    // A plain request for a translucent part ends as a blended texture, and sized() then finds
    // s.blended filled.
    plain = plain && s.opaque;
    if (ok && plain) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(part, plainFormat, 0);
        SDL_FreeSurface(part);
        part = converted;
        ok = part != nullptr;
    }
    SDL_Texture* t = ok ? SDL_CreateTextureFromSurface(renderer_, part) : nullptr;
    if (t && formatOf(t) != part->format->format) {  // converted again: not what the renderer draws
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (part) SDL_FreeSurface(part);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    s.part = {0, 0, s.w, s.h};
    (plain ? s.plain : s.blended) = t;
    return true;
}

void Picture::forget(long long frame, int frames) {
    std::erase_if(sized_, [&](const Sized& s) {
        // An entry whose worker is still running is kept whatever its age, because the worker
        // writes into its texture. With frames at 120, an entry last used in frame 80 stays in
        // frame 200 and goes in frame 201.
        if (frame - s.lastUsed <= frames || s.reading.valid()) return false;
        if (s.plain) SDL_DestroyTexture(s.plain);
        if (s.blended) SDL_DestroyTexture(s.blended);
        return true;
    });
}

Picture* PictureCache::get(const std::string& file) {
    auto it = pictures_.find(file);
    if (it != pictures_.end()) return it->second.get();
    // A failed open is stored as null too, so the file is not tried or logged again.
    return (pictures_[file] = Picture::open(r_, file)).get();
}

void PictureCache::endFrame(long long frame, int frames) {
    for (auto& [file, p] : pictures_)
        if (p) p->forget(frame, frames);
}

}  // namespace engine::sdl
