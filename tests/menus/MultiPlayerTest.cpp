// The local-network window through the shipped templates, the pointer and the real client socket:
// the device's address, Join and Create with the deck chooser in its local-network mode, the status
// box for the three connection events, cancelling, the way back after a battle, and a window that is
// gone before its events' work runs.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "NetKit.h"
#include "client/ClientController.h"
#include "client/ClientSocket.h"
#include "client/GameDataManager.h"
#include "common/CollectionFixture.h"
#include "core/EventCenter.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/MainMenu.h"
#include "menus/MultiPlayer.h"
#include "menus/common/DeckChooser.h"
#include "net/MainClientSocket.h"
#include "server/host/MainServerSocket.h"

namespace menustest {
namespace {

// A loopback port that is bound but nobody listens on: a host cannot bind it, a client is refused.
class TakenPort {
  public:
    TakenPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~TakenPort() { ::close(fd_); }
    int port() const { return port_; }

  private:
    int fd_;
    int port_ = 0;
};

class LocalPlay : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        socket_ = clienttest::ownClientSocket();
        auto& h = MultiPlayer::host();
        h.create = [this] {
            if (host_) return;
            net::ServerSettings s;
            s.port = configured;
            s.clock = std::make_shared<engine::RealClock>();
            host_ = std::make_unique<net::MainServerSocket>(s);
            ++hostsMade;
        };
        h.open = [this] {
            host_->OpenServer();
            return host_->waitForPort();
        };
        h.close = [this] {
            ++hostCloses;
            if (host_) host_->close();
        };
        h.port = [this] { return configured; };
        h.deviceAddress = [this] { return address; };
    }
    void TearDown() override {
        MultiPlayer::host() = {};
        client::socket().close();
        CollectionTest::TearDown();
        client::setSocketForTests(nullptr);
        socket_.reset();
        host_.reset();
    }

    // The main menu's local-play button, pressed.
    MultiPlayer* open() {
        ui().ShowWindow<MainMenu>();
        eng->runFrames(1, 0);
        tap(ui().FindWindow<MainMenu>()->m_btnLocalPlay->node());
        auto* w = ui().FindWindow<MultiPlayer>();
        EXPECT_TRUE(w && w->IsShowing());
        return w;
    }
    // Types into the address field (a tap focuses it) and presses Join.
    void join(MultiPlayer* w, const std::string& typed) {
        tap(w->m_inputIP->node());
        input().typeText(typed);
        eng->runFrames(1, 0);
        tap(w->m_btnJoin->node());
    }
    // The deck chooser opened by Create or Join: its first deck, confirmed; then, unless told to
    // look at the window first, the closing animation.
    void chooseFirstDeck(bool thenClose = true) {
        auto* chooser = ui().FindWindow<DeckChooser>();
        ASSERT_TRUE(chooser && chooser->IsShowing());
        ASSERT_TRUE(chooser->isLocal());
        eng->runFixedSteps(15);
        tap(chooser->elements[0]->node());
        tap(chooser->m_btnStart->node());
        if (thenClose) eng->runFixedSteps(12);
    }
    bool statusIs(MultiPlayer* w, const std::string& tip, const std::string& button) {
        return pumpUntil(
            [&] {
                return w->statusShowing() && w->m_textTip->text == tip && w->m_textBtnOKText->text == button;
            },
            100000);
    }

    std::unique_ptr<net::MainClientSocket> socket_;
    std::unique_ptr<net::MainServerSocket> host_;
    int configured = 0;
    std::string address = "192.168.31.7";
    int hostsMade = 0, hostCloses = 0;
};

TEST_F(LocalPlay, TheMainMenuOpensTheWindowOverItWithTheDeviceAddressAndThePartsInPlace) {
    MultiPlayer* w = open();
    EXPECT_EQ(w->SortOrder(), 3);
    EXPECT_EQ(hostsMade, 1);  // made, not listening
    EXPECT_EQ(w->m_textMyIP->text, "192.168.31.7");
    EXPECT_FALSE(w->statusShowing());
    for (auto [button, label] :
         {std::pair{w->m_btnCreate, "创建房间"}, {w->m_btnJoin, "加入房间"}, {w->m_btnBack, "返回"}})
        EXPECT_EQ(button->node()->child(0)->getComponent<engine::Text>()->text, label);
    EXPECT_TRUE(client::ClientController::hasFightFinishEvent());

    // Without a wireless or Ethernet address the template's text stays.
    tap(w->m_btnBack->node());
    address = "";
    MultiPlayer* again = open();
    ASSERT_NE(again, w);
    EXPECT_EQ(again->m_textMyIP->text, "未获取到本机IP");
    EXPECT_EQ(hostsMade, 1);  // the host outlives the window
}

