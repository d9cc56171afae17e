// The client socket against raw servers: connect failures, a server that never identifies, a
// server that goes away, dispatch by identity with its failures, and closing.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>

#include "NetKit.h"
#include "net/MainClientSocket.h"

using namespace sockkit;

namespace {

// Keeps the text of each message it receives, in order. Messages arrive on the client's receive
// thread while the test reads on its own, so the list is touched only under the mutex.
class Recorder final : public MessageListener {
  public:
    explicit Recorder(std::string id, bool throws = false) : id_(std::move(id)), throws_(throws) {}
    std::string Identity() const override { return id_; }
    void onMessageReceived(const Message& m) override {
        {
            // The inner block lets go of the mutex before waiters are woken and before the throw
            // below.
            std::lock_guard<std::mutex> lk(m_);
            got_.push_back(m.ToString());
        }
        cv_.notify_all();
        // The message is recorded before this throw, so a failing "boom" still counts in
        // waitCount() and appears in got().
        if (throws_ && m.get("type") == std::optional<std::string>("boom"))
            throw std::runtime_error("listener failed");
    }
    bool waitCount(size_t n) {
        return waitUntil(m_, cv_, [&] { return got_.size() >= n; });
    }
    std::vector<std::string> got() {
        // Returns a copy made under the lock, so the caller can compare it while further messages
        // arrive.
        std::lock_guard<std::mutex> lk(m_);
        return got_;
    }

  private:
    std::string id_;
    bool throws_;
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::string> got_;
};

class ClientSocket : public ::testing::Test {
  protected:
    // Drained on both sides of a test, so a log check sees no lines left over from another test.
    void SetUp() override { drainLog(); }
    void TearDown() override { drainLog(); }
    // Accepts the client's connection and identifies it.
    std::shared_ptr<net::TcpSocket> acceptAndIdentify(net::TcpSocket& listener) {
        auto conn = listener.accept(nullptr);
        // Plays the server's half of the greeting: ask, read the client's version, then accept.
        // The client takes the server as identified only after the last text.
        conn->write("Identify|available:check$");
        EXPECT_EQ(readUntil(*conn, "$"), "Identify|version:kit-1$");
        conn->write("Identify|available:1$");
        return conn;
    }
    // A fixture member outlives the client that each test body creates, so events raised while
    // that client shuts down still have a recorder.
    EventRecorder events;
};

}  // namespace

TEST_F(ClientSocket, AFailedConnectEndsTheAttemptWithServerNotFoundAndAllowsANewOne) {
    auto closedPort = listenRaw();
    const int port = closedPort->localPort();
    // Listening first yields a port number that was free a moment ago; closing the listener leaves
    // nobody to answer there.
    closedPort.reset();
    net::MainClientSocket client(clientSettings());
    client.ConnectTo("127.0.0.1", port);
    ASSERT_TRUE(events.waitLost(1));
    // The lost event is raised as part of the attempt, so the attempt is waited for before its
    // flag is read.
    client.waitAttemptFinished();
    EXPECT_FALSE(client.attemptInProgress());
    client.ConnectTo("no.such.address", port);  // not a literal IPv4 address
    ASSERT_TRUE(events.waitLost(2));
    EXPECT_EQ(events.lost(), (std::vector<std::string>{"未找到服务器。", "未找到服务器。"}));
    // The second attempt starts although the first one failed, and each raises its own start
    // event.
    EXPECT_EQ(events.starts(), 2);
    EXPECT_TRUE(contains(drainLog(), "Connection Failed"));
}

TEST_F(ClientSocket, AServerThatNeverIdentifiesIsGivenUpAfterThreeTimeOuts) {
    auto listener = listenRaw();
    auto settings = clientSettings();
    // With 20 ms for each wait, three time-outs take roughly 60 ms instead of holding up the test.
    settings.receiveTimeoutMs = 20;
    net::MainClientSocket client(settings);
    client.ConnectTo("127.0.0.1", listener->localPort());
    // The server side accepts but writes nothing, so the client connects and is then left waiting
    // for the greeting.
    auto conn = listener->accept(nullptr);
    ASSERT_TRUE(events.waitLost(1));
    EXPECT_EQ(events.lost(), std::vector<std::string>{"服务器验证失败。"});
    EXPECT_EQ(readToEnd(*conn), "");  // closed without a word
    EXPECT_TRUE(contains(drainLog(), "identify server failed."));
}

TEST_F(ClientSocket, AServerThatGoesAwayEndsWithConnectionInterrupted) {
    auto listener = listenRaw();
    net::MainClientSocket client(clientSettings());
    client.ConnectTo("127.0.0.1", listener->localPort());
    auto conn = acceptAndIdentify(*listener);
    // Comes after a complete greeting, so the loss is reported as an interruption and not as a
    // failed identification.
    conn->shutdown();
    ASSERT_TRUE(events.waitLost(1));
    EXPECT_EQ(events.lost(), std::vector<std::string>{"连接已中断"});
    EXPECT_EQ(events.successes(), 1);
    EXPECT_FALSE(client.isConnected());
}

