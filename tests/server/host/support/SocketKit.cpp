/*
 * Builds test server settings and plays a match from the client's side, driven by incoming
 * messages. Each registered tap hands its message to handle, which records it under m_, updates
 * the known shop, coins and cells, and sends the answer the step calls for; takeTurn turns that
 * state into placements. Test threads wait on cv_ and read copies under the same mutex. The price
 * function has to be set before connect, as messages may arrive from then on.
 */
#include "SocketKit.h"

#include "AiTestKit.h"

namespace sockkit {

net::ServerSettings botSettings() {
    net::ServerSettings s = net::ServerSettings::singlePlayer();
    // Port 0 lets the system choose a free port, so the real one has to be read back from the
    // server once it is bound.
    s.port = 0;
    s.version = [] { return std::string(kVersion); };
    s.match = aikit::services();
    return s;
}

net::ServerSettings hostSettings() {
    net::ServerSettings s = net::ServerSettings::localNetwork();
    s.port = 0;
    s.bindAddress = "127.0.0.1";
    s.version = [] { return std::string(kVersion); };
    s.match = aikit::services();
    return s;
}

// --- ProtocolClient ---

struct ProtocolClient::Tap final : MessageListener {
    Tap(std::string id, ProtocolClient* c) : id(std::move(id)), client(c) {}
    std::string Identity() const override { return id; }
    void onMessageReceived(const Message& m) override { client->handle(m); }
    std::string id;
    ProtocolClient* client;
};

ProtocolClient::ProtocolClient(std::vector<std::string> deck, std::string hero, bool againstComputer,
                               net::ClientSettings settings)
    : deck_(std::move(deck)),
      hero_(std::move(hero)),
      againstComputer_(againstComputer),
      socket(std::move(settings)) {
    for (const char* id : {"Controller", "GameData", "MinorPool", "env", "Attach", "Minor"}) {
        taps_.push_back(std::make_unique<Tap>(id, this));
        socket.registerMessageListener(taps_.back().get());
    }
    socket.setOnGameReady([this] { gameReady_ = true; });
    levelOf_ = [](const std::string& c) { return testcards::levelOf(c); };
}

// The socket knows the taps only as plain pointers, so they come off it before taps_ is destroyed.
ProtocolClient::~ProtocolClient() {
    socket.close();
    for (auto& t : taps_) socket.unregisterMessageListener(t.get());
}

// Takes no lock itself: handle and takeTurn call it with m_ already held, and that mutex is not
// recursive.
void ProtocolClient::send(const std::string& text) {
    socket.send(Message(text));
}

void ProtocolClient::handle(const Message& m) {
    std::unique_lock<std::mutex> lk(m_);
    received_.push_back(m.ToString());
    const std::string& id = m.getIdentity();
    const std::string type = m.get("type").value_or("");
    // A message that names no side counts as the client's own.
    const bool own = m.get("isP1").value_or("True") == "True";
    if (id == "Controller") {
        if (type == "waitresource") {
            send("GameLoad|type:prepared");
        } else if (type == "gameStart") {
            takeTurn();
        } else if (type == "roundEnd") {
            if (auto f = m.get("finalEnd")) {
                final_ = *f;
                // The lock is given up before close(), so nothing that close() waits for or calls
                // back can block on m_. The early return skips the notify at the end, hence the
                // one here.
                lk.unlock();
                socket.close();  // the display client closes its link once it shows the result
                cv_.notify_all();
                return;
            }
            // Holds the next turn back until a coin message, so it is planned with the amount sent
            // after the round; further coin messages only update the number. The equality below
            // sends the surrender once, at the 40th round end.
            afterRoundEnd_ = true;
            // A person gives up a match that goes nowhere; every test match therefore ends.
            if (++roundEnds_ == kGiveUpAfterRounds) send("Controller|type:surrender");
        } else if (type == "close") {
            closedByServer_ = true;
            lk.unlock();
            socket.close_by_server();
            cv_.notify_all();
            return;
        }
    } else if (id == "GameData") {
        if (type == "requiredata") {
            std::string names;
            for (const auto& n : deck_) names += (names.empty() ? "" : "-") + n;
            send("GameData|type:deck,value:" + names);
            if (!hero_.empty()) send("GameData|type:user,value:" + hero_);
            send("GameLoad|type:prepared");
        } else if (type == "pack") {
            send("GameLoad|type:prepared");
        } else if (type == "coin") {
            coins_ = std::stoi(m.get("value").value_or("0"));
            if (afterRoundEnd_) {
                afterRoundEnd_ = false;
                takeTurn();
            }
        }
    } else if (id == "MinorPool") {
        const std::string list = m.get("list").value_or("");
        std::vector<std::string> items;
        // Empty pieces are dropped, so an empty list or a double space adds no item.
        for (size_t at = 0; at <= list.size();) {
            size_t sp = list.find(' ', at);
            if (sp == std::string::npos) sp = list.size();
            if (sp > at) items.push_back(list.substr(at, sp - at));
            at = sp + 1;
        }
        if (type == "summon") {
            std::string names;
            for (const auto& e : items) {
                // Splits at the last dash, so a class name may contain dashes but the id may not:
                // "T_Fighter-7" files T_Fighter under 7, the key by which takeTurn looks up a shop
                // entry.
                size_t dash = e.rfind('-');
                classOf_[e.substr(dash + 1)] = e.substr(0, dash);
                names += (names.empty() ? "" : "-") + e.substr(0, dash);
            }
            if (firstSummon_.empty()) firstSummon_ = names;
        } else if (type == "shop") {
            shop_ = items;
        }
    } else if (id == "env" && type == "enable" && own) {
        enabled_.insert({std::stoi(*m.get("x")), std::stoi(*m.get("y"))});
    } else if (id == "Attach" && own) {
        ownCells_[{std::stoi(*m.get("x")), std::stoi(*m.get("y"))}] = *m.get("uuid");
    } else if (id == "Minor" && (type == "death" || type == "destroy")) {
        // Searched by id because the map is keyed by cell. It holds own cards only, so an id from
        // the other side matches nothing; an erased cell can be used again next turn.
        for (auto it = ownCells_.begin(); it != ownCells_.end(); ++it) {
            if (it->second == m.get("uuid")) {
                ownCells_.erase(it);
                break;
            }
        }
    }
    cv_.notify_all();
}

// Offers are bought onto free enabled cells while the coins last; the server's "Attach" answers
// tell which placements it took.
void ProtocolClient::takeTurn() {
    // Cells already asked for in this turn, since ownCells_ changes only when the server answers.
    // With 3 coins and offers of level 1, 2 and 2, the first two go to different cells and leave 0
    // coins, so the third is skipped.
    std::set<std::pair<int, int>> taken;
    int coins = coins_;
    for (const auto& id : shop_) {
        int level = levelOf_(classOf_[id]);
        if (level > coins) continue;
        for (const auto& cell : enabled_) {
            if (ownCells_.count(cell) || taken.count(cell)) continue;
            send("Attach|uuid:" + id + ",x:" + std::to_string(cell.first) +
                 ",y:" + std::to_string(cell.second));
            taken.insert(cell);
            coins -= level;
            // Counts the requests sent, whether or not the server accepts them.
            ++placements_;
            break;
        }
    }
    if (againstComputer_) send("Controller|type:startFight");
}

bool ProtocolClient::waitFinal() {
    // A close by the server without a result ends the wait early and gives false; one that follows
    // the result still gives true.
    return waitUntil(m_, cv_, [&] { return !final_.empty() || closedByServer_; }) && !final_.empty();
}

std::string ProtocolClient::finalResult() const {
    std::lock_guard<std::mutex> lk(m_);
    return final_;
}

std::vector<std::string> ProtocolClient::received() const {
    std::lock_guard<std::mutex> lk(m_);
    return received_;
}

std::string ProtocolClient::firstSummon() const {
    std::lock_guard<std::mutex> lk(m_);
    return firstSummon_;
}

bool ProtocolClient::closedByServer() const {
    std::lock_guard<std::mutex> lk(m_);
    return closedByServer_;
}

int ProtocolClient::placements() const {
    std::lock_guard<std::mutex> lk(m_);
    return placements_;
}

}  // namespace sockkit
