#pragma once
// The one reader of whole numbers in text (the command line, stored values, deck texts, console
// commands, requests): an optional leading "-" and decimal digits, nothing else (no spaces, no "+",
// no other characters), within [min, max]. Each caller keeps its own way of reporting a refusal.

#include <climits>
#include <optional>
#include <string_view>

std::optional<int> parseDecimal(std::string_view text, int min = INT_MIN, int max = INT_MAX);
