#include "ui/ConfirmBox.h"

#include "core/Log.h"
#include "core/Loom.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "ui/AudioController.h"
#include "ui/UIManager.h"

void ConfirmBox::AskConfirm(const std::string& message, Work confirm) {
    open(0, message, std::move(confirm));
}

void ConfirmBox::SendMessage(const std::string& message, Work confirm) {
    open(2, message, std::move(confirm));
}

void ConfirmBox::open(int layer, const std::string& message, Work confirm) {
    // Refused before anything is touched: the box's text belongs to the main thread.
    if (!Loom::isMainThread()) {
        Log::Error("ShowWindow<ConfirmBox>() can only be called in main thread");
        return;
    }
    auto& ui = UIManager::Instance();
    ConfirmBox* box = ui.InitWindow<ConfirmBox>(layer);
    if (!box) return;
    if (box->m_textMessage) box->m_textMessage->setText(message);
    box->m_confirm = std::move(confirm);
    ++box->opened_;
    ui.ShowWindow<ConfirmBox>(layer);
}

void ConfirmBox::OnInit(engine::Node*) {
    m_textMessage = FindChildComponent<engine::Text>("Image/m_textMessage");
    m_btnSure = FindChildComponent<engine::Button>("Image/m_btnSure");
    m_btnCancel = FindChildComponent<engine::Button>("Image/m_btnCancel");
    if (m_btnSure)
        m_btnSure->onClick.add([this] {
            // The action runs from a copy: it may ask again (AskConfirm / SendMessage), which
            // replaces m_confirm. A box it opened that way stays up for its own answer.
            const Work action = m_confirm;
            const int opened = opened_;
            if (action) action();
            if (opened_ == opened) UIManager::Instance().HideWindow<ConfirmBox>();
        });
    if (m_btnCancel) m_btnCancel->onClick.add([] { UIManager::Instance().HideWindow<ConfirmBox>(); });
}

void ConfirmBox::OnShow() {
    AudioController::Instance().PlaySound("tips");
}
