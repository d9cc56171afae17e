#include "ui/ConfirmBox.h"

#include "engine/Controls.h"
#include "engine/Ui.h"
#include "ui/AudioController.h"
#include "ui/UIManager.h"

void ConfirmBox::AskConfirm(const std::string& message, Work confirm) { open(0, message, std::move(confirm)); }

void ConfirmBox::SendMessage(const std::string& message, Work confirm) { open(2, message, std::move(confirm)); }

void ConfirmBox::open(int layer, const std::string& message, Work confirm) {
    auto& ui = UIManager::Instance();
    ConfirmBox* box = ui.InitWindow<ConfirmBox>(layer);
    if (!box) return;
    if (box->m_textMessage) box->m_textMessage->setText(message);
    box->m_confirm = std::move(confirm);
    ui.ShowWindow<ConfirmBox>(layer);
}

void ConfirmBox::OnInit(engine::Node*) {
    m_textMessage = FindChildComponent<engine::Text>("Image/m_textMessage");
    m_btnSure = FindChildComponent<engine::Button>("Image/m_btnSure");
    m_btnCancel = FindChildComponent<engine::Button>("Image/m_btnCancel");
    if (m_btnSure)
        m_btnSure->onClick.add([this] {
            if (m_confirm) m_confirm();
            UIManager::Instance().HideWindow<ConfirmBox>();
        });
    if (m_btnCancel) m_btnCancel->onClick.add([] { UIManager::Instance().HideWindow<ConfirmBox>(); });
}

void ConfirmBox::OnShow() { AudioController::Instance().PlaySound("tips"); }
