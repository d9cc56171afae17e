/*
 * Opens one font file at the pixel sizes asked for, measures text and caches rendered strings as
 * textures. The constructor starts SDL_ttf and opens a probe size; if either fails, error_ is set,
 * ok_ stays false and the other calls fall back to null or simple values. font fills a cache of
 * handles on demand, texture draws through it, and endFrame ages the textures out.
 */
#include "engine/sdl/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine::sdl {

namespace {

// The font file mapped into memory: every size opens from there, without reading the file again
// through seeks and reads. Null where it cannot be mapped (then sizes open the file).
struct MappedFont {
    // One owner per mapping: the destructor unmaps it, so the object must not be copied.
    void* data = nullptr;
    size_t size = 0;
    explicit MappedFont(const std::string& path) {
#if defined(__unix__)
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        // An empty file cannot be mapped, and the upper limit keeps the size within the int that
        // openAt casts it to.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < (1 << 30)) {
            void* p = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) data = p, size = size_t(st.st_size);
        }
        // The mapping stays valid after its descriptor is closed.
        if (fd >= 0) ::close(fd);
#endif
    }
    ~MappedFont() {
#if defined(__unix__)
        if (data) ::munmap(data, size);
#endif
    }
};

}  // namespace

struct FontLibrary::File : MappedFont {
    using MappedFont::MappedFont;
};

// The 1 makes SDL_ttf close the stream along with the font. The bytes stay with file_, which must
// outlive each font opened from them.
TTF_Font* FontLibrary::openAt(int pixelSize) {
    if (file_ && file_->data)
        return TTF_OpenFontRW(SDL_RWFromConstMem(file_->data, int(file_->size)), 1, pixelSize);
    return TTF_OpenFont(path_.c_str(), pixelSize);
}

std::string FontLibrary::defaultPath() {
    const char* env = std::getenv("QUORVANE_FONT");
    return env && *env ? env : kDebianFont;
}

FontLibrary::FontLibrary(std::string path) : path_(std::move(path)) {
    if (TTF_Init() != 0) {
        error_ = std::string("cannot start the font library: ") + TTF_GetError();
        return;
    }
    file_ = std::make_unique<File>(path_);
    TTF_Font* probe = openAt(16);
    if (!probe) {
        // The message is read before TTF_Quit. This path shuts the library down itself, because
        // the destructor does so only when ok_ is set.
        error_ = "cannot open the font " + path_ + ": " + TTF_GetError();
        TTF_Quit();
        return;
    }
    // The probe is kept as the regular size 16 instead of being opened again.
    fonts_[{16, false}] = probe;
    ok_ = true;
}

// Order matters: fonts close before TTF_Quit, and the mapping they read from goes last. The
// renderer must still exist, since SDL frees a renderer's textures with it.
FontLibrary::~FontLibrary() {
    for (auto& [k, d] : textures_) SDL_DestroyTexture(d.tex);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (ok_) TTF_Quit();
    file_.reset();
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold) {
    if (!ok_) return nullptr;
    if (pixelSize < 1) pixelSize = 1;
    // Bold has its own handle because the style is set on the handle; sharing one would turn
    // regular text bold.
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = openAt(pixelSize);
    if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // A failed open is cached as null too, so that size is not tried again.
    return fonts_[key] = f;
}

int FontLibrary::width(std::string_view utf8, int pixelSize, bool bold) {
    TTF_Font* f = font(pixelSize, bold);
    if (!f || utf8.empty()) return 0;
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a view does not promise.
    std::string s(utf8);
    return TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0 ? w : 0;
}

int FontLibrary::lineSkip(int pixelSize) {
    TTF_Font* f = font(pixelSize, false);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

int FontLibrary::ascent(int pixelSize) {
    TTF_Font* f = font(pixelSize, false);
    return f ? TTF_FontAscent(f) : pixelSize;
}

// The cache owns the returned texture, which lasts until endFrame drops it or another renderer is
// passed. On an early null, w and h are left untouched.
SDL_Texture* FontLibrary::texture(SDL_Renderer* r, const std::string& utf8, int pixelSize, bool bold, int* w,
                                  int* h) {
    if (utf8.empty() || !ok_) return nullptr;
    if (texRenderer_ != r) {  // textures belong to one renderer
        for (auto& [k, d] : textures_) SDL_DestroyTexture(d.tex);
        textures_.clear();
        texRenderer_ = r;
    }
    auto key = std::make_tuple(utf8, pixelSize, bold);
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        Drawn d;
        if (TTF_Font* f = font(pixelSize, bold)) {
            // Drawn in white, so colour modulation can give one cached texture any colour.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
                d.tex = SDL_CreateTextureFromSurface(r, s);
                d.w = s->w, d.h = s->h;
                SDL_FreeSurface(s);
                if (d.tex) SDL_SetTextureBlendMode(d.tex, SDL_BLENDMODE_BLEND);
            }
        }
        // Failures are stored as well, so a string that cannot be drawn is not rendered anew on
        // each request.
        it = textures_.emplace(key, d).first;
    }
    it->second.lastUsed = frame_;
    if (w) *w = it->second.w;
    if (h) *h = it->second.h;
    return it->second.tex;
}

void FontLibrary::endFrame(int frames) {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // With frames at 2, a texture last used at frame 10 survives 11 and 12 and goes at 13.
        if (frame_ - it->second.lastUsed > frames) {
            SDL_DestroyTexture(it->second.tex);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
