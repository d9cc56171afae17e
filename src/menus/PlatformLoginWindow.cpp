/*
 * Keeps at most one login question open and answers it through a stored callback. Ask moves to the
 * main thread, stores the callback in pending_ and fills the controls. Login, Cancel and a newer
 * Ask all end in finish, which closes the window and gives the answer.
 */
#include "menus/PlatformLoginWindow.h"

#include "core/Loom.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "ui/UIManager.h"

void PlatformLoginWindow::Ask(const std::string& suggested, Answer answer) {
    Loom::QueueOnMainThreadIfAsync([suggested, answer] {
        auto& ui = UIManager::Instance();
        // A question still open is cancelled first (its service is told once).
        if (auto* old = ui.FindWindow<PlatformLoginWindow>(); old && old->pending_) old->finish(std::nullopt);
        // Comes after the old question is finished, because finish hides this same window.
        ui.ShowWindow<PlatformLoginWindow>();
        auto* w = ui.FindWindow<PlatformLoginWindow>();
        if (!w || !w->IsShowing()) {
            answer(std::nullopt);  // no window to ask with: as if cancelled
            return;
        }
        w->pending_ = answer;
        w->suggested_ = suggested;
        w->refresh();
    });
}

void PlatformLoginWindow::OnInit(engine::Node*) {
    m_inputName = FindChildComponent<engine::InputField>("m_inputName");
    m_btnLogin = FindChildComponent<engine::Button>("m_btnLogin");
    m_btnCancel = FindChildComponent<engine::Button>("m_btnCancel");
    m_textHint = FindChildComponent<engine::Text>("m_textHint");
    if (m_inputName) m_inputName->characterLimit = kMaxNameLength;
    if (m_btnLogin) m_btnLogin->onClick.add([this] { OnClickLoginBtn(); });
    if (m_btnCancel) m_btnCancel->onClick.add([this] { OnClickCancelBtn(); });
}

void PlatformLoginWindow::refresh() {
    if (m_inputName) {
        m_inputName->setText(suggested_);
        m_inputName->activate();
    }
    if (m_textHint) m_textHint->setText(kHint);
}

void PlatformLoginWindow::OnClickLoginBtn() {
    // The cleaned name is what gets tested, so input that cleans to nothing keeps the window open
    // with pending_ untouched.
    const std::string name =
        m_inputName ? platform::LocalLoginService::cleanNickname(m_inputName->text()) : std::string();
    if (name.empty()) {
        if (m_textHint) m_textHint->setText(kEmptyName);
        return;
    }
    finish(name);
}

void PlatformLoginWindow::OnClickCancelBtn() {
    finish(std::nullopt);
}

void PlatformLoginWindow::finish(std::optional<std::string> name) {
    // Moved out and then reset before the call: a moved-from callback is not guaranteed to be
    // empty, and a second finish must find nothing to answer. A callback that asks again can also
    // store its new question without having it wiped.
    Answer a = std::move(pending_);
    pending_ = {};
    // Hidden before the answer is given, so that a question opened from inside the callback stays
    // on screen.
    if (isShowing()) UIManager::Instance().HideWindow<PlatformLoginWindow>();
    if (a) a(std::move(name));
}