TEST_F(ClientSocket, DispatchesInOrderSkipsStrayTextAndSurvivesAFailingListener) {
    auto listener = listenRaw();
    net::MainClientSocket client(clientSettings());
    Recorder minor("Minor", true), twice("Minor"), data("GameData");
    client.registerMessageListener(&minor);
    client.registerMessageListener(&twice);
    client.registerMessageListener(&twice);  // registered twice, called twice
    client.registerMessageListener(&data);
    client.ConnectTo("127.0.0.1", listener->localPort());
    auto conn = acceptAndIdentify(*listener);

    // Three messages and a piece without a colon arrive in one write. The stray piece is passed
    // over without a trace in the log, and the messages around it keep their order.
    conn->write("Minor|type:update,uuid:101$stray text$Minor|type:boom,uuid:102$Minor|type:update,uuid:103$");
    const std::string desc = "GameData|type:buff,value:燃烧$";
    // Each of the two Chinese characters takes three bytes in UTF-8. Holding back three bytes
    // keeps the "$" and the last two bytes of the second character for the next write, so its
    // first byte arrives alone.
    conn->write(desc.substr(0, desc.size() - 3));  // inside the last Chinese character
    conn->write(desc.substr(desc.size() - 3));
    ASSERT_TRUE(minor.waitCount(3));
    ASSERT_TRUE(data.waitCount(1));
    EXPECT_EQ(minor.got(),
              (std::vector<std::string>{"Minor|type:update,uuid:101$", "Minor|type:boom,uuid:102$",
                                        "Minor|type:update,uuid:103$"}));
    EXPECT_EQ(data.got(), std::vector<std::string>{desc});
    // The failing listener was registered first, so "boom" never reaches this one. The other two
    // messages reach it twice each: 2 * 2 = 4 calls instead of 6.
    ASSERT_TRUE(twice.waitCount(4));
    EXPECT_EQ(twice.got().size(), 4u);  // the failing listener cut its own message short, not later ones
    auto log = drainLog();
    EXPECT_TRUE(contains(log, "解析指令Minor|type:boom,uuid:102出错 - listener failed"));
    EXPECT_FALSE(contains(log, "stray text"));

    // The ready notice is echoed with its entries, and the battle client hears of it.
    std::atomic<bool> ready{false};
    client.setOnGameReady([&] { ready = true; });
    conn->write("Identify|available:GameReady,isP1:True$");
    EXPECT_EQ(readUntil(*conn, "$"), "Identify|available:GameReady,isP1:True$");
    // The recorders were declared after the client and so are destroyed before it. They have to be
    // off the registry by then, and the one registered twice is removed twice.
    client.unregisterMessageListener(&minor);
    client.unregisterMessageListener(&twice);
    client.unregisterMessageListener(&twice);
    client.unregisterMessageListener(&data);
    EXPECT_TRUE(client.getListenerList("Minor").empty());
}

// A hostile server can neither forge nor flood a line of the client's log: its text is escaped and
// cut, and a message a listener cannot take is logged once, without a stack trace. Legitimate
// traffic reads as it was sent.
TEST_F(ClientSocket, ServerTextIsLoggedEscapedAndCutAndAFailedMessageOnceWithoutAStackTrace) {
    auto listener = listenRaw();
    Recorder minor("Minor", true);  // first, so it outlives the receive thread that calls it
    net::MainClientSocket client(clientSettings());
    client.registerMessageListener(&minor);
    client.ConnectTo("127.0.0.1", listener->localPort());
    auto conn = acceptAndIdentify(*listener);
    // The text before the run of x takes 24 bytes, so the piece is 10024 bytes long without its
    // "$".
    const std::string flood = "Minor|type:update,value:" + std::string(10000, 'x') + "$";
    // The first message carries a line break followed by what looks like a log line of its own,
    // the second a terminal escape character, and the last plain Chinese text.
    conn->write("Minor|type:update,uuid:1\n[12:00:00] Stopping Server$Minor|type:boom,uuid:\x1b[2J$" + flood +
                "Minor|type:update,uuid:见习牧师$");
    ASSERT_TRUE(minor.waitCount(4));
    client.unregisterMessageListener(&minor);

    std::vector<std::string> received, failures;
    for (const auto& line : drainLog()) {
        // Applies to all drained lines, not only those about the messages, so a control character
        // that slipped into any other line is caught too.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
        if (size_t at = line.find("[recieve] Minor"); at != std::string::npos)
            received.push_back(line.substr(at));
        if (line.find("解析指令") != std::string::npos) failures.push_back(line);
    }
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0], "[recieve] Minor|type:update,uuid:1\\n[12:00:00] Stopping Server");
    EXPECT_EQ(received[1], "[recieve] Minor|type:boom,uuid:\\x1b[2J");
    // The log keeps the first kLoggedPieceMax bytes and adds the full length, here "... (10024
    // bytes)", so a reader can tell how much was cut.
    EXPECT_EQ(received[2], "[recieve] " + flood.substr(0, net::MainClientSocket::kLoggedPieceMax) + "... (" +
                               std::to_string(flood.size() - 1) + " bytes)");
    // Escaping leaves Chinese characters as they are; only control characters are rewritten.
    EXPECT_EQ(received[3], "[recieve] Minor|type:update,uuid:见习牧师");
    ASSERT_EQ(failures.size(), 1u);
    // A search that starts at position 0 with rfind() looks for the prefix alone, so the word may
    // appear later in the line without failing the check.
    EXPECT_EQ(failures[0].rfind("[ERROR", 0), std::string::npos) << failures[0];  // no error, no stack
    EXPECT_NE(failures[0].find("] 解析指令Minor|type:boom,uuid:\\x1b[2J出错 - listener failed"),
              std::string::npos)
        << failures[0];
    // "listener failed" is 15 characters long. Finding it at the very end shows that nothing, such
    // as a stack trace, follows it.
    EXPECT_EQ(failures[0].substr(failures[0].size() - 15), "listener failed");
}

