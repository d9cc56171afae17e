// quorvane_headless: the game's own first scene without the drawn backend, on a manual engine clock
// advanced each frame, with the scripted platform admitting the player at once. It plays one role
// through the real windows and the engine's pointer events:
//
//   quorvane_headless host [options]           log in, open the local-network window, Create
//   quorvane_headless join ADDRESS [options]   log in, open the local-network window, Join ADDRESS
//   quorvane_headless start [options]          start up until the start screen shows, then exit
//   quorvane_headless story [options]          log in (a new player: the welcome talk), play Level1_1
//                                              from the chapter page to chapter 1's map after it
//
// The story's battle runs against the single-player server with its pauses passing at once; the
// program prints "story: win" (or lose) and exits 0 once chapter 1's map shows after the level.
// Host and guest then take the first saved deck, play the battle (each preparation drags the cheapest
// offer onto the first enabled free cell when the coins pay for it) and leave the result window; the
// program prints the game's result ("result: win", "lose" or "draw") and exits 0 once the main menu
// shows again, 1 when something never came (with what it waited for), 2 on a bad command line.

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "../client/BattleScreen.h"
#include "GameDriver.h"
#include "StoryPlaythrough.h"
#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "app/StartUp.h"
#include "client/ChessBoard.h"
#include "client/ClientController.h"
#include "client/GameEnd.h"
#include "client/GamePause.h"
#include "client/UIInGame.h"
#include "data/GameDatabase.h"
#include "engine/Clock.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/LoginUI.h"
#include "menus/MainMenu.h"
#include "menus/MultiPlayer.h"
#include "menus/common/DeckChooser.h"
#include "platform/ScriptedPlatform.h"
#include "server/GamePacks.h"
#include "server/host/ServerSettings.h"
#include "story/Dialogue.h"

namespace {

using apptest::GameDriver;
using client::ClientController;

// The default pack with both sides starting at the given health.
class ShortPack final : public server::DefaultPack {
  public:
    explicit ShortPack(int health) : health_(health) {}
    void onGameLoaded() override {
        setLife(true, health_);
        setLife(false, health_);
    }

