/*
 * Hosts matches between two people who connect over the network. An accept thread hands each
 * connection to a worker that checks its version; accepted ones wait in a queue, from which two at
 * a time are taken, checked again and put into a match. Until its match starts, a held connection
 * is either in the queue or in the busy set, and it moves between them under the one mutex, so
 * closing finds it. That mutex is not recursive and is let go before threads are joined or clients
 * are talked to. Closing the host leaves running matches alone; they are ended by a separate call
 * afterwards.
 */
#include "server/host/MainServerSocket.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "core/Log.h"
#include "data/FileMgr.h"
#include "engine/EngineLog.h"
#include "net/PeerText.h"
#include "net/Protocol.h"
#include "server/GameController.h"
#include "server/GameLoader.h"
#include "server/GamePacks.h"
#include "server/HumanPlayer.h"
#include "server/host/ServerHandshake.h"
#include "server/host/SocketTransport.h"

namespace net {

namespace {
constexpr const char* kAccepted = "Identify|available:1$";
constexpr const char* kRefused = "Identify|available:0$";

// Ethernet and wireless interfaces both report the Ethernet hardware type.
bool isEthernetOrWireless(const std::string& name) {
    std::ifstream f("/sys/class/net/" + name + "/type");
    int type = 0;
    // An interface whose type cannot be read counts as neither.
    return (f >> type) && type == 1;
}
}  // namespace

MainServerSocket::MainServerSocket() : MainServerSocket(ServerSettings::localNetwork()) {}

MainServerSocket::MainServerSocket(ServerSettings settings)
    : settings_(settings.withDefaults()), port_(settings_.port) {
    std::string ip = deviceAddress();
    if (!ip.empty()) Log::Message("本机IP: " + ip);
}

MainServerSocket::~MainServerSocket() {
    close();
}

// Gives the first IPv4 address of a suitable interface, or an empty string when there is none or
// the list cannot be read.
std::string MainServerSocket::deviceAddress() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    std::string found;
    for (ifaddrs* i = list; i && found.empty(); i = i->ifa_next) {
        // getifaddrs may list an interface with a null address, so that is tested before the
        // family is read.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || (i->ifa_flags & IFF_LOOPBACK)) continue;
        if (!isEthernetOrWireless(i->ifa_name)) continue;
        char buf[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr, buf, sizeof buf);
        found = buf;
    }
    freeifaddrs(list);
    return found;
}

void MainServerSocket::OpenServer() {
    std::lock_guard<std::mutex> lk(m_);
    if (hasListener_) Log::Message("open server twice.");
    closed = false;
    hasListener_ = true;
    // The thread carries its own number, so a late report from an earlier opening can be told from
    // this one's.
    uint64_t gen = ++generation_;
    threads_.emplace_back([this, gen] { acceptLoop(gen); });
}

// The order matters: closed is set, sockets are shut to wake blocked threads, then the accept
// threads are joined before the workers they start, and the queue is emptied last. It must not run
// on one of the server's own threads, which would then join itself.
void MainServerSocket::close() {
    std::vector<Conn> toShut;
    std::vector<std::thread> toJoin;
    {
        std::lock_guard<std::mutex> lk(m_);
        closed = true;
        hasListener_ = false;
        toShut = listeners_;
        toShut.insert(toShut.end(), busy_.begin(), busy_.end());
        listeners_.clear();
        // Taken out under the lock but joined without it, since the threads need m_ to finish.
        toJoin.swap(threads_);
    }
    for (auto& c : toShut) c->shutdown();
    for (auto& t : toJoin)
        if (t.joinable()) t.join();
    // No worker starts once closed is set and the accept threads are gone; those still running end
    // soon, since every connection they wait on is shut down.
    while (true) {
        // Done in rounds: a worker that passed the closed test in pairFromQueue just before the
        // close can still add another worker, which the next round joins.
        std::vector<Worker> workers;
        {
            std::lock_guard<std::mutex> lk(m_);
            workers.swap(workers_);
            for (auto& c : busy_) c->shutdown();
        }
        if (workers.empty()) break;
        for (auto& w : workers)
            if (w.thread.joinable()) w.thread.join();
    }
    std::deque<Conn> waiting;
    {
        std::lock_guard<std::mutex> lk(m_);
        // Moved to a local because deny locks m_ itself, through release.
        waiting.swap(players);
        // A thread that ended on a failed bind may still be reported; nothing waits for it now.
        reportedGeneration_ = generation_;
        // waitForPort then returns -1, also when the accept thread found closed set and left
        // without a report.
        reportedPort_ = -1;
    }
    cv_.notify_all();
    for (auto& c : waiting) deny(c);
}

