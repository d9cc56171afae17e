#include "engine/sdl/TextLayout.h"

#include <cctype>
#include <cstdlib>

namespace engine::sdl {

namespace {

// One code point of UTF-8 starting at i; advances i. Bad bytes count as one character.
char32_t nextCodePoint(std::string_view s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + len > s.size()) len = 1;
    char32_t cp = len == 1 ? c : c & (0x7f >> len);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    i += len;
    return cp;
}

bool isWide(char32_t cp) { return cp >= 0x2E80; }

// Characters that may not begin a line: they stay with the one before.
bool noLineStart(char32_t cp) {
    static const std::u32string kClosing = U"，。、！？；：）》」』”’…—〉】〕,.!?;:)]}%";
    return kClosing.find(cp) != std::u32string::npos;
}

// Characters that may not end a line: they go with the one after.
bool noLineEnd(char32_t cp) {
    static const std::u32string kOpening = U"（《「『“‘〈【〔([{";
    return kOpening.find(cp) != std::u32string::npos;
}

std::optional<TagColor> parseColour(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    for (size_t i = 1; i < hex.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return std::nullopt;
    auto byte = [&](size_t at) { return uint8_t(std::strtol(std::string(hex.substr(at, 2)).c_str(), nullptr, 16)); };
    return TagColor{byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : uint8_t(255)};
}

struct Piece {
    TextRun style;  // text holds the piece's characters
    double width = 0;
};

struct Token {
    enum Kind { Word, Space, Newline } kind = Word;
    std::vector<Piece> pieces;
    bool glueNext = false;  // ends in an opening bracket
    double width = 0;
};

void appendTo(Token& t, const TextRun& style, std::string_view chars) {
    if (t.pieces.empty() || t.pieces.back().style.bold != style.bold || t.pieces.back().style.color != style.color)
        t.pieces.push_back({TextRun{"", style.bold, style.color}, 0});
    t.pieces.back().style.text += chars;
}

std::vector<Token> tokenise(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    bool inWord = false;  // the last token is a narrow word still growing
    for (auto& run : runs) {
        std::string_view s = run.text;
        for (size_t i = 0; i < s.size();) {
            size_t from = i;
            char32_t cp = nextCodePoint(s, i);
            std::string_view chars = s.substr(from, i - from);
            if (cp == '\n') {
                out.push_back({Token::Newline, {}, false, 0});
                inWord = false;
            } else if (cp == ' ' || cp == '\t') {
                out.push_back({Token::Space, {}, false, 0});
                appendTo(out.back(), run, " ");
                inWord = false;
            } else if (!out.empty() && out.back().kind == Token::Word &&
                       (out.back().glueNext || noLineStart(cp) || (inWord && !isWide(cp)))) {
                appendTo(out.back(), run, chars);
                out.back().glueNext = noLineEnd(cp);
                inWord = !isWide(cp) && !noLineStart(cp);
            } else {
                out.push_back({Token::Word, {}, noLineEnd(cp), 0});
                appendTo(out.back(), run, chars);
                inWord = !isWide(cp);
            }
        }
    }
    return out;
}

void measure(Token& t, int size, const TextMeasure& m) {
    t.width = 0;
    for (auto& p : t.pieces) t.width += p.width = m.width(p.style.text, size, p.style.bold);
}

// A word wider than the line, cut into pieces of one character each.
std::vector<Token> splitChars(const Token& t, int size, const TextMeasure& m) {
    std::vector<Token> out;
    for (auto& p : t.pieces) {
        std::string_view s = p.style.text;
        for (size_t i = 0; i < s.size();) {
            size_t from = i;
            nextCodePoint(s, i);
            Token c;
            appendTo(c, p.style, s.substr(from, i - from));
            measure(c, size, m);
            out.push_back(std::move(c));
        }
    }
    return out;
}

void place(TextLine& line, const Token& t) {
    for (auto& p : t.pieces) {
        if (!line.runs.empty() && line.runs.back().run.bold == p.style.bold && line.runs.back().run.color == p.style.color)
            line.runs.back().run.text += p.style.text, line.runs.back().width += p.width;
        else
            line.runs.push_back({p.style, line.width, p.width});
        line.width += p.width;
    }
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    int bold = 0;
    std::vector<TagColor> colours;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r{pending, bold > 0, colours.empty() ? std::nullopt : std::optional<TagColor>(colours.back())};
        if (!runs.empty() && runs.back().bold == r.bold && runs.back().color == r.color)
            runs.back().text += pending;
        else
            runs.push_back(std::move(r));
        pending.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b") flush(), ++bold;
                else if (tag == "/b" && bold > 0) flush(), --bold;
                else if (tag == "/color" && !colours.empty()) flush(), colours.pop_back();
                else if (tag.substr(0, 6) == "color=") {
                    auto c = parseColour(tag.substr(6));
                    if (c) flush(), colours.push_back(*c);
                    else known = false;
                } else known = false;
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        pending += text[i++];
    }
    flush();
    return runs;
}

TextLayoutResult layoutText(const std::vector<TextRun>& runs, int size, const TextBox& box, const TextMeasure& m) {
    TextLayoutResult r;
    r.size = size;
    r.lineHeight = m.lineHeight(size) * box.lineSpacing;
    std::vector<Token> tokens = tokenise(runs);
    for (auto& t : tokens) measure(t, size, m);

    r.lines.emplace_back();
    std::optional<Token> space;  // a space waiting for the next word on the same line
    auto add = [&](const Token& t) {
        TextLine& line = r.lines.back();
        double extra = (space && !line.runs.empty()) ? space->width : 0;
        if (box.wrap && !line.runs.empty() && line.width + extra + t.width > box.width + 1e-6) {
            r.lines.emplace_back();
            extra = 0;
        }
        if (extra > 0) place(r.lines.back(), *space);
        place(r.lines.back(), t);
        space.reset();
    };
    for (auto& t : tokens) {
        if (t.kind == Token::Newline) {
            r.lines.emplace_back();
            space.reset();
        } else if (t.kind == Token::Space) {
            if (space) {  // several spaces in a row keep their width
                Token both = *space;
                for (auto& p : t.pieces) both.pieces.push_back(p);
                both.width += t.width;
                space = both;
            } else {
                space = t;
            }
        } else if (box.wrap && t.width > box.width + 1e-6) {
            for (auto& c : splitChars(t, size, m)) add(c);
        } else {
            add(t);
        }
    }
    if (r.lines.size() == 1 && r.lines[0].runs.empty()) r.lines.clear();

    size_t fitting = box.height <= 0 ? 0 : size_t((box.height + 1e-6) / r.lineHeight);
    if (r.lines.size() > fitting) {
        r.fits = false;
        if (box.truncate) r.lines.resize(fitting);
    }
    for (auto& l : r.lines)
        if (l.width > box.width + 1e-6) r.fits = false;
    return r;
}

TextLayoutResult layoutBestFit(const std::vector<TextRun>& runs, int minSize, int maxSize, const TextBox& box,
                               const TextMeasure& m) {
    if (minSize < 1) minSize = 1;
    if (maxSize < minSize) maxSize = minSize;
    for (int s = maxSize; s > minSize; --s) {
        TextLayoutResult r = layoutText(runs, s, box, m);
        if (r.fits) return r;
    }
    return layoutText(runs, minSize, box, m);
}

}  // namespace engine::sdl
