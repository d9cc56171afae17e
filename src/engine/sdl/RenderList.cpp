#include "engine/sdl/RenderList.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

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

// Tinted in its alpha only (a fade): an opaque picture then draws from its plain copy, blended by the
// alpha alone, which the software renderer does several times faster than the blended copy's
// per-pixel blend.
bool alphaOnly(ByteColor c) {
    return c.r == 255 && c.g == 255 && c.b == 255;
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
            // Empty lists are not compared: their data may be null, which memcmp does not take.
            return a.vertices == b.vertices && a.indices == b.indices &&
                   (a.vertices == 0 ||
                    std::memcmp(vertices(a), other.vertices(b), a.vertices * sizeof(SDL_Vertex)) == 0) &&
                   (a.indices == 0 ||
                    std::memcmp(indices(a), other.indices(b), a.indices * sizeof(int)) == 0);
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

// What the renderer's blend of a translucent colour makes of each byte of a screen pixel, learnt
// from the renderer itself: a software renderer of its own fills a row that holds every byte value
// once, and the row gives the table. Each byte of a pixel blends on its own, so a fill through the
// tables draws the renderer's very pixels, several times faster.
class FramePainter::BlendTables {
  public:
    BlendTables(Uint32 format, SDL_BlendMode mode) {
        row_ = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, format);
        if (row_) renderer_ = SDL_CreateSoftwareRenderer(row_);
        if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    ~BlendTables() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (row_) SDL_FreeSurface(row_);
    }
    bool ok() const { return renderer_ != nullptr; }

    using Table = std::array<std::array<uint8_t, 256>, 4>;
    const Table& of(ByteColor c) {
        const Uint32 key = Uint32(c.r) | Uint32(c.g) << 8 | Uint32(c.b) << 16 | Uint32(c.a) << 24;
        auto it = tables_.find(key);
        if (it != tables_.end()) return it->second;
        if (tables_.size() >= 1024) tables_.clear();
        auto* px = static_cast<Uint32*>(row_->pixels);
        for (Uint32 i = 0; i < 256; ++i) px[i] = i * 0x01010101u;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, nullptr);
        SDL_RenderFlush(renderer_);
        Table& t = tables_[key];
        for (int i = 0; i < 256; ++i)
            for (int k = 0; k < 4; ++k) t[k][i] = reinterpret_cast<const uint8_t*>(&px[i])[k];
        return t;
    }

  private:
    SDL_Surface* row_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<Uint32, Table> tables_;
};

FramePainter::FramePainter(SDL_Renderer* r, bool software) : r_(r), software_(software) {
    window_ = SDL_RenderGetWindow(r);
    if (window_) format_ = SDL_GetWindowPixelFormat(window_);
    // The short cuts stand for what the renderer draws only on a screen of whole four-byte pixels
    // that the renderer draws into directly.
    if (SDL_BYTESPERPIXEL(format_) != 4 || SDL_ISPIXELFORMAT_FOURCC(format_) || !window_) software_ = false;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(r, &mode);
    if (software_) blends_ = std::make_unique<BlendTables>(format_, mode);
    if (blends_ && !blends_->ok()) software_ = false;
}

FramePainter::~FramePainter() {
    if (layer_) SDL_FreeSurface(layer_);
}

SDL_Surface* FramePainter::screen() {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || s->w != w_ || s->h != h_ || s->format->format != format_ || SDL_MUSTLOCK(s)) return nullptr;
    SDL_RenderFlush(r_);
    return s;
}

namespace {

void copyPixels(const SDL_Surface* from, SDL_Surface* to) {
    for (int y = 0; y < to->h; ++y)
        std::memcpy(static_cast<uint8_t*>(to->pixels) + size_t(y) * to->pitch,
                    static_cast<const uint8_t*>(from->pixels) + size_t(y) * from->pitch, size_t(to->w) * 4);
}

}  // namespace

