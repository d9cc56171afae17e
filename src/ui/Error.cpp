/*
 * Binds the error window's text and buttons by path and connects the clicks; Copy reads the text
 * at the moment of the click, so it follows the latest setContent.
 */
#include "ui/Error.h"

#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "ui/UIManager.h"

void Error::OnInit(engine::Node*) {
    m_textErrorInf = FindChildComponent<engine::Text>("window/m_textErrorInf");
    m_btnCopy = FindChildComponent<engine::Button>("window/m_btnCopy");
    m_btnBack = FindChildComponent<engine::Button>("window/m_btnBack");
    if (m_btnCopy)
        m_btnCopy->onClick.add([this] {
            // Without a current engine or a bound text the click does nothing.
            engine::Engine* e = engine::Engine::current();
            if (e && m_textErrorInf) e->input().setClipboard(m_textErrorInf->text);
        });
    if (m_btnBack) m_btnBack->onClick.add([] { UIManager::Instance().HideWindow<Error>(); });
}

void Error::setContent(const std::string& errormsg) {
    if (m_textErrorInf) m_textErrorInf->setText(errormsg);
}
