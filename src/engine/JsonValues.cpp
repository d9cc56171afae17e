/*
 * Checks the shape of a JSON value in full before assigning, so a failed read never leaves a
 * half-written vector or colour. Colour strings go through parseHexColor(); numeric arrays are
 * taken as they stand, without clamping.
 */
#include "engine/JsonValues.h"

namespace engine::jv {

bool read(const nlohmann::json& j, Vec2& v) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    v = {j[0].get<double>(), j[1].get<double>()};
    return true;
}

bool read(const nlohmann::json& j, Vec3& v) {
    // Two numbers are enough; z then becomes 0.
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (auto& e : j)
        if (!e.is_number()) return false;
    v = {j[0].get<double>(), j[1].get<double>(), j.size() == 3 ? j[2].get<double>() : 0.0};
    return true;
}

bool parseHexColor(std::string_view s, Color& c) {
    // Only lengths 7 and 9 pass, so the loop below always finds complete digit pairs.
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
    auto hex = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    // Alpha keeps this 1 when the string has only six digits.
    double parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = hex(s[1 + i * 2]), lo = hex(s[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        // "#ff8000" yields 1, 128 / 255 (about 0.502) and 0.
        parts[i] = (hi * 16 + lo) / 255.0;
    }
    c = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

bool read(const nlohmann::json& j, Color& c) {
    if (j.is_string()) return parseHexColor(j.get<std::string>(), c);
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    for (auto& e : j)
        if (!e.is_number()) return false;
    c = {j[0].get<double>(), j[1].get<double>(), j[2].get<double>(),
         j.size() == 4 ? j[3].get<double>() : 1.0};
    return true;
}

}  // namespace engine::jv
