#pragma once
// The Chinese font at every pixel size in use, and the white text textures drawn with it (tinted when
// drawn). The font comes from QUORVANE_FONT, or Debian's WenQuanYi Micro Hei.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _TTF_Font TTF_Font;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class FontLibrary {
  public:
    static constexpr const char* kDebianFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // QUORVANE_FONT when set, else the Debian path.
    static std::string defaultPath();

    explicit FontLibrary(std::string path = defaultPath());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when the font file cannot be opened (then nothing is measured or drawn).
    bool ok() const { return ok_; }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

    TTF_Font* font(int pixelSize, bool bold);
    // Width in pixels of one line of text.
    int width(std::string_view utf8, int pixelSize, bool bold);
    // Distance between two lines' baselines, and the part above the baseline.
    int lineSkip(int pixelSize);
    int ascent(int pixelSize);

    // A white texture of the text, cached; the renderer tints it. Null for empty text.
    SDL_Texture* texture(SDL_Renderer* r, const std::string& utf8, int pixelSize, bool bold, int* w, int* h);
    // Frees the textures that were not used in the last `frames` frames; call once a frame.
    void endFrame(int frames = 120);
    size_t cachedTextures() const { return textures_.size(); }

  private:
    struct File;
    TTF_Font* openAt(int pixelSize);
    struct Drawn {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        long long lastUsed = 0;
    };
    std::string path_, error_;
    std::unique_ptr<File> file_;
    bool ok_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, bool>, Drawn> textures_;
    SDL_Renderer* texRenderer_ = nullptr;
    long long frame_ = 0;
};

}  // namespace engine::sdl
