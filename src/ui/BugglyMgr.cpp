/*
 * Collects error texts from the engine log and passes them to the error window from the frame
 * update, at most one per frame. The stack and its counter share one mutex.
 */
#include "ui/BugglyMgr.h"

#include "core/MonoUpdateManager.h"
#include "engine/EngineLog.h"
#include "ui/Error.h"
#include "ui/UIManager.h"

BugglyMgr::BugglyMgr() {
    token_ = engine::EngineLog::subscribe([this](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Error || e.type == engine::LogType::Exception)
            Push(e.text + "\n" + e.stack);
    });
    MonoUpdateManager::Instance().AddUpdateListener({this, &BugglyMgr::onFrame});
}

BugglyMgr::~BugglyMgr() {
    stop();
}

void BugglyMgr::stop() {
    // This can run twice, from StopForTests and again from the destructor; the zeroed token skips
    // the second unsubscribe.
    if (token_) engine::EngineLog::unsubscribe(token_);
    token_ = 0;
    MonoUpdateManager::Instance().RemoveUpdateListener({this, &BugglyMgr::onFrame});
}

void BugglyMgr::ResetForTests() {
    if (Exists()) Instance().stop();
    Reset();
}

void BugglyMgr::StopForTests() {
    if (Exists()) Instance().stop();
}

void BugglyMgr::Push(const std::string& errorMsg) {
    std::lock_guard<std::mutex> lk(m_);
    m_errorMsgs.push(errorMsg);
    ++m_count;
}

std::string BugglyMgr::Pop() {
    std::lock_guard<std::mutex> lk(m_);
    if (m_errorMsgs.empty()) return {};
    std::string s = m_errorMsgs.top();
    m_errorMsgs.pop();
    return s;
}

int BugglyMgr::count() const {
    std::lock_guard<std::mutex> lk(m_);
    return m_count;
}

void BugglyMgr::onFrame() {
    std::string text;
    {
        // The lock ends before the window is called: an error logged there may lead back to Push,
        // which takes the same non-recursive mutex. Errors A, B and C from one frame come out as
        // C, B, A over the next three.
        std::lock_guard<std::mutex> lk(m_);
        if (m_count <= 0 || m_errorMsgs.empty()) return;
        text = m_errorMsgs.top();
        m_errorMsgs.pop();
        --m_count;
    }
    auto& ui = UIManager::Instance();
    if (Error* w = ui.GetWindow<Error>()) w->setContent(text);
    ui.ShowWindow<Error>();
}
