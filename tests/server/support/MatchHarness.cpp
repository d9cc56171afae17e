/*
 * Plays the client and computer sides of a match on the test's own thread. Texts the server writes
 * pass through MemoryTransport into ScriptedClient::onServerText, which updates the client's
 * picture of the match and only queues answers; deliverOne later hands them to the player one at a
 * time. ScriptedBot instead answers inside the call that brings it a message. MatchHarness ties
 * both to a manual task queue and a clock, and its run() loop picks the next step in a fixed
 * order, which keeps a match repeatable.
 */
#include "MatchHarness.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "net/Message.h"
#include "server/CoinManager.h"
#include "server/GameLoader.h"
#include "server/GamingBoard.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"
#include "server/Wire.h"
#include "server/buffs/PowerChange.h"

namespace harness {

using server::wire::intOf;
using server::wire::join;
using server::wire::split;

// Closed wins over stalled, and neither case counts as a write or reaches the client. On success
// the client has read the text before this returns.
server::Transport::WriteResult MemoryTransport::write(std::string_view bytes) {
    if (closed) return WriteResult::Closed;
    if (stalled) return WriteResult::Stalled;
    ++writes;
    if (onWrite) onWrite(bytes);
    return WriteResult::Ok;
}

// Time is kept in nanoseconds. A zero or negative sleep leaves it unchanged but still runs the
// hook, and passing the limit throws before the hook runs.
void HarnessClock::sleepFor(Duration d) {
    if (d > Duration::zero()) now_ += d.count();
    if (sleptMs() > limitMs) {
        overran_ = true;
        throw std::runtime_error("harness clock: time limit passed");
    }
    // Requests delivered by the hook can make the server sleep again; the flag lets such an inner
    // sleep only move the time, instead of starting the hook inside itself.
    if (duringSleep && !inHook_) {
        inHook_ = true;
        duringSleep();
        inHook_ = false;
    }
}

std::vector<std::string> repeat(const std::vector<std::string>& names, int times) {
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), names.begin(), names.end());
    return out;
}

// --- Scripted client ---

ScriptedClient::ScriptedClient(bool isP1, std::vector<std::string> deck, std::string hero)
    : transport(std::make_shared<MemoryTransport>()),
      isP1_(isP1),
      deck_(std::move(deck)),
      hero_(std::move(hero)) {
    player = std::make_shared<server::HumanPlayer>(transport);
    // The callback keeps a plain pointer to this client, so the client must stay at its address
    // and outlive writes on the transport.
    transport->onWrite = [this](std::string_view t) { onServerText(t); };
}

namespace {

// What a client reads of a server text, found where it lies without parsing the rest: the identity,
// and the value of a key (up to a second ':', as Message reads it).
struct Peek {
    // Both are views into the server's text, so a Peek is good only while that text lives.
    std::string_view identity, body;
    explicit Peek(std::string_view text) {
        text = text.substr(0, text.find('$'));
        const size_t bar = text.find('|');
        identity = text.substr(0, bar);
        // For "GameData|type:coin,value:5$" the identity is "GameData" and the body
        // "type:coin,value:5". Without a second bar the length comes out huge and substr stops at
        // the end of the text.
        if (bar != std::string_view::npos) body = text.substr(bar + 1, text.find('|', bar + 1) - bar - 1);
    }
    // A server never repeats a key: the first one is the one.
    std::optional<std::string_view> get(std::string_view key) const {
        for (std::string_view rest = body;;) {
            const size_t comma = rest.find(',');
            const std::string_view item = rest.substr(0, comma);
            // The size test keeps the index in range, and the ':' must follow the key directly, so
            // "x" does not match an item that merely starts with x. An empty value ("list:") is
            // found, unlike a missing key.
            if (item.size() > key.size() && item[key.size()] == ':' && item.substr(0, key.size()) == key) {
                const std::string_view v = item.substr(key.size() + 1);
                return v.substr(0, v.find(':'));
            }
            if (comma == std::string_view::npos) return std::nullopt;
            rest.remove_prefix(comma + 1);
        }
    }
    std::string_view value(std::string_view key) const { return get(key).value_or(std::string_view()); }
    int number(std::string_view key) const {
        const std::string_view v = value(key);
        int n = 0;
        // A missing, empty or too large value throws, so a changed message format stops the test
        // rather than reading as 0.
        if (std::from_chars(v.data(), v.data() + v.size(), n).ec != std::errc())
            throw std::runtime_error("harness: no number in " + std::string(key));
        return n;
    }
};

}  // namespace