TEST_F(ClientSocket, AfterCloseNothingIsSentAndNoEventIsRaised) {
    auto listener = listenRaw();
    net::MainClientSocket client(clientSettings());
    client.ConnectTo("127.0.0.1", listener->localPort());
    auto conn = acceptAndIdentify(*listener);
    EXPECT_TRUE(client.send(Message("Controller|type:refresh")));
    client.close();
    EXPECT_FALSE(client.send(Message("Controller|type:refresh")));
    // The refused second send leaves no bytes behind: the server reads one refresh, then the close
    // message that close() sends, then the end.
    EXPECT_EQ(readToEnd(*conn), "Controller|type:refresh$Controller|type:close$");
    // Closing from this side is no loss, so no lost event is raised.
    EXPECT_TRUE(events.lost().empty());
}

// A shared listener taken off the registry and let go while its message is being dispatched lives
// until that dispatch is over.
TEST_F(ClientSocket, ASharedListenerOutlivesItsRemovalDuringADispatch) {
    // Holds the dispatch inside its handler until the test sets released. The wait gives the mutex
    // up meanwhile, which is what lets the test lock it and look at the flags.
    struct Blocking final : MessageListener {
        std::string Identity() const override { return "env"; }
        void onMessageReceived(const Message&) override {
            std::unique_lock<std::mutex> lk(m);
            entered = true;
            cv.notify_all();
            cv.wait(lk, [&] { return released; });
            handled = true;
        }
        std::mutex m;
        std::condition_variable cv;
        bool entered = false, released = false, handled = false;
    };
    // Declared ahead of the client and the listener, so it still exists when the deleter, which
    // holds a reference to it, runs.
    std::promise<void> freed;  // kept by the deleter of the last copy
    auto freedSeen = freed.get_future();
    auto listener = listenRaw();
    net::MainClientSocket client(clientSettings());
    std::shared_ptr<Blocking> blocking(new Blocking, [&freed](Blocking* b) {
        delete b;
        freed.set_value();
    });
    std::weak_ptr<Blocking> alive = blocking;
    client.registerMessageListener(blocking);
    client.ConnectTo("127.0.0.1", listener->localPort());
    auto conn = acceptAndIdentify(*listener);
    conn->write("env|type:enable,x:1,y:1$");
    {
        std::unique_lock<std::mutex> lk(blocking->m);
        // The flag is tested as well as the signal, so a handler entered before this wait began is
        // not missed.
        ASSERT_TRUE(blocking->cv.wait_for(lk, std::chrono::seconds(30), [&] { return blocking->entered; }));
    }
    // Removed while its handler is still blocked, so the registry's hold on the listener ends in
    // the middle of a dispatch.
    client.unregisterMessageListener(blocking.get());
    EXPECT_TRUE(client.getListenerList("env").empty());
    // Kept because the test gives up its own share next but still has to release the handler
    // through the object.
    Blocking* raw = blocking.get();
    blocking.reset();
    ASSERT_FALSE(alive.expired());  // the dispatch's copy
    {
        std::lock_guard<std::mutex> lk(raw->m);  // raw is not touched once this lock is let go
        raw->released = true;
        // Signalled with the lock still held. Once the handler can go on, the dispatch may finish
        // and delete the object together with this condition variable.
        raw->cv.notify_all();
    }
    // The deleter fulfils the promise after the delete, so a ready future means the destructor has
    // already run.
    EXPECT_EQ(freedSeen.wait_for(kGuard), std::future_status::ready);
    EXPECT_TRUE(alive.expired());
}
