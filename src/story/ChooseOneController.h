#pragma once
// The rounds of a reward picker: each round offers a few items drawn from its pool (cards or hero
// skills), the player picks one, and the pick is announced on the event bus (ChooseOneMinor with a
// card's class name, ChooseOneSkill with a hero's). When no round is left, RoundChoose reports the
// end once and forgets the rounds. Nothing in this build adds rounds; the travel mode would.
//
//   auto& c = ChooseOneController::Instance();
//   c.AddRound({ChooseItem("I_DiJieShiZhe", 1), ChooseItem("II_LaoXueJiu", 1)}, true, 3);
//   UIManager::Instance().ShowWindow<ChooseOneUI>();   // shows the offers, one round at a time

#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/Random.h"

// One offer: a card (id -1) or a hero skill (any other id), named by its class; an item without a
// name is never shown. The weight is kept with the item and not used by the draw.
struct ChooseItem {
    static constexpr int kCard = -1;
    int id = kCard;
    std::optional<std::string> minor;
    int ratio = 0;

    ChooseItem(std::string name, int r) : id(kCard), minor(std::move(name)), ratio(r) {}
    ChooseItem(int i, int r) : id(i), ratio(r) {}
    ChooseItem(int i, std::string name, int r) : id(i), minor(std::move(name)), ratio(r) {}
    bool isCard() const { return id == kCard; }
    bool operator==(const ChooseItem& o) const { return id == o.id && minor == o.minor && ratio == o.ratio; }
};

class ChooseOneController : public Singleton<ChooseOneController> {
  public:
    struct Round {
        std::vector<ChooseItem> m_items;  // the pool
        int m_rounds = 1;                 // rounds served by this pool
        int m_itemnums = 3;               // offers per round
        bool m_removeAfterChoose = true;  // a picked item leaves the pool
    };

    // One round from this pool.
    void AddRound(const std::vector<ChooseItem>& items, bool removeafterchoose = true, int itemnums = 3);
    // `num` rounds from one pool.
    void AddRound(const std::vector<ChooseItem>& items, int num, bool removeafterchoose, int itemnums);
    // The next round's offers (distinct items of its pool, in the order drawn); at the end, reachend
    // is set, the rounds are forgotten and nothing is offered.
    std::vector<ChooseItem> RoundChoose(bool& reachend);
    // The player's pick among the current offers.
    void ChooseOneItem(const ChooseItem& item);

    int nowRound() const { return m_nowround; }
    int totalRound() const { return m_totalround; }
    // The draws' generator (default seed), for tests that need a known draw.
    static engine::Random& random() { return m_random; }

  private:
    std::vector<Round> m_rounds;
    std::vector<int> m_roundindexs;  // the last round number each Round serves
    int m_nowround = 0, m_totalround = 0;
    int m_currentRound = -1;  // index in m_rounds of the offer on screen
    static engine::Random m_random;
};
