#pragma once
// The local-network play window: the device's address, Create (open the local-network host and point
// the client at the loopback address) and Join (point the client at a typed address), both followed
// by the deck chooser in its local-network mode, whose confirmation connects. A status box follows
// the connection: connecting, waiting for the other player, or the reason the link was lost; its
// button ends the link and closes the host. Back and hiding destroy the window (it is made again when
// shown). After a battle it started, leaving the result window brings the main menu back.
//
// Both buttons use the configured local-network port; where that is 0 (a free port), Create points
// the client at the port the host took.
//
// The local-network host lives with the servers, above the menus' reach: the window uses it through
// `host()`, which the application fills at start-up (tests put a host of their own there).

#include <functional>
#include <string>

#include "core/EventSubscriptions.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class InputField;
class Node;
class Text;
}  // namespace engine

class MultiPlayer : public UIWindow {
    UI_CLASS(MultiPlayer, UIWindow)
  public:
    // What the window asks of the local-network host. An unset entry does nothing (and answers the
    // configured port, or no address).
    struct Host {
        std::function<void()> create;                // makes the host when there is none (not listening)
        std::function<int()> open;                   // starts listening; the port it took, or -1
        std::function<void()> close;                 // ends listening
        std::function<int()> port;                   // the configured port (Join connects to it)
        std::function<std::string()> deviceAddress;  // the device's own IPv4 address, or ""
    };
    static Host& host();

    static constexpr const char* kLoopback = "127.0.0.1";
    static constexpr const char* kConnecting = "正在连接到服务器";
    static constexpr const char* kWaiting = "正在等待其他玩家";
    static constexpr const char* kCancel = "取消";
    static constexpr const char* kConfirm = "确认";

    int SortOrder() const override { return 3; }
    void ComponentInit() override;
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

    void OnClickJoinBtn();
    void OnClickCreateBtn();
    void OnClickBackBtn();
    void OnClickOKBtn();

    // The client socket's events; any thread. The work is done on the main thread, and not at all
    // when the window was destroyed meanwhile.
    void onConnectionStart();
    void onConnectionSuccess();
    void onConnectionLost(const std::string& message);

    engine::Text* m_textMyIP = nullptr;
    engine::InputField* m_inputIP = nullptr;  // "create_back/InputField"
    engine::Text* m_textIP = nullptr;
    engine::Button* m_btnJoin = nullptr;
    engine::Button* m_btnCreate = nullptr;
    engine::Button* m_btnBack = nullptr;
    engine::Node* m_tfMessage = nullptr;
    engine::Text* m_textTip = nullptr;
    engine::Button* m_btnOK = nullptr;
    engine::Text* m_textBtnOKText = nullptr;

    bool statusShowing() const;

  private:
    // On the main thread, while this window's instance lives.
    void whileAlive(std::function<void(MultiPlayer&)> work);
    void showStatus(const std::string& tip, const char* button);
    void hideStatus();
    void chooseDeck(const std::string& ip, int port);
    static void destroyWindow();
    EventSubscriptions subscriptions_;
};
