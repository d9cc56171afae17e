#pragma once
// Canvases and graphics: what is drawn, in which order, and what the pointer can hit.
//
// Coordinates: world space is the root canvas's space, 1920 by 1080 reference units with the origin
// at the centre and y up. A canvas with no canvas above it, or with override sorting, starts a sort
// group; groups draw by sorting layer, then sorting order, then the order they are met in the tree;
// inside a group graphics draw in tree order (a parent before its children, later siblings on top).
// Inactive nodes and nodes at scale zero (and everything below them) are neither drawn nor hit.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {

class Engine;
struct Sprite;

constexpr double kReferenceWidth = 1920;
constexpr double kReferenceHeight = 1080;

class Canvas : public Component {
  public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;

    void fields(FieldVisitor& v) override;
    Canvas* asCanvas() override { return this; }
    // No canvas above this one.
    bool isRootCanvas() const;
    // This canvas orders its own subtree (root canvas or override sorting).
    bool startsSortGroup() const { return overrideSorting || isRootCanvas(); }

    // The sorting layers from bottom to top ("Default", "MinorChess", "UI" unless set otherwise);
    // an unknown layer sorts as the bottom one.
    static void setSortingLayers(std::vector<std::string> layers);
    static int layerIndex(std::string_view name);
};

// Shows its node's subtree only inside the node's rectangle: what lies outside is neither drawn nor hit
// by the pointer. Masks nest (what shows is where they all overlap). A scroll view masks its viewport.
class RectMask : public Component {
  public:
    RectMask* asRectMask() override { return this; }
};

// Markers that templates carry; the engine needs nothing more of them.
class GraphicRaycaster : public Component {};
class Camera : public Component {};

// Anything drawn with a colour.
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    void fields(FieldVisitor& v) override;
    Graphic* asGraphic() override { return this; }
    double alpha() const { return color.a; }
    void setAlpha(double a) { color.a = a; }
};

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    double fillAmount = 1;
    bool preserveAspect = false;
    // A node whose rectangle is left undrawn in this image (a see-through hole, such as a tutorial's
    // highlight in a dark blocker). Only the drawing has the hole: the image is still hit there.
    NodeRef cutout;

    void fields(FieldVisitor& v) override;
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> s);
    // Sets the sprite from the resource store ("Image/Views/X"); a missing one leaves no sprite.
    void setSprite(std::string_view path);

  private:
    std::string spritePath_;
    std::shared_ptr<const Sprite> sprite_;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// The names of the anchors in templates, in the enumeration's order.
extern const char* const kTextAnchorNames[9];

// Glyph metrics for layout. Headless a fixed metric serves; the drawn backend installs real ones.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual double advance(char32_t codePoint, int fontSize) const = 0;
    // The advance of the character drawn bold; the regular one unless the metric knows better.
    virtual double boldAdvance(char32_t codePoint, int fontSize) const {
        return advance(codePoint, fontSize);
    }
    virtual double lineHeight(int fontSize) const = 0;
    // The advance in the given weight.
    double styledAdvance(char32_t codePoint, int fontSize, bool bold) const {
        return bold ? boldAdvance(codePoint, fontSize) : advance(codePoint, fontSize);
    }
};

// Half the font size for ASCII, the full size for every other character, a tenth of the size more
// when bold; lines 1.2 sizes high.
class FixedTextMetrics final : public TextMetrics {
  public:
    double advance(char32_t cp, int size) const override { return cp < 0x80 ? size * 0.5 : size; }
    double boldAdvance(char32_t cp, int size) const override { return advance(cp, size) + size * 0.1; }
    double lineHeight(int size) const override { return size * 1.2; }
};

const TextMetrics& textMetrics();
void setTextMetrics(std::shared_ptr<const TextMetrics> m);

// UTF-8 helpers (code points are what counts as characters).
std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);
// A piece of rich text with one style: "<b>…</b>" makes bold, "<color=#rrggbb(aa)>…</color>" colours
// (tags nest; a colour that does not parse keeps the one around it). Every other tag ("<i>", "<size=30>",
// "</u>": a name of ASCII letters and digits starting with a letter, optionally "=" and a value without
// "<", ">" or a line break) is removed without effect, as are closing tags with nothing open; a "<"
// that starts no such tag ("a < b", "<3", one never closed) stays as text.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
};
std::vector<TextRun> parseRichText(std::string_view s, Color base);
// The text without the tags parseRichText knows.
std::string stripRichText(std::string_view s);
// Lines of the text at a size in a width (0: no wrapping). Explicit "\n" breaks; a line breaks at a
// space, or between any two characters outside runs of ASCII letters and digits (Chinese text), but
// never before closing punctuation ("，", "。", "！", "？", "、", "；", "：", "）", "」", "》", … and
// ",", ".", "!", "?", ";", ":", ")", "]", "}") nor after an opening bracket ("（", "「", "《", … "(",
// "[", "{"): those stay with the character next to them. Breaking spaces are dropped.
std::vector<std::string> wrapText(std::string_view plain, int fontSize, double width);
// The same breaking over styled runs: bold characters measure bold. Each line is the runs' pieces on it.
using RunLine = std::vector<TextRun>;
std::vector<RunLine> wrapRuns(const std::vector<TextRun>& runs, int fontSize, double width);
// Whether a character never starts a line, or never ends one.
bool isClosingPunctuation(char32_t c);
bool isOpeningBracket(char32_t c);

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    bool wrap = true;      // wrap at the rectangle's width
    bool truncate = true;  // lines below the rectangle are not shown

    void fields(FieldVisitor& v) override;
    void setText(std::string t) { text = std::move(t); }
    // The text without tags when rich text is on.
    std::string plainText() const;
    // The size to draw at: with best fit, the largest size in [minSize, maxSize] at which the text fits
    // the rectangle (minSize when none does); else fontSize.
    int effectiveSize() const;
    // Whether the whole text fits the rectangle at the size.
    bool fitsAt(int size) const;
    // Lines as laid out in the rectangle at the effective size (truncated when truncate is on).
    std::vector<std::string> lines() const;
    // The same lines with their styles; untagged text takes `base`.
    std::vector<RunLine> styledLines(Color base) const;
    // The text's styled runs: parsed when rich text is on, else the whole text in `base`.
    std::vector<TextRun> runs(Color base) const;
    // Width and height of the text at the size, unwrapped (width 0) or wrapped in width.
    static Vec2 measure(std::string_view plain, int size, double width = 0);
    static Vec2 measure(const std::vector<TextRun>& runs, int size, double width = 0);
};

// One graphic to draw, back to front.
struct DrawItem {
    Graphic* graphic;
    Node* node;
    Rect rect;             // world rectangle
    const Canvas* canvas;  // the sort group's canvas
    bool masked = false;   // under a RectMask: only the part inside `mask` shows and is hit
    Rect mask{};           // world rectangle, where the masks above it overlap
    bool cut = false;      // an image with a shown, non-empty cutout: `hole` is left undrawn
    Rect hole{};           // world rectangle of the cutout
};

// What is drawn in one frame, back to front (the event system hit-tests it front to back).
std::vector<DrawItem> collectDrawList(const Engine& e);
// The front-most raycast target under a world point (inside its masks); none when nothing is hit.
Node* raycast(const Engine& e, Vec2 worldPoint);

}  // namespace engine