// Runs inside the server's own write, so answers are queued rather than sent back into the server
// halfway through its work.
void ScriptedClient::onServerText(std::string_view text) {
    ++receivedCount;
    if (keepTranscript) received.emplace_back(text);
    if (text.find('$') == std::string_view::npos) {  // the close notice of a destroyed match
        closeSeen = true;
        return;
    }
    // Only what the client reacts to is read (a server's texts are well formed).
    const Peek m(text);
    const std::string_view id = m.identity, type = m.value("type");
    if (id == "Controller") {
        if (type == "waitresource" && answersLoading) queue("GameLoad|type:prepared");
        if (type == "gameStart" && autoPlay) queue("");
        if (type == "roundEnd") {
            ++roundEnds;
            // The presence of the key alone marks the last round. After it no turn is queued;
            // otherwise a due surrender takes the place of the planned turn.
            if (m.get("finalEnd"))
                finalSeen = true;
            else if (surrenderAfterRounds && roundEnds >= surrenderAfterRounds)
                queue("Controller|type:surrender");
            else if (autoPlay)
                queue("");
        }
        if (type == "close") closeSeen = true;
    } else if (id == "GameData") {
        if (type == "requiredata" && answersLoading) {
            // Deck and hero are queued ahead of "prepared", so the server gets them before it is
            // told that this side is ready.
            queue("GameData|type:deck,value:" + join(deck_, '-'));
            if (!hero_.empty()) queue("GameData|type:user,value:" + hero_);
            queue("GameLoad|type:prepared");
        }
        if (type == "pack" && answersLoading) queue("GameLoad|type:prepared");
        if (type == "coin") coins = m.number("value");
    } else if (id == "MinorPool") {
        if (type == "summon") {
            for (const auto& entry : split(std::string(m.value("list")), ' ')) {
                auto dash = entry.rfind('-');
                // Cut at the last dash: "T_Brute-17" gives id "17" and class "T_Brute". plan()
                // needs this map to find prices and full health.
                if (dash != std::string::npos) classOf[entry.substr(dash + 1)] = entry.substr(0, dash);
            }
        }
        if (type == "shop") {
            const std::string list(m.value("list"));
            shop = list.empty() ? std::vector<std::string>{} : split(list, ' ');
        }
    } else if (id == "env") {
        if (type == "enable") enabled.insert({m.number("x"), m.number("y")});
    } else if (id == "Attach") {
        if (m.value("isP1") != "False") {  // the client's own side (no stamp: its own too)
            const std::string uuid(m.value("uuid"));
            // A card holds one cell: its former cell is dropped first, so a card moved from (1,1)
            // to (2,1) leaves (1,1) free for plan().
            for (auto it = ownCells.begin(); it != ownCells.end();)
                it = it->second == uuid ? ownCells.erase(it) : std::next(it);
            ownCells[{m.number("x"), m.number("y")}] = uuid;
        }
    } else if (id == "Minor" && (type == "update" || type == "death" || type == "destroy")) {
        const std::string uuid(m.value("uuid"));
        if (type == "update") health[uuid] = m.number("health");
        if (type == "death" || type == "destroy")
            for (auto it = ownCells.begin(); it != ownCells.end();)
                it = it->second == uuid ? ownCells.erase(it) : std::next(it);
    }
}

