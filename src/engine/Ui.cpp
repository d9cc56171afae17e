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
std::vector<std::string>& layers() {
    static std::vector<std::string> l{"Default", "MinorChess", "UI"};
    return l;
}

std::mutex g_metricsMutex;
std::shared_ptr<const TextMetrics>& metricsSlot() {
    static std::shared_ptr<const TextMetrics> m = std::make_shared<FixedTextMetrics>();
    return m;
}

}  // namespace

const char* const kTextAnchorNames[9] = {"UpperLeft",  "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                         "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};

void Canvas::fields(FieldVisitor& v) {
    v.field("sortingLayer", sortingLayer);
    v.field("sortingOrder", sortingOrder);
    v.field("overrideSorting", overrideSorting);
}

bool Canvas::isRootCanvas() const {
    for (Node* n = node() ? node()->parent() : nullptr; n; n = n->parent())
        if (n->getComponent<Canvas>()) return false;
    return true;
}

void Canvas::setSortingLayers(std::vector<std::string> l) { layers() = std::move(l); }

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
    static const char* const types[] = {"Simple", "Sliced", "Filled"};
    static const char* const methods[] = {"Horizontal", "Vertical", "Radial360"};
    v.enumeration("imageType", type, types);
    v.enumeration("fillMethod", fillMethod, methods);
    v.field("fillAmount", fillAmount);
    v.field("preserveAspect", preserveAspect);
    const std::string before = spritePath_;
    v.field("sprite", spritePath_);
    if (spritePath_ != before) setSprite(std::string_view(spritePath_));
}

void Image::setSprite(std::shared_ptr<const Sprite> s) {
    sprite_ = std::move(s);
    spritePath_ = sprite_ ? sprite_->path : std::string{};
}

void Image::setSprite(std::string_view path) {
    auto s = path.empty() ? nullptr : resources().loadSprite(path);
    if (!s && !path.empty()) EngineLog::warning("Sprite " + std::string(path) + " not found");
    sprite_ = std::move(s);
    spritePath_ = std::string(path);
}

const TextMetrics& textMetrics() {
    std::lock_guard lock(g_metricsMutex);
    return *metricsSlot();
}

void setTextMetrics(std::shared_ptr<const TextMetrics> m) {
    std::lock_guard lock(g_metricsMutex);
    metricsSlot() = m ? std::move(m) : std::make_shared<FixedTextMetrics>();
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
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

std::vector<TextRun> parseRichText(std::string_view s, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{base};
    int bold = 0;
    std::string cur;
    auto flush = [&] {
        if (cur.empty()) return;
        runs.push_back({cur, colors.back(), bold > 0});
        cur.clear();
    };
    // A tag with a value ("<color=...>", "<size=...>"): the value, or none when the tag does not close.
    auto valued = [&](size_t i, std::string_view open) -> std::optional<std::string_view> {
        if (s.substr(i, open.size()) != open) return std::nullopt;
        const size_t close = s.find('>', i);
        if (close == std::string_view::npos) return std::nullopt;
        return s.substr(i + open.size(), close - i - open.size());
    };
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            auto tag = [&](std::string_view t) { return s.substr(i, t.size()) == t; };
            if (tag("<b>") || tag("</b>")) {
                flush();
                const bool closing = s[i + 1] == '/';
                bold = closing ? std::max(0, bold - 1) : bold + 1;
                i += closing ? 4 : 3;
                continue;
            }
            if (tag("</color>")) {
                flush();
                if (colors.size() > 1) colors.pop_back();
                i += 8;
                continue;
            }
            if (auto v = valued(i, "<color=")) {
                flush();
                Color c = colors.back();  // a colour that does not parse keeps the one around it
                jv::parseHexColor(*v, c);
                colors.push_back(c);
                i += 8 + v->size();
                continue;
            }
            if (tag("<i>") || tag("</i>") || tag("</size>")) {
                i += s.find('>', i) - i + 1;
                continue;
            }
            if (auto v = valued(i, "<size=")) {
                i += 7 + v->size();
                continue;
            }
        }
        cur += s[i++];
    }
    flush();
    return runs;
}

std::string stripRichText(std::string_view s) {
    std::string out;
    for (auto& r : parseRichText(s, Color::white())) out += r.text;
    return out;
}

