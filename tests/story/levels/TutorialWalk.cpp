/*
 * Plays a tutorial level's battle script as a match between a scripted client and the bot, with
 * messages alone and no windows, and reports how far it got. walkTutorial() builds a Walker, whose
 * constructor hooks the client's incoming messages and starts the match. run() then repeats one
 * cycle: advance() steps the script to its next message wait and arms it, act() queues moves meant
 * to meet it, and settle() runs the match so that heard() can see the answers and mark the wait
 * met. Screen keeps what the script has hidden, and moves that need a hidden control are refused
 * with a reason.
 */
#include "TutorialWalk.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "ShippedLevels.h"
#include "data/GameDatabase.h"
#include "net/Message.h"

namespace storytest {
namespace {

using O = LevelData::OverlayOp;

// The parts of the battle screen the tutorials hide and show.
struct Screen {
    // Every part counts as shown until a script step hides it.
    bool timer = true, skill = true, heal = true, sell = true, safe = true;

    // Steps other than a main-thread Hide or Show are ignored, and so are targets missing from the
    // table. Hiding "InformationCard/m_btnSell", for example, sets sell to false, and
    // bringCoinsTo() then refuses to sell until a Show sets it back.
    void apply(const O& op) {
        if (op.kind != O::Main || (op.main != O::Hide && op.main != O::Show)) return;
        const std::map<std::string, bool*> parts = {{"UIInGame/m_goTimer", &timer},
                                                    {"UIInGame/m_goSkillIcon", &skill},
                                                    {"InformationCard/m_btnHeal", &heal},
                                                    {"InformationCard/m_btnSell", &sell},
                                                    {"InformationCard/m_btnSafe", &safe}};
        for (const std::string& t : op.targets)
            if (auto it = parts.find(t); it != parts.end()) *it->second = op.main == O::Show;
    }
};

// These are the steps at which the script stops until a message arrives; advance() passes over
// other kinds of wait.
bool isMessageWait(const O& op) {
    return op.kind == O::WaitMessage || op.kind == O::WaitRoundEnd;
}

// A round-end wait is given the same text form as a message wait, so that arming, matching and
// describing need no second case.
std::string patternOf(const O& op) {
    return op.kind == O::WaitRoundEnd ? "Controller|type:roundEnd" : op.text;
}

// One object plays one walk. The message hook captures this, so a Walker must stay where it was
// built while its harness lives.
class Walker {
  public:
    Walker(const LevelData& level, std::shared_ptr<server::GamePacks> pack,
           const cardtest::ShippedNumbers& numbers, const WalkOptions& o)
        : level_(level), numbers_(numbers), options_(o) {
        harness::Options ho;
        ho.seed = o.seed;
        ho.againstBot = true;
        // A level without a deck of its own starts the match with an empty list.
        ho.deck1 = level.deck.value_or(std::vector<std::string>{});
        ho.transcript = o.transcript;
        h_ = std::make_unique<harness::MatchHarness>(ho);
        c_ = h_->c1.get();
        c_->autoPlay = false;  // this player decides every request itself
        // The handler already installed is kept and runs first, so that whatever it records in the
        // client is there when heard() reads the client's cells.
        auto previous = c_->transport->onWrite;
        c_->transport->onWrite = [this, previous](std::string_view text) {
            previous(text);
            heard(text);
        };
        // If several set-up steps name the player's hero, the last one counts.
        for (const auto& op : level.setup)
            if (op.kind == LevelData::SetupOp::Hero && op.side == LevelData::Side::Player) hero_ = op.name;
        if (auto skill = GameDatabase::LoadSkill(hero_)) {
            skillTarget_ = skill->SkillType == "Target";
            // The condition covers both kinds: a Global or a Target skill gets its UseTime, and
            // any other kind gets 0, which keeps playRound() from using it.
            skillUses_ = skill->SkillType == "Global" || skillTarget_ ? skill->UseTime : 0;
        }
        // The match starts last, with the hook in place, so heard() also gets the opening
        // messages.
        cardtest::startShipped(*h_, numbers, std::move(pack), shipped::opponent(level), 50'000'000);
    }

