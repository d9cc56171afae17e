#pragma once
// A text that changes through an animation: changeText plays the animator's state "numberUpdate",
// whose event "aniChange" shows the new text. Changes during the 20-step cool-down are dropped, unless
// keepLatest is set (a template field): then the latest of them is shown when the cool-down ends.

#include <optional>
#include <string>

#include "engine/Node.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class AnimationText : public engine::Behaviour {
  public:
    static constexpr int kCooldown = 20;

    AnimationText();
    void fields(engine::FieldVisitor& v) override;
    void awake() override;
    void fixedUpdate() override;

    void changeTextDirectly(const std::string& s);
    void changeText(const std::string& s);
    const std::string& text() const { return str; }
    void setText(const std::string& s) { changeTextDirectly(s); }
    // The animation event: shows str.
    void aniChange();

    engine::Text* txt_comp = nullptr;
    engine::Animator* ani = nullptr;
    int cooldown = 0;
    std::string str;
    bool keepLatest = false;

  private:
    std::optional<std::string> pending_;  // the latest change held back by the cool-down
};
