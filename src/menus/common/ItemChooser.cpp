/*
 * Turns a page of items into clickable slots and hands the picked one to confirm. ComponentInit
 * finds the template's parts and wires the buttons; OnShow resets the state and reload fills
 * icons, where icons[i] sits in elements[i]. showTarget keeps the picked index in sel, and Start
 * confirms icons[sel]. With an animator the window hides when the closing event reaches Callback;
 * without one it hides directly.
 */
#include "menus/common/ItemChooser.h"

#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Ui.h"

ItemChooser::Callback::Callback() {
    addMethod("HideCallback", [this] { HideCallback(); });
}

void ItemChooser::Callback::HideCallback() {
    // OnInit sets cs just after adding the component; until then an event does nothing.
    if (cs) cs->HideCallback();
}

void ItemChooser::ComponentInit() {
    m_btnBack = FindChildComponent<engine::Button>("deck/mask/m_btnBack");
    m_btnStart = FindChildComponent<engine::Button>("deck/mask/m_btnStart");
    m_btnLastPage = FindChildComponent<engine::Button>("deck/m_btnLastPage");
    m_btnNextPage = FindChildComponent<engine::Button>("deck/m_btnNextPage");
    m_goItemList = FindChild("deck/m_goItemList");
    m_tfTarget = FindChild("deck/m_tfTarget");
    m_goNoUserTip = FindChild("deck/m_goNoUserTip");
    for (int k = 0; k < kSlots; ++k) {
        // Node names count from 1 and indices from 0: k = 0 finds m_btnItem1, k = 7 finds
        // m_btnItem8. A button that is not found stays null, so the slot's users test it.
        elements[k] =
            FindChildComponent<engine::Button>("deck/m_goItemList/m_btnItem" + std::to_string(k + 1));
        if (elements[k]) elements[k]->onClick.add([this, k] { showTarget(k); });
    }
    if (m_btnBack) m_btnBack->onClick.add([this] { Back(); });
    if (m_btnStart) m_btnStart->onClick.add([this] { Start(); });
    // The page buttons do nothing: a chooser has one page.
    if (m_btnLastPage) m_btnLastPage->onClick.add([] {});
    if (m_btnNextPage) m_btnNextPage->onClick.add([] {});
    if (auto* t = FindChildComponent<engine::Text>("deck/Title")) t->text = title();
}

void ItemChooser::OnInit(engine::Node* instance) {
    m_animator = instance->getComponent<engine::Animator>();
    instance->addComponent<Callback>()->cs = this;
    if (m_goNoUserTip) m_goNoUserTip->setActive(false);
}

void ItemChooser::OnShow() {
    started_ = false;
    sel = -1;
    if (m_btnStart) m_btnStart->interactable = false;
    // Keeps the marker away from the slots until showTarget places it beside one.
    if (m_tfTarget) m_tfTarget->setWorldPosition({1000, 0, 0});
    if (m_animator) m_animator->setBool("show", true);
    page = 1;
    reload(page);
}

void ItemChooser::reload(int p) {
    DestroyChildComponents(icons);
    // loadPage appends, so the list must be empty first; old entries would also point to destroyed
    // elements.
    icons.clear();
    loadPage(p, icons);
    for (size_t i = 0; i < icons.size() && i < elements.size(); ++i)
        if (elements[i]) icons[i]->setLocation(elements[i]->node(), {0, 0});
    if (m_goNoUserTip) m_goNoUserTip->setActive(icons.empty());
}

void ItemChooser::showTarget(int k) {
    // A tap on an empty slot keeps the earlier choice: with 3 icons, k = 3 to 7 return here.
    if (k < 0 || static_cast<size_t>(k) >= icons.size() || !elements[k]) return;
    sel = k;
    if (m_btnStart) m_btnStart->interactable = true;
    icons[k]->Show();
    if (m_tfTarget) {
        const engine::Vec3 p = elements[k]->node()->localPosition();
        m_tfTarget->setLocalPosition({p.x + 50, p.y, 0});
    }
}

void ItemChooser::nextPage() {
    if (page + 1 < pageCount()) {
        ++page;
        reload(page);
    }
}

void ItemChooser::lastPage() {
    if (page > 1) {
        --page;
        reload(page);
    }
}

void ItemChooser::HideCallback() {
    if (IsShowing()) Hide();
}

void ItemChooser::Back() {
    if (m_animator)
        m_animator->setBool("show", false);
    else
        HideCallback();  // a template without its controller still closes
}

void ItemChooser::Start() {
    if (started_ || sel < 0 || static_cast<size_t>(sel) >= icons.size()) return;
    started_ = true;
    if (m_btnStart) m_btnStart->interactable = false;
    UIComponent* chosen = icons[sel];
    if (m_animator) m_animator->setBool("show", false);
    confirm(chosen);
    // Without an animator no closing event comes, so the window hides here, after confirm has used
    // the element.
    if (!m_animator) HideCallback();
}