  private:
    int health_;
};

struct Run {
    bool startOnly = false;
    bool story = false;
    bool host = false;
    std::string address;
    int matchSpeed = 1;      // the host's matches on ScaledClock(k)
    int matchHealth = 0;     // both sides' health in the host's matches (0: the pack's own)
    int surrenderRound = 6;  // the guest gives up at this round when the game has not ended
    int timeoutSeconds = 120;
};

app::CommandLine options(Run& run) {
    app::CommandLine cl;
    app::addLaunchOptions(cl);
    cl.add({"--match-speed", "K", "the host's matches run K times faster (default 1)",
            [&](const std::string& v) { return app::intOption(v, 1, 1000, run.matchSpeed); }});
    cl.add({"--match-health", "N", "both sides start the host's matches with N health",
            [&](const std::string& v) { return app::intOption(v, 1, 1000, run.matchHealth); }});
    cl.add({"--surrender-round", "N", "the guest surrenders at round N (default 6; 0: never)",
            [&](const std::string& v) { return app::intOption(v, 0, 1000, run.surrenderRound); }});
    cl.add({"--timeout", "S", "give up after S seconds (default 120)",
            [&](const std::string& v) { return app::intOption(v, 1, 100000, run.timeoutSeconds); }});
    return cl;
}

const char* usage =
    "usage: quorvane_headless host [options]\n"
    "       quorvane_headless join ADDRESS [options]\n"
    "       quorvane_headless start [options]\n"
    "       quorvane_headless story [options]\n";

bool startScreen(GameDriver& d) {
    return d.until([] { return uitest::showing<LoginUI>() && GameDriver::curtainIdle(); },
                   "the start screen");
}

// Start screen to main menu, where a new player's welcome talk (its blocker over the menu) is
// tapped through to its end.
bool logIn(GameDriver& d) {
    return startScreen(d) && d.press<LoginUI>("m_btnStart") &&
           d.until([] { return uitest::showing<MainMenu>() && GameDriver::curtainIdle(); },
                   "the main menu") &&
           d.until(
               [&d] {
                   auto* talk = UIManager::Instance().FindWindow<Dialogue>();
                   if (talk && talk->waitingForTap()) d.press<Dialogue>("m_tfDialogue/mask/m_btnTalk");
                   // Once the talk has taken the first-login flag and played to its end.
                   return GameDatabase::ReturnBasicInformation("first_login") == "1" && talk &&
                          !talk->playing();
               },
               "the end of the welcome talk");
}

// The deck chooser opened by Create or Join: the first saved deck, confirmed.
bool chooseFirstDeck(GameDriver& d) {
    if (!d.until([] { return uitest::showing<DeckChooser>() != nullptr; }, "the deck chooser")) return false;
    d.frames(15);  // the opening animation
    auto* chooser = uitest::showing<DeckChooser>();
    if (!chooser || chooser->icons.empty()) {
        std::fprintf(stderr, "quorvane_headless: no saved deck to choose\n");
        return false;
    }
    d.click(chooser->elements[0]->node());
    return d.press<DeckChooser>("deck/mask/m_btnStart") &&
           d.until([] { return !uitest::showing<DeckChooser>(); }, "the deck chooser to close");
}

// Main menu to a connection through the local-network window and the deck chooser. A guest that
// finds no host yet confirms the reason and joins again, as a player would.
bool connect(GameDriver& d, const Run& run) {
    if (!d.press<MainMenu>("buttons/m_btnLocalPlay") ||
        !d.until([] { return uitest::showing<MultiPlayer>() != nullptr; }, "the local-network window"))
        return false;
    if (!run.host) {
        if (!d.press<MultiPlayer>("create_back/InputField")) return false;
        d.type(run.address);
    }
    for (int attempt = 1;; ++attempt) {
        if (!d.press<MultiPlayer>(run.host ? "create_back/m_btnCreate" : "create_back/m_btnJoin") ||
            !chooseFirstDeck(d))
            return false;
        bool failed = false;
        if (!d.until(
                [&] {
                    if (ClientController::isGaming.load()) return true;
                    auto* w = uitest::showing<MultiPlayer>();
                    if (!w || !w->statusShowing()) return false;
                    failed = w->m_textBtnOKText->text == MultiPlayer::kConfirm;
                    return failed || w->m_textTip->text == MultiPlayer::kWaiting;
                },
                "the connection"))
            return false;
        if (!failed) return true;
        if (attempt == 1)
            std::fprintf(stderr, "quorvane_headless: %s (trying again)\n",
                         uitest::showing<MultiPlayer>()->m_textTip->text.c_str());
        if (run.host || !d.press<MultiPlayer>("m_tfMessage/background/m_btnOK")) return false;
        d.frames(120);
    }
}

// Drags the cheapest offer the pointer reaches onto the first enabled free own cell when the coins
// pay for it; false when there is no such offer or cell.
bool buyAnAffordableCard(GameDriver& d) {
    clienttest::screen::Hand hand(d.engine(), d.paced());
    client::Minor* offer = hand.cheapestOffer();
    client::ChessGrid* cell = clienttest::screen::freeCell();
    if (!offer || clienttest::screen::price(offer) > clienttest::screen::coins() || !cell) return false;
    hand.drag(offer, clienttest::screen::where(cell->node()));
    return true;
}

// The battle, until the result window shows.
bool play(GameDriver& d, const Run& run) {
    if (!d.until([] { return ClientController::isGaming.load() && uitest::showing<client::UIInGame>(); },
                 "the battle to start"))
        return false;
    bool surrendered = false;
    int preparedRound = 0, drags = 0;
    const bool ended = d.until(
        [&] {
            if (uitest::showing<client::GameEnd>()) return true;
            client::ChessBoard* board = client::ChessBoard::inst();
            if (board && board->round() > preparedRound &&
                clienttest::screen::phase() == clienttest::screen::Phase::Still) {
                preparedRound = board->round();
                drags += buyAnAffordableCard(d);
            }
            if (!run.host && !surrendered && run.surrenderRound > 0 && board &&
                board->round() >= run.surrenderRound && GameDriver::curtainIdle()) {
                if (!uitest::showing<client::GamePause>()) d.press<client::UIInGame>("m_btnPause");
                surrendered = d.press<client::GamePause>("background/m_btnSurrender");
            }
            return false;
        },
        "the result window");
    std::printf("drags: %d\n", drags);
    return ended;
}

const char* resultText(int isWin) {
    return isWin > 0 ? "win" : (isWin < 0 ? "lose" : "draw");
}

// Log in, connect, play, print the result, leave the result window for the main menu.
bool playOneGame(GameDriver& d, const Run& run) {
    if (!logIn(d) || !connect(d, run) || !play(d, run)) return false;
    std::printf("result: %s\n", resultText(ClientController::isWin.load()));
    std::fflush(stdout);
    if (!d.press<client::GameEnd>("window/m_btnBack") ||
        !d.until([] { return uitest::showing<MainMenu>() && GameDriver::curtainIdle(); },
                 "the main menu after the battle"))
        return false;
    std::printf("main menu\n");
    return true;
}

// Log in, play Level1_1 to chapter 1's map.
bool playTheFirstLevel(GameDriver& d) {
    if (!logIn(d)) return false;
    std::string trail;
    if (!apptest::startTheFirstLevel(d)) return false;
    if (!apptest::playToChapterOnesMap(d, {}, 1000000, trail)) {
        std::fprintf(stderr, "quorvane_headless: the level never ended at the map (steps: %s)\n",
                     trail.c_str());
        return false;
    }
    std::printf("story: %s\n", resultText(ClientController::isWin.load()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Run run;
    int first = 2;
    const std::string role = argc > 1 ? argv[1] : "";
    if (role == "start") {
        run.startOnly = true;
    } else if (role == "story") {
        run.story = true;
    } else if (role == "host") {
        run.host = true;
    } else if (role == "join" && argc > 2) {
        run.address = argv[2];
        first = 3;
    } else {
        std::fprintf(stderr, "%s%s", usage, options(run).usage("quorvane_headless").c_str());
        return 2;
    }
    app::CommandLine cl = options(run);
    std::string error;
    // The options after the role; the parser takes its first argument for the program's name.
    if (!cl.parse(argc - first + 1, argv + first - 1, &error)) {
        std::fprintf(stderr, "quorvane_headless: %s\n%s", error.c_str(), usage);
        return 2;
    }
    auto& defaults = net::serverDefaults();
    if (run.matchSpeed > 1)
        defaults.localNetworkClock = std::make_shared<engine::ScaledClock>(run.matchSpeed);
    if (run.story)  // the single-player matches' pauses and countdowns pass at once
        defaults.singlePlayerClock = std::make_shared<engine::ManualClock>(true);
    if (run.matchHealth > 0)
        defaults.localNetworkPack = [h = run.matchHealth] { return std::make_shared<ShortPack>(h); };

    auto platform = platform::ScriptedPlatform::create();
    platform->resultOnTracking(platform::AntiAddictionResult{500, std::nullopt});
    platform::services() = platform->services();
    auto clock = std::make_shared<engine::ManualClock>();
    engine::setClock(clock);

    int status = 0;
    {
        engine::Engine eng(clock);
        app::registerFirstScene(eng);
        eng.loadSceneNow(app::kFirstScene);
        GameDriver::Guard guard;
        guard.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.timeoutSeconds);
        if (!run.story) guard.pause = std::chrono::microseconds(500);
        GameDriver d(eng, guard);
        const bool ok = run.startOnly ? startScreen(d)
                        : run.story   ? playTheFirstLevel(d)
                                      : playOneGame(d, run);
        if (!ok) {
            std::fprintf(stderr, "quorvane_headless: %s never came\n", d.failure().c_str());
            status = 1;
        }
        std::fflush(stdout);
        eng.applicationExit();
    }
    platform->joinWorkers();
    platform::services() = {};
    return status;
}
