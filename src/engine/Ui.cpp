/*
 * Turns a node tree into an ordered draw list, and text into wrapped, styled lines. Text flows one
 * way: markup becomes runs, runs become code points tagged with their run, breakLines cuts these
 * into spans, and wrapRuns or Text::measure reads the spans, so drawing and fitting share the same
 * line breaks. Drawing starts at collectDrawList, which walks each root, places nodes from their
 * parents, narrows masks and files graphics into per-canvas groups that are then sorted; raycast
 * reads that same list backwards. The sorting layers and the installed text metrics are
 * process-wide state.
 */
#include "engine/Ui.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Fields.h"
#include "engine/JsonValues.h"
#include "engine/Resources.h"

namespace engine {

namespace {
// The static is built on the first call, so other static initialisers may already use it.
std::vector<std::string>& layers() {
    static std::vector<std::string> l{"Default", "MinorChess", "UI"};
    return l;
}

std::mutex g_metricsMutex;
// Callers hold g_metricsMutex while they touch the slot. It starts with the fixed metrics, so
// layout works before a backend installs its own.
std::shared_ptr<const TextMetrics>& metricsSlot() {
    static std::shared_ptr<const TextMetrics> m = std::make_shared<FixedTextMetrics>();
    return m;
}

}  // namespace

const char* const kTextAnchorNames[9] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                         "MiddleLeft", "MiddleCenter", "MiddleRight",
                                         "LowerLeft",  "LowerCenter",  "LowerRight"};

void Canvas::fields(FieldVisitor& v) {
    v.field("sortingLayer", sortingLayer);
    v.field("sortingOrder", sortingOrder);
    v.field("overrideSorting", overrideSorting);
}

// The search starts at the parent, so the canvas's own node does not count; a canvas without a
// node is a root.
bool Canvas::isRootCanvas() const {
    for (Node* n = node() ? node()->parent() : nullptr; n; n = n->parent())
        if (n->getComponent<Canvas>()) return false;
    return true;
}

void Canvas::setSortingLayers(std::vector<std::string> l) {
    layers() = std::move(l);
}

int Canvas::layerIndex(std::string_view name) {
    auto& l = layers();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return 0;
}

void Graphic::fields(FieldVisitor& v) {
    v.field("color", color);
    v.field("raycastTarget", raycastTarget);
}

void Image::fields(FieldVisitor& v) {
    Graphic::fields(v);
    // The tables are matched to the enumerators by position, so their order must follow Type and
    // FillMethod in the header.
    static const char* const types[] = {"Simple", "Sliced", "Filled"};
    static const char* const methods[] = {"Horizontal", "Vertical", "Radial360"};
    v.enumeration("imageType", type, types);
    v.enumeration("fillMethod", fillMethod, methods);
    v.field("fillAmount", fillAmount);
    v.field("preserveAspect", preserveAspect);
    v.field("cutout", cutout);
    // The visitor may write the path as well as read it. Comparing with the old value loads the
    // sprite only when the path really changed, and leaves a sprite set by pointer alone.
    const std::string before = spritePath_;
    v.field("sprite", spritePath_);
    if (spritePath_ != before) setSprite(std::string_view(spritePath_));
}

// Takes the path from the sprite, so fields reports what is shown; null clears both.
void Image::setSprite(std::shared_ptr<const Sprite> s) {
    sprite_ = std::move(s);
    spritePath_ = sprite_ ? sprite_->path : std::string{};
}

// The path is kept even when loading fails, so fields still reports the name that was asked for.
// An empty path clears the sprite without a warning.
void Image::setSprite(std::string_view path) {
    auto s = path.empty() ? nullptr : resources().loadSprite(path);
    if (!s && !path.empty()) EngineLog::warning("Sprite " + std::string(path) + " not found");
    sprite_ = std::move(s);
    // The temporary string matters: called from fields, path is a view of spritePath_ itself.
    spritePath_ = std::string(path);
}

const TextMetrics& textMetrics() {
    std::lock_guard lock(g_metricsMutex);
    return *metricsSlot();
}

