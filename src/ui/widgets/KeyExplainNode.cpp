/*
 * Finds both texts once in OnInit; setText skips whichever is null, so before OnInit it changes
 * nothing.
 */
#include "ui/widgets/KeyExplainNode.h"

#include "engine/Ui.h"

void KeyExplainNode::OnInit(engine::Node* instance) {
    m_textText = instance->getComponent<engine::Text>();
    m_textExplain = FindChildComponent<engine::Text>("m_textExplain");
}

void KeyExplainNode::setText(const std::string& s) {
    if (m_textText) m_textText->setText(s);
    if (m_textExplain) m_textExplain->setText(s);
}
