#include "engine/sdl/Picture.h"

#include <algorithm>

#include "engine/sdl/PngFile.h"

namespace engine::sdl {

namespace {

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

}  // namespace

Picture::Picture(SDL_Renderer* r, SDL_Surface* decoded) : renderer_(r), source_(decoded) {
    // The renderer keeps a picture in its own format when it takes it, else converts it: the
    // source is kept in the texture's format, so that copies made from it match what it draws.
    if (!rendererTakes(r, decoded->format->format)) {
        whole_ = SDL_CreateTextureFromSurface(r, decoded);
        if (whole_) {
            SDL_SetTextureBlendMode(whole_, SDL_BLENDMODE_BLEND);
            if (SDL_Surface* c = SDL_ConvertSurfaceFormat(decoded, formatOf(whole_), 0)) {
                SDL_FreeSurface(decoded);
                source_ = c;
            }
        }
    }
    opaque_ = noTranslucentPixel(source_);
}

Picture::~Picture() {
    for (auto& s : sized_) SDL_DestroyTexture(s.texture);
    if (whole_) SDL_DestroyTexture(whole_);
    SDL_FreeSurface(source_);
}

SDL_Texture* Picture::whole() {
    if (!whole_) {
        whole_ = SDL_CreateTextureFromSurface(renderer_, source_);
        if (whole_) SDL_SetTextureBlendMode(whole_, SDL_BLENDMODE_BLEND);
    }
    return whole_;
}

SDL_Texture* Picture::sized(const SDL_Rect& src, int w, int h, bool plain, Uint32 plainFormat,
                            long long frame) {
    for (auto& s : sized_) {
        if (s.w == w && s.h == h && s.plain == plain && SDL_RectEquals(&s.src, &src)) {
            s.lastUsed = frame;
            return s.texture;
        }
    }
    // The renderer stretches only pictures of four bytes a pixel this way.
    if (source_->format->BytesPerPixel != 4 || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, source_->format->format);
    if (!part) return nullptr;
    SDL_Rect from = src;
    bool ok = w == src.w && h == src.h ? (SDL_SetSurfaceBlendMode(source_, SDL_BLENDMODE_NONE) == 0 &&
                                          SDL_BlitSurface(source_, &from, part, nullptr) == 0)
                                       : SDL_SoftStretchLinear(source_, &from, part, nullptr) == 0;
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
    SDL_FreeSurface(part);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    sized_.push_back({src, w, h, plain, t, frame});
    return t;
}

void Picture::forget(long long frame, int frames) {
    std::erase_if(sized_, [&](const Sized& s) {
        if (frame - s.lastUsed <= frames) return false;
        SDL_DestroyTexture(s.texture);
        return true;
    });
}

Picture* PictureCache::get(const std::string& file) {
    auto it = pictures_.find(file);
    if (it != pictures_.end()) return it->second.get();
    std::string error;
    SDL_Surface* s = readPicture(file, &error);
    if (!s) SDL_Log("cannot decode the picture %s: %s", file.c_str(), error.c_str());
    return (pictures_[file] = s ? std::make_unique<Picture>(r_, s) : nullptr).get();
}

void PictureCache::endFrame(long long frame, int frames) {
    for (auto& [file, p] : pictures_)
        if (p) p->forget(frame, frames);
}

}  // namespace engine::sdl