// Null puts the fixed metrics back, so the slot is never empty.
void setTextMetrics(std::shared_ptr<const TextMetrics> m) {
    std::lock_guard lock(g_metricsMutex);
    metricsSlot() = m ? std::move(m) : std::make_shared<FixedTextMetrics>();
}

// Malformed input never fails: a bad byte becomes U+FFFD and decoding resumes at the very next
// byte, so one broken sequence cannot swallow the valid characters after it.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; 0 marks a stray continuation byte or an
        // impossible lead.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For E4 BD A0 the length is 3, E4 & 0F gives
        // 4, and the two continuation bytes extend it to 13D and then 4F60.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        i += ok ? len : 1;
    }
    return out;
}

// Picks the shortest form for each code point: U+20AC is below 0x10000, so it takes three bytes,
// E2 82 AC.
std::string encodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

namespace {
// A tag at s[i]: "<", an optional "/", a name of ASCII letters and digits that starts with a letter,
// an optional "=value" (no "<", ">" or line break), ">".
struct Tag {
    size_t length = 0;
    bool closing = false;
    std::string_view name;
    std::optional<std::string_view> value;
};

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads without changing anything, so the caller can treat a failed "<" as plain text. name and
// value are views into s and live only as long as it does. For "<color=#ff0000>" the name is
// "color", the value "#ff0000" and the length 15.
std::optional<Tag> tagAt(std::string_view s, size_t i) {
    if (i >= s.size() || s[i] != '<') return std::nullopt;
    Tag t;
    size_t k = i + 1;
    if (k < s.size() && s[k] == '/') t.closing = true, ++k;
    const size_t nameStart = k;
    if (k >= s.size() || !isAsciiLetter(s[k])) return std::nullopt;
    while (k < s.size() && (isAsciiLetter(s[k]) || isAsciiDigit(s[k]))) ++k;
    t.name = s.substr(nameStart, k - nameStart);
    if (k < s.size() && s[k] == '=') {
        const size_t valueStart = ++k;
        while (k < s.size() && s[k] != '>' && s[k] != '<' && s[k] != '\n') ++k;
        t.value = s.substr(valueStart, k - valueStart);
    }
    if (k >= s.size() || s[k] != '>') return std::nullopt;
    t.length = k + 1 - i;
    return t;
}
}  // namespace

// Bold is a depth and colours are a stack, so nested tags unwind properly: in "<b>a<b>b</b>c</b>"
// the depth goes 1, 2, 1, 0 and "c" is still bold. Tag names are case-sensitive.
std::vector<TextRun> parseRichText(std::string_view s, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{base};
    int bold = 0;
    std::string cur;
    // Must run before the style changes, because the collected text takes the style in force at
    // the time of the flush.
    auto flush = [&] {
        if (cur.empty()) return;
        runs.push_back({cur, colors.back(), bold > 0});
        cur.clear();
    };
    for (size_t i = 0; i < s.size();) {
        const auto tag = tagAt(s, i);
        if (!tag) {
            // Copying byte by byte cannot split a character between runs, since "<" never occurs
            // inside a multi-byte UTF-8 sequence.
            cur += s[i++];
            continue;
        }
        i += tag->length;
        if (tag->name == "b") {
            flush();
            bold = tag->closing ? std::max(0, bold - 1) : bold + 1;
        } else if (tag->name == "color") {
            flush();
            if (tag->closing) {
                // The base colour stays at the bottom, so colors.back() is valid even after
                // surplus closing tags.
                if (colors.size() > 1) colors.pop_back();
            } else {
                Color c = colors.back();  // a colour that does not parse keeps the one around it
                if (tag->value) jv::parseHexColor(*tag->value, c);
                colors.push_back(c);
            }
        }
        // every other tag is removed without effect
    }
    flush();
    return runs;
}

// Goes through the full parser so that the plain text matches the drawn text exactly; the colour
// is irrelevant here.
std::string stripRichText(std::string_view s) {
    std::string out;
    for (auto& r : parseRichText(s, Color::white())) out += r.text;
    return out;
}

