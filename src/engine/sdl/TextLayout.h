#pragma once
// The engine's laid-out lines given back the styles of the rich-text runs they came from, so that the
// drawn text breaks exactly where the engine's layout (and every test of it) says it does.

#include <string>
#include <vector>

#include "engine/Ui.h"

namespace engine::sdl {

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

// Lines of styled runs (`Text::styledLines`, `wrapRuns`) placed with the metrics at the size, bold
// characters at their bold advance; neighbouring runs of one style are joined.
TextLayoutResult placeLines(const std::vector<RunLine>& lines, int size, const TextMetrics& metrics);

// The plain lines of a layout (the runs' text with line breaks, breaking spaces dropped) with the
// styles of the runs they came from, placed with the metrics at the size. Characters of a line that
// no run holds any more take `base`.
TextLayoutResult styleLines(const std::vector<TextRun>& runs, const std::vector<std::string>& lines, int size,
                            const TextMetrics& metrics, Color base);

}  // namespace engine::sdl
