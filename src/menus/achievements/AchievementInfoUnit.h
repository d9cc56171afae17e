#pragma once
// One entry of the achievement list: name, description and, once unlocked, the finished mark with
// its date (the mark's child "Time").

#include <string>

#include "data/PlayerRecords.h"
#include "data/StoryRecords.h"
#include "ui/UIComponent.h"

namespace engine {
class Text;
}

namespace client {

class AchievementInfoUnit : public UIComponent {
    UI_CLASS(AchievementInfoUnit, UIComponent)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}

    // Places the entry at local (x, y) and fills it.
    void UpdateInfo(double x, double y, const Achievements& definition, const AchieveData& progress,
                    const std::string& description);

    engine::Text* m_textName = nullptr;
    engine::Text* m_textInfo = nullptr;
    engine::Node* m_itemIsFinish = nullptr;
    engine::Text* m_textTime = nullptr;  // "m_itemIsFinish/Time"
};

}  // namespace client
