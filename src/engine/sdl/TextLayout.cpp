#include "engine/sdl/TextLayout.h"

#include <cctype>
#include <cstdlib>

#include "engine/Ui.h"

namespace engine::sdl {

namespace {

std::optional<TagColor> parseColour(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    for (size_t i = 1; i < hex.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return std::nullopt;
    auto byte = [&](size_t at) { return uint8_t(std::strtol(std::string(hex.substr(at, 2)).c_str(), nullptr, 16)); };
    return TagColor{byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : uint8_t(255)};
}

bool startsWith(std::string_view s, size_t at, std::string_view p) { return s.substr(at, p.size()) == p; }

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    int bold = 0;
    std::vector<std::optional<TagColor>> colours;
    std::string pending;
    auto current = [&] { return colours.empty() ? std::nullopt : colours.back(); };
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r{pending, bold > 0, current()};
        if (!runs.empty() && runs.back().bold == r.bold && runs.back().color == r.color)
            runs.back().text += pending;
        else
            runs.push_back(std::move(r));
        pending.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (startsWith(text, i, "<b>")) {
                flush(), ++bold, i += 3;
                continue;
            }
            if (startsWith(text, i, "</b>")) {
                flush(), bold = bold > 0 ? bold - 1 : 0, i += 4;
                continue;
            }
            if (startsWith(text, i, "</color>")) {
                flush();
                if (!colours.empty()) colours.pop_back();
                i += 8;
                continue;
            }
            if (startsWith(text, i, "<i>") || startsWith(text, i, "</i>") || startsWith(text, i, "</size>")) {
                i = close + 1;
                continue;
            }
            if (startsWith(text, i, "<color=") && close != std::string_view::npos) {
                flush();
                auto c = parseColour(text.substr(i + 7, close - i - 7));
                colours.push_back(c ? c : current());
                i = close + 1;
                continue;
            }
            if (startsWith(text, i, "<size=") && close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        pending += text[i++];
    }
    flush();
    return runs;
}

TextLayoutResult styleLines(const std::vector<TextRun>& runs, const std::vector<std::string>& lines, int size,
                            const TextMetrics& metrics) {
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
            auto colour = style ? style->color : std::nullopt;
            if (line.runs.empty() || line.runs.back().run.bold != bold || line.runs.back().run.color != colour)
                line.runs.push_back({TextRun{"", bold, colour}, line.width, 0});
            line.runs.back().run.text += encodeUtf8(std::u32string(1, c));
            line.runs.back().width += w;
            line.width += w;
        }
        out.lines.push_back(std::move(line));
    }
    return out;
}

}  // namespace engine::sdl
