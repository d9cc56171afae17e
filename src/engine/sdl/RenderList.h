#pragma once
// A frame as a list of draw commands, and the painter that puts it on the screen.
//
// The painters (pictures, text, lines, particles) record what they draw into a RenderList; the
// FramePainter then draws the list. With the software renderer it draws each picture from a copy
// already at its size (Picture::sized) where the renderer would draw it unclipped, and it keeps the
// frame's leading commands that did not change since the frame before drawn in a layer of its own:
// a still window costs one copy of that layer, an animated one the commands from the first change on;
// and it blends translucent fills into the screen itself, with tables learnt from the renderer.
// Every pixel is the one the renderer draws from the list command by command.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sdl/TextPainter.h"

namespace engine::sdl {

class Picture;

struct DrawCommand {
    enum class Kind : uint8_t { Fill, Copy, Geometry };
    Kind kind = Kind::Fill;
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};         // while clipped
    ByteColor colour;                  // fill colour, or the texture's tint and alpha
    SDL_FRect dst{0, 0, 0, 0};         // Fill, Copy
    SDL_Texture* texture = nullptr;    // Copy, Geometry: a texture (text), or
    Picture* picture = nullptr;        // a picture
    bool whole = true;                 // Copy: all of the texture, or
    SDL_Rect src{0, 0, 0, 0};          // this part
    uint32_t first = 0, vertices = 0;  // Geometry: the list's vertices
    uint32_t firstIndex = 0, indices = 0;
};

class RenderList {
  public:
    // Clips what follows to the rectangle (window pixels); null: no clip.
    void setClip(const SDL_Rect* clip);
    void fill(const SDL_FRect& r, ByteColor c);
    // All of the texture (src null) or a part of it, stretched to dst, tinted by c.
    void copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, ByteColor c);
    void copy(Picture* p, const SDL_Rect& src, const SDL_FRect& dst, ByteColor c);
    // Triangles (indices may be empty), textured by the texture or the picture, or plain when both are null.
    void geometry(SDL_Texture* t, Picture* p, const SDL_Vertex* v, int n, const int* idx = nullptr,
                  int ni = 0);
    void clear();

    size_t size() const { return commands_.size(); }
    const DrawCommand& operator[](size_t i) const { return commands_[i]; }
    const SDL_Vertex* vertices(const DrawCommand& c) const { return vertices_.data() + c.first; }
    const int* indices(const DrawCommand& c) const { return indices_.data() + c.firstIndex; }
    // How many leading commands draw the same in both lists.
    size_t commonPrefix(const RenderList& other) const;
    // The first n commands (and what they draw with) of another list.
    void assign(const RenderList& other, size_t n);

  private:
    bool same(const DrawCommand& a, const RenderList& other, const DrawCommand& b) const;
    DrawCommand& add(DrawCommand::Kind k);
    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
};

class FramePainter {
  public:
    // `software`: the renderer draws into the window's memory, which the painter then reaches too
    // (the sized copies, the direct fills and the layer pay only there).
    FramePainter(SDL_Renderer* r, bool software);
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // Clears the screen to black and draws the frame (the renderer shows it on present).
    void paint(const RenderList& frame);
    // Starts the work a recorded command will need when painted (a picture's copy read from its file)
    // on a worker, while the rest of the frame is recorded.
    void prepare(const DrawCommand& c);
    // Frame number of the last paint, for the pictures' sized copies.
    long long frame() const { return frame_; }
    // How many leading commands of the last frame came from the layer.
    size_t layered() const { return layerList_.size(); }

  private:
    class BlendTables;
    void play(const RenderList& list, size_t from, size_t to);
    void drawPicture(const DrawCommand& c, const SDL_Rect* clip);
    // Where the picture command draws, when a copy at that size draws it the same (unclipped).
    bool sizedCopyFits(const DrawCommand& c, const SDL_Rect* clip, SDL_Rect* at) const;
    // A translucent fill straight into the screen, by the renderer's own blend (BlendTables).
    void fill(const DrawCommand& c, const SDL_Rect* clip);
    // The screen's pixels, with everything queued drawn; null when they cannot be reached.
    SDL_Surface* screen();

    SDL_Renderer* r_;
    SDL_Window* window_ = nullptr;
    bool software_;
    Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;  // of the screen; plain copies and the layer are in it
    int w_ = 0, h_ = 0;                        // of the screen
    long long frame_ = 0;
    RenderList previous_;
    // The screen as the layer's commands left it.
    SDL_Surface* layer_ = nullptr;
    RenderList layerList_;
    std::unique_ptr<BlendTables> blends_;
};

}  // namespace engine::sdl
