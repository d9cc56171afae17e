/*
 * Drives a local-network session from one window. OnShow prepares the host, Create or Join sets
 * the client's address and opens the deck chooser, and the socket's events then come back through
 * the subscriptions to the status box. Those handlers may run on another thread, so they reach the
 * controls only through whileAlive. The host is used through the callbacks in host(), each tested
 * before it is called.
 */
#include "menus/MultiPlayer.h"

#include <algorithm>

#include "client/ClientController.h"
#include "client/ClientSocket.h"
#include "core/Log.h"
#include "core/Loom.h"
#include "core/Trim.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/MainMenu.h"
#include "menus/common/Curtain.h"
#include "menus/common/DeckChooser.h"
#include "net/MainClientSocket.h"
#include "ui/UIManager.h"

namespace {

// Gives 0 when no port callback is set, the same value that makes OnClickCreateBtn fall back to
// the bound port.
int configuredPort() {
    const auto& h = MultiPlayer::host();
    return h.port ? h.port() : 0;
}

}  // namespace

// The static is built on the first call and shared by every caller; the returned reference is how
// the callbacks are filled in.
MultiPlayer::Host& MultiPlayer::host() {
    static Host h;
    return h;
}

void MultiPlayer::ComponentInit() {
    m_textMyIP = FindChildComponent<engine::Text>("create_back/myIP/m_textMyIP");
    m_inputIP = FindChildComponent<engine::InputField>("create_back/InputField");
    m_textIP = FindChildComponent<engine::Text>("create_back/InputField/m_textIP");
    m_btnJoin = FindChildComponent<engine::Button>("create_back/m_btnJoin");
    m_btnCreate = FindChildComponent<engine::Button>("create_back/m_btnCreate");
    m_btnBack = FindChildComponent<engine::Button>("create_back/m_btnBack");
    m_tfMessage = FindChild("m_tfMessage");
    m_textTip = FindChildComponent<engine::Text>("m_tfMessage/background/m_textTip");
    m_btnOK = FindChildComponent<engine::Button>("m_tfMessage/background/m_btnOK");
    m_textBtnOKText = FindChildComponent<engine::Text>("m_tfMessage/background/m_btnOK/m_textBtnOKText");
    if (m_btnJoin) m_btnJoin->onClick.add([this] { OnClickJoinBtn(); });
    if (m_btnCreate) m_btnCreate->onClick.add([this] { OnClickCreateBtn(); });
    if (m_btnBack) m_btnBack->onClick.add([this] { OnClickBackBtn(); });
    if (m_btnOK) m_btnOK->onClick.add([this] { OnClickOKBtn(); });
}

void MultiPlayer::OnInit(engine::Node*) {
    // Cleared first so that a repeated OnInit does not leave each handler subscribed twice.
    subscriptions_.clear();
    subscriptions_.add(EventCenter::MULPLAY_EVENT::ConnectStart, {this, &MultiPlayer::onConnectionStart});
    subscriptions_.add(EventCenter::MULPLAY_EVENT::ConnectSuccess, {this, &MultiPlayer::onConnectionSuccess});
    subscriptions_.add<std::string>(EventCenter::MULPLAY_EVENT::ConnectionLost,
                                    {this, &MultiPlayer::onConnectionLost});
    hideStatus();
}

void MultiPlayer::OnDestroy() {
    subscriptions_.clear();
}

void MultiPlayer::OnShow() {
    if (host().create) host().create();
    // The callback captures nothing, because this window may be destroyed long before the battle
    // ends; it looks the windows up again when it runs.
    client::ClientController::setFightFinishEvent([] {
        Log::Message("Fight Finished");
        menus::BehindCurtain([] {
            auto& ui = UIManager::Instance();
            ui.ShowWindow<MainMenu>();
            // FindWindow can return a window that is not showing, hence the second test. Hiding it
            // leads through OnHide to its destruction.
            if (auto* w = ui.FindWindow<MultiPlayer>(); w && w->IsShowing()) ui.HideWindow<MultiPlayer>();
        });
    });
    const std::string address = host().deviceAddress ? host().deviceAddress() : std::string();
    if (!address.empty() && m_textMyIP) m_textMyIP->setText(address);
}

