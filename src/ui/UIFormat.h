#pragma once
// "{0}", "{1}", ... replaced by the arguments in order (the window framework's message texts).

#include <initializer_list>
#include <string>

namespace ui {
std::string format(const std::string& pattern, std::initializer_list<std::string> args);
}
