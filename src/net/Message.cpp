/*
 * Turns wire text into a Message and back, and looks entries up by key. The text constructor cuts
 * the input through views and copies out what it keeps, while ToString writes the list back in its
 * stored order. Both the constructor and add hold a key to one entry, so the list keeps the order
 * in which keys first appeared and the lookup behind get can stop at the first match. The side
 * flag lives beside the list and is also derived from certain entries.
 */
#include "net/Message.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

std::vector<std::string> Message::split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        // For "a," the second search starts at the end of the text, finds nothing and pushes an
        // empty last piece.
        size_t at = s.find(sep, start);
        if (at == std::string::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

Message::Entry::Entry(const std::string& text) {
    auto parts = split(text, ':');
    // split returns at least one piece, even for an empty text, so parts[0] exists.
    K = parts[0];
    V = parts.size() > 1 ? parts[1] : std::string();
}

Message::Message(const std::string& input) {
    // One pass over the text, entries cut out where they lie.
    std::string_view text = input;
    // The cut is at the first '$', not the last: "env|x:1$y$" is read as "env|x:1".
    if (!text.empty() && text.back() == '$') text = text.substr(0, text.find('$'));
    if (text.find(':') == std::string_view::npos) {
        identity.assign(text);
    } else {
        const size_t bar = text.find('|');
        if (bar == std::string_view::npos)
            throw MessageParseError("malformed message (no '|'): " + std::string(text));
        identity.assign(text.substr(0, bar));
        std::string_view body = text.substr(bar + 1);
        body = body.substr(0, body.find('|'));  // what follows a second '|' is not read
        // One piece more than there are commas is the most the loop can add, so the list never
        // reallocates while the index holds views into its keys.
        m_entryList.reserve(size_t(std::count(body.begin(), body.end(), ',')) + 1);
        // As add does, a repeated key replaces the earlier value in place. Past a few entries the keys
        // seen are indexed (the list has its room already: its keys stay where they are), so that a
        // text of thousands of entries parses in linear time.
        constexpr size_t kScanned = 16;
        std::unordered_map<std::string_view, size_t> at;
        auto& list = m_entryList;
        while (true) {
            const size_t comma = body.find(',');
            const std::string_view item = body.substr(0, comma);
            const size_t colon = item.find(':');
            // An item without ':' is skipped, so "a:1,,b:2" gives two entries.
            if (colon != std::string_view::npos) {
                const std::string_view k = item.substr(0, colon), rest = item.substr(colon + 1);
                const std::string_view v = rest.substr(0, rest.find(':'));  // up to a second ':'
                if (k == "isRed" || k == "IsRed") isP1 = (v == "True" || v == "true");
                size_t found = std::string_view::npos;
                if (list.size() < kScanned) {
                    for (size_t i = 0; i < list.size() && found == std::string_view::npos; ++i)
                        if (list[i].K == k) found = i;
                } else {
                    // An empty index means it is not built yet. It is filled once, from the 16
                    // entries already held, when the next item with a ':' arrives.
                    if (at.empty())
                        for (size_t i = 0; i < list.size(); ++i) at.emplace(list[i].K, i);
                    if (auto it = at.find(k); it != at.end()) found = it->second;
                }
                if (found != std::string_view::npos) {
                    list[found].V.assign(v);
                } else {
                    list.emplace_back(std::string(k), std::string(v));
                    // Once the index exists a new key must enter it too, or a later repeat would
                    // be appended as a second entry.
                    if (!at.empty()) at.emplace(list.back().K, list.size() - 1);
                }
            }
            if (comma == std::string_view::npos) break;
            body.remove_prefix(comma + 1);
        }
    }
    // Runs after the loop, so an isP1 entry overrides what an isRed entry left in the flag, and
    // also marks it as set.
    if (auto v = get("isP1")) setIsP1(*v == "True");
}

namespace {
// Keys are short and mostly of a few lengths: the first character tells most of them apart.
bool sameKey(const std::string& a, std::string_view b) {
    // The empty test comes before b[0], which must not be read on an empty view.
    return a.size() == b.size() && (b.empty() || a[0] == b[0]) && std::string_view(a) == b;
}
}  // namespace

Message& Message::add(std::string_view k, std::string_view v) {
    for (auto& e : m_entryList) {
        if (sameKey(e.K, k)) {
            e.V.assign(v);
            return *this;
        }
    }
    m_entryList.emplace_back(std::string(k), std::string(v));
    if (k == "isRed" || k == "IsRed") isP1 = (v == "True" || v == "true");
    return *this;
}

// The pointer leads into m_entryList and is valid only until the list changes; get copies the
// value out for that reason.
const Message::Entry* Message::find(std::string_view k) const {
    for (const auto& e : m_entryList)
        if (sameKey(e.K, k)) return &e;
    return nullptr;
}

std::optional<std::string> Message::get(std::string_view k) const {
    if (const Entry* e = find(k)) return e->V;
    return std::nullopt;
}

Message Message::clone() const {
    Message m;
    m.identity = identity;
    m.m_entryList = m_entryList;
    if (setted) {
        m.isP1 = isP1;
        m.setted = true;
    }
    return m;
}

std::string Message::ToString() const {
    // The 2 covers '|' and '$', and the 2 per entry covers ':' and ','. The first entry has no
    // comma, so the reserve is one byte over: 9 for the 8 bytes of "env|x:1$".
    size_t n = identity.size() + 2;
    for (const auto& e : m_entryList) n += e.K.size() + e.V.size() + 2;
    std::string out;
    out.reserve(n);
    out += identity;
    out += '|';
    for (size_t i = 0; i < m_entryList.size(); ++i) {
        if (i) out += ',';
        out += m_entryList[i].K;
        out += ':';
        out += m_entryList[i].V;
    }
    out += '$';
    return out;
}

// Order and extra entries do not matter, and a pattern without entries matches on identity alone.
// Key and value must both be equal.
bool Message::Contains(const Message& pattern) const {
    if (identity != pattern.identity) return false;
    return std::all_of(pattern.m_entryList.begin(), pattern.m_entryList.end(), [&](const Entry& e) {
        return std::find(m_entryList.begin(), m_entryList.end(), e) != m_entryList.end();
    });
}
