#include "engine/sdl/TextLayout.h"

namespace engine::sdl {

TextLayoutResult styleLines(const std::vector<TextRun>& runs, const std::vector<std::string>& lines, int size,
                            const TextMetrics& metrics, Color base) {
    TextLayoutResult out;
    out.size = size;
    out.lineHeight = metrics.lineHeight(size);
    // The runs' characters in order, each with the run it belongs to.
    std::vector<std::pair<char32_t, size_t>> chars;
    for (size_t r = 0; r < runs.size(); ++r)
        for (char32_t c : decodeUtf8(runs[r].text)) chars.emplace_back(c, r);
    size_t at = 0;
    for (auto& text : lines) {
        TextLine line;
        for (char32_t c : decodeUtf8(text)) {
            // Skip what the layout dropped (breaking spaces, line breaks) up to the next match.
            size_t k = at;
            while (k < chars.size() && chars[k].first != c) ++k;
            const TextRun* style = nullptr;
            if (k < chars.size()) {
                style = &runs[chars[k].second];
                at = k + 1;
            }
            double w = metrics.advance(c, size);
            bool bold = style && style->bold;
            Color colour = style ? style->color : base;
            if (line.runs.empty() || line.runs.back().run.bold != bold || line.runs.back().run.color != colour)
                line.runs.push_back({TextRun{"", colour, bold}, line.width, 0});
            line.runs.back().run.text += encodeUtf8(std::u32string(1, c));
            line.runs.back().width += w;
            line.width += w;
        }
        out.lines.push_back(std::move(line));
    }
    return out;
}

}  // namespace engine::sdl
