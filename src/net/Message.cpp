#include "net/Message.h"

#include <algorithm>
#include <unordered_map>

std::vector<std::string> Message::split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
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
    K = parts[0];
    V = parts.size() > 1 ? parts[1] : std::string();
}

Message::Message(const std::string& input) {
    std::string text = input;
    if (!text.empty() && text.back() == '$') text = text.substr(0, text.find('$'));
    if (text.find(':') == std::string::npos) {
        identity = text;
    } else {
        auto parts = split(text, '|');
        if (parts.size() < 2) throw MessageParseError("malformed message (no '|'): " + text);
        identity = parts[0];
        // As add does, a repeated key replaces the earlier value in place; the keys seen are kept
        // here, so that a text of thousands of entries parses in linear time.
        std::unordered_map<std::string, size_t> at;
        for (const auto& item : split(parts[1], ',')) {
            if (item.find(':') == std::string::npos) continue;
            Entry e(item);
            if (e.K == "isRed" || e.K == "IsRed") isP1 = (e.V == "True" || e.V == "true");
            auto [it, fresh] = at.emplace(e.K, m_entryList.size());
            if (fresh)
                m_entryList.push_back(std::move(e));
            else
                m_entryList[it->second].V = std::move(e.V);
        }
    }
    if (auto v = get("isP1")) setIsP1(*v == "True");
}

Message& Message::add(const std::string& k, const std::string& v) {
    for (auto& e : m_entryList) {
        if (e.K == k) {
            e.V = v;
            return *this;
        }
    }
    m_entryList.emplace_back(k, v);
    if (k == "isRed" || k == "IsRed") isP1 = (v == "True" || v == "true");
    return *this;
}

std::optional<std::string> Message::get(const std::string& k) const {
    for (const auto& e : m_entryList)
        if (e.K == k) return e.V;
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
    std::string out = identity + "|";
    for (size_t i = 0; i < m_entryList.size(); ++i) {
        if (i) out += ',';
        out += m_entryList[i].ToString();
    }
    out += '$';
    return out;
}

bool Message::Contains(const Message& pattern) const {
    if (identity != pattern.identity) return false;
    return std::all_of(pattern.m_entryList.begin(), pattern.m_entryList.end(), [&](const Entry& e) {
        return std::find(m_entryList.begin(), m_entryList.end(), e) != m_entryList.end();
    });
}