    WalkOutcome run() {
        // Counts the script's message waits up front, so that the outcome tells how many there
        // were even when the walk stops early.
        for (const O& op : level_.battle) out_.waits += isMessageWait(op);
        settle();
        if (!h_->game->isGameStarted()) {
            out_.stuck = "the game did not start";
            return out_;
        }
        // Arms the first wait. Messages from the start of the match came while nothing was armed
        // and cannot meet it.
        advance();
        int acts = 0;
        while (!c_->finalSeen && out_.stuck.empty()) {
            // A met wait is dealt with before any new move: it is counted, the script goes on to
            // the next wait, and the count of tries starts again.
            if (met_) {
                ++out_.waitsMet;
                ++pos_;
                advance();
                acts = 0;
                continue;
            }
            if (c_->roundEnds > options_.maxRounds) {
                out_.stuck = "no result after " + std::to_string(c_->roundEnds) + " rounds";
                break;
            }
            // Taken before the try: if no message has come in after settle(), the move had no
            // effect and repeating it would not help.
            const long long before = c_->receivedCount;
            std::string why = act();
            settle();
            if (why.empty() && c_->receivedCount == before) why = "nothing it did changed anything";
            // A reason is dropped when the match ended or the wait was met while the harness ran,
            // since the failed try no longer matters then.
            if (!why.empty() && !c_->finalSeen && !met_) out_.stuck = describe() + ": " + why;
            // Bounds the tries at one step of the script, not the whole walk, because a met wait
            // sets acts back to 0.
            if (++acts > 200) out_.stuck = describe() + ": no end after 200 tries";
        }
        if (met_) {  // the final round's end met the last wait
            ++out_.waitsMet;
            ++pos_;
            advance();
        }
        out_.ended = c_->finalSeen;
        out_.rounds = c_->roundEnds;
        // advance() stops on a GameEnd step and does not pass it, so resting there means that
        // every step before it was done.
        out_.gameEndReached = pos_ < level_.battle.size() && level_.battle[pos_].kind == O::GameEnd;
        h_->closeFrom(true);
        h_->run();
        return out_;
    }

  private:
    // --- what the player hears ---
    void heard(std::string_view raw) {
        // Runs for each text the client receives, inside the harness's run. Texts without a "$"
        // and texts that do not parse are skipped.
        std::string text(raw);
        if (text.find('$') == std::string::npos) return;
        Message m;
        try {
            m = Message(text);
        } catch (const MessageParseError&) {
            return;
        }
        const std::string type = m.get("type").value_or("");
        // Protection is taken from the server's report and not from the request, so safe_ holds
        // what the server last said.
        if (m.getIdentity() == "Minor" && type == "Safe")
            safe_[m.get("uuid").value_or("")] = m.get("count") == "True";
        if (m.getIdentity() == "Minor" && (type == "death" || type == "destroy"))
            gone_.insert(m.get("uuid").value_or(""));
        if (m.getIdentity() == "Attach" && m.getIsP1()) placed_.insert(m.get("uuid").value_or(""));
        if (m.getIdentity() == "Controller" && type == "roundEnd") {
            // A round's end gives back the skill and lets refused heals be tried again.
            skillUsedThisRound_ = false;
            refused_.clear();
            // When finalEnd is present it decides the result: "win" sets won to true and any other
            // text sets it to false.
            if (auto f = m.get("finalEnd")) out_.won = *f == "win";
        }
        // The first match is the one that counts; later ones are ignored until advance() arms the
        // next wait.
        if (armed_ && !met_ && m.Contains(pattern_)) {
            met_ = true;
            // The bool adds 1 when the opponent's side met the wait and 0 otherwise.
            out_.waitsMetByOpponent += aboutTheOpponent(m);
        }
    }

    // A message about the opponent's side: its placement, or a card of its own.
    bool aboutTheOpponent(const Message& m) const {
        // An Attach is judged by its side flag, a Minor by whether its uuid lies on one of the
        // player's cells. Coins, round ends and the like count as not the opponent's.
        if (m.getIdentity() == "Attach") return !m.getIsP1();
        if (m.getIdentity() != "Minor") return false;
        const std::string uuid = m.get("uuid").value_or("");
        for (const auto& [cell, own] : c_->ownCells)
            if (own == uuid) return false;
        return true;
    }

    // Moves queued by send() are played out here, so code that needs their effect on coins, cells
    // or health has to call this first.
    void settle() { h_->run({}, 2'000'000); }

