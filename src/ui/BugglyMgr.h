#pragma once
// The error collector: every engine error and exception (text and stack trace) is stacked, and each
// frame the newest waiting one is shown in the error window.

#include <mutex>
#include <stack>
#include <string>

#include "core/Singleton.h"

class BugglyMgr : public Singleton<BugglyMgr> {
  public:
    BugglyMgr();
    ~BugglyMgr();

    void Push(const std::string& errorMsg);
    // The newest waiting text ("" when none).
    std::string Pop();
    int count() const;

    // Tests: drops the instance (and its subscription) and starts a fresh one, which collects.
    static void ResetForTests();
    // Tests: the current instance stops collecting (so later tests see no error window).
    static void StopForTests();

  private:
    void onFrame();
    void stop();
    mutable std::mutex m_;
    std::stack<std::string> m_errorMsgs;
    int m_count = 0;
    int token_ = 0;
};
