#pragma once
// The engine's text metrics from the real font: what the layout, best fit and every "does it fit"
// question measure with once the window is open.

#include <mutex>
#include <unordered_map>

#include "engine/Ui.h"
#include "engine/sdl/FontLibrary.h"

namespace engine::sdl {

class GlyphMetrics final : public TextMetrics {
  public:
    explicit GlyphMetrics(FontLibrary& fonts) : fonts_(fonts) {}
    double advance(char32_t codePoint, int fontSize) const override;
    // How wide a bold character is drawn, its outline included: the painter sets bold characters one
    // by one at this advance (the synthetic bold outline widens each glyph but keeps the regular
    // advance, so in one drawn line bold glyphs would run into each other and into what follows).
    double boldAdvance(char32_t codePoint, int fontSize) const override;
    double lineHeight(int fontSize) const override;

  private:
    FontLibrary& fonts_;
    mutable std::mutex m_;  // layout may be asked from any thread
    mutable std::unordered_map<unsigned long long, double> advances_;
    mutable std::unordered_map<int, double> lineHeights_;
};

}  // namespace engine::sdl
