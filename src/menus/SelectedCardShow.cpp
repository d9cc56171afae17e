/*
 * Ties one deck row to its card: SetCard stores the card and writes its texts, and a click removes
 * one copy by id through the deck controller, then has the editor update its page.
 */
#include "menus/SelectedCardShow.h"

#include "core/Log.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/CardEditMenu.h"
#include "menus/DeckEditController.h"
#include "ui/UIManager.h"

void SelectedCardShow::OnInit(engine::Node*) {
    m_textCost = FindChildComponent<engine::Text>("m_textCost");
    m_textName = FindChildComponent<engine::Text>("m_textName");
    m_btnClickArea = FindChildComponent<engine::Button>("m_btnClickArea");
    if (m_btnClickArea)
        m_btnClickArea->onClick.add([this] {
            Log::Message("Remove");
            if (!minorinfo) return;
            // The row is destroyed by the refresh the removal brings; only the card id is needed after.
            DeckEditController::Instance().RemoveCard(minorinfo->ChessID());
            // Nothing of this row is read from here on. When the editor is absent or destroyed,
            // the removal stands and only the page update is skipped.
            if (auto* editor = UIManager::Instance().FindWindow<CardEditMenu>();
                editor && !editor->isDestroyed())
                editor->UpdatePage();
        });
}

void SelectedCardShow::SetCard(MinorDataPtr md) {
    minorinfo = std::move(md);
    // A null card is still stored, which makes clicks do nothing, but the texts keep what they
    // showed before.
    if (!minorinfo) return;
    if (m_textCost) m_textCost->text = std::to_string(minorinfo->Level());
    if (m_textName) m_textName->text = minorinfo->Display();
}
