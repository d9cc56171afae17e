/*
 * The settings window: OnShow() loads the stored rows into fields and controls, slider moves
 * update the fields and announce the change, and OnHide() writes both volumes back. The screen
 * size takes its own path, as the back button first hides the window and then has
 * ChangeScreenSize() store and apply the dropdown's choice. A size set for this run takes
 * precedence over the stored one until the player picks a different entry.
 */
#include "ui/system/GameSetting.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "core/Decimal.h"
#include "core/EventCenter.h"
#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "ui/AudioController.h"
#include "ui/UIManager.h"

namespace {
engine::Input* input() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->input() : nullptr;
}
bool isPhone(const std::string& p) {
    return p == "Android" || p == "IPhone" || p == "Iphone";
}
}  // namespace

std::string GameSetting::floatText(double v) {
    char buf[32];
    // Narrowed to float so that to_chars gives the shortest text that reads back as the same
    // float: 0.3 is stored as "0.3". It writes no terminator, hence the end pointer below.
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    return std::string(buf, r.ptr);
}

std::optional<double> GameSetting::parseVolume(const std::string& s) {
    float v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a finite number from 0 to 1: "0.5" passes, while "0.5x", "1.5" and
    // "nan" do not.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v) || v < 0 || v > 1)
        return std::nullopt;
    return v;
}

// Splits at the first star, so "1280*720" gives 1280 and 720; if either half fails to parse there
// is no result.
std::optional<std::pair<int, int>> GameSetting::parseRatio(const std::string& s) {
    auto star = s.find('*');
    if (star == std::string::npos) return std::nullopt;
    const std::string_view text(s);
    auto w = parseDecimal(text.substr(0, star), 1);
    auto h = parseDecimal(text.substr(star + 1), 1);
    if (!w || !h) return std::nullopt;
    return std::make_pair(*w, *h);
}

std::optional<bool> GameSetting::parseBool(const std::string& s) {
    std::string l;
    // The cast matters: std::tolower is undefined for a negative char.
    for (char c : s) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (l == "true") return true;
    if (l == "false") return false;
    return std::nullopt;
}

void GameSetting::OnInit(engine::Node*) {
    // These lookups may come back null, and each later use checks for it.
    m_sliderMusic = FindChildComponent<engine::Slider>("music/m_sliderMusic");
    m_sliderVolume = FindChildComponent<engine::Slider>("volume/m_sliderVolume");
    m_goScreenSize = FindChild("ScreenSize/m_goScreenSize");
    m_dropScreenSize = m_goScreenSize ? m_goScreenSize->getComponentInChildren<engine::Dropdown>() : nullptr;
    m_btnBack = FindChildComponent<engine::Button>("m_btnBack");
    m_tfUserInfo = FindChild("m_tfUserInfo");
    if (m_sliderMusic) m_sliderMusic->onValueChanged.add([this](double v) { UpdateMusic(v); });
    if (m_sliderVolume) m_sliderVolume->onValueChanged.add([this](double v) { UpdateVolume(v); });
    if (m_btnBack)
        m_btnBack->onClick.add([this] {
            // Hiding runs OnHide(), which stores the volumes but not the size, so a hide by
            // another route does not apply the dropdown's choice.
            UIManager::Instance().HideWindow<GameSetting>();
            ChangeScreenSize();
        });
    // Reads the fields at call time, so the audio side gets a slider's new value before anything
    // is stored.
    AudioController::Instance().settingsSource = [this] { return std::make_pair(m_music, m_volum); };
}

void GameSetting::OnDestroy() {}

// On a phone the size selector is hidden and the resolution left alone. Any other platform gets a
// window, and m_isPC is set, without which ChangeScreenSize() does nothing.
void GameSetting::applyPlatform() {
    engine::Input* in = input();
    if (!in) return;
    if (isPhone(in->platform)) {
        if (m_goScreenSize) m_goScreenSize->setActive(false);
        return;
    }
    // A desktop window: its size is the player's choice (or the command line's, for this run).
    const auto size = sizeForThisRun().value_or(std::make_pair(m_windowwidth, m_windowheight));
    in->setResolution(size.first, size.second, false);
    m_isPC = true;
    if (m_goScreenSize) m_goScreenSize->setActive(true);
}

