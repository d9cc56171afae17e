/*
 * Converts between message text and numbers or lists, throwing MalformedRequest where a number
 * cannot be read.
 */
#include "server/Wire.h"

#include <cstdio>

#include "core/Decimal.h"
#include "net/Protocol.h"

namespace server::wire {

int parseInt(const std::string& text) {
    if (auto v = parseDecimal(text)) return *v;
    throw MalformedRequest("malformed number \"" + text + "\"");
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
        // No separator goes before the first part, so an empty list gives an empty string.
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

std::string decimalReal(float f) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros: 3.0 gives "3", 1234567 gives
    // "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}

}  // namespace server::wire
