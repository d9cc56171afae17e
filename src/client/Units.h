#pragma once
// Lengths the battle's rules of display give in the original engine's world units (a line's width,
// a card's offset) are drawn in reference units of the 1920 by 1080 canvas: one world unit is this many.

namespace client {

inline constexpr double kWorldUnit = 100;

}  // namespace client
