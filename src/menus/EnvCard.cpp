#include "menus/EnvCard.h"

#include "engine/Controls.h"
#include "engine/Resources.h"
#include "engine/Ui.h"
#include "menus/EnvBookMenu.h"
#include "ui/ResourceLoader.h"

std::string EnvCard::descriptionOf(const EnvData& data) {
    if (!data.isunlocked) return kUndiscoveredHint;
    return data.envdata.Display + "\n效果:\n" + data.envdata.Discription;
}

void EnvCard::OnInit(engine::Node*) {
    m_imgEnvPic = FindChildComponent<engine::Image>("m_imgEnvPic");
    m_itemEnable = FindChild("m_itemEnable");
    m_btnClickArea = FindChildComponent<engine::Button>("m_btnClickArea");
    m_textType = FindChildComponent<engine::Text>("m_textType");
    if (m_btnClickArea)
        m_btnClickArea->onClick.add([this] {
            if (book_) book_->ChangeEnvDes(descriptionOf(m_envData));
        });
}

void EnvCard::UpdataInfo(const EnvData& data, EnvBookMenu* book) {
    m_envData = data;
    book_ = book;
    if (m_textType) m_textType->text = data.envdata.Display;
    if (m_imgEnvPic) {
        // A terrain without a picture of its own shows the folder's "NoEnv" quietly.
        auto pic = engine::resources().loadSprite("Image/Environments/" + data.envdata.Name);
        m_imgEnvPic->setSprite(pic ? pic : ResourceLoader::LoadImage("Environments", "NoEnv"));
    }
    if (m_itemEnable) m_itemEnable->setActive(!data.isunlocked);
}