TEST_F(LocalPlay, JoinTrimsTheTypedAddressAndConnectsOnTheConfiguredPortThenWaitsForTheOtherPlayer) {
    net::ServerSettings s;
    s.clock = std::make_shared<engine::RealClock>();
    net::MainServerSocket other(s);  // the other player's host, on a free loopback port
    other.OpenServer();
    configured = other.waitForPort();
    ASSERT_GT(configured, 0);

    MultiPlayer* w = open();
    join(w, " 127.0.0.1 ");
    chooseFirstDeck(false);
    // The connection starts on the main thread as the deck is confirmed: its status shows at once,
    // before the handshake's answer (handed over from the socket's thread) can come.
    EXPECT_TRUE(w->statusShowing());
    EXPECT_EQ(w->m_textTip->text, "正在连接到服务器");
    EXPECT_EQ(w->m_textBtnOKText->text, "取消");
    eng->runFixedSteps(12);
    ASSERT_TRUE(statusIs(w, "正在等待其他玩家", "取消"));
    EXPECT_TRUE(other.waitForQueued(1, std::chrono::seconds(30)));
    EXPECT_TRUE(socket_->isConnected());
    EXPECT_FALSE(ui().FindWindow<DeckChooser>()->isLocal());  // the flag lasted one opening
}

TEST_F(LocalPlay, AFailedConnectionShowsItsReasonWithConfirm) {
    struct Case {
        const char* name;
        bool create;
        std::string typed;
    };
    TakenPort taken;
    for (const Case& c : {Case{"not an address", false, "abc"}, Case{"host cannot bind", true, ""}}) {
        SCOPED_TRACE(c.name);
        configured = taken.port();
        MultiPlayer* w = open();
        if (c.create)
            tap(w->m_btnCreate->node());
        else
            join(w, c.typed);
        chooseFirstDeck();
        EXPECT_TRUE(statusIs(w, "未找到服务器。", "确认"));
        const int closes = hostCloses;
        tap(w->m_btnOK->node());
        EXPECT_FALSE(w->statusShowing());
        EXPECT_EQ(hostCloses, closes + 1);
        tap(w->m_btnBack->node());
        host_.reset();
    }
    EXPECT_TRUE(logged("ServerConnection Failed"));
}

TEST_F(LocalPlay, CancelWhileWaitingTellsTheHostCloseAndTheOwnHostStopsAccepting) {
    // Created: the own host on a free port, the client at the loopback address.
    MultiPlayer* w = open();
    tap(w->m_btnCreate->node());
    const int port = host_->waitForPort();
    chooseFirstDeck();
    ASSERT_TRUE(statusIs(w, "正在等待其他玩家", "取消"));
    EXPECT_TRUE(host_->waitForQueued(1, std::chrono::seconds(30)));
    tap(w->m_btnOK->node());
    EXPECT_FALSE(w->statusShowing());
    EXPECT_FALSE(socket_->isConnected());
    EXPECT_EQ(host_->queued(), 0u);
    EXPECT_EQ(sockkit::connectRaw(port), nullptr);

    // Joined: the other side reads the close message.
    auto listener = sockkit::listenRaw();
    configured = listener->localPort();
    std::string heard;
    std::thread peer([&] {
        auto conn = listener->accept(nullptr);
        if (!conn) return;
        conn->write("Identify|available:check$");
        sockkit::readUntil(*conn, "$");
        conn->write("Identify|available:1$");
        heard = sockkit::readUntil(*conn, "Controller|type:close$");
    });
    join(w, "127.0.0.1");
    chooseFirstDeck();
    EXPECT_TRUE(statusIs(w, "正在等待其他玩家", "取消"));
    tap(w->m_btnOK->node());
    listener->shutdown();  // a peer still waiting for the client gives up
    peer.join();
    EXPECT_NE(heard.find("Controller|type:close$"), std::string::npos);
}

TEST_F(LocalPlay, LeavingTheResultWindowBringsTheMainMenuBackAndHidesTheWindow) {
    open();
    ui().HideWindow<MainMenu>();
    client::ClientController::InvokeFinish();
    ASSERT_TRUE(curtainDone());
    EXPECT_TRUE(logged("Fight Finished"));
    EXPECT_TRUE(ui().FindWindow<MainMenu>()->IsShowing());
    auto* w = ui().FindWindow<MultiPlayer>();
    EXPECT_TRUE(!w || !w->IsShowing());
}

TEST_F(LocalPlay, BackAndHidingDestroyTheWindowAndLaterEventsChangeNothing) {
    auto fire = [](auto trigger) { std::thread(trigger).join(); };  // as the socket's threads do
    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "back" : "hidden");
        MultiPlayer* w = open();
        // The status box's node, kept from being freed so that the test can look at it afterwards.
        std::shared_ptr<engine::Node> box = w->m_tfMessage->handle().lock();
        if (back) {
            tap(w->m_btnBack->node());
        } else {
            // The event's work is queued while the window lives and runs after it is gone.
            fire([] { EventCenter::Instance().EventTrigger(EventCenter::MULPLAY_EVENT::ConnectStart); });
            ui().HideWindow<MultiPlayer>();
        }
        EXPECT_TRUE(w->isDestroyed());
        eng->runFrames(2, 0);
        fire([] {
            EventCenter::Instance().EventTrigger(EventCenter::MULPLAY_EVENT::ConnectionLost,
                                                 std::string("连接已中断"));
        });
        eng->runFrames(2, 0);
        EXPECT_EQ(box->localScale().x, 0.0);  // the box never showed
        EXPECT_EQ(ui().FindWindow<MultiPlayer>(), nullptr);
    }
}

}  // namespace
}  // namespace menustest