    // Runs the overlay's steps up to its next message wait (window events are met by a tap, the queue
    // wait at once), keeping what the main-thread steps show; then arms it.
    void advance() {
        while (pos_ < level_.battle.size()) {
            const O& op = level_.battle[pos_];
            if (isMessageWait(op) || op.kind == O::GameEnd) break;
            // Steps passed over still change the screen, so a button hidden between two waits is
            // already hidden when the next wait is tried.
            screen_.apply(op);
            ++pos_;
        }
        // Cleared for each new wait, so a message that came before the wait was armed does not
        // meet it.
        met_ = false;
        armed_ = pos_ < level_.battle.size() && isMessageWait(level_.battle[pos_]);
        // pattern_ keeps its old value when no wait is armed, which is why heard() tests armed_
        // first.
        if (armed_) pattern_ = Message(patternOf(level_.battle[pos_]));
    }

    std::string describe() const {
        if (pos_ >= level_.battle.size()) return "after the script";
        const O& op = level_.battle[pos_];
        // waitsMet counts finished waits, so the current one is that number plus one: after two
        // met waits the text says "wait #3".
        return op.kind == O::GameEnd
                   ? "the game's end"
                   : "wait #" + std::to_string(out_.waitsMet + 1) + " \"" + patternOf(op) + "\"";
    }

    // --- what the player does ---
    // One try at the current wait; the reason when nothing can be tried.
    std::string act() {
        // Past the end of the script w is null, and the player goes on with ordinary rounds until
        // the match ends.
        const O* w = pos_ < level_.battle.size() ? &level_.battle[pos_] : nullptr;
        if (!w || w->kind == O::GameEnd) return playRound();
        const std::string p = patternOf(*w);
        // Compared by its beginning, so a round-end pattern with further fields after the type is
        // also met by playing the round.
        if (p.rfind("Controller|type:roundEnd", 0) == 0) return playRound();
        if (p.rfind("Attach|", 0) == 0) return placeOn(pattern_);
        if (p == "Minor|type:Safe,count:True") return protect(true);
        if (p == "Minor|type:Safe,count:False") return protect(false);
        if (p.rfind("GameData|type:coin,value:", 0) == 0)
            return bringCoinsTo(std::stoi(*pattern_.get("value")));
        if (p.rfind("Minor|type:update,health:", 0) == 0) return healTo(std::stoi(*pattern_.get("health")));
        return "no way to meet it";
    }

    void send(const std::string& text, char what) {
        // Queues the request and notes its letter in the trail; nothing is answered until
        // settle().
        c_->queue(text);
        out_.trail += what;
    }

    std::vector<std::string> ownCards() const {
        std::vector<std::string> out;
        for (const auto& [cell, uuid] : c_->ownCells) out.push_back(uuid);
        return out;
    }
    // The card's level number is its price. at() throws for a uuid whose class is unknown, so
    // callers pass cards the client has a class for, as offers() makes sure.
    int priceOf(const std::string& uuid) const { return numbers_.level.at(c_->classOf.at(uuid)); }
    int fullHealthOf(const std::string& uuid) const { return numbers_.health.at(c_->classOf.at(uuid)); }
    int healthOf(const std::string& uuid) const {
        // A card with no health report yet counts as being at full health.
        auto it = c_->health.find(uuid);
        return it == c_->health.end() ? fullHealthOf(uuid) : it->second;
    }
    // A card whose heal was refused this round does not count as hurt, which keeps the healing
    // loops from choosing it again.
    bool hurt(const std::string& uuid) const {
        return !refused_.count(uuid) && healthOf(uuid) < fullHealthOf(uuid);
    }

    // The offers still in the shop, dearest first.
    std::vector<std::string> offers() const {
        std::vector<std::string> out;
        // The client's shop list may still hold cards that were placed or are gone, so both sets
        // are taken out here.
        for (const auto& uuid : c_->shop)
            if (!placed_.count(uuid) && !gone_.count(uuid) && c_->classOf.count(uuid)) out.push_back(uuid);
        // The stable sort keeps offers of equal price in shop order, so a walk picks the same card
        // for the same shop.
        std::stable_sort(out.begin(), out.end(),
                         [&](const auto& a, const auto& b) { return priceOf(a) > priceOf(b); });
        return out;
    }
    std::vector<std::pair<int, int>> freeCells() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& cell : c_->enabled)  // in acting order: the front cells first
            if (!c_->ownCells.count(cell)) out.push_back(cell);
        return out;
    }
    void attach(const std::string& uuid, std::pair<int, int> cell) {
        send("Attach|x:" + std::to_string(cell.first) + ",y:" + std::to_string(cell.second) + ",uuid:" + uuid,
             'p');
    }
    void heal(const std::string& uuid) {
        // Health is compared before and after the answer. No change means the heal was refused,
        // and the card is left alone until the round ends.
        const int health = healthOf(uuid);
        send("Minor|type:Heal,uuid:" + uuid, 'h');
        settle();
        if (healthOf(uuid) == health) refused_.insert(uuid);
    }

