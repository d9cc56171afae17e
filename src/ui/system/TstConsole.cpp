/*
 * Gathers text from the engine log and from LogSink into one string, and runs typed commands that
 * answer through Log::Message. Send passes the input line to InputCommand, which splits it at "$"
 * and at spaces and hands a label with its arguments to AnalysisCommand. The commands act on
 * GameDatabase or on the hooks in ConsoleServices. OnInit attaches both log sources and OnDestroy
 * detaches them, since their callbacks hold this.
 */
#include "ui/system/TstConsole.h"

#include <stdexcept>

#include "core/Decimal.h"
#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/EngineLog.h"
#include "engine/Ui.h"
#include "ui/UIManager.h"
#include "ui/system/ConsoleServices.h"

// Built on the first call and then shared; its hooks can be empty, so AnalysisCommand tests each
// one before calling it.
ConsoleServices& ConsoleServices::instance() {
    static ConsoleServices s;
    return s;
}

namespace {
// Keeps empty pieces: "a$$b" gives "a", "" and "b". An empty text gives one empty piece, so the
// result has at least one entry and front() is valid on it.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// The pieces of a text split at line breaks (an ending line break leaves an empty last piece).
int pieces(const std::string& s) {
    int n = 1;
    for (char c : s) n += c == '\n';
    return n;
}

const char* const kHelp[] = {
    "====指令帮助====",
    "coin <amount>            获得若干金币",
    "card <cardName>          获得指定卡牌，如The_Yue",
    "user <cardName>          获得指定核心技能，如The_Yue",
    "level <levelName>        解锁指定关卡，如Level1_2",
    "chapter <chapterName>    解锁指定章节，如Chapter1",
    "treat gain               获得全套卡牌。",
};
}  // namespace

void TstConsole::OnInit(engine::Node*) {
    m_scrollView = FindChildComponent<engine::ScrollRect>("m_scrollView");
    m_textContent = FindChildComponent<engine::Text>("m_scrollView/Viewport/m_textContent");
    m_inputInput = FindChildComponent<engine::InputField>("input/m_inputInput");
    m_btnSend = FindChildComponent<engine::Button>("input/m_btnSend");
    m_btnHide = FindChildComponent<engine::Button>("input/m_btnHide");
    if (m_scrollView) m_scrollView->node()->setActive(false);
    if (m_btnSend) m_btnSend->onClick.add([this] { Send(); });
    if (m_btnHide) m_btnHide->onClick.add([] { UIManager::Instance().HideWindow<TstConsole>(); });

    // Token 0 means not subscribed; the test keeps a second OnInit from subscribing again, which
    // would show every warning and error twice.
    if (!logToken_)
        logToken_ = engine::EngineLog::subscribe([this](const engine::LogEntry& e) {
            switch (e.type) {
                case engine::LogType::Error:
                case engine::LogType::Exception:
                    PushLog(e.text + "  " + e.stack, false);
                    break;
                case engine::LogType::Warning:
                    PushLog(e.text, false);
                    break;
                case engine::LogType::Info:
                    break;
            }
        });
    LogSink::instance().setReceiver([this](const LogLine& l) { PushLog(l.text, l.hidden); });
}

void TstConsole::OnDestroy() {
    // Both callbacks capture this, so neither may stay attached after the window is destroyed.
    // Setting the token back to 0 lets a later OnInit subscribe again.
    if (logToken_) engine::EngineLog::unsubscribe(logToken_);
    logToken_ = 0;
    LogSink::instance().setReceiver({});
}

void TstConsole::OnShow() {
    if (m_scrollView) m_scrollView->node()->setActive(true);
    showText();
    if (m_textContent) m_textContent->node()->setLocalPosition({0, 0, 0});
}

void TstConsole::OnHide() {
    if (m_inputInput) m_inputInput->setText("");
    if (m_scrollView) m_scrollView->node()->setActive(false);
}

void TstConsole::showText() {
    if (instance() && m_textContent) m_textContent->setText(logs);
}

