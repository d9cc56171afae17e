#pragma once
// Screen changes of the menus: closes the transition curtain and, once it is closed, runs the work on
// the main thread behind it. Main thread. A request while another transition runs is dropped (as the
// curtain drops it).

#include <functional>

namespace menus {
void BehindCurtain(std::function<void()> work);
}