// Ends the matches still alive. The list is swapped out first, so m_ is not held while a match's
// own lock is awaited; isDestroyed is asked under that lock, so a match that has already ended is
// not destroyed again.
void MainServerSocket::closeMatches() {
    std::vector<std::weak_ptr<server::GameController>> started;
    {
        std::lock_guard<std::mutex> lk(m_);
        started.swap(started_);
    }
    for (auto& weak : started) {
        if (auto game = weak.lock()) {
            auto lk = game->lock();
            if (!game->isDestroyed()) game->DestroyGame();
        }
    }
}

size_t MainServerSocket::identifying() const {
    std::lock_guard<std::mutex> lk(m_);
    return identifying_;
}

// Runs f on a new worker thread, after clearing away finished ones. False means the system gave no
// thread and f did not run, so the caller has to deal with the connection itself.
bool MainServerSocket::spawn(std::function<void()> f) {
    std::vector<Worker> finished;
    std::lock_guard<std::mutex> lk(m_);
    for (auto it = workers_.begin(); it != workers_.end();) {
        // done is set after f has returned, when the worker no longer needs m_, so joining it
        // under the lock cannot deadlock.
        if (it->done->load()) {
            finished.push_back(std::move(*it));
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
    // A finished worker has nothing left to do but return.
    for (auto& w : finished) w.thread.join();
    auto done = std::make_shared<std::atomic<bool>>(false);
    try {
        workers_.push_back({std::thread([f = std::move(f), done] {
                                f();
                                *done = true;
                            }),
                            done});
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

// Waits for the newest opening to report. The result is the bound port, or -1 when listening
// failed, the server was closed or it was never opened.
int MainServerSocket::waitForPort() {
    std::unique_lock<std::mutex> lk(m_);
    cv_.wait(lk, [&] { return reportedGeneration_ >= generation_; });
    return generation_ == 0 ? -1 : reportedPort_;
}

void MainServerSocket::report(uint64_t generation, int port) {
    {
        std::lock_guard<std::mutex> lk(m_);
        // With generation_ at 2, a report from opening 1 is dropped and waiters go on waiting for
        // the second.
        if (generation < generation_) return;
        reportedGeneration_ = generation;
        reportedPort_ = port;
    }
    cv_.notify_all();
}

size_t MainServerSocket::queued() const {
    std::lock_guard<std::mutex> lk(m_);
    return players.size();
}

bool MainServerSocket::waitForQueued(size_t n, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lk(m_);
    // Exactly n, as the queue also shrinks; a length it only passes through for a moment can be
    // missed.
    return cv_.wait_for(lk, limit, [&] { return players.size() == n; });
}

bool MainServerSocket::waitForMatches(size_t n, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lk(m_);
    return cv_.wait_for(lk, limit, [&] { return matches_ >= n; });
}

bool MainServerSocket::waitForIdentifying(size_t n, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lk(m_);
    return cv_.wait_for(lk, limit, [&] { return identifying_ == n; });
}

std::shared_ptr<server::GameController> MainServerSocket::lastMatch() const {
    std::lock_guard<std::mutex> lk(m_);
    return lastMatch_.lock();
}

// closed is tested under the same lock as the insert, so a connection is either seen by close or
// shut down here.
void MainServerSocket::hold(const Conn& c) {
    std::lock_guard<std::mutex> lk(m_);
    busy_.insert(c);
    if (closed) c->shutdown();
}

void MainServerSocket::release(const Conn& c) {
    std::lock_guard<std::mutex> lk(m_);
    busy_.erase(c);
}

// The connection stays in busy_ until the refusal is done, so close can still cut it short.
void MainServerSocket::deny(const Conn& conn) {
    handshake::denyClient(*conn);
    release(conn);
}

void MainServerSocket::logRefusal(const TcpSocket& conn, const std::string& line) {
    std::string peer = conn.peerAddress();
    // Drops the port, so that reconnecting from another port counts as the same peer; text without
    // a colon stays whole.
    peer = peer.substr(0, peer.rfind(':'));
    unsigned long n;
    {
        std::lock_guard<std::mutex> lk(m_);
        // Keeps the map bounded: a new peer arriving when it is full starts all counts over, while
        // a known peer just goes on counting.
        if (refusals_.size() >= kCountedPeers && !refusals_.count(peer)) refusals_.clear();
        n = ++refusals_[peer];
    }
    // repeated may give no line for this count; the refusal is then counted but not logged.
    if (auto l = repeated(n, line, "refused connections from " + peer)) Log::Message(*l);
}

// Runs twice for a paired connection: in its handshake and again in checkPair. It sends the client
// the verdict itself, but on false the caller still has to deny the connection.
bool MainServerSocket::identify(TcpSocket& conn) {
    const std::string mine = settings_.version();
    auto a =
        handshake::askVersion(conn, mine, *settings_.clock, settings_.handshakeMs, settings_.maxAnswerBytes);
    if (a.outcome == handshake::Outcome::Accepted) {
        conn.write(kAccepted);
        Log::Message("Accept " + conn.peerAddress());
        return true;
    }
    if (a.outcome == handshake::Outcome::VersionMismatch)
        logRefusal(conn,
                   "The version doesn't match: server - " + mine + " client-" + peerText(a.clientVersion));
    else
        logRefusal(conn, "Denied " + conn.peerAddress());
    conn.write(kRefused);
    return false;
}

bool MainServerSocket::askPrepared(TcpSocket& conn) {
    if (handshake::askPrepared(conn, *settings_.clock, settings_.readyMs, settings_.maxAnswerBytes))
        return true;
    logRefusal(conn, "Denied when Preparing.");
    return false;
}

void MainServerSocket::acceptLoop(uint64_t generation) {
    int port;
    {
        // Another accept thread may be storing the port it was given, see below.
        std::lock_guard<std::mutex> lk(m_);
        port = port_;
    }
    std::string error;
    Conn listener = TcpSocket::listen(settings_.bindAddress, port, kListenBacklog, &error);
    if (!listener) {
        Log::Message("ServerConnection Failed");
        report(generation, -1);
        return;
    }
    {
        std::lock_guard<std::mutex> lk(m_);
        // A close during the bind has already gone through listeners_ and would miss this one, so
        // the thread ends instead of waiting in accept.
        if (closed) return;
        listeners_.push_back(listener);
        // Port 0 lets the system pick a free one; the pick is kept, so a later opening asks for
        // the same port.
        if (port_ == 0) port_ = listener->localPort();
    }
    Log::Message("Server Bind Success");
    report(generation, listener->localPort());

    while (!closed && !listener->isShutdown()) {
        try {
            Conn conn = listener->accept(&error);
            if (!conn) {
                // A failed accept is the normal end when the server is closing; otherwise it goes
                // to the catch below and the loop tries again.
                if (closed || listener->isShutdown()) break;
                throw std::runtime_error(error);
            }
            Log::Message(Log::TimeNow() + " Identifying connection: " + conn->peerAddress() + " (local " +
                         conn->localAddress() + ")");
            hold(conn);
            const char* refusal = nullptr;
            {
                // The handshake place is taken here, before the worker starts, so a burst of
                // connections cannot pass maxHandshakes. The worker gives it back.
                std::lock_guard<std::mutex> lk(m_);
                if (players.size() >= settings_.maxQueue)
                    refusal = " (queue full)";
                else if (identifying_ >= settings_.maxHandshakes)
                    refusal = " (too many connections being identified)";
                else
                    ++identifying_;
            }
            if (!refusal && !spawn([this, conn] { handshake(conn); })) {
                {
                    std::lock_guard<std::mutex> lk(m_);
                    // The worker that would have given the place back never ran.
                    --identifying_;
                }
                cv_.notify_all();
                refusal = " (no worker)";
            }
            if (refusal) {
                logRefusal(*conn, "Denied " + conn->peerAddress() + refusal);
                conn->write(kRefused);
                deny(conn);
            }
        } catch (const std::exception& e) {
            if (closed) break;
            // Keeps a lasting error, such as no free file descriptors, from spinning the loop.
            settings_.clock->sleepMs(1000);
            Log::Error(std::string("MainServer Accepting Client Failed - ") + e.what() + " " +
                       engine::stackTrace(1));
        }
    }
}

// The body of a worker: the handshake place is given back as soon as the answer is known, before
// the connection is refused or queued.
void MainServerSocket::handshake(const Conn& conn) {
    bool accepted = identify(*conn);
    {
        std::lock_guard<std::mutex> lk(m_);
        --identifying_;
    }
    cv_.notify_all();
    if (!accepted) {
        deny(conn);
        return;
    }
    Log::Message(Log::TimeNow() + " Accepted connection: " + conn->peerAddress());
    enqueue(conn);
}

void MainServerSocket::enqueue(const Conn& conn) {
    bool queued = false;
    {
        std::lock_guard<std::mutex> lk(m_);
        // Nothing may join the queue once closed is set.
        if (closed) {
            busy_.erase(conn);
            conn->shutdown();
            return;
        }
        // Tested again, because other handshakes may have filled the queue since the accept loop
        // looked.
        if (players.size() < settings_.maxQueue) {
            busy_.erase(conn);
            players.push_back(conn);
            queued = true;
        }
    }
    if (!queued) {
        logRefusal(*conn, "Denied " + conn->peerAddress() + " (queue full)");
        deny(conn);
        return;
    }
    cv_.notify_all();
    pairFromQueue();
}

// Takes pairs from the front until fewer than two wait. It runs after each arrival and after a
// failed pair, as either can leave two connections waiting.
void MainServerSocket::pairFromQueue() {
    while (true) {
        Conn first, second;
        size_t waiting;
        {
            std::lock_guard<std::mutex> lk(m_);
            if (closed || players.size() < 2) return;
            waiting = players.size();
            first = players.front();
            players.pop_front();
            second = players.front();
            players.pop_front();
            busy_.insert(first);
            busy_.insert(second);
        }
        cv_.notify_all();
        Log::Message(Log::TimeNow() + " Has " + std::to_string(waiting) + " connection in queue. Checking:");
        // Without a free thread the pair is checked on this one, and the rest of the queue waits
        // meanwhile.
        if (!spawn([this, first, second] { checkPair(first, second); })) checkPair(first, second);
    }
}

// Ends in one of three ways: both pass and get a match, one passes and goes back to the queue, or
// both are refused and putBack gets an empty list.
void MainServerSocket::checkPair(const Conn& first, const Conn& second) {
    // Both are checked again: one that vanished meanwhile fails here.
    std::vector<Conn> pair;
    for (const Conn& c : {first, second}) {
        if (identify(*c))
            pair.push_back(c);
        else
            deny(c);
    }
    if (pair.size() == 2) {
        for (size_t i = 0; i < 2; ++i) {
            if (!askPrepared(*pair[i])) {
                // The other member is not left without a match: it waits at the front of the queue again.
                deny(pair[i]);
                // i = 0 keeps pair[1] and i = 1 keeps pair[0]; the copy is made before pair is
                // overwritten. When the first fails, the second is not asked at all.
                pair = {pair[1 - i]};
                break;
            }
        }
    }
    if (pair.size() == 2) {
        // From here close no longer shuts these two down; the match has them, and closeMatches
        // ends it.
        release(first);
        release(second);
        startMatch(first, second);
        return;
    }
    putBack(pair);
    pairFromQueue();
}

void MainServerSocket::putBack(const std::vector<Conn>& back) {
    {
        std::lock_guard<std::mutex> lk(m_);
        // Walked backwards because each goes to the very front: for A, B first B is pushed, then
        // A, so A is in front again. maxQueue is not applied, as they had a place before.
        for (auto it = back.rbegin(); it != back.rend(); ++it) {
            busy_.erase(*it);
            if (closed)
                (*it)->shutdown();
            else
                players.push_front(*it);
        }
    }
    cv_.notify_all();
}

void MainServerSocket::startMatch(const Conn& first, const Conn& second) {
    auto game = server::GameController::create(settings_.pack(), settings_.match);
    auto p1 = std::make_shared<server::HumanPlayer>(std::make_shared<SocketTransport>(first));
    auto p2 = std::make_shared<server::HumanPlayer>(std::make_shared<SocketTransport>(second));
    game->loader->init(p1, p2);
    {
        std::lock_guard<std::mutex> lk(m_);
        lastMatch_ = game;
        // Forgets matches that are gone, so the list does not grow with every match ever played.
        started_.erase(std::remove_if(started_.begin(), started_.end(), [](auto& w) { return w.expired(); }),
                       started_.end());
        started_.push_back(game);
        ++matches_;
    }
    cv_.notify_all();
}

// The databases are installed before the server exists; if that fails, the result is exit code 1
// and nothing listens.
int MainServerSocket::Main(const std::function<void()>& serveUntil) {
    try {
        FileMgr::InitDatabase();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot install the databases: %s\n", e.what());
        return 1;
    }
    MainServerSocket::Init();
    return Serve(MainServerSocket::Instance(), serveUntil);
}

// serveUntil has to block for as long as the host should run; its return starts the shutdown.
int MainServerSocket::Serve(MainServerSocket& host, const std::function<void()>& serveUntil) {
    host.OpenServer();
    if (host.waitForPort() < 0) {
        std::fprintf(stderr, "the host cannot listen on port %d\n", host.settings_.port);
        host.close();
        return 1;
    }
    std::printf("Running Server\n");
    // Pushes the line out now, since serveUntil may block for long and a piped output is buffered.
    std::fflush(stdout);
    serveUntil();
    // Closed first, so no worker can start another match after closeMatches has taken the list.
    host.close();
    // Every person still in a match hears that it ends.
    host.closeMatches();
    return 0;
}

}  // namespace net