void TstConsole::PushLog(const std::string& log, bool hidden) {
    if (!hidden) logs += log + "\n";
    line = pieces(logs);
    // Over the cap: the oldest lines go and the text starts with a line break. A one-line entry
    // drops two lines' text and leaves an empty first piece; an entry of several lines (an error
    // with its stack trace) drops one more line for each extra piece, so the text never holds more
    // than kMaxPieces pieces: cut before the (excess + 1)th line break.
    if (line > kMaxPieces) {
        // Example: 200 one-line entries have 200 line breaks and so 201 pieces, which makes breaks
        // 2. The cut falls just before the second break: the text of the first two entries goes,
        // 199 breaks stay, and that is 200 pieces. The next one-line entry meets the leading break
        // first and so drops the text of only one old entry.
        int breaks = line - kMaxPieces + 1;
        size_t at = 0;
        for (size_t i = 0; i < logs.size(); ++i)
            if (logs[i] == '\n' && --breaks == 0) {
                at = i;
                break;
            }
        logs.erase(0, at);
    }
    // While the window is hidden only the string is kept up to date; OnShow then puts it on
    // screen.
    if (IsShowing()) showText();
}

void TstConsole::Send() {
    if (!m_inputInput) return;
    // Taken as a copy, because the field is cleared before the command runs.
    const std::string text = m_inputInput->text();
    Log::Message("[Command] #" + text);
    m_inputInput->setText("");
    InputCommand(text);
}

bool TstConsole::InputCommand(const std::string& c) {
    if (c.find('$') != std::string::npos) {
        bool any = false;
        // The call stands to the left of ||, so a piece runs even when an earlier one has
        // succeeded: "coin 5$level Level1_2" runs both. The pieces hold no "$" any more, so the
        // recursion goes one level deep.
        for (const auto& piece : split(c, '$')) any = InputCommand(piece) || any;
        return any;
    }
    if (c.find(' ') == std::string::npos) return AnalysisCommand(c, {});
    auto parts = split(c, ' ');
    std::string label = parts.front();
    parts.erase(parts.begin());
    return AnalysisCommand(label, parts);
}

// Returns true when a command was carried out. Help, a missing argument, an unknown name and a
// refused change all return false, and InputCommand combines these results for a line of several
// commands.
bool TstConsole::AnalysisCommand(const std::string& label, const std::vector<std::string>& args) {
    auto& services = ConsoleServices::instance();
    auto rewards = [&services] {
        if (services.showRewards) services.showRewards();
    };
    // This is the one place where help is recognised, as a word without arguments; any other lone
    // word gets the request for a parameter.
    if (args.empty()) {
        if (label == "help") {
            for (const char* l : kHelp) Log::Message(l);
        } else {
            Log::Message("请输入参数。");
        }
        return false;
    }
    // Commands look at the first argument alone; further ones have no effect.
    const std::string& arg = args.front();
    if (label == "card") {
        auto card = GameDatabase::LoadMinor(arg);
        if (!card) {
            Log::Message("该卡牌不存在。");
            return false;
        }
        GameDatabase::gainCard(card->ChessID());
        rewards();
        Log::Message("领取卡牌" + card->Display() + "成功。");
        return true;
    }
    if (label == "coin") {
        // The range is symmetric, so the command can take coins as well as give them: "coin -50"
        // passes -50 to changeCoin.
        const std::optional<int> amount = parseDecimal(arg, -kMaxCoinAmount, kMaxCoinAmount);
        if (!amount) {
            Log::Message("数据不合法。");
            return false;
        }
        if (!services.changeCoin) {
            Log::Message("经济系统尚不可用，无法变更金币。");
            return false;
        }
        // The hook may refuse the change, so the rewards are shown only after it has agreed.
        if (!services.changeCoin(*amount)) {
            Log::Message("金币变更被拒绝。");
            return false;
        }
        rewards();
        Log::Message("获得金币成功。");
        return true;
    }
    if (label == "treat") {
        GameDatabase::TreatGainCard();
        Log::Message("领取整套卡牌成功。");
        return true;
    }
    if (label == "level") {
        GameDatabase::UnlockLevel(arg);
        Log::Message("已解锁对应内容。");
        return true;
    }
    if (label == "chapter") {
        GameDatabase::UnlockChpater(arg);
        Log::Message("已解锁对应内容。");
        return true;
    }
    if (label == "user") {
        if (!GameDatabase::LoadSkill(arg)) {
            Log::Message("该技能不存在。");
            return false;
        }
        auto card = GameDatabase::LoadMinor(arg);
        // A skill without a card of the same name counts as broken data, not as a typing error.
        // The exception leaves InputCommand too, so later "$" pieces of the line do not run.
        if (!card) throw std::runtime_error("技能" + arg + "没有对应的卡牌");
        GameDatabase::UnlockUserCards(card->ChessID());
        rewards();
        Log::Message("已解锁核心技能。");
        return true;
    }
    Log::Message("未知的命令。");
    return false;
}