// A turn: protect the first card once, heal a damaged card, buy affordable offers onto free cells,
// then (against the computer side) press ready.
void ScriptedClient::plan() {
    std::vector<std::string> out;
    // A running budget, because coins changes only when the server reports a new value, which is
    // after these requests are delivered.
    int left = coins;
    // Protect the first card for one round, then take the protection off again (two sides that keep
    // protected cards can draw for ever).
    if (!safeUsed_ && !ownCells.empty()) {
        safeCard_ = ownCells.begin()->second;
        out.push_back("Minor|type:Safe,uuid:" + safeCard_);
        safeUsed_ = true;
    } else if (!safeCard_.empty()) {
        // The same request switches protection on and off, so it is repeated only if the card is
        // still on the board. safeUsed_ stays set, so this happens once per match.
        for (auto& [cell, uuid] : ownCells)
            if (uuid == safeCard_) out.push_back("Minor|type:Safe,uuid:" + safeCard_);
        safeCard_.clear();
    }
    // At most one heal a turn, counted as one coin. A card whose health has not been reported yet
    // is passed over.
    for (auto& [cell, uuid] : ownCells) {
        auto h = health.find(uuid);
        if (left >= 1 && h != health.end() && h->second < healthOf(classOf[uuid])) {
            out.push_back("Minor|type:Heal,uuid:" + uuid);
            --left;
            break;
        }
    }
    std::set<std::pair<int, int>> taken;
    for (auto& [cell, uuid] : ownCells) taken.insert(cell);
    // An offer that is too dear is skipped, but a lack of free cells ends the search. With 3 coins
    // and levels 2, 2, 1 the first and third are bought.
    for (const auto& uuid : shop) {
        int level = levelOf(classOf[uuid]);
        if (level > left) continue;
        auto free = std::find_if(enabled.begin(), enabled.end(), [&](auto& c) { return !taken.count(c); });
        if (free == enabled.end()) break;
        out.push_back("Attach|x:" + std::to_string(free->first) + ",y:" + std::to_string(free->second) +
                      ",uuid:" + uuid);
        // ownCells learns of the card only from the server's Attach, so the cell is marked here to
        // keep the next offer off it.
        taken.insert(*free);
        left -= level;
    }
    if (sendsStartFight) out.push_back("Controller|type:startFight");
    // Pushing to the front in reverse keeps the order of out and puts the turn ahead of requests
    // already waiting.
    for (auto it = out.rbegin(); it != out.rend(); ++it) outbox_.push_front(*it);
}

bool ScriptedClient::deliverOne() {
    // A planned turn may produce no requests, so markers are worked off until a real request is in
    // front or the queue is empty.
    while (!outbox_.empty() && outbox_.front().empty()) {
        outbox_.pop_front();
        plan();
    }
    if (outbox_.empty()) return false;
    // Copied and removed before it is sent, since the server may answer during the call and so add
    // to the queue, or sleep and deliver the next request.
    std::string text = outbox_.front();
    outbox_.pop_front();
    if (sink)
        sink(text + "$");
    else
        player->onBytes(text + "$");
    return true;
}

// --- Scripted computer-side player ---

void ScriptedBot::RecieveMessageFromServer(const Message& m) {
    ++receivedCount;
    if (keepTranscript) received.push_back(m.ToString());
    if (closed) return;
    const std::string type = m.get("type").value_or("");
    auto send = [&](const char* text) { SendMessageToServer(Message(text)); };
    if (m.getIdentity() == "GameData" && type == "requiredata") {
        if (!hero_.empty()) SendMessageToServer(Message("GameData|type:user,value:" + hero_));
        SendMessageToServer(Message("GameData|type:deck,value:" + join(deck_, '-')));
    } else if (m.getIdentity() == "Controller" && type == "waitingPrepared") {
        send("GameLoad|type:prepared");
    } else if (!quiet_ && m.getIdentity() == "Controller" && (type == "gameStart" || type == "newRound")) {
        place();
    }
}

