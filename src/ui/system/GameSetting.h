#pragma once
// The settings window: music and sound volumes (sliders) and, on a desktop, the window size. Showing
// it loads the stored settings ("Music", "Volum", "Ratio", "Chapter_Main", "Chapter_Other"); moving a
// slider tells the audio controller (UI_EVENT.SettingsChange); hiding it stores the volumes; Back
// also stores and applies the window size. A stored value that does not parse is replaced by its
// default with a warning.

#include <optional>
#include <string>

#include "ui/UIWindow.h"

namespace engine {
class Button;
class Dropdown;
class Slider;
class Text;
}  // namespace engine

class GameSetting : public UIWindow {
    UI_CLASS(GameSetting, UIWindow)
  public:
    int SortOrder() const override { return 10; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

    void UpdateMusic(double v);
    void UpdateVolume(double v);
    void ChangeScreenSize();

    // The float text the settings are stored in ("0.5", "1").
    static std::string floatText(double v);
    static std::optional<double> parseVolume(const std::string& s);
    static std::optional<std::pair<int, int>> parseRatio(const std::string& s);
    static std::optional<bool> parseBool(const std::string& s);
    // The window size the command line asked for (`quorvane --size`): it wins over the stored one
    // for this run, until the player picks another size here; it is never stored.
    static std::optional<std::pair<int, int>>& sizeForThisRun();

    double m_music = 1, m_volum = 1;
    int m_windowwidth = 1280, m_windowheight = 720;
    bool m_showMainChapter = false, m_showOtherChapter = false;
    bool m_isPC = false;

    engine::Slider* m_sliderMusic = nullptr;
    engine::Slider* m_sliderVolume = nullptr;
    engine::Node* m_goScreenSize = nullptr;
    engine::Dropdown* m_dropScreenSize = nullptr;
    engine::Button* m_btnBack = nullptr;
    engine::Node* m_tfUserInfo = nullptr;

  private:
    void applyPlatform();
    int m_shownSize = -1;  // the size entry the window opened with
};
