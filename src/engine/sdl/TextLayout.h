#pragma once
// Rich text ("<b>", "<color=#rrggbbaa>") as styled runs, and the engine's laid-out lines given back
// their styles, so that the drawn text breaks exactly where the engine's layout (and every test of it)
// says it does.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextMetrics;
}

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

// Splits rich text into runs. The tags removed are the engine's (stripRichText): "<b>", "</b>",
// "<i>", "</i>", "<color=...>", "</color>", "<size=...>", "</size>"; a colour that does not parse
// leaves the colour as it was. Everything else is text.
std::vector<TextRun> parseRichText(std::string_view text);

struct PlacedRun {
    TextRun run;
    double x = 0, width = 0;  // from the line's start, in layout units
};

struct TextLine {
    std::vector<PlacedRun> runs;
    double width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    int size = 0;
    double lineHeight = 0;
};

// The plain lines of a layout (the runs' text with line breaks, breaking spaces dropped) with the
// styles of the runs they came from, placed with the metrics at the size.
TextLayoutResult styleLines(const std::vector<TextRun>& runs, const std::vector<std::string>& lines, int size,
                            const TextMetrics& metrics);

}  // namespace engine::sdl
