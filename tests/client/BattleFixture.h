#pragma once
// The client fixture with the battle display's managers made afresh over a new client socket (its
// pauses on a clock that never waits), and helpers to play: messages from the server, the display
// queue run down, the battle scene, pointer drags. A raw peer can stand in for the server: it
// identifies the client and reads what it sends.

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "NetKit.h"
#include "client/BattleHooks.h"
#include "client/ChessBoard.h"
#include "client/ClientController.h"
#include "client/ClientSocket.h"
#include "client/GameDataManager.h"
#include "client/GameQueue.h"
#include "client/Minor.h"
#include "data/GameDatabase.h"
#include "engine/Template.h"
#include "net/MainClientSocket.h"

namespace clienttest {

// A server that speaks raw bytes to the display's client socket.
class Peer {
  public:
    // Connects the display's socket to this peer and identifies it.
    void accept() {
        listener_ = sockkit::listenRaw();
        client::socket().ConnectTo("127.0.0.1", listener_->localPort());
        conn_ = listener_->accept(nullptr);
        conn_->write("Identify|available:check$");
        sockkit::readUntil(*conn_, "$");
        conn_->write("Identify|available:1$");
    }
    void say(const std::string& text) { conn_->write(text); }
    // Every message the client sent since the last call, in order (the client is made to send a
    // marker last, which is read up to and dropped).
    std::vector<std::string> sent() {
        const std::string marker = "Marker|n:" + std::to_string(++markers_) + "$";
        client::socket().send(Message(marker));
        pending_ += sockkit::readUntil(*conn_, marker);
        std::vector<std::string> out;
        const size_t end = pending_.find(marker);
        std::string before = pending_.substr(0, end == std::string::npos ? pending_.size() : end);
        pending_ = end == std::string::npos ? "" : pending_.substr(end + marker.size());
        size_t start = 0;
        for (size_t d; (d = before.find('$', start)) != std::string::npos; start = d + 1)
            out.push_back(before.substr(start, d - start + 1));
        return out;
    }
    // What the client sent up to its close.
    std::string rest() { return pending_ + sockkit::readToEnd(*conn_); }
    net::TcpSocket& connection() { return *conn_; }

  private:
    std::shared_ptr<net::TcpSocket> listener_, conn_;
    std::string pending_;
    int markers_ = 0;
};

class BattleTest : public ClientTest {
  protected:
    void SetUp() override {
        ClientTest::SetUp();
        socket_ = ownClientSocket();
        client::GameQueue::Instance().resetForTests();
        client::BattleHooks::instance() = {};
    }
    void TearDown() override {
        client::socket().close();
        pumpUntil([] { return client::ClientController::pollsRunning() == 0; });
        client::BattleHooks::instance() = {};
        ClientTest::TearDown();  // the battle scene's objects let go of the socket
        client::setSocketForTests(nullptr);
        socket_.reset();
    }

    client::ClientController& controller() { return client::ClientController::Instance(); }
    client::GameQueue& queue() { return client::GameQueue::Instance(); }
    std::unique_ptr<net::MainClientSocket> socket_;
    client::GameDataManager& matchData() { return client::GameDataManager::Instance(); }
    // A message from the server, handled on this thread as the receive thread would.
    void tell(const std::string& text) {
        Message m(text);
        for (const auto& l : client::socket().getListenerList(m.getIdentity())) l->onMessageReceived(m);
    }
    // Runs the display queue until it is empty and its last hold-off is over.
    void drainQueue() {
        pumpUntil([&] { return queue().isClear() && queue().cooldownLeft() == 0; });
    }
    // The captured log lines, one a line (for a failure's message).
    std::string logText() {
        std::lock_guard<std::mutex> lk(m);
        std::string out;
        for (const auto& l : sink) out += l.text + "\n";
        for (const auto& e : engineLines) out += e.text + "\n";
        return out;
    }
    // Sounds or music started whose path holds the text ("Sound/gamelose").
    int played(const std::string& path) const {
        int n = 0;
        for (const auto& c : audio->calls) n += c.rfind("play ", 0) == 0 && c.find(path) != std::string::npos;
        return n;
    }
    // Press, two moves and release through the engine's input, a frame each.
    void drag(engine::Vec2 from, engine::Vec2 to) { gesture(from, to, 2, 0); }
    // A slower drag: press, moves in steps, a pause of frames over the target (trigger contacts come
    // on the fixed step), release.
    void gesture(engine::Vec2 from, engine::Vec2 to, int moves = 4, int pause = 3) {
        uitest::gesture(*eng, from, to, moves, pause);
    }
    // The battle scene, loaded and started.
    void enterBattle() {
        eng->loadScene("MainGame");
        eng->runFrames(2);
    }
    // A card object of the class with its uuid, under parent (as the shop display makes one).
    client::Minor* makeCard(const std::string& cls, const std::string& uuid, engine::Node* parent = nullptr) {
        engine::Node* n = engine::instantiate("GamePrefab/Minor", parent);
        if (!n) return nullptr;
        auto* card = static_cast<client::Minor*>(n->attachComponent(client::Minor::getType(cls)));
        card->setUniqueId(uuid);
        return card;
    }
    // The server places a card on a cell (own side unless isP1 False), and the step runs.
    void place(const std::string& uuid, int x, int y, bool own = true, bool show = false) {
        tell("Attach|x:" + std::to_string(x) + ",y:" + std::to_string(y) + ",uuid:" + uuid +
             ",show:" + (show ? "True" : "False") + ",isP1:" + (own ? "True" : "False"));
        drainQueue();
    }
};

// The battle scene over a raw peer with a game on (cards act and go only then).
class GameOnTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        peer.accept();
        enterBattle();
        client::ClientController::isGaming = true;
    }
    void TearDown() override {
        client::ClientController::isGaming = false;
        BattleTest::TearDown();
    }

    Peer peer;
};

}  // namespace clienttest