    // A card onto the awaited cell of the player's side.
    std::string placeOn(const Message& pattern) {
        // The pattern must hold both x and y, as they are read without a check.
        const std::pair<int, int> cell{std::stoi(*pattern.get("x")), std::stoi(*pattern.get("y"))};
        if (!c_->enabled.count(cell)) return "the cell is locked";
        if (c_->ownCells.count(cell)) return "the cell is taken";
        // Offers come dearest first, so the first one within the coins is taken: with 3 coins and
        // offers at 4, 3 and 1, the card at 3.
        for (const auto& uuid : offers())
            if (priceOf(uuid) <= c_->coins) {
                attach(uuid, cell);
                return {};
            }
        return "no offer it can pay for";
    }

    // A Safe request toggles a card. If protection is awaited and every card already has it, the
    // first card is switched off; the next try finds it off and switches it on, which brings the
    // awaited report.
    std::string protect(bool on) {
        if (!screen_.safe) return "the protect button is hidden";
        std::vector<std::string> cards = ownCards();
        if (cards.empty()) return "no card on the board";
        // A card with no report yet is entered here as unprotected.
        for (const auto& uuid : cards)
            if (safe_[uuid] != on) {
                send("Minor|type:Safe,uuid:" + uuid, 's');
                return {};
            }
        // Every card already is as asked: a toggle there and back brings a new report.
        send("Minor|type:Safe,uuid:" + cards.front(), 's');
        return {};
    }

    // A new coin report of exactly `target`: sales below it, buys and heals above it.
    std::string bringCoinsTo(int target) {
        // Equality belongs here too, because the wait needs a new report. With 2 coins and a
        // target of 2, the cheapest card is sold, and the next try spends the gain back down to 2.
        // One card is sold a try.
        if (c_->coins < target || c_->coins == target) {
            if (!screen_.sell) return "the sell button is hidden";
            std::vector<std::string> cards = ownCards();
            if (cards.empty()) return "nothing to sell";
            std::stable_sort(cards.begin(), cards.end(),
                             [&](const auto& a, const auto& b) { return priceOf(a) < priceOf(b); });
            send("Minor|type:Sell,uuid:" + cards.front(), 'x');
            return {};
        }
        // With 7 coins and a target of 2, spend is 5. Offers at 4, 3 and 1 on two free cells give
        // the buys 4 and 1: the card at 3 is skipped, as 1 coin is left by then.
        int spend = c_->coins - target;
        // What healing can take: one coin per heal of 2 until a card is full.
        int healable = 0;
        // Rounded up, because a last heal of one point still costs a coin: a card lacking 3 takes
        // (3 + 1) / 2 = 2 heals.
        if (screen_.heal)
            for (const auto& uuid : ownCards())
                if (hurt(uuid)) healable += (fullHealthOf(uuid) - healthOf(uuid) + 1) / 2;
        // The dearest buys that leave no more than healing can take, on free cells.
        std::vector<std::string> buy;
        std::vector<std::pair<int, int>> cells = freeCells();
        for (const auto& uuid : offers()) {
            // At most one buy for each free cell, which keeps cells[i] below within range.
            if (buy.size() >= cells.size()) break;
            if (priceOf(uuid) <= spend) {
                buy.push_back(uuid);
                spend -= priceOf(uuid);
            }
        }
        // Checked before anything is sent, so a plan that cannot work out leaves the board as it
        // was.
        if (spend > healable) {
            // Undo the cheapest buys that overshoot is not needed: a buy never overshoots; too little to
            // heal means the coins cannot reach the target.
            return "cannot spend exactly " + std::to_string(c_->coins - target) + " (" +
                   std::to_string(spend) + " left over, healing takes " + std::to_string(healable) + ")";
        }
        for (size_t i = 0; i < buy.size(); ++i) attach(buy[i], cells[i]);
        // The buys must be answered before the heals start, since the loop below reads the
        // player's cards and their health.
        settle();
        while (spend > 0) {
            const std::vector<std::string> cards = ownCards();
            auto it = std::find_if(cards.begin(), cards.end(), [&](const auto& u) { return hurt(u); });
            // Ends early when no hurt card is left; a later try works out the difference again
            // from the coins the client then has.
            if (it == cards.end()) break;
            heal(*it);
            --spend;
        }
        return {};
    }

