#include "engine/sdl/RenderList.h"

#include <algorithm>
#include <cstring>

#include "engine/sdl/Picture.h"

namespace engine::sdl {

namespace {

bool sameColour(ByteColor a, ByteColor b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool white(ByteColor c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

void tint(SDL_Texture* t, ByteColor c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
}

// Where the software renderer puts a copy into the target: whole pixels, as it rounds.
SDL_Rect pixelsOf(const SDL_FRect& d) {
    return SDL_Rect{int(d.x), int(d.y), std::max(int(d.w), 1), std::max(int(d.h), 1)};
}

bool inside(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

}  // namespace

DrawCommand& RenderList::add(DrawCommand::Kind k) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = k;
    c.clipped = clipped_;
    if (clipped_) c.clip = clip_;
    return c;
}

void RenderList::setClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    clip_ = clip ? *clip : SDL_Rect{0, 0, 0, 0};
}

void RenderList::fill(const SDL_FRect& r, ByteColor c) {
    DrawCommand& d = add(DrawCommand::Kind::Fill);
    d.dst = r;
    d.colour = c;
}

void RenderList::copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, ByteColor c) {
    DrawCommand& d = add(DrawCommand::Kind::Copy);
    d.texture = t;
    d.whole = src == nullptr;
    if (src) d.src = *src;
    d.dst = dst;
    d.colour = c;
}

void RenderList::copy(Picture* p, const SDL_Rect& src, const SDL_FRect& dst, ByteColor c) {
    DrawCommand& d = add(DrawCommand::Kind::Copy);
    d.picture = p;
    d.whole = false;
    d.src = src;
    d.dst = dst;
    d.colour = c;
}

void RenderList::geometry(SDL_Texture* t, Picture* p, const SDL_Vertex* v, int n, const int* idx, int ni) {
    DrawCommand& d = add(DrawCommand::Kind::Geometry);
    d.texture = t;
    d.picture = p;
    d.first = uint32_t(vertices_.size());
    d.vertices = uint32_t(n);
    vertices_.insert(vertices_.end(), v, v + n);
    d.firstIndex = uint32_t(indices_.size());
    d.indices = uint32_t(ni);
    if (ni > 0) indices_.insert(indices_.end(), idx, idx + ni);
}

void RenderList::clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    setClip(nullptr);
}

bool RenderList::same(const DrawCommand& a, const RenderList& other, const DrawCommand& b) const {
    if (a.kind != b.kind || a.clipped != b.clipped || a.texture != b.texture || a.picture != b.picture ||
        !sameColour(a.colour, b.colour))
        return false;
    if (a.clipped && !SDL_RectEquals(&a.clip, &b.clip)) return false;
    switch (a.kind) {
        case DrawCommand::Kind::Fill:
            return sameRect(a.dst, b.dst);
        case DrawCommand::Kind::Copy:
            return sameRect(a.dst, b.dst) && a.whole == b.whole &&
                   (a.whole || SDL_RectEquals(&a.src, &b.src));
        case DrawCommand::Kind::Geometry:
            return a.vertices == b.vertices && a.indices == b.indices &&
                   std::memcmp(vertices(a), other.vertices(b), a.vertices * sizeof(SDL_Vertex)) == 0 &&
                   std::memcmp(indices(a), other.indices(b), a.indices * sizeof(int)) == 0;
    }
    return false;
}

size_t RenderList::commonPrefix(const RenderList& other) const {
    size_t n = std::min(size(), other.size()), i = 0;
    while (i < n && same(commands_[i], other, other.commands_[i])) ++i;
    return i;
}

void RenderList::assign(const RenderList& other, size_t n) {
    clear();
    for (size_t i = 0; i < n && i < other.size(); ++i) {
        DrawCommand c = other.commands_[i];
        if (c.kind == DrawCommand::Kind::Geometry) {
            c.first = uint32_t(vertices_.size());
            vertices_.insert(vertices_.end(), other.vertices(other.commands_[i]),
                             other.vertices(other.commands_[i]) + c.vertices);
            c.firstIndex = uint32_t(indices_.size());
            indices_.insert(indices_.end(), other.indices(other.commands_[i]),
                            other.indices(other.commands_[i]) + c.indices);
        }
        commands_.push_back(c);
    }
}

FramePainter::FramePainter(SDL_Renderer* r, bool software) : r_(r), software_(software) {
    SDL_RendererInfo info;
    if (SDL_Window* w = SDL_RenderGetWindow(r)) format_ = SDL_GetWindowPixelFormat(w);
    // Plain copies and the layer stand for what blending would give only on a screen of whole
    // four-byte pixels; and the layer needs render targets.
    if (SDL_BYTESPERPIXEL(format_) != 4 || SDL_ISPIXELFORMAT_FOURCC(format_) ||
        SDL_GetRendererInfo(r, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE))
        software_ = false;
}