void FramePainter::paint(const RenderList& frame) {
    ++frame_;
    SDL_GetRendererOutputSize(r_, &w_, &h_);
    SDL_Surface* s = software_ ? screen() : nullptr;
    if (!s) {
        layerList_.clear();
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        play(frame, 0, frame.size());
        return;
    }
    // The layer holds the screen after the leading commands that were the same in the frame before;
    // it stays while this frame begins with them, and grows when more of the frame was the same.
    if (layer_ && (layer_->w != w_ || layer_->h != h_)) {
        SDL_FreeSurface(layer_);
        layer_ = nullptr;
    }
    if (!layer_ || frame.commonPrefix(layerList_) < layerList_.size()) layerList_.clear();
    const size_t still = frame.commonPrefix(previous_);
    size_t from = layerList_.size();
    if (from > 0) {
        copyPixels(layer_, s);
    } else {
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
    }
    if (still >= 2 && still > from) {
        play(frame, from, still);
        if (!layer_) layer_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, format_);
        if (layer_) {
            copyPixels(screen(), layer_);
            layerList_.assign(frame, still);
        }
        from = still;
    }
    play(frame, from, frame.size());
    previous_.assign(frame, frame.size());
}

void FramePainter::fill(const DrawCommand& c, const SDL_Rect* clip) {
    SDL_Rect area = pixelsOf(c.dst), bounds{0, 0, w_, h_};
    SDL_Surface* s = nullptr;
    if (!SDL_IntersectRect(&area, &bounds, &area) || (clip && !SDL_IntersectRect(&area, clip, &area)) ||
        !(s = screen()))
        return;
    const auto& t = blends_->of(c.colour);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* p = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch + size_t(area.x) * 4;
        for (int x = 0; x < area.w; ++x, p += 4) {
            p[0] = t[0][p[0]];
            p[1] = t[1][p[1]];
            p[2] = t[2][p[2]];
            p[3] = t[3][p[3]];
        }
    }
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
                if (software_ && c.colour.a < 255) {
                    fill(c, clipped ? &clip : nullptr);
                } else {
                    // An opaque fill covers what lies below as blending would, without the per-pixel
                    // blend (the software renderer fills it at memory speed).
                    SDL_SetRenderDrawColor(r_, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                    if (c.colour.a == 255) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
                    SDL_RenderFillRectF(r_, &c.dst);
                    if (c.colour.a == 255) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
                }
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

bool FramePainter::sizedCopyFits(const DrawCommand& c, const SDL_Rect* clip, SDL_Rect* at) const {
    // Where the renderer would stretch the picture unclipped, a copy at the size draws the same
    // pixels without stretching; an opaque one drawn untinted is copied without blending.
    *at = pixelsOf(c.dst);
    return software_ && inside(*at, SDL_Rect{0, 0, w_, h_}) && (!clip || inside(*at, *clip)) &&
           (white(c.colour) || at->w != c.src.w || at->h != c.src.h);
}

void FramePainter::prepare(const DrawCommand& c) {
    if (!software_ || c.kind != DrawCommand::Kind::Copy || !c.picture) return;
    SDL_GetRendererOutputSize(r_, &w_, &h_);
    SDL_Rect at;
    if (sizedCopyFits(c, c.clipped ? &c.clip : nullptr, &at))
        c.picture->prepare(c.src, at.w, at.h, alphaOnly(c.colour), format_, frame_ + 1);
}

void FramePainter::drawPicture(const DrawCommand& c, const SDL_Rect* clip) {
    Picture& p = *c.picture;
    SDL_Rect at;
    if (sizedCopyFits(c, clip, &at)) {
        bool plain = false;
        SDL_Rect part;
        if (SDL_Texture* t =
                p.sized(c.src, at.w, at.h, alphaOnly(c.colour), format_, frame_, &plain, &part)) {
            if (plain)
                SDL_SetTextureBlendMode(t, c.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            if (!plain || c.colour.a != 255) tint(t, c.colour);
            SDL_RenderCopyF(r_, t, &part, &c.dst);
            return;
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
