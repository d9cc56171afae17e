/*
 * Binds a card record and an amount badge to a tile. OnInit looks up the parts first; the setters
 * then skip any part that was not found.
 */
#include "menus/common/MinorObject.h"

#include "client/MinorDataLoader.h"
#include "engine/Animator.h"
#include "engine/Ui.h"
#include "ui/ResourceLoader.h"

void MinorObject::OnInit(engine::Node* instance) {
    m_animBackLight = FindChildComponent<engine::Animator>("m_animBackLight");
    m_goAmount = FindChild("m_goAmount");
    m_textAmount = FindChildComponent<engine::Text>("m_goAmount/Image/m_textAmount");
    m_loader = instance->getComponent<client::MinorDataLoader>();
    // A filler already on the instance is reused; one is added just when there is none.
    if (!m_loader) m_loader = instance->addComponent<client::MinorDataLoader>();
}

void MinorObject::setData(MinorDataPtr md) {
    dt = std::move(md);
    if (m_loader) m_loader->setId(dt, false);
}

void MinorObject::setAmountText(const std::optional<std::string>& text) {
    if (m_textAmount) m_textAmount->text = text.value_or("");
    if (m_goAmount) m_goAmount->setActive(text.has_value());
}

void MinorObject::showMissingCard() {
    // Clearing the record first makes getData() answer null; the picture is set after the loader
    // has taken the null record.
    setData(nullptr);
    if (engine::Node* n = instance() ? instance()->findDeep("image") : nullptr)
        if (auto* img = n->getComponent<engine::Image>())
            img->setSprite(ResourceLoader::LoadImage("Characters", "NoCha"));
}
