#pragma once
// A text that shrinks to fit its rectangle: from the template's best-fit maximum size down in steps
// of 3 until every character shows, or the size is no longer above the minimum. Text written to the
// text component directly by other code is fitted in the next frame.

#include <string>

#include "engine/Node.h"

namespace engine {
class Text;
}

class AutoFitText : public engine::Behaviour {
  public:
    void awake() override;
    void update() override;

    const std::string& text() const { return txt; }
    void setText(const std::string& s) { fit(s); }

    engine::Text* t = nullptr;
    std::string txt;
    int min = 0, max = 0;

  private:
    void fit(const std::string& s);
};