void MultiPlayer::OnHide() {
    destroyWindow();
}

void MultiPlayer::OnClickCreateBtn() {
    // The host has to listen before the client connects, so open() runs even when a port is
    // configured. With a configured port of 7000 the client gets 7000 whatever open() answered;
    // with 0 configured and 40112 bound it gets 40112; with 0 and -1, max turns the failure into 0
    // rather than a negative port.
    const int bound = host().open ? host().open() : -1;
    const int configured = configuredPort();
    // A host that could not bind is still connected to on the configured port, which then fails.
    chooseDeck(kLoopback, configured != 0 ? configured : std::max(bound, 0));
}

void MultiPlayer::OnClickJoinBtn() {
    // The input field is preferred; the plain text control is read only when the field was not
    // found, and with neither the address is empty.
    const std::string typed = m_inputIP ? m_inputIP->text() : (m_textIP ? m_textIP->text : std::string());
    chooseDeck(trimmed(typed), configuredPort());
}

void MultiPlayer::chooseDeck(const std::string& ip, int port) {
    // Set before the chooser opens, because confirming a deck there is what connects, and it would
    // otherwise use the previous address.
    client::socket().setAddress(ip, port);
    auto& ui = UIManager::Instance();
    ui.ShowWindow<DeckChooser>();
    // Looked up after ShowWindow, since the chooser may not exist before it.
    if (auto* chooser = ui.FindWindow<DeckChooser>()) chooser->isLocalPlayer(true);
}

// One button serves both as cancel while connecting or waiting and as confirm after a lost link,
// so it ends the client's link and the host in either state.
void MultiPlayer::OnClickOKBtn() {
    client::socket().close();
    if (host().close) host().close();
    hideStatus();
}

void MultiPlayer::OnClickBackBtn() {
    destroyWindow();
}

// Reached from Back and from OnHide, so one may follow the other; the isDestroyed test makes a
// call on a window already destroyed do nothing.
void MultiPlayer::destroyWindow() {
    auto& ui = UIManager::Instance();
    if (auto* w = ui.FindWindow<MultiPlayer>(); w && !w->isDestroyed()) ui.DestroyWindow<MultiPlayer>();
}

void MultiPlayer::onConnectionStart() {
    whileAlive([](MultiPlayer& w) { w.showStatus(kConnecting, kCancel); });
}

void MultiPlayer::onConnectionSuccess() {
    whileAlive([](MultiPlayer& w) { w.showStatus(kWaiting, kCancel); });
}

void MultiPlayer::onConnectionLost(const std::string& message) {
    // The message is captured by value: the reference may no longer be valid when the queued work
    // runs.
    whileAlive([message](MultiPlayer& w) { w.showStatus(message, kConfirm); });
}

void MultiPlayer::whileAlive(std::function<void(MultiPlayer&)> work) {
    // Windows are never freed, so the pointer stays valid; a window destroyed meanwhile (its
    // instance and the controls bound in it gone) is replaced by a new one and this one stays
    // destroyed. Both the flag and the controls are only touched on the main thread.
    Loom::QueueOnMainThreadIfAsync([this, work = std::move(work)] {
        // Tested when the work runs, not when it is queued, so a window destroyed in between is
        // noticed.
        if (!isDestroyed()) work(*this);
    });
}

void MultiPlayer::showStatus(const std::string& tip, const char* button) {
    if (m_textTip) m_textTip->setText(tip);
    if (m_textBtnOKText) m_textBtnOKText->setText(button);
    if (m_tfMessage) m_tfMessage->setLocalScale(1.0);
}

// The box is hidden by scaling it to 0 and shown by scaling it to 1; statusShowing reads that same
// scale, so no separate flag has to be kept in step.
void MultiPlayer::hideStatus() {
    if (m_tfMessage) m_tfMessage->setLocalScale(0.0);
}

bool MultiPlayer::statusShowing() const {
    return m_tfMessage && m_tfMessage->localScale().x > 0;
}
