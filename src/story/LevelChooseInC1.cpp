/*
 * Wires the back button of the chapter 1 map, which destroys the window instead of hiding it and
 * then shows the chapter page.
 */
#include "story/LevelChooseInC1.h"

#include "engine/Controls.h"
#include "story/AllChapters.h"
#include "ui/UIManager.h"

void LevelChooseInC1::OnInit(engine::Node*) {
    m_btnBack = FindChildComponent<engine::Button>("m_btnBack");
    if (m_btnBack) m_btnBack->onClick.add([this] { OnClickBack(); });
}

void LevelChooseInC1::OnClickBack() {
    auto& ui = UIManager::Instance();
    ui.DestroyWindow<LevelChooseInC1>();
    ui.ShowWindow<AllChapters>();
}
