#include "story/StoryServices.h"

StoryServices& storyServices() {
    static StoryServices s;
    return s;
}

namespace {
void call(const StoryServices& s, const std::string& window,
          StoryServices::Work StoryServices::MenuWindow::*op) {
    auto it = s.menuWindows.find(window);
    if (it != s.menuWindows.end() && it->second.*op) (it->second.*op)();
}
}  // namespace

void StoryServices::show(const std::string& window) const {
    call(*this, window, &MenuWindow::show);
}
void StoryServices::hide(const std::string& window) const {
    call(*this, window, &MenuWindow::hide);
}
void StoryServices::destroy(const std::string& window) const {
    call(*this, window, &MenuWindow::destroy);
}
