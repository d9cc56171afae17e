#pragma once
// The UI's reference canvas (1920 by 1080, origin at the centre, y up) fitted into a window of any
// size: one uniform scale, centred, with bars on the sides that do not match its shape.

namespace engine::sdl {

struct ScreenPoint {
    float x = 0, y = 0;  // window pixels, origin top left, y down
};

struct CanvasPoint {
    float x = 0, y = 0;  // reference units, origin at the centre, y up
};

class ReferenceCanvas {
  public:
    static constexpr float kWidth = 1920, kHeight = 1080;

    ReferenceCanvas() = default;
    ReferenceCanvas(int pixelWidth, int pixelHeight) { resize(pixelWidth, pixelHeight); }

    void resize(int pixelWidth, int pixelHeight) {
        w_ = pixelWidth > 0 ? float(pixelWidth) : 1;
        h_ = pixelHeight > 0 ? float(pixelHeight) : 1;
        scale_ = w_ / kWidth < h_ / kHeight ? w_ / kWidth : h_ / kHeight;
    }

    float scale() const { return scale_; }
    int pixelWidth() const { return int(w_); }
    int pixelHeight() const { return int(h_); }

    ScreenPoint toScreen(CanvasPoint p) const { return {w_ / 2 + p.x * scale_, h_ / 2 - p.y * scale_}; }
    CanvasPoint toCanvas(ScreenPoint s) const { return {(s.x - w_ / 2) / scale_, (h_ / 2 - s.y) / scale_}; }

  private:
    float w_ = kWidth, h_ = kHeight, scale_ = 1;
};

}  // namespace engine::sdl