void GameSetting::OnShow() {
    // Defaults come first so that they stand when a row is missing. The platform step runs now
    // with them and again after the loop with the stored size.
    m_windowwidth = 1280;
    m_windowheight = 720;
    applyPlatform();
    m_music = 1;
    m_volum = 1;
    for (const Setting& row : GameDatabase::LoadSettingData()) {
        const std::string& key = row.Key;
        const std::string& value = row.Value;
        if (key == "Music" || key == "Volum") {
            auto v = parseVolume(value);
            if (!v) {
                // As if the row were missing: the default, and the slider keeps its value.
                Log::Assertion("设置" + key + "的值" + value + "无法识别，已使用默认值1。");
                continue;
            }
            if (key == "Music") {
                m_music = *v;
                if (m_sliderMusic) m_sliderMusic->setValue(*v);
            } else {
                m_volum = *v;
                if (m_sliderVolume) m_sliderVolume->setValue(*v);
            }
        } else if (key == "Ratio") {
            auto r = parseRatio(value);
            if (!r) {
                Log::Assertion("设置Ratio的值" + value + "无法识别，已使用默认值1280*720。");
                continue;
            }
            m_windowwidth = r->first;
            m_windowheight = r->second;
            // The dropdown moves only to an option whose text equals the row exactly; a size
            // outside the list is still applied, with the dropdown left as it was.
            if (m_dropScreenSize)
                for (size_t i = 0; i < m_dropScreenSize->options.size(); ++i)
                    if (m_dropScreenSize->options[i] == value)
                        m_dropScreenSize->setValue(static_cast<int>(i));
        } else if (key == "Chapter_Main" || key == "Chapter_Other") {
            auto b = parseBool(value);
            // There is no early continue here, unlike the rows above: the assignment below must
            // still run to replace a value left from an earlier show with false.
            if (!b) Log::Assertion("设置" + key + "的值" + value + "无法识别，已使用默认值False。");
            (key == "Chapter_Main" ? m_showMainChapter : m_showOtherChapter) = b.value_or(false);
        }
    }
    applyPlatform();
    // Lets ChangeScreenSize() tell a new choice from the entry shown on opening.
    m_shownSize = m_dropScreenSize ? m_dropScreenSize->value() : -1;
    if (m_tfUserInfo)
        if (auto* label = m_tfUserInfo->getComponentInChildren<engine::Text>()) {
            engine::Input* in = input();
            std::string p = in ? in->platform : "";
            // Any platform that is not a known phone name is labelled PC, including when there is
            // no engine.
            std::string name = p == "Android"                     ? "Android"
                               : (p == "IPhone" || p == "Iphone") ? "Iphone"
                                                                  : "PC";
            label->setText(name + "-" + (in ? in->deviceModel : ""));
        }
}

void GameSetting::OnHide() {
    // The sliders have the last word: after an unreadable row the field holds 1 while the slider
    // kept its own value, and the slider's value is what gets stored.
    if (m_sliderMusic) m_music = m_sliderMusic->value();
    if (m_sliderVolume) m_volum = m_sliderVolume->value();
    const std::string music = floatText(m_music), volum = floatText(m_volum);
    GameDatabase::UpdateSettingData("Music", music);
    Log::Message("set music: " + music);
    GameDatabase::UpdateSettingData("Volum", volum);
    Log::Message("set volum: " + volum);
}

void GameSetting::UpdateMusic(double v) {
    // Set before the event, so a listener that asks for the settings gets the new value.
    m_music = v;
    EventCenter::Instance().EventTrigger(EventCenter::UI_EVENT::SettingsChange);
}

void GameSetting::UpdateVolume(double v) {
    m_volum = v;
    EventCenter::Instance().EventTrigger(EventCenter::UI_EVENT::SettingsChange);
}

// One value shared by the whole program, returned by reference so that it can be filled from
// outside and cleared in ChangeScreenSize().
std::optional<std::pair<int, int>>& GameSetting::sizeForThisRun() {
    static std::optional<std::pair<int, int>> size;
    return size;
}

void GameSetting::ChangeScreenSize() {
    if (!m_isPC || !m_dropScreenSize) return;
    const int i = m_dropScreenSize->value();
    if (i < 0 || i >= static_cast<int>(m_dropScreenSize->options.size())) return;
    // If the window opened on entry 2 with a size set for this run, leaving it on 2 stores
    // nothing, while picking 0 drops that size and goes on to store and apply entry 0.
    if (sizeForThisRun()) {
        if (i == m_shownSize) return;  // the command line's size stands
        sizeForThisRun().reset();
    }
    const std::string text = m_dropScreenSize->options[static_cast<size_t>(i)];
    GameDatabase::UpdateSettingData("Ratio", text);
    auto r = parseRatio(text);
    if (!r) return;
    m_windowwidth = r->first;
    m_windowheight = r->second;
    if (engine::Input* in = input()) in->setResolution(r->first, r->second, false);
}
