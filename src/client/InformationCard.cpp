/*
 * Fills the detail window through separate setters for the card, its buffs and its terrain, and
 * passes the player's actions on to the offered card. Descriptions go through marked first, which
 * puts keywords in bold tags; fillGlossary then searches for those tags to choose its entries, so
 * the order matters. Closing takes two stages: the offered card is dropped and "toshow" turned
 * off, and the window hides only when the animation's event reaches aniCallBack::Press.
 */
#include "client/InformationCard.h"

#include <algorithm>

#include "client/BuffLoader.h"
#include "client/ChessBoard.h"
#include "client/EnvLoader.h"
#include "client/MinorDataLoader.h"
#include "core/EventCenter.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/EngineLog.h"
#include "engine/Layout.h"
#include "engine/Ui.h"
#include "net/Protocol.h"
#include "ui/AudioController.h"
#include "ui/UIManager.h"
#include "ui/widgets/KeyExplainNode.h"

namespace client {

const std::vector<std::pair<std::string, std::string>>& InformationCard::keyword_dictionary() {
    static const std::vector<std::pair<std::string, std::string>> d = {
        {"循环技能", "冷却结束后触发的特殊效果，触发后冷却重置，可多次触发。"},
        {"单次技能", "冷却结束后触发的一次性特殊效果。"},
        {"技能冷却", "每次行动结束冷却-1，减到0后下次行动释放技能。"},
        {"普通攻击", "行动时，对攻击目标造成等同于自身攻击力的伤害。"},
        {"攻击目标", "同一行最前排的敌人。若同一行没有敌人，则攻击目标完全随机选取。"},
        {"亡语", "随从死亡时触发。"},
        {"治疗", "为角色恢复一定生命值。注意：满生命角色无法被治疗。"},
        {"点燃", "受到该效果的随从每次行动后-1血。"},
        {"护盾", "受到该效果的随从消耗护盾值抵消对应伤害。"},
        {"沉默", "受到该效果的随从无法释放技能。"},
        {"眩晕", "受到该效果的随从跳过自身行动回合。"},
        {"诅咒", "受到该效果的随从受到的所有伤害+1。"},
    };
    return d;
}

void InformationCard::aniCallBack::awake() {
    addMethod("Press", [this] { Press(); });
}

void InformationCard::aniCallBack::Press() {
    // An event that arrives after the window was hidden or destroyed does nothing.
    if (cd && !cd->isDestroyed() && cd->isShowing()) UIManager::Instance().HideWindow<InformationCard>();
}

void InformationCard::OnInit(engine::Node* instance) {
    engine::EngineLog::info("Init a new layer");
    m_goMinorData = FindChild("Pic/m_goMinorData");
    m_goEnvData = FindChild("Pic/m_goEnvData");
    m_goBuffInfo = FindChild("Pic/m_goBuffInfo");
    m_btnBack = FindChildComponent<engine::Button>("Pic/m_btnBack");
    m_goAlter = FindChild("Pic/m_goAlter");
    m_btnHeal = FindChildComponent<engine::Button>("Pic/m_goAlter/m_btnHeal");
    m_btnSell = FindChildComponent<engine::Button>("Pic/m_goAlter/m_btnSell");
    m_btnSafe = FindChildComponent<engine::Button>("Pic/m_goAlter/m_btnSafe");
    m_goKeyExplain = FindChild("Pic/m_goKeyExplain");
    m_rectKeyExplainList = FindChild("Pic/m_goKeyExplain/m_rectKeyExplainList");
    m_goKeyExplainForLand = FindChild("Pic/m_goKeyExplainForLand");
    m_rectKeyExplainListL = FindChild("Pic/m_goKeyExplainForLand/m_rectKeyExplainListL");
    m_animator = instance->getComponent<engine::Animator>();
    // The card and terrain loaders are added when their nodes lack them. The buff loader is only
    // looked up, so it can stay null and its callers test for that.
    minor_loader = m_goMinorData ? m_goMinorData->getComponent<MinorDataLoader>() : nullptr;
    if (m_goMinorData && !minor_loader) minor_loader = m_goMinorData->addComponent<MinorDataLoader>();
    env_loader = m_goEnvData ? m_goEnvData->getComponent<EnvLoader>() : nullptr;
    if (m_goEnvData && !env_loader) env_loader = m_goEnvData->addComponent<EnvLoader>();
    buff_loader = m_goBuffInfo ? m_goBuffInfo->getComponent<BuffLoader>() : nullptr;
    instance->addComponent<aniCallBack>()->cd = this;

    auto& audio = AudioController::Instance();
    if (m_btnHeal) m_btnHeal->onClick.add([this] { alter(proto::type::HealRequest); });
    if (m_btnSell)
        m_btnSell->onClick.add([this, &audio] {
            alter(proto::type::Sell);
            audio.PlaySound("sell");
        });
    if (m_btnSafe)
        m_btnSafe->onClick.add([this, &audio] {
            alter(proto::type::Safe);
            audio.PlaySound("safe");
        });
    if (m_btnBack) m_btnBack->onClick.add([this] { back(); });
    if (m_goKeyExplain) m_goKeyExplain->setLocalScale(0);
    if (m_goKeyExplainForLand) m_goKeyExplainForLand->setLocalScale(0);
    if (m_goAlter) m_goAlter->setLocalScale(0);
}

void InformationCard::OnDestroy() {
    clearEntries(nodes);
    clearEntries(nodesL);
}

void InformationCard::OnShow() {
    // A card offered before the window opens stays offered. With none, the action panel is closed
    // here, so one from an earlier opening cannot linger.
    if (!m_minor) canAlter(nullptr);
    if (m_rectKeyExplainList) m_rectKeyExplainList->setActive(false);
    AudioController::Instance().PlaySound("information");
    if (m_animator) m_animator->setBool("toshow", true);
    if (buff_loader) buff_loader->ShowBuffInfo();
    EventCenter::Instance().EventTrigger(EventCenter::GAME_EVENT::OpenCardDetail);
}

void InformationCard::OnHide() {
    if (m_rectKeyExplainList) m_rectKeyExplainList->setActive(true);
}

std::string InformationCard::marked(const std::string& description) {
    // Text that already holds a bold tag is returned unchanged, so marking a record a second time
    // never nests tags.
    if (description.find("<b>") != std::string::npos) return description;
    std::string out = description;
    for (const auto& [word, explanation] : keyword_dictionary()) {
        const std::string bold = "<b>" + word + "</b>";
        // The search resumes behind the inserted text, because the word is still inside its new
        // tags and would otherwise be found again without end. The tags add 7 characters, so a
        // 6-byte word found at 0 becomes 13 bytes and the search goes on from 13.
        for (size_t at = out.find(word); at != std::string::npos; at = out.find(word, at + bold.size()))
            out.replace(at, word.size(), bold);
    }
    return out;
}

void InformationCard::clearEntries(std::vector<KeyExplainNode*>& entries) {
    for (KeyExplainNode* e : entries) {
        // Destroy comes before the erase, since removing the owner from m_childComponents may free
        // the entry that e points to.
        if (!e->isDestroyed()) e->Destroy();
        std::erase_if(m_childComponents, [e](const auto& c) { return c.get() == e; });
    }
    entries.clear();
}

void InformationCard::fillGlossary(const std::string& description, engine::Node* list, engine::Node* panel,
                                   std::vector<KeyExplainNode*>& entries, bool blankAfterBreak) {
    for (const auto& [word, explanation] : keyword_dictionary()) {
        const std::string bold = "<b>" + word + "</b>";
        // Testing once per dictionary word gives one entry however often the word occurs, in
        // dictionary order and not in the order of the text.
        if (description.find(bold) == std::string::npos) continue;
        auto* entry = CreateUIComponent<KeyExplainNode>(list);
        entry->setText(bold + "\n" + (blankAfterBreak ? " " : "") + explanation);
        // The entry is as tall as its text at the list's width.
        if (engine::Node* n = entry->instance(); n && list && entry->m_textExplain) {
            // A list that has no width yet falls back to the entry's own width. Text measuring 40
            // high then gives an entry of 48.
            const double width = list->size().x > 0 ? list->size().x : n->size().x;
            const auto& t = *entry->m_textExplain;
            const double height = engine::Text::measure(t.runs(t.color), t.fontSize, width).y + 8;
            n->setSize({width, height});
        }
        entries.push_back(entry);
    }
    if (panel) panel->setLocalScale(entries.empty() ? 0 : 1);
    // The entries' heights were set by hand just above, so the list is laid out at once to place
    // them by their new sizes.
    if (list) engine::rebuildLayoutImmediate(list);
}

void InformationCard::setCard(MinorDataPtr data) {
    if (locked) return;
    if (minor_loader) minor_loader->setId(data, false);
    m_minordata = data;
    clearEntries(nodes);
    if (!data) {
        if (m_goKeyExplain) m_goKeyExplain->setLocalScale(0);
        return;
    }
    const std::string text = marked(data->Description());
    // The marked text is written back into the record, so the next opening finds the tags and
    // leaves the text alone.
    if (text != data->Description()) data->setDescription(text);
    fillGlossary(text, m_rectKeyExplainList, m_goKeyExplain, nodes, true);
}

void InformationCard::setBuffs(const BuffMap* buffs) {
    if (buff_loader) buff_loader->setData(buffs);
}

void InformationCard::setEnvironment(std::optional<SmallEnv> env) {
    // The terrain's description is marked in the record kept here, and shown marked.
    if (env) env->Discription = marked(env->Discription);
    // From here on m_env is the one to read, as env has been moved from.
    m_env = std::move(env);
    if (env_loader) env_loader->setData(m_env);
    clearEntries(nodesL);
    if (!m_env) {
        if (m_goKeyExplainForLand) m_goKeyExplainForLand->setLocalScale(0);
        return;
    }
    fillGlossary(m_env->Discription, m_rectKeyExplainListL, m_goKeyExplainForLand, nodesL, false);
}

void InformationCard::canAlter(Minor* card) {
    m_minor = engine::ComponentRef<Minor>(card);
    // A copy made by Minor::cloneDataFrom has an empty uuid, so it never gets the action panel.
    const bool offered = card && !card->uuid().empty() && card->side() && card->attached();
    if (m_goAlter) m_goAlter->setLocalScale(offered ? 1 : 0);
}

bool InformationCard::actionsShown() const {
    return m_goAlter && m_goAlter->localScale().x > 0;
}

void InformationCard::alter(const std::string& type) {
    // The request goes out before canAlter(nullptr), which clears m_minor. During a fight nothing
    // is sent, yet the window still closes.
    if (Minor* card = m_minor.get(); card && !ChessBoard::isFighting()) card->minorAlter(type);
    canAlter(nullptr);
    if (m_animator) m_animator->setBool("toshow", false);
}

void InformationCard::back() {
    canAlter(nullptr);
    if (m_animator) m_animator->setBool("toshow", false);
}

void InformationCard::closeFor(const MinorDataPtr& data) {
    // Records are compared by pointer, so a clone with the same values does not close the window.
    if (IsShowing() && data && m_minordata == data) back();
}

}  // namespace client