namespace {
bool isWordChar(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

std::vector<std::string> wrapText(std::string_view plain, int size, double width) {
    const TextMetrics& m = textMetrics();
    std::vector<std::string> lines;
    const std::u32string all = decodeUtf8(plain);
    size_t start = 0;
    while (true) {
        size_t end = all.find(U'\n', start);
        std::u32string_view para(all.data() + start, (end == std::u32string::npos ? all.size() : end) - start);
        // Greedy breaking of one paragraph.
        std::u32string line;
        double w = 0;
        size_t i = 0;
        while (i < para.size()) {
            // the next unit: a run of word characters, or one other character
            size_t j = i + 1;
            if (isWordChar(para[i]))
                while (j < para.size() && isWordChar(para[j])) ++j;
            double uw = 0;
            for (size_t k = i; k < j; ++k) uw += m.advance(para[k], size);
            if (width > 0 && w + uw > width + 1e-9 && !line.empty()) {
                while (!line.empty() && line.back() == U' ') line.pop_back();
                lines.push_back(encodeUtf8(line));
                line.clear();
                w = 0;
                if (para[i] == U' ') {
                    ++i;
                    continue;
                }
            }
            if (width > 0 && uw > width && line.empty() && j - i > 1) {
                // a word longer than the line breaks between characters
                double cw = 0;
                size_t k = i;
                while (k < j && (k == i || cw + m.advance(para[k], size) <= width)) cw += m.advance(para[k++], size);
                line.append(para.substr(i, k - i));
                w = cw;
                i = k;
                continue;
            }
            line.append(para.substr(i, j - i));
            w += uw;
            i = j;
        }
        lines.push_back(encodeUtf8(line));
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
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

std::string Text::plainText() const { return richText ? stripRichText(text) : text; }

Vec2 Text::measure(std::string_view plain, int size, double width) {
    const TextMetrics& m = textMetrics();
    auto ls = wrapText(plain, size, width);
    double w = 0;
    for (auto& l : ls) {
        double lw = 0;
        for (char32_t c : decodeUtf8(l)) lw += m.advance(c, size);
        w = std::max(w, lw);
    }
    return {w, m.lineHeight(size) * static_cast<double>(ls.size())};
}

bool Text::fitsAt(int size) const {
    const Vec2 box = node() ? node()->size() : Vec2{};
    const Vec2 need = measure(plainText(), size, wrap ? box.x : 0);
    return need.x <= box.x + 1e-9 && need.y <= box.y + 1e-9;
}

int Text::effectiveSize() const {
    if (!bestFit) return fontSize;
    for (int s = maxSize; s > minSize; --s)
        if (fitsAt(s)) return s;
    return minSize;
}

std::vector<std::string> Text::lines() const {
    const int size = effectiveSize();
    const Vec2 box = node() ? node()->size() : Vec2{};
    auto ls = wrapText(plainText(), size, wrap ? box.x : 0);
    if (truncate) {
        const double lh = textMetrics().lineHeight(size);
        size_t fit = lh > 0 ? static_cast<size_t>((box.y + 1e-9) / lh) : ls.size();
        if (ls.size() > fit) ls.resize(fit);
    }
    return ls;
}

namespace {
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

void walk(Node* n, const Frame* parent, int group, Walk& w) {
    if (n->destroyed() || !n->activeSelf()) return;
    const Vec3 s = n->localScale();
    if (s.x == 0 || s.y == 0) return;
    const Vec2 amin = n->anchorMin(), amax = n->anchorMax();
    const Vec2 ps = parent ? parent->size : Vec2{};
    const Vec2 size = n->sizeDelta() + (amax - amin).mul(ps);
    Vec3 local(n->anchoredPosition(), n->localZ());
    if (parent) {
        const Vec2 ref = parent->pivot.mul(ps) * -1.0 + amin.mul(ps) + (amax - amin).mul(ps).mul(n->pivot());
        local = Vec3(ref + n->anchoredPosition(), n->localZ());
    }
    const Frame f{parent ? parent->pos + parent->scale.mul(local) : local, parent ? parent->scale.mul(s) : s, size,
                  n->pivot()};
    const Vec3 pos = f.pos, scale = f.scale;
    const Canvas* own = nullptr;
    Graphic* graphics[4];
    int ng = 0;
    for (auto& c : n->components()) {
        if (!own) own = c->asCanvas();
        if (ng < 4)
            if (Graphic* g = c->asGraphic()) graphics[ng++] = g;
    }
    if (own && (own->overrideSorting || group < 0)) {
        w.groups.push_back({own, Canvas::layerIndex(own->sortingLayer), own->sortingOrder, w.groups.size(), {}});
        group = static_cast<int>(w.groups.size()) - 1;
    }
    if (group >= 0 && ng > 0) {
        const Rect r{-f.pivot.x * size.x, -f.pivot.y * size.y, size.x, size.y};
        Rect wr{pos.x + r.x * scale.x, pos.y + r.y * scale.y, r.w * scale.x, r.h * scale.y};
        if (wr.w < 0) wr = {wr.x + wr.w, wr.y, -wr.w, wr.h};
        if (wr.h < 0) wr = {wr.x, wr.y + wr.h, wr.w, -wr.h};
        for (int i = 0; i < ng; ++i) w.groups[group].items.push_back({graphics[i], n, wr, w.groups[group].canvas});
    }
    for (auto& ch : n->children()) walk(ch.get(), &f, group, w);
}
}  // namespace

std::vector<DrawItem> collectDrawList(const Engine& e) {
    Walk w;
    for (auto& r : e.roots()) walk(r.get(), nullptr, -1, w);
    std::stable_sort(w.groups.begin(), w.groups.end(), [](const Group& a, const Group& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    std::vector<DrawItem> out;
    for (auto& g : w.groups) out.insert(out.end(), g.items.begin(), g.items.end());
    return out;
}

Node* raycast(const Engine& e, Vec2 p) {
    auto list = collectDrawList(e);
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->graphic->raycastTarget && it->rect.contains(p)) return it->node;
    return nullptr;
}

}  // namespace engine
