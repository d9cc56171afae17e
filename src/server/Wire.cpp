#include "server/Wire.h"

#include <cstdio>

#include <climits>
#include "net/Protocol.h"

namespace server::wire {

int parseInt(const std::string& text) {
    size_t i = 0;
    bool neg = false;
    if (i < text.size() && text[i] == '-') {
        neg = true;
        ++i;
    }
    if (i == text.size() || text.size() - i > 10) throw MalformedRequest("malformed number \"" + text + "\"");
    long long v = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') throw MalformedRequest("malformed number \"" + text + "\"");
        v = v * 10 + (c - '0');
    }
    if (neg) v = -v;
    if (v < INT_MIN || v > INT_MAX) throw MalformedRequest("number out of range \"" + text + "\"");
    return static_cast<int>(v);
}

Message typed(const std::string& identity, const std::string& type) {
    Message m;
    m.setIdentity(identity);
    m.add(proto::key::Type, type);
    return m;
}

int intOf(const Message& m, const std::string& key) {
    auto v = m.get(key);
    if (!v) throw MalformedRequest("missing number \"" + key + "\"");
    return parseInt(*v);
}

std::string join(const std::vector<std::string>& parts, char sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

std::string decimalReal(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}

}  // namespace server::wire
