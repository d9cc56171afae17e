/*
 * Wires the back button of the chapter 2 map; back only hides the window, and the destroying is
 * left to OnHide, which other hides reach too.
 */
#include "story/LevelChooseInC2.h"

#include "engine/Controls.h"
#include "story/AllChapters.h"
#include "ui/UIManager.h"

void LevelChooseInC2::OnInit(engine::Node*) {
    m_btnBack = FindChildComponent<engine::Button>("m_btnBack");
    if (m_btnBack) m_btnBack->onClick.add([this] { OnClickBack(); });
}

void LevelChooseInC2::OnHide() {
    UIManager::Instance().DestroyWindow<LevelChooseInC2>();
}

void LevelChooseInC2::OnClickBack() {
    auto& ui = UIManager::Instance();
    ui.HideWindow<LevelChooseInC2>();
    ui.ShowWindow<AllChapters>();
}
