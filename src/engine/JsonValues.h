#pragma once
// Reading the engine's value types from JSON: vectors as [x, y] or [x, y, z], colours as [r, g, b, a]
// (0..1) or "#rrggbb" / "#rrggbbaa". Each reader answers false and leaves the value as it was when the
// JSON has another shape.

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine::jv {

bool read(const nlohmann::json& j, Vec2& v);
bool read(const nlohmann::json& j, Vec3& v);
bool read(const nlohmann::json& j, Color& c);
// "#rrggbb" or "#rrggbbaa"
bool parseHexColor(std::string_view s, Color& c);

}  // namespace engine::jv
