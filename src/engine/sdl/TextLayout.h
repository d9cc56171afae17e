#pragma once
// Rich text ("<b>", "<color=#rrggbbaa>") broken into lines that fit a width, with Chinese line
// breaking, and the best-fit size search. Widths come from a measuring function, so the same layout
// serves real glyph metrics and fixed ones.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cstdint>

namespace engine::sdl {

// A colour given by a tag, in bytes as written.
struct TagColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const TagColor&) const = default;
};

struct TextRun {
    std::string text;
    bool bold = false;
    std::optional<TagColor> color;  // none: the text's own colour
    bool operator==(const TextRun&) const = default;
};

// Splits rich text into runs. Tags that are not understood, and unclosed ones, stay as text.
std::vector<TextRun> parseRichText(std::string_view text);

struct PlacedRun {
    TextRun run;
    double x = 0, width = 0;  // from the line's start
};

struct TextLine {
    std::vector<PlacedRun> runs;
    double width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    int size = 0;
    double lineHeight = 0;
    bool fits = true;  // every line fits the box (nothing truncated)
};

struct TextMeasure {
    // Width of a piece of text on one line at a size.
    std::function<double(std::string_view, int size, bool bold)> width;
    // Distance between two lines at a size.
    std::function<double(int size)> lineHeight;
};

struct TextBox {
    double width = 0, height = 0;
    bool wrap = true;           // break lines at the width
    bool truncate = true;       // drop the lines that do not fit the height
    double lineSpacing = 1.0;
};

// Lays the runs out at one size.
TextLayoutResult layoutText(const std::vector<TextRun>& runs, int size, const TextBox& box, const TextMeasure& m);
// The largest size from maxSize down to minSize at which the text fits; minSize when none does.
TextLayoutResult layoutBestFit(const std::vector<TextRun>& runs, int minSize, int maxSize, const TextBox& box,
                               const TextMeasure& m);

}  // namespace engine::sdl
