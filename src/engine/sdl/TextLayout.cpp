/*
 * Gives laid-out lines their styles, positions and widths. styleLines matches the characters of
 * plain lines to the styled runs they came from and hands one-character pieces to placeLines,
 * which measures them and joins equal neighbours.
 */
#include "engine/sdl/TextLayout.h"

namespace engine::sdl {

// A line without text still yields a TextLine, so it keeps its height in the layout.
TextLayoutResult placeLines(const std::vector<RunLine>& lines, int size, const TextMetrics& metrics) {
    TextLayoutResult out;
    out.size = size;
    out.lineHeight = metrics.lineHeight(size);
    for (auto& runs : lines) {
        TextLine line;
        for (auto& run : runs) {
            if (run.text.empty()) continue;
            double w = 0;
            for (char32_t c : decodeUtf8(run.text)) w += metrics.styledAdvance(c, size, run.bold);
            // A change of weight or colour opens a new run at the width reached so far; otherwise
            // the text extends the last run.
            if (line.runs.empty() || line.runs.back().run.bold != run.bold ||
                line.runs.back().run.color != run.color)
                line.runs.push_back({TextRun{"", run.color, run.bold}, line.width, 0});
            line.runs.back().run.text += run.text;
            line.runs.back().width += w;
            line.width += w;
        }
        out.lines.push_back(std::move(line));
    }
    return out;
}

TextLayoutResult styleLines(const std::vector<TextRun>& runs, const std::vector<std::string>& lines, int size,
                            const TextMetrics& metrics, Color base) {
    // The runs' characters in order, each with the run it belongs to.
    std::vector<std::pair<char32_t, size_t>> chars;
    for (size_t r = 0; r < runs.size(); ++r)
        for (char32_t c : decodeUtf8(runs[r].text)) chars.emplace_back(c, r);
    std::vector<RunLine> styled;
    // This cursor carries over from line to line, so the lines must come in the order of the runs'
    // text. For the run "ab cd" and the lines "ab" and "cd", the search for c starts at the space,
    // skips it and leaves the cursor at 4.
    size_t at = 0;
    for (auto& text : lines) {
        RunLine line;
        for (char32_t c : decodeUtf8(text)) {
            // Skip what the layout dropped (breaking spaces, line breaks) up to the next match.
            size_t k = at;
            while (k < chars.size() && chars[k].first != c) ++k;
            TextRun piece{"", base, false};
            // Without a match the cursor stays put, so the characters that follow can still find
            // their runs.
            if (k < chars.size()) {
                piece.color = runs[chars[k].second].color;
                piece.bold = runs[chars[k].second].bold;
                at = k + 1;
            }
            piece.text = encodeUtf8(std::u32string(1, c));
            line.push_back(std::move(piece));
        }
        styled.push_back(std::move(line));
    }
    return placeLines(styled, size, metrics);
}

}  // namespace engine::sdl
