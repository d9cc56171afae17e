/*
 * Answers character widths and line heights from the font library and keeps each answer, so a
 * repeated question costs a map lookup. One mutex covers both the maps and the font library calls
 * made here, so a first question holds it while the font is fetched and measured.
 */
#include "engine/sdl/GlyphMetrics.h"

#include <SDL_ttf.h>

#include <string>

namespace engine::sdl {

double GlyphMetrics::advance(char32_t cp, int size) const {
    if (size < 1) return 0;
    std::lock_guard lock(m_);
    // Size above, code point below: size 20 and 'A' (0x41) give 0x1400000041.
    auto key = (static_cast<unsigned long long>(size) << 32) | cp;
    auto it = advances_.find(key);
    if (it != advances_.end()) return it->second;
    int adv = 0, minx = 0, maxx = 0, miny = 0, maxy = 0;
    TTF_Font* f = fonts_.font(size, false);
    double w = size * (cp < 0x80 ? 0.5 : 1.0);  // when the font has no such glyph
    if (f && TTF_GlyphIsProvided32(f, cp) && TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) == 0)
        w = adv;
    return advances_[key] = w;
}

double GlyphMetrics::boldAdvance(char32_t cp, int size) const {
    if (size < 1) return 0;
    std::lock_guard lock(m_);
    // The top bit keeps bold keys apart from regular ones in the shared map; a positive int size
    // shifted by 32 reaches bit 62 at most.
    auto key = (1ULL << 63) | (static_cast<unsigned long long>(size) << 32) | cp;
    auto it = advances_.find(key);
    if (it != advances_.end()) return it->second;
    double w = size * (cp < 0x80 ? 0.6 : 1.1);  // when the font has no such glyph
    TTF_Font* f = fonts_.font(size, true);
    if (f && TTF_GlyphIsProvided32(f, cp)) w = fonts_.width(encodeUtf8(std::u32string(1, cp)), size, true);
    return advances_[key] = w;
}

double GlyphMetrics::lineHeight(int size) const {
    if (size < 1) return 0;
    std::lock_guard lock(m_);
    auto it = lineHeights_.find(size);
    if (it != lineHeights_.end()) return it->second;
    return lineHeights_[size] = fonts_.lineSkip(size);
}

}  // namespace engine::sdl