    // Heals a card that can reach `health` exactly (a heal gives 2, up to the card's full health).
    std::string healTo(int health) {
        if (!screen_.heal) return "the heal button is hidden";
        for (const auto& uuid : ownCards()) {
            const int now = healthOf(uuid), full = fullHealthOf(uuid);
            if (now >= health || full < health || refused_.count(uuid)) continue;
            // Heals go in steps of 2. To reach 7, a card at 3 takes two heals, while one at 4
            // would go from 6 past 7 and is skipped, unless 7 is its full health, where the last
            // heal stops.
            if ((health - now) % 2 != 0 && full != health) continue;
            if (c_->coins < 1) return "no coin to heal with";
            // One heal a try: run() calls again until the awaited health is reported.
            heal(uuid);
            return {};
        }
        return "no card can be healed to " + std::to_string(health);
    }

    // A turn with what is shown: the hero skill, the dearest offers it can pay for, heals, and the ready
    // button.
    std::string playRound() {
        if (!screen_.timer) return "the ready area is hidden";
        if (screen_.skill && skillUses_ > 0 && !skillUsedThisRound_) {
            std::vector<std::string> cards = ownCards();
            if (!skillTarget_) {
                send("Controller|type:skill", 'k');
                --skillUses_;
            } else if (!cards.empty()) {
                send("Controller|type:skill,target:" + cards.front(), 'k');
                --skillUses_;
            }
            // Set even when a targeted skill found no card to aim at, so it is not tried again
            // this round; its use is not spent then.
            skillUsedThisRound_ = true;
            settle();
        }
        // Cells and coins are read after the skill has been answered, since it may have changed
        // them.
        std::vector<std::pair<int, int>> cells = freeCells();
        // A local count, because the buys are queued together and the client's own coins do not
        // follow until settle().
        int coins = c_->coins;
        size_t next = 0;
        for (const auto& uuid : offers()) {
            if (next >= cells.size()) break;
            // An offer too dear is skipped rather than ending the loop, because a cheaper one may
            // come after it.
            if (priceOf(uuid) > coins) continue;
            attach(uuid, cells[next++]);
            coins -= priceOf(uuid);
        }
        settle();
        if (screen_.heal) {
            bool healed = true;
            // Each pass heals every hurt card once while coins last. It stops after a pass without
            // a heal; refused cards drop out through hurt(), so they cannot keep it going.
            while (healed && c_->coins > 0) {
                healed = false;
                for (const auto& uuid : ownCards())
                    if (hurt(uuid) && c_->coins > 0) {
                        heal(uuid);
                        healed = true;
                    }
            }
        }
        // The ready request goes last, after buys and heals are answered; the fight it starts is
        // played out by settle() in run().
        send("Controller|type:startFight", 'r');
        return {};
    }

    // Level and numbers are held by reference and must outlive the walker.
    const LevelData& level_;
    const cardtest::ShippedNumbers& numbers_;
    WalkOptions options_;
    std::unique_ptr<harness::MatchHarness> h_;
    // Points at the harness's client, which h_ owns.
    harness::ScriptedClient* c_ = nullptr;
    std::string hero_;
    bool skillTarget_ = false;
    int skillUses_ = 0;
    bool skillUsedThisRound_ = false;
    Screen screen_;
    // The script step the walk stands on; the steps before it are done.
    size_t pos_ = 0;
    // met_ can become true only while armed_ is, and advance() sets both afresh.
    bool armed_ = false, met_ = false;
    Message pattern_;
    std::map<std::string, bool> safe_;
    std::set<std::string> placed_, gone_;  // cards the player placed; cards that died or were sold
    std::set<std::string> refused_;        // heals refused this round (a full card)
    WalkOutcome out_;
};

}  // namespace

// The walker lives for this call alone, so level and numbers need to last no longer than that; the
// outcome is returned by value.
WalkOutcome walkTutorial(const LevelData& level, std::shared_ptr<server::GamePacks> pack,
                         const cardtest::ShippedNumbers& numbers, const WalkOptions& options) {
    return Walker(level, std::move(pack), numbers, options).run();
}

}  // namespace storytest