FramePainter::~FramePainter() {
    if (layer_) SDL_DestroyTexture(layer_);
}

bool FramePainter::ensureLayer(int w, int h) {
    if (layer_ && layerW_ == w && layerH_ == h) return true;
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = SDL_CreateTexture(r_, format_, SDL_TEXTUREACCESS_TARGET, w, h);
    layerW_ = w, layerH_ = h;
    if (!layer_) return false;
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    return true;
}

void FramePainter::paint(const RenderList& frame) {
    ++frame_;
    SDL_GetRendererOutputSize(r_, &w_, &h_);
    if (software_) {
        // The layer holds the leading commands that were the same in the frame before; it stays while
        // this frame begins with them, and grows when more of the frame was the same.
        if (layerW_ != w_ || layerH_ != h_ || frame.commonPrefix(layerList_) < layerList_.size())
            layerList_.clear();
        const size_t still = frame.commonPrefix(previous_);
        if (still >= 2 && still > layerList_.size() && ensureLayer(w_, h_)) {
            SDL_SetRenderTarget(r_, layer_);
            if (layerList_.size() == 0) {
                SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
                SDL_RenderClear(r_);
            }
            play(frame, layerList_.size(), still);
            SDL_SetRenderTarget(r_, nullptr);
            layerList_.assign(frame, still);
        }
        previous_.assign(frame, frame.size());
    }
    if (layerList_.size() > 0) {
        SDL_RenderCopy(r_, layer_, nullptr, nullptr);
    } else {
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
    }
    play(frame, layerList_.size(), frame.size());
}

void FramePainter::play(const RenderList& list, size_t from, size_t to) {
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_RenderSetClipRect(r_, nullptr);
    for (size_t i = from; i < to; ++i) {
        const DrawCommand& c = list[i];
        if (c.clipped != clipped || (c.clipped && !SDL_RectEquals(&c.clip, &clip))) {
            clipped = c.clipped;
            clip = c.clip;
            SDL_RenderSetClipRect(r_, clipped ? &clip : nullptr);
        }
        switch (c.kind) {
            case DrawCommand::Kind::Fill:
                SDL_SetRenderDrawColor(r_, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                SDL_RenderFillRectF(r_, &c.dst);
                break;
            case DrawCommand::Kind::Copy:
                if (c.picture) {
                    drawPicture(c, clipped ? &clip : nullptr);
                } else if (c.texture) {
                    tint(c.texture, c.colour);
                    SDL_RenderCopyF(r_, c.texture, c.whole ? nullptr : &c.src, &c.dst);
                }
                break;
            case DrawCommand::Kind::Geometry: {
                SDL_Texture* t = c.texture ? c.texture : c.picture ? c.picture->whole() : nullptr;
                if (t) tint(t, ByteColor{});  // the vertices carry the colour
                SDL_RenderGeometry(r_, t, list.vertices(c), int(c.vertices),
                                   c.indices ? list.indices(c) : nullptr, int(c.indices));
                break;
            }
        }
    }
    SDL_RenderSetClipRect(r_, nullptr);
}

void FramePainter::drawPicture(const DrawCommand& c, const SDL_Rect* clip) {
    Picture& p = *c.picture;
    if (software_) {
        // Where the renderer would stretch the picture unclipped, a copy at the size draws the same
        // pixels without stretching; an opaque one drawn untinted is copied without blending.
        const SDL_Rect at = pixelsOf(c.dst);
        const bool untinted = white(c.colour);
        if (inside(at, SDL_Rect{0, 0, w_, h_}) && (!clip || inside(at, *clip)) &&
            (untinted || at.w != c.src.w || at.h != c.src.h)) {
            bool plain = false;
            SDL_Rect part;
            if (SDL_Texture* t = p.sized(c.src, at.w, at.h, untinted, format_, frame_, &plain, &part)) {
                if (!plain) tint(t, c.colour);
                SDL_RenderCopyF(r_, t, &part, &c.dst);
                return;
            }
        }
    }
    if (SDL_Texture* t = p.whole()) {
        tint(t, c.colour);
        SDL_RenderCopyF(r_, t, &c.src, &c.dst);
    } else {  // a picture that cannot be decoded shows as its colour, as a missing one does
        SDL_SetRenderDrawColor(r_, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        SDL_RenderFillRectF(r_, &c.dst);
    }
}

}  // namespace engine::sdl