void ScriptedBot::place() {
    auto game = getGame();
    if (!game) return;
    // Works on a copy of the list, as each Attach below is handled by the server while the loop is
    // still running.
    for (server::Minor* card : std::vector<server::Minor*>(game->minorPool->getMinorsInShop(false))) {
        if (card->GetMinorStatus() != server::MinorStatus::Deck) continue;
        // The coins are read from the match again for each card, so no budget of its own is needed
        // here, unlike in plan().
        if (card->getLevel() > game->coinManager->getBlueCoin()) continue;
        for (server::ServerGrid* cell : game->board->getOneSideGirds(false)) {
            if (!cell->getIsEnabled() || cell->getMinor()) continue;
            SendMessageToServer(Message("Attach|x:" + std::to_string(cell->getX()) + ",y:" +
                                        std::to_string(cell->getY()) + ",uuid:" + card->getUniqueId()));
            break;
        }
    }
}

// --- Harness ---

MatchHarness::MatchHarness(Options o) : options(std::move(o)) {
    c1 = std::make_unique<ScriptedClient>(true, options.deck1, options.hero1);
    c1->keepTranscript = options.transcript;
    if (options.againstBot) {
        bot = std::make_shared<ScriptedBot>(options.deck2, options.hero2);
        bot->keepTranscript = options.transcript;
        c1->sendsStartFight = true;
    } else {
        c2 = std::make_unique<ScriptedClient>(false, options.deck2, options.hero2);
        c2->keepTranscript = options.transcript;
    }
    clock->duringSleep = [this] {
        // Only between-cell pauses and countdown seconds of matches between two people are taken
        // outside the match lock; against the computer side the person's requests wait for the fight.
        if (bot) return;
        // The second client gets a turn only when the first has nothing to send, and the loop goes
        // on until both queues are empty.
        while (c1->deliverOne() || c2->deliverOne()) {
        }
    };
}

MatchHarness::~MatchHarness() {
    // The match is ended while the clients still exist: they are declared after game, so they
    // would otherwise be gone before it.
    if (game && !game->isDestroyed()) {
        game->DestroyGame();
        tasks->runAll();
    }
}

server::MatchServices MatchHarness::services() const {
    server::MatchServices s;
    s.clock = clock;
    s.tasks = tasks;
    s.cards = options.cards ? options.cards : testcards::registry();
    s.rows = options.rows ? options.rows : testcards::rows();
    s.terrain = testcards::terrain();
    s.passBonus = server::makePassPowerBonus;  // the game's fight bonus, as every match of the game
    s.seed = options.seed;
    s.logTraffic = options.logTraffic;
    return s;
}

void MatchHarness::start() {
    // The default pack is a member, so a test can set its onLoaded before calling start().
    game = server::GameController::create(options.pack ? options.pack : pack, services());
    std::shared_ptr<server::BasePlayer> second;
    if (bot)
        second = bot;
    else
        second = c2->player;
    game->loader->init(c1->player, second);
}

// Queued work goes first, then P1, then P2, one step each time, with pred tested before every
// step. With a pred the result says whether it holds at the end; without one it is true even if
// the steps ran out.
bool MatchHarness::run(const std::function<bool()>& pred, int maxSteps) {
    for (int i = 0; i < maxSteps; ++i) {
        if (pred && pred()) return true;
        if (tasks->runOne()) continue;
        if (c1->deliverOne()) continue;
        if (c2 && c2->deliverOne()) continue;
        break;
    }
    return pred ? pred() : true;
}

// Sends the close request as a client would, leaving the transport open. P2 can be used only in a
// match between two people, as c2 is null against the bot.
void MatchHarness::closeFrom(bool p1) {
    ScriptedClient* c = p1 ? c1.get() : c2.get();
    c->player->onBytes("Controller|type:close$");
}

}  // namespace harness
