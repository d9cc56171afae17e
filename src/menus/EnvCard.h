#pragma once
// One terrain tile of the terrain book: the terrain's name and picture ("Environments/" + Name, or
// "Environments/NoEnv" when there is none), under a cover while it is undiscovered. A tap shows its
// effect in the book's description pane, or a hint when it is undiscovered.

#include <string>

#include "data/EnvRecords.h"
#include "ui/UIComponent.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class EnvBookMenu;

class EnvCard : public UIComponent {
    UI_CLASS(EnvCard, UIComponent)
  public:
    static constexpr const char* kUndiscoveredHint = "你还没有见多这种地形哦~";

    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}

    void UpdataInfo(const EnvData& data, EnvBookMenu* book);
    // What the description pane shows for the terrain.
    static std::string descriptionOf(const EnvData& data);

    engine::Image* m_imgEnvPic = nullptr;
    engine::Node* m_itemEnable = nullptr;
    engine::Button* m_btnClickArea = nullptr;
    engine::Text* m_textType = nullptr;
    EnvData m_envData;

  private:
    EnvBookMenu* book_ = nullptr;
};
