/*
 * Plays whole matches against a server over loopback, and gives tests raw sockets and event
 * records beside that. Messages reach a ProtocolClient through its taps, which all forward to
 * handle(); it updates the state under m_, sends the replies and wakes whoever waits on cv_. The
 * test's thread meanwhile sits in waitFinal() or takes copies through the getters. EventRecorder
 * follows the same lock-and-notify scheme for the event bus, while the raw helpers work on a
 * TcpSocket directly and share no state.
 */
#include "SocketKit.h"

#include <chrono>

#include "AiTestKit.h"
#include "core/EventCenter.h"
#include "core/Log.h"

namespace sockkit {

namespace {
// Only a guard against a test that hangs; no test depends on it.
constexpr auto kGuard = std::chrono::seconds(60);
// Given to each read call anew, so a helper that keeps receiving bytes may run longer than this in
// total.
constexpr int kReadGuardMs = 60000;
}  // namespace

net::ServerSettings botSettings() {
    net::ServerSettings s = net::ServerSettings::singlePlayer();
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

net::ClientSettings clientSettings() {
    net::ClientSettings s;
    s.clock = std::make_shared<engine::ManualClock>(true);
    s.version = [] { return std::string(kVersion); };
    return s;
}

bool waitUntil(std::mutex& m, std::condition_variable& cv, const std::function<bool()>& pred) {
    // pred runs with m held: it may read the guarded fields but must not lock m itself. The result
    // is pred's last value, so false means the guard ran out first.
    std::unique_lock<std::mutex> lk(m);
    return cv.wait_for(lk, kGuard, pred);
}

// --- ProtocolClient ---

struct ProtocolClient::Tap final : MessageListener {
    // One tap stands for one message identity; the client pointer is not owned and must outlive
    // the tap.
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
    // handle() branches on these six identities, so a new branch there needs its identity added
    // here. The socket is given raw pointers; holding the taps by unique_ptr keeps those addresses
    // valid while the vector grows.
    for (const char* id : {"Controller", "GameData", "MinorPool", "env", "Attach", "Minor"}) {
        taps_.push_back(std::make_unique<Tap>(id, this));
        socket.registerMessageListener(taps_.back().get());
    }
    socket.setOnGameReady([this] { gameReady_ = true; });
    // The default prices come from the kit's cards. setLevels() replaces this function without
    // taking m_, so call it before connecting.
    levelOf_ = [](const std::string& c) { return testcards::levelOf(c); };
}

ProtocolClient::~ProtocolClient() {
    // Close first, then unregister while the taps still exist, since the socket was given their
    // raw pointers.
    socket.close();
    for (auto& t : taps_) socket.unregisterMessageListener(t.get());
}

void ProtocolClient::send(const std::string& text) {
    // Takes no lock: handle() and takeTurn() call this with m_ held, and a std::mutex cannot be
    // locked twice by the same thread.
    socket.send(Message(text));
}

void ProtocolClient::handle(const Message& m) {
    // A unique_lock, because the two branches that close the socket release it early. Those
    // branches return at once and so must notify cv_ themselves.
    std::unique_lock<std::mutex> lk(m_);
    received_.push_back(m.ToString());
    const std::string& id = m.getIdentity();
    const std::string type = m.get("type").value_or("");
    // A message without isP1 counts as this side's own; the flag matters just for enabled cells
    // and attached cards.
    const bool own = m.get("isP1").value_or("True") == "True";
    if (id == "Controller") {
        if (type == "waitresource") {
            send("GameLoad|type:prepared");
        } else if (type == "gameStart") {
            takeTurn();
        } else if (type == "roundEnd") {
            if (auto f = m.get("finalEnd")) {
                final_ = *f;
                // The result is stored before the lock is dropped, and the lock is dropped before
                // closing, so nothing that needs m_ is blocked while the link goes down.
                lk.unlock();
                socket.close();  // the display client closes its link once it shows the result
                cv_.notify_all();
                return;
            }
            // The next turn waits for the "coin" message, so that it is planned with the new
            // amount. The surrender test uses == on a rising counter, so it is sent once, at round
            // end 40, and not again at 41.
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
            // Joins the names with dashes: {"A", "B"} gives "A-B", and an empty deck gives an
            // empty value.
            for (const auto& n : deck_) names += (names.empty() ? "" : "-") + n;
            send("GameData|type:deck,value:" + names);
            if (!hero_.empty()) send("GameData|type:user,value:" + hero_);
            send("GameLoad|type:prepared");
        } else if (type == "pack") {
            send("GameLoad|type:prepared");
        } else if (type == "coin") {
            // The value replaces the old amount and is not added to it. Outside the wait after a
            // round end, it is just stored.
            coins_ = std::stoi(m.get("value").value_or("0"));
            if (afterRoundEnd_) {
                afterRoundEnd_ = false;
                takeTurn();
            }
        }
    } else if (id == "MinorPool") {
        const std::string list = m.get("list").value_or("");
        std::vector<std::string> items;
        // Splits at spaces: "a-1 b-2" has size 7, so the pieces are taken at 0 to 3 and 4 to 7,
        // and at = 8 ends the loop. Doubled spaces and an empty list yield no items because sp >
        // at fails.
        for (size_t at = 0; at <= list.size();) {
            size_t sp = list.find(' ', at);
            if (sp == std::string::npos) sp = list.size();
            if (sp > at) items.push_back(list.substr(at, sp - at));
            at = sp + 1;
        }
        if (type == "summon") {
            std::string names;
            for (const auto& e : items) {
                // Splits at the last dash, so a class name may hold dashes itself: "My-Card-17" is
                // class "My-Card" with id "17". Without a dash, npos + 1 wraps to 0 and the whole
                // entry serves as both.
                size_t dash = e.rfind('-');
                classOf_[e.substr(dash + 1)] = e.substr(0, dash);
                names += (names.empty() ? "" : "-") + e.substr(0, dash);
            }
            if (firstSummon_.empty()) firstSummon_ = names;
        } else if (type == "shop") {
            // Offers are bare ids that replace the previous shop; their classes are found through
            // classOf_, which the "summon" lists fill.
            shop_ = items;
        }
    } else if (id == "env" && type == "enable" && own) {
        enabled_.insert({std::stoi(*m.get("x")), std::stoi(*m.get("y"))});
    } else if (id == "Attach" && own) {
        ownCells_[{std::stoi(*m.get("x")), std::stoi(*m.get("y"))}] = *m.get("uuid");
    } else if (id == "Minor" && (type == "death" || type == "destroy")) {
        // The uuid alone decides, without a look at isP1: a card that is not in ownCells_ matches
        // nothing. The loop must stop after erase(), which invalidates the iterator.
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
    // Cells asked for in this turn are remembered here, since ownCells_ changes only when an
    // answer is handled, and that needs the lock held during this call.
    std::set<std::pair<int, int>> taken;
    // Spends a local copy, in shop order. With 5 coins and prices 3, 4 and 2, it buys the first (2
    // left), skips the second and buys the third (0 left), given enough free cells.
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
            // Counts requests sent, whether or not the server accepts them.
            ++placements_;
            break;
        }
    }
    // Sent even when nothing was bought, so the fight does not depend on an affordable offer.
    if (againstComputer_) send("Controller|type:startFight");
}

bool ProtocolClient::waitFinal() {
    // A close by the server ends the wait too, but the answer is true only if a final result came.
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

// --- Raw peers ---

std::shared_ptr<net::TcpSocket> connectRaw(int port) {
    auto s = net::TcpSocket::create(nullptr);
    if (!s || !s->connect("127.0.0.1", port, nullptr)) return nullptr;
    return s;
}

std::string readUntil(net::TcpSocket& s, const std::string& needle) {
    std::string bytes;
    // Searches all bytes so far, so a needle split over two reads is found. Bytes behind it stay
    // in the result; on a time-out or a closed connection the result lacks the needle.
    while (bytes.find(needle) == std::string::npos) {
        if (s.read(bytes, kReadGuardMs) != net::TcpSocket::Io::Data) break;
    }
    return bytes;
}

std::string identifyRaw(net::TcpSocket& s, const std::string& until) {
    // The server speaks first. What this read returns is dropped, including anything that arrived
    // behind "check$".
    readUntil(s, "check$");
    s.write("Identify|version:" + std::string(kVersion) + "$");
    return readUntil(s, until);
}

std::string readToEnd(net::TcpSocket& s) {
    std::string bytes;
    // The body is empty because read() itself appends to bytes; a time-out ends the loop just as a
    // close does.
    while (s.read(bytes, kReadGuardMs) == net::TcpSocket::Io::Data) {
    }
    return bytes;
}

std::shared_ptr<net::TcpSocket> listenRaw() {
    return net::TcpSocket::listen("127.0.0.1", 0, 4, nullptr);
}

// --- Events ---

EventRecorder::EventRecorder() {
    // The listeners are keyed by this recorder and a name, which lets the destructor name them
    // again without keeping the delegates.
    auto& bus = EventCenter::Instance();
    bus.AddEventListener<std::string>(EventCenter::MULPLAY_EVENT::ConnectionLost,
                                      Delegate<std::string>::keyed(this, "lost", [this](std::string reason) {
                                          {
                                              std::lock_guard<std::mutex> lk(m_);
                                              lost_.push_back(std::move(reason));
                                          }
                                          cv_.notify_all();
                                      }));
    bus.AddEventListener(EventCenter::MULPLAY_EVENT::ConnectStart, Delegate<>::keyed(this, "start", [this] {
                             // No notify here, as no wait method looks at starts_.
                             std::lock_guard<std::mutex> lk(m_);
                             ++starts_;
                         }));
    bus.AddEventListener(EventCenter::MULPLAY_EVENT::ConnectSuccess,
                         Delegate<>::keyed(this, "success", [this] {
                             {
                                 std::lock_guard<std::mutex> lk(m_);
                                 ++successes_;
                             }
                             cv_.notify_all();
                         }));
}

EventRecorder::~EventRecorder() {
    // The empty lambdas are placeholders: owner and key identify what to remove. The registered
    // ones capture this, so they must be off the bus before the members are gone.
    auto& bus = EventCenter::Instance();
    bus.RemoveEventListener<std::string>(EventCenter::MULPLAY_EVENT::ConnectionLost,
                                         Delegate<std::string>::keyed(this, "lost", [](std::string) {}));
    bus.RemoveEventListener(EventCenter::MULPLAY_EVENT::ConnectStart,
                            Delegate<>::keyed(this, "start", [] {}));
    bus.RemoveEventListener(EventCenter::MULPLAY_EVENT::ConnectSuccess,
                            Delegate<>::keyed(this, "success", [] {}));
}

std::vector<std::string> EventRecorder::lost() const {
    std::lock_guard<std::mutex> lk(m_);
    return lost_;
}

int EventRecorder::starts() const {
    std::lock_guard<std::mutex> lk(m_);
    return starts_;
}

int EventRecorder::successes() const {
    std::lock_guard<std::mutex> lk(m_);
    return successes_;
}

bool EventRecorder::waitLost(size_t n) {
    // Counts from the recorder's construction, not from the previous wait, so a second wait needs
    // a higher n.
    return waitUntil(m_, cv_, [&] { return lost_.size() >= n; });
}

bool EventRecorder::waitSuccesses(int n) {
    return waitUntil(m_, cv_, [&] { return successes_ >= n; });
}

// --- Log ---

std::vector<std::string> drainLog() {
    std::vector<std::string> out;
    // Draining empties the sink, so lines returned here are not seen by a later call.
    for (auto& l : LogSink::instance().drain()) out.push_back(std::move(l.text));
    return out;
}

bool contains(const std::vector<std::string>& lines, const std::string& part) {
    return count(lines, part) > 0;
}

int count(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace sockkit