bool isClosingPunctuation(char32_t c) {
    static constexpr std::u32string_view kClosing = U"，。！？、；：）」》』】〉”’,.!?;:)]}";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool isOpeningBracket(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「《『【〈“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

namespace {
bool isWordChar(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Styled characters: the runs' text decoded, each character with its run.
struct StyledChars {
    // text and run have equal length: run[k] is the index of the run that character k came from.
    std::u32string text;
    std::vector<size_t> run;
};

// Runs are decoded one by one, so each character belongs to exactly one run and keeps its weight
// and colour through wrapping.
StyledChars styledChars(const std::vector<TextRun>& runs) {
    StyledChars out;
    for (size_t r = 0; r < runs.size(); ++r)
        for (char32_t c : decodeUtf8(runs[r].text)) {
            out.text.push_back(c);
            out.run.push_back(r);
        }
    return out;
}

struct Span {
    size_t begin, end;
};

// The end of the unbreakable unit that starts at i (before the paragraph's end pe): a space alone, or
// opening brackets, then a run of word characters or one other character, then closing punctuation.
size_t unitEnd(std::u32string_view t, size_t i, size_t pe) {
    // Callers pass i < pe, and the result is always past i, which keeps breakLines moving. In
    // "（你好），" the units are "（你" and "好），"; "3.14" gives "3." and "14", so a line may break after
    // the point.
    if (t[i] == U' ') return i + 1;
    size_t j = i;
    while (j < pe && isOpeningBracket(t[j])) ++j;
    if (j < pe && t[j] != U' ') {
        if (isWordChar(t[j]))
            while (j < pe && isWordChar(t[j])) ++j;
        else
            ++j;
    }
    while (j < pe && isClosingPunctuation(t[j])) ++j;
    return std::max(j, i + 1);
}

// Greedy line breaking: the lines as ranges of the characters (breaking spaces left out).
std::vector<Span> breakLines(const StyledChars& sc, const std::vector<TextRun>& runs, int size,
                             double width) {
    const TextMetrics& m = textMetrics();
    const std::u32string_view t = sc.text;
    // Measures with the character's own weight, so a bold word may wrap where a regular one would
    // fit.
    auto adv = [&](size_t k) { return m.styledAdvance(t[k], size, runs[sc.run[k]].bold); };
    std::vector<Span> lines;
    size_t start = 0;
    while (true) {
        const size_t found = t.find(U'\n', start);
        const size_t pe = found == std::u32string_view::npos ? t.size() : found;
        // ls is where the current line starts, i the next character to place, and w the width of
        // what lies between them.
        size_t ls = start, i = start;
        double w = 0;
        while (i < pe) {
            const size_t j = unitEnd(t, i, pe);
            double uw = 0;
            for (size_t k = i; k < j; ++k) uw += adv(k);
            // i > ls demands something on the line already, so no empty line is emitted and a unit
            // too wide for any line still gets placed. With the fixed metrics at size 10 and width
            // 20, "ab cd" reaches 15 after the space; "cd" would make 25, so the line ends and its
            // trailing space is trimmed.
            if (width > 0 && w + uw > width + 1e-9 && i > ls) {
                size_t end = i;
                while (end > ls && t[end - 1] == U' ') --end;
                lines.push_back({ls, end});
                ls = i;
                w = 0;
                // A space that itself overflows is dropped rather than opening the next line.
                if (t[i] == U' ') {
                    ls = ++i;
                    continue;
                }
            }
            // Only at the start of a line; a long unit met later first moves to a new line through
            // the test above. At size 10 and width 12, "abcdef" becomes "ab", "cd", "ef".
            if (width > 0 && uw > width && i == ls && j - i > 1) {
                // a unit longer than the line breaks between characters, though still never before
                // closing punctuation nor after an opening bracket (where it cannot, it overflows)
                double cw = 0;
                // The first character is taken even if it is too wide, otherwise the loop would
                // never advance.
                size_t k = i;
                while (k < j && (k == i || cw + adv(k) <= width)) cw += adv(k++);
                while (k > i && k < j && (isClosingPunctuation(t[k]) || isOpeningBracket(t[k - 1])))
                    cw -= adv(--k);
                // Backing up reached the start, so no allowed break exists and the whole unit goes
                // on this line.
                if (k == i) {
                    k = j;
                    cw = uw;
                }
                w = cw;
                // No line is pushed here: the rest is measured as a new unit, and the overflow
                // test above closes the line when it does not fit.
                i = k;
                continue;
            }
            w += uw;
            i = j;
        }
        // Runs once per paragraph, even an empty one, so empty text yields one empty line and
        // "a\n" yields two. Spaces at a paragraph's end stay in the span and count towards its
        // width.
        lines.push_back({ls, pe});
        if (found == std::u32string_view::npos) break;
        start = found + 1;
    }
    return lines;
}

std::string joined(const RunLine& line) {
    std::string out;
    for (auto& r : line) out += r.text;
    return out;
}

std::vector<TextRun> plainRuns(std::string_view text, Color base) {
    if (text.empty()) return {};
    return {TextRun{std::string(text), base, false}};
}
}  // namespace

// Cuts each span again wherever the source run changes, so a line holds one piece per style run.
// An empty span gives an empty line, which keeps blank lines in place.
std::vector<RunLine> wrapRuns(const std::vector<TextRun>& runs, int size, double width) {
    const StyledChars sc = styledChars(runs);
    std::vector<RunLine> out;
    for (const Span& span : breakLines(sc, runs, size, width)) {
        RunLine line;
        for (size_t k = span.begin; k < span.end;) {
            size_t e = k + 1;
            while (e < span.end && sc.run[e] == sc.run[k]) ++e;
            const TextRun& from = runs[sc.run[k]];
            line.push_back(
                {encodeUtf8(std::u32string_view(sc.text).substr(k, e - k)), from.color, from.bold});
            k = e;
        }
        out.push_back(std::move(line));
    }
    return out;
}

std::vector<std::string> wrapText(std::string_view plain, int size, double width) {
    std::vector<std::string> lines;
    for (auto& line : wrapRuns(plainRuns(plain, Color::white()), size, width)) lines.push_back(joined(line));
    return lines;
}

void Text::fields(FieldVisitor& v) {
    Graphic::fields(v);
    v.field("text", text);
    v.field("fontSize", fontSize);
    v.enumeration("alignment", alignment, kTextAnchorNames);
    v.field("richText", richText);
    v.field("bestFit", bestFit);
    v.field("minSize", minSize);
    v.field("maxSize", maxSize);
    v.field("wrap", wrap);
    v.field("truncate", truncate);
}

std::string Text::plainText() const {
    return richText ? stripRichText(text) : text;
}

std::vector<TextRun> Text::runs(Color base) const {
    return richText ? parseRichText(text, base) : plainRuns(text, base);
}

// Width is that of the widest line, height the line count times the line height. With the fixed
// metrics at size 20, "你a" measures 30 by 24, and empty text is still one line high.
Vec2 Text::measure(const std::vector<TextRun>& runs, int size, double width) {
    const TextMetrics& m = textMetrics();
    const StyledChars sc = styledChars(runs);
    const auto spans = breakLines(sc, runs, size, width);
    double w = 0;
    for (const Span& span : spans) {
        double lw = 0;
        for (size_t k = span.begin; k < span.end; ++k)
            lw += m.styledAdvance(sc.text[k], size, runs[sc.run[k]].bold);
        w = std::max(w, lw);
    }
    return {w, m.lineHeight(size) * static_cast<double>(spans.size())};
}

Vec2 Text::measure(std::string_view plain, int size, double width) {
    return measure(plainRuns(plain, Color::white()), size, width);
}

namespace {
bool fitsIn(Vec2 box, const std::vector<TextRun>& runs, int size, bool wrap) {
    // Width 0 turns wrapping off, so unwrapped text has to fit on its explicit lines alone. A box
    // of zero width also measures unwrapped.
    const Vec2 need = Text::measure(runs, size, wrap ? box.x : 0);
    return need.x <= box.x + 1e-9 && need.y <= box.y + 1e-9;
}
}  // namespace

bool Text::fitsAt(int size) const {
    return fitsIn(node() ? node()->size() : Vec2{}, runs(color), size, wrap);
}

// Tries sizes from maxSize downwards and lays out the whole text at each one; with 10 to 40 that
// is up to 30 layouts per call. minSize is returned untested, also when maxSize is not above it.
int Text::effectiveSize() const {
    if (!bestFit) return fontSize;
    const Vec2 box = node() ? node()->size() : Vec2{};
    // Parsed once, since the runs do not depend on the size.
    const auto parsed = runs(color);
    for (int s = maxSize; s > minSize; --s)
        if (fitsIn(box, parsed, s, wrap)) return s;
    return minSize;
}

std::vector<RunLine> Text::styledLines(Color base) const {
    const int size = effectiveSize();
    const Vec2 box = node() ? node()->size() : Vec2{};
    auto ls = wrapRuns(runs(base), size, wrap ? box.x : 0);
    if (truncate) {
        const double lh = textMetrics().lineHeight(size);
        // Counts whole lines only: at a line height of 24 a box 50 high keeps 2, and one 20 high
        // keeps none. The small addend stops rounding from dropping the last line of an exact fit.
        size_t fit = lh > 0 ? static_cast<size_t>((box.y + 1e-9) / lh) : ls.size();
        if (ls.size() > fit) ls.resize(fit);
    }
    return ls;
}

std::vector<std::string> Text::lines() const {
    std::vector<std::string> out;
    for (auto& line : styledLines(color)) out.push_back(joined(line));
    return out;
}

namespace {
// One canvas's share of the draw list. seq is the order of creation and settles ties between equal
// layers and orders.
struct Group {
    const Canvas* canvas;
    int layer, order;
    size_t seq;
    std::vector<DrawItem> items;
};

struct Walk {
    std::vector<Group> groups;
};

// The parent's placement, passed down so that each node is placed once.
struct Frame {
    Vec3 pos, scale;
    Vec2 size, pivot;
};

// The masks a node lies under: where they overlap, in world space.
struct Clip {
    bool on = false;
    Rect r{};
};

// With no mask yet the rectangle is taken as it is. Otherwise the two are intersected: 0 to 100
// with 80 to 150 leaves 80 to 100. Disjoint masks give a zero size, which walk takes as nothing to
// show.
Clip narrowed(const Clip& c, const Rect& r) {
    if (!c.on) return {true, r};
    const double x0 = std::max(c.r.x, r.x), y0 = std::max(c.r.y, r.y);
    const double x1 = std::min(c.r.xMax(), r.xMax()), y1 = std::min(c.r.yMax(), r.yMax());
    return {true, {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)}};
}

// An image's cutout, when its node shows and has an area.
void cutOut(DrawItem& d) {
    auto* img = dynamic_cast<const Image*>(d.graphic);
    Node* hole = img ? img->cutout.get() : nullptr;
    if (!hole || !hole->visibleInHierarchy()) return;
    const Rect r = hole->worldRect();
    if (r.w <= 0 || r.h <= 0) return;
    d.cut = true;
    d.hole = r;
}

// Depth-first, parent before children, which gives the tree order inside a group. group is -1
// until a canvas is met; clip is passed by value, so a mask narrows its own subtree and not its
// siblings.
void walk(Node* n, const Frame* parent, int group, Clip clip, Walk& w) {
    if (n->destroyed() || !n->activeSelf()) return;
    const Vec3 s = n->localScale();
    if (s.x == 0 || s.y == 0) return;
    const Vec2 amin = n->anchorMin(), amax = n->anchorMax();
    const Vec2 ps = parent ? parent->size : Vec2{};
    // Anchors that are apart stretch the node with its parent: anchors 0 and 1 with a sizeDelta of
    // -20 in a parent 200 wide give 180.
    const Vec2 size = n->sizeDelta() + (amax - amin).mul(ps);
    Vec3 local(n->anchoredPosition(), n->localZ());
    if (parent) {
        // The anchor reference point, measured from the parent's pivot. In a parent 200 wide with
        // pivot 0.5, both anchors at 1 give -100 + 200 = 100, the right edge.
        const Vec2 ref = parent->pivot.mul(ps) * -1.0 + amin.mul(ps) + (amax - amin).mul(ps).mul(n->pivot());
        local = Vec3(ref + n->anchoredPosition(), n->localZ());
    }
    const Frame f{parent ? parent->pos + parent->scale.mul(local) : local, parent ? parent->scale.mul(s) : s,
                  size, n->pivot()};
    const Vec3 pos = f.pos, scale = f.scale;
    const Canvas* own = nullptr;
    bool masks = false;
    // Holds at most four graphics of one node, in component order; further ones are not collected.
    Graphic* graphics[4];
    int ng = 0;
    for (auto& c : n->components()) {
        if (!own) own = c->asCanvas();
        if (!masks) masks = c->asRectMask() != nullptr;
        if (ng < 4)
            if (Graphic* g = c->asGraphic()) graphics[ng++] = g;
    }
    // Done before the node's own graphics are filed, so they land in the new group. A nested
    // canvas without override sorting stays in the group above it.
    if (own && (own->overrideSorting || group < 0)) {
        w.groups.push_back(
            {own, Canvas::layerIndex(own->sortingLayer), own->sortingOrder, w.groups.size(), {}});
        // An index rather than a pointer, because nested canvases grow the vector and may move its
        // elements.
        group = static_cast<int>(w.groups.size()) - 1;
    }
    if (ng > 0 || masks) {
        const Rect r{-f.pivot.x * size.x, -f.pivot.y * size.y, size.x, size.y};
        Rect wr{pos.x + r.x * scale.x, pos.y + r.y * scale.y, r.w * scale.x, r.h * scale.y};
        // A negative scale mirrors the rectangle; x 10 with width -4 becomes x 6 with width 4.
        // Without this a mirrored mask would count as empty.
        if (wr.w < 0) wr = {wr.x + wr.w, wr.y, -wr.w, wr.h};
        if (wr.h < 0) wr = {wr.x, wr.y + wr.h, wr.w, -wr.h};
        if (masks) {
            // Narrowed before the items are made, so a mask also clips the graphics on its own
            // node.
            clip = narrowed(clip, wr);
            if (clip.r.w <= 0 || clip.r.h <= 0) return;  // nothing of the subtree shows
        }
        // Graphics with no canvas above them belong to no group and are not drawn.
        if (group >= 0)
            for (int i = 0; i < ng; ++i) {
                DrawItem d{graphics[i], n, wr, w.groups[group].canvas, clip.on, clip.r};
                cutOut(d);
                w.groups[group].items.push_back(d);
            }
    }
    for (auto& ch : n->children()) walk(ch.get(), &f, group, clip, w);
}
}  // namespace

// Rebuilds the list from the tree on each call. Every root starts without a canvas, mask or parent
// frame.
std::vector<DrawItem> collectDrawList(const Engine& e) {
    Walk w;
    for (auto& r : e.roots()) walk(r.get(), nullptr, -1, Clip{}, w);
    std::stable_sort(w.groups.begin(), w.groups.end(), [](const Group& a, const Group& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    std::vector<DrawItem> out;
    for (auto& g : w.groups) out.insert(out.end(), g.items.begin(), g.items.end());
    return out;
}

// Reads the draw list from the end, so the last drawn match wins. A graphic that is no raycast
// target lets the pointer through to what lies beneath; transparency plays no part.
Node* raycast(const Engine& e, Vec2 p) {
    auto list = collectDrawList(e);
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->graphic->raycastTarget && it->rect.contains(p) && (!it->masked || it->mask.contains(p)))
            return it->node;
    return nullptr;
}

}  // namespace engine
