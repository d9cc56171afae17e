/*
 * Takes an optional terrain row, keeps it, and writes its picture and texts into the child nodes
 * below.
 */
#include "client/EnvLoader.h"

#include "client/Pictures.h"
#include "engine/Ui.h"
#include "ui/ResourceLoader.h"

namespace client {

void EnvLoader::awake() {
    if (engine::Node* p = node()->findDeep("picture")) pic = p->getComponent<engine::Image>();
}

void EnvLoader::setData(std::optional<SmallEnv> data) {
    m_data = std::move(data);
    sp = ResourceLoader::LoadImage("Environments", m_data ? m_data->Name : "NoEnv");
    for (auto* t : node()->getComponentsInChildren<engine::Text>()) {
        const std::string& n = t->node()->name();
        if (n == "name") t->setText(m_data ? m_data->Display : "");
        if (n == "buff") t->setText(m_data ? m_data->Discription : "");
    }
    // setData may come before awake has found the picture child, so the search is made up here.
    if (!pic) awake();
    setPicture(pic, sp);
}

}  // namespace client
