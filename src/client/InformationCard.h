#pragma once
// The detail window of one card or terrain: the card face, the card's buffs, the terrain of its cell,
// a glossary of the game's keywords found in the descriptions (each record's keywords are marked bold
// once, in the record itself), and, for the player's own placed cards, Heal, Sell and Safe. In battle
// a tap on a card or an empty cell opens it (layer 0); the deck editor's long press uses layer 2.
//
// Its animator's bool "toshow" plays the opening (which switches the card glossary list on) and the
// closing, whose event calls aniCallBack.Press, which hides the window.
//
//   auto* w = UIManager::Instance().GetWindow<client::InformationCard>();
//   w->setCard(record);
//   UIManager::Instance().ShowWindow<client::InformationCard>();

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/Minor.h"
#include "data/EnvRecords.h"
#include "data/MinorData.h"
#include "engine/Node.h"
#include "ui/UIWindow.h"

class KeyExplainNode;
namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace client {

class BuffLoader;
class EnvLoader;
class MinorDataLoader;

class InformationCard : public UIWindow {
    UI_CLASS(InformationCard, UIWindow)
  public:
    // The glossary, keyword → explanation, in this order.
    static const std::vector<std::pair<std::string, std::string>>& keyword_dictionary();

    // Behaviour on the window's instance: the closing animation's event.
    class aniCallBack : public engine::Behaviour {
      public:
        void awake() override;
        // Hides the window.
        void Press();
        InformationCard* cd = nullptr;
    };

    int SortOrder() const override { return 8; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;
    void OnEscape() override { back(); }

    // Unless locked: the card face shows the record (plain), the card glossary is made anew.
    void setCard(MinorDataPtr data);
    // The buff area's buffs (none: no buffs).
    void setBuffs(const BuffMap* buffs);
    // The terrain view and its glossary (none: no terrain).
    void setEnvironment(std::optional<SmallEnv> env);
    // The card whose actions are offered; the action panel shows only for an own placed card with a uuid.
    void canAlter(Minor* card);
    // Sends the card's request (not during a fight) and closes the window.
    void alter(const std::string& type);
    // Back and Escape: no card offered, the closing animation.
    void back();
    // Closes the window when it shows that record (a card's destruction).
    void closeFor(const MinorDataPtr& data);

    const MinorDataPtr& shownCard() const { return m_minordata; }
    const std::optional<SmallEnv>& shownEnvironment() const { return m_env; }
    const std::vector<KeyExplainNode*>& cardEntries() const { return nodes; }
    const std::vector<KeyExplainNode*>& terrainEntries() const { return nodesL; }
    // Whether the action panel shows.
    bool actionsShown() const;

    // Set by a template (or a test): setCard ignores every call.
    bool locked = false;

    engine::Node* m_goMinorData = nullptr;
    engine::Node* m_goEnvData = nullptr;
    engine::Node* m_goBuffInfo = nullptr;
    engine::Button* m_btnBack = nullptr;
    engine::Node* m_goAlter = nullptr;
    engine::Button* m_btnHeal = nullptr;
    engine::Button* m_btnSell = nullptr;
    engine::Button* m_btnSafe = nullptr;
    engine::Node* m_goKeyExplain = nullptr;
    engine::Node* m_rectKeyExplainList = nullptr;
    engine::Node* m_goKeyExplainForLand = nullptr;
    engine::Node* m_rectKeyExplainListL = nullptr;
    engine::Animator* m_animator = nullptr;
    MinorDataLoader* minor_loader = nullptr;
    EnvLoader* env_loader = nullptr;
    BuffLoader* buff_loader = nullptr;

  private:
    // Marks the keywords of a description once; answers the marked text.
    static std::string marked(const std::string& description);
    void fillGlossary(const std::string& description, engine::Node* list, engine::Node* panel,
                      std::vector<KeyExplainNode*>& entries, bool blankAfterBreak);
    void clearEntries(std::vector<KeyExplainNode*>& entries);

    MinorDataPtr m_minordata;
    engine::ComponentRef<Minor> m_minor;
    std::optional<SmallEnv> m_env;
    std::vector<KeyExplainNode*> nodes, nodesL;
};

}  // namespace client
