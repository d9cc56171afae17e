#pragma once
// One keyword explanation line: the same text on the element's root text and on "m_textExplain".

#include <string>

#include "ui/UIComponent.h"

namespace engine {
class Text;
}

class KeyExplainNode : public UIComponent {
    UI_CLASS(KeyExplainNode, UIComponent)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void setText(const std::string& s);

    engine::Text* m_textText = nullptr;
    engine::Text* m_textExplain = nullptr;
};
