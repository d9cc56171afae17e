#pragma once
// What the battle overlay waits for (Dialogue::awaited()), read once for the story's players: an
// awaited message's identity, type and numbers, an awaited window event, and the wait written as one
// line ("Attach|x:1,y:1", "OnWindowShow InformationCard") as a level file's script gives it.

#include <string>

#include "core/EventCenter.h"
#include "net/Message.h"
#include "story/Dialogue.h"

namespace storytest {

// A window event's wait as one line: "OnWindowShow InformationCard".
inline std::string windowWaitLine(int event, const std::string& window) {
    return std::string(event == EventCenter::UI_EVENT::OnWindowShow ? "OnWindowShow " : "OnWindowHide ") +
           window;
}

class OverlayWait {
  public:
    // The overlay's wait; nothing awaited without an overlay.
    explicit OverlayWait(const Dialogue* overlay) : a_(overlay ? overlay->awaited() : Dialogue::Awaited{}) {
        if (a_.kind == Dialogue::Awaited::Message) message_ = Message(a_.pattern);
    }

    bool none() const { return a_.kind == Dialogue::Awaited::None; }
    // Any message awaited.
    bool message() const { return a_.kind == Dialogue::Awaited::Message; }
    // A message of that identity (and type, when given) awaited.
    bool message(const std::string& id, const std::string& type = "") const {
        return message() && message_.getIdentity() == id &&
               (type.empty() || message_.get("type").value_or("") == type);
    }
    bool roundEnd() const { return message("Controller", "roundEnd"); }
    // A window of that class awaited to show (show) or to hide.
    bool window(const std::string& name) const {
        return a_.kind == Dialogue::Awaited::Event && a_.window == name;
    }
    bool window(const std::string& name, bool show) const {
        return window(name) && (a_.event == EventCenter::UI_EVENT::OnWindowShow) == show;
    }
    // A number of the awaited message (fallback when it names none).
    int number(const std::string& key, int fallback = 0) const {
        const auto v = message_.get(key);
        return v ? std::stoi(*v) : fallback;
    }
    std::string text(const std::string& key) const { return message_.get(key).value_or(""); }
    // The wait as one line (empty when nothing is awaited).
    std::string line() const {
        if (a_.kind == Dialogue::Awaited::Message) return a_.pattern.substr(0, a_.pattern.find('$'));
        if (a_.kind == Dialogue::Awaited::Event) return windowWaitLine(a_.event, a_.window);
        return "";
    }

  private:
    Dialogue::Awaited a_;
    Message message_;
};

}  // namespace storytest
