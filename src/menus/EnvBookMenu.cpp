#include "menus/EnvBookMenu.h"

#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/CollectionMainMenu.h"
#include "menus/EnvBookController.h"
#include "menus/EnvCard.h"
#include "menus/common/Pages.h"
#include "ui/UIManager.h"
#include "ui/widgets/AutoFitText.h"

void EnvBookMenu::OnInit(engine::Node*) {
    m_btnBack = FindChildComponent<engine::Button>("m_btnBack");
    m_btnlastPage = FindChildComponent<engine::Button>("m_btnlastPage");
    m_btnnextPage = FindChildComponent<engine::Button>("m_btnnextPage");
    m_btnSearch = FindChildComponent<engine::Button>("m_btnSearch");
    m_textPageInfo = FindChildComponent<engine::Text>("m_textPageInfo");
    m_fittextEnvDescription = FindChildComponent<AutoFitText>("m_fittextEnvDescription");
    m_rectEnvcardList = FindChild("m_rectEnvcardList");
    if (m_btnlastPage) m_btnlastPage->onClick.add([this] { LastPage(); });
    if (m_btnnextPage) m_btnnextPage->onClick.add([this] { NextPage(); });
    if (m_btnBack) m_btnBack->onClick.add([this] { CollectionMainMenu::ReturnFrom(this); });
}

void EnvBookMenu::OnShow() {
    // The model is made once; its list is read again at every showing, so terrains met since the
    // last opening show as discovered.
    if (!EnvBookController::Init()) EnvBookController::Instance().UpdateEnvDatas();
    m_showdatas = EnvBookController::Instance().m_envdatas;
    LoadPage();
}

int EnvBookMenu::pageCount() const {
    return menus::pageCount(m_showdatas.size());
}

void EnvBookMenu::LoadPage() {
    DestoryAllChildComponent();
    for (const EnvData& env : menus::pageOf(m_showdatas, m_page))
        CreateUIComponent<EnvCard>(m_rectEnvcardList)->UpdataInfo(env, this);
    m_totalpage = pageCount();
    if (m_textPageInfo) m_textPageInfo->text = std::to_string(m_page) + "/" + std::to_string(m_totalpage);
}

void EnvBookMenu::LastPage() {
    if (menus::lastPage(m_page)) LoadPage();
}

void EnvBookMenu::NextPage() {
    if (menus::nextPage(m_page, pageCount())) LoadPage();
}

void EnvBookMenu::ChangeEnvDes(const std::string& text) {
    if (m_fittextEnvDescription) m_fittextEnvDescription->setText(text);
}
