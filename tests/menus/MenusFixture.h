#pragma once
// The UI fixture with a scripted platform in the services slot and a fresh login singleton over it.
// The scripted platform hands out distinctive secrets; noSecretIn() looks for them in a text.

#include <memory>
#include <string>

#include "UiFixture.h"
#include "menus/TapTapAuthme.h"
#include "platform/ScriptedPlatform.h"

namespace menustest {

inline platform::ScriptedPlatform::Secrets distinctiveSecrets() {
    platform::ScriptedPlatform::Secrets s;
    s.token = "TOKEN-7f3a9c-secret";
    s.openId = "OPENID-51d2e8-secret";
    s.unionId = "UNIONID-c0ffee-secret";
    s.name = "NAME-b4d5e6-secret";
    s.avatar = "AVATAR-1a2b3c-secret";
    return s;
}

class MenusTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        scripted = platform::ScriptedPlatform::create(distinctiveSecrets());
        platform::services() = scripted->services();
        TapTapAuthme::clientID = "quorvanetest000001";
        Singleton<TapTapAuthme>::Reset();
    }
    void TearDown() override {
        scripted->joinWorkers();
        eng->runFrames(1);
        platform::services() = {};
        UiTest::TearDown();
    }

    TapTapAuthme& auth() { return TapTapAuthme::Instance(); }

    // The secrets of the scripted platform that the text holds (empty: none).
    std::string secretIn(const std::string& text) const {
        const auto& s = scripted->secrets();
        for (const std::string* x : {&s.token, &s.openId, &s.unionId, &s.name, &s.avatar})
            if (text.find(*x) != std::string::npos) return *x;
        return {};
    }
    // Every captured log line (sink and engine log, with stack traces) without a secret.
    void expectNoSecretLogged() {
        std::lock_guard<std::mutex> lk(m);
        for (auto& l : sink) EXPECT_EQ(secretIn(l.text), "") << l.text;
        for (auto& e : engineLines) {
            EXPECT_EQ(secretIn(e.text), "") << e.text;
            EXPECT_EQ(secretIn(e.stack), "") << e.text;
        }
        for (auto& c : scripted->calls()) EXPECT_EQ(secretIn(c), "") << c;
    }

    std::shared_ptr<platform::ScriptedPlatform> scripted;
};

}  // namespace menustest
