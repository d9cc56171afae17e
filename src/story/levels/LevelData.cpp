/*
 * Turns a level's JSON file into checked LevelData and caches the result. loadLevelData answers
 * from the cache or reads the file and passes it to parseLevelData, which works section by section
 * and hands list entries to the parsers for set-up, story and overlay operations. A Place travels
 * along and grows with the depth, so a LevelDataError can say where the bad value lies. The first
 * error ends the parse, and nothing is cached for that level.
 */
#include "story/levels/LevelData.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "core/EventCenter.h"
#include "engine/Resources.h"
#include "net/Message.h"

using nlohmann::json;

namespace {

// Where in the file a value lies, for the error messages.
struct Place {
    // Grows from left to right, for example: Story/Level1_2 pack setup #3 ("life").
    std::string where;
    // Being noreturn, it lets functions such as place() end on a failure without a return value.
    [[noreturn]] void fail(const std::string& what) const { throw LevelDataError(where + ": " + what); }
    Place at(const std::string& part) const { return {where + " " + part}; }
};

// A value that is not an object finds no key either, so it is reported as a missing key. The
// result refers into obj, which must stay alive.
const json& need(const json& obj, const char* key, const Place& p) {
    auto it = obj.find(key);
    if (it == obj.end()) p.fail(std::string("\"") + key + "\" is missing");
    return *it;
}
// A number written as 3.0 is a floating-point value in JSON terms here and is refused.
int integer(const json& v, const Place& p) {
    if (!v.is_number_integer()) p.fail("a whole number is expected");
    return v.get<int>();
}
// Empty text is refused too, so an empty string in the parsed data can stand for "not given", as
// the reward check relies on.
std::string text(const json& v, const Place& p) {
    if (!v.is_string() || v.get<std::string>().empty()) p.fail("a text is expected");
    return v.get<std::string>();
}
// Hands back its own argument, so callers can check and use the list in one expression.
const json& list(const json& v, const Place& p) {
    if (!v.is_array()) p.fail("a list is expected");
    return v;
}

// One operation: a list whose first item names it, with `args` more items.
struct Op {
    // A reference into the parsed document, so an Op must not outlive it.
    const json& j;
    Place p;
    std::string name;
    Op(const json& v, Place place) : j(v), p(std::move(place)) {
        if (!j.is_array() || j.empty() || !j[0].is_string())
            p.fail("an operation is a list that starts with its name");
        name = j[0].get<std::string>();
        // From here on errors also name the operation; the shape check above can only give its
        // position.
        p = p.at("(\"" + name + "\")");
    }
    // The name is not counted: ["life", "player", 20] has three items and passes args(2). Check
    // the count before reading arguments, because indexing a const JSON array past its end is
    // undefined.
    void args(size_t n) const {
        if (j.size() != n + 1) p.fail("takes " + std::to_string(n) + " argument(s)");
    }
    // Arguments count from 1, since item 0 is the name.
    int i(size_t k) const { return integer(j[k], p); }
    std::string s(size_t k) const { return text(j[k], p); }
};

// "both" is accepted only where the caller allows it, which here is the terrain operation.
LevelData::Side side(const std::string& s, const Place& p, bool both) {
    if (s == "player") return LevelData::Side::Player;
    if (s == "opponent") return LevelData::Side::Opponent;
    if (both && s == "both") return LevelData::Side::Both;
    p.fail("the side \"" + s + "\" is not player" +
           std::string(both ? ", opponent or both" : " or opponent"));
}

// Scene places share the Side type: left is stored as Player, right as Opponent.
LevelData::Side place(const std::string& s, const Place& p) {
    if (s == "left") return LevelData::Side::Player;
    if (s == "right") return LevelData::Side::Opponent;
    p.fail("the place \"" + s + "\" is not left or right");
}

// Builds one set-up operation; the branch for its name checks the argument count first and then
// fills only the fields that kind uses.
LevelData::SetupOp setupOp(const json& v, const Place& at) {
    Op op(v, at);
    using S = LevelData::SetupOp;
    S s;
    // Reads x and y from two neighbouring arguments starting at xAt. In ["escort", name, 2, 1] the
    // call cell(2) gives x = 2 and y = 1.
    auto cell = [&](size_t xAt) {
        s.x = op.i(xAt);
        s.y = op.i(xAt + 1);
        if (s.x < 1 || s.x > 3 || s.y < 1 || s.y > 3) op.p.fail("cells are (1..3, 1..3)");
    };
    if (op.name == "hero") {
        op.args(2);
        s.kind = S::Hero;
        s.side = side(op.s(1), op.p, false);
        s.name = op.s(2);
    } else if (op.name == "life" || op.name == "coins") {
        op.args(2);
        s.kind = op.name == "life" ? S::Life : S::Coins;
        s.side = side(op.s(1), op.p, false);
        s.value = op.i(2);
    } else if (op.name == "terrain") {
        op.args(4);
        s.kind = S::Terrain;
        s.side = side(op.s(1), op.p, true);
        cell(2);
        s.name = op.s(4);
    } else if (op.name == "unlockCell") {
        op.args(2);
        s.kind = S::UnlockCell;
        // The operation takes no side argument; the side is fixed to both.
        s.side = LevelData::Side::Both;
        cell(1);
    } else if (op.name == "escort") {
        op.args(3);
        s.kind = S::Escort;
        s.side = LevelData::Side::Player;
        s.name = op.s(1);
        cell(2);
    } else if (op.name == "listen") {
        op.args(0);
        s.kind = S::Listen;
    } else {
        // Throws, so an operation whose kind was not set is never returned.
        op.p.fail("no such set-up operation");
    }
    return s;
}

// Declared ahead because storyOp and storyOps call each other: an "ifWon" holds a story list of
// its own.
std::vector<LevelData::StoryOp> storyOps(const json& v, const Place& p);

LevelData::StoryOp storyOp(const json& v, const Place& at) {
    Op op(v, at);
    using S = LevelData::StoryOp;
    S s;
    if (op.name == "bg") {
        op.args(1);
        s.kind = S::Bg;
        s.name = op.s(1);
    } else if (op.name == "enter") {
        op.args(2);
        s.kind = S::Enter;
        s.name = op.s(1);
        s.side = place(op.s(2), op.p);
    } else if (op.name == "leave") {
        op.args(1);
        s.kind = S::Leave;
        s.side = place(op.s(1), op.p);
    } else if (op.name == "say") {
        op.args(2);
        s.kind = S::Say;
        const std::string who = op.s(1);
        // The two place words select a side; other text goes into the name instead and the side
        // keeps its default.
        if (who == "left" || who == "right")
            s.side = place(who, op.p);
        else
            s.name = who;  // a plate given as text
        s.text = op.s(2);
    } else if (op.name == "line") {
        op.args(1);
        s.kind = S::Line;
        s.text = op.s(1);
    } else if (op.name == "fight" || op.name == "close") {
        op.args(0);
        s.kind = op.name == "fight" ? S::Fight : S::Close;
    } else if (op.name == "ifWon") {
        op.args(1);
        s.kind = S::IfWon;
        // The nested list follows the same rules as the outer one, and its errors continue this
        // operation's place with their own entry number.
        s.then = storyOps(op.j[1], op.p);
    } else {
        op.p.fail("no such story operation");
    }
    return s;
}

std::vector<LevelData::StoryOp> storyOps(const json& v, const Place& p) {
    std::vector<LevelData::StoryOp> out;
    // The list check sits in the loop condition, so a value that is not a list fails before an
    // entry is read. Entries are numbered from 1 in errors.
    for (size_t k = 0; k < list(v, p).size(); ++k)
        out.push_back(storyOp(v[k], p.at("#" + std::to_string(k + 1))));
    return out;
}

LevelData::OverlayOp overlayOp(const json& v, const Place& at) {
    Op op(v, at);
    using O = LevelData::OverlayOp;
    // Operations without arguments differ only in their kind, so one table serves them; names not
    // found in it go on to the branches below.
    static const std::map<std::string, O::Kind> plain = {{"ShowBlocker", O::ShowBlocker},
                                                         {"HideBlocker", O::HideBlocker},
                                                         {"HideDialogue", O::HideDialogue},
                                                         {"waitQueueClear", O::WaitQueueClear},
                                                         {"waitRoundEnd", O::WaitRoundEnd},
                                                         {"gameEnd", O::GameEnd},
                                                         {"reward", O::Reward}};
    O o;
    if (auto it = plain.find(op.name); it != plain.end()) {
        op.args(0);
        o.kind = it->second;
    } else if (op.name == "moveDialogue" || op.name == "lighting") {
        // One count serves as argument check, kind selector and loop bound. ["moveDialogue", 0,
        // 120] stores n[0] = 0 and n[1] = 120, the shift by one skipping the name.
        const size_t n = op.name == "lighting" ? 4 : 2;
        op.args(n);
        o.kind = n == 4 ? O::Lighting : O::MoveDialogue;
        for (size_t k = 0; k < n; ++k) o.n[k] = op.i(k + 1);
    } else if (op.name == "ShowDialogue" || op.name == "talk") {
        op.args(1);
        o.kind = op.name == "talk" ? O::Talk : O::ShowDialogue;
        o.text = op.s(1);
    } else if (op.name == "waitMessage") {
        op.args(1);
        o.kind = O::WaitMessage;
        o.text = op.s(1);
        // The message is parsed only to test the pattern and is then dropped; the operation keeps
        // the text. A malformed or empty pattern thus fails at loading and not in the middle of a
        // battle.
        try {
            Message m(o.text);
            if (m.entries().empty()) op.p.fail("the pattern \"" + o.text + "\" names no entry");
        } catch (const MessageParseError& e) {
            op.p.fail(e.what());
        }
    } else if (op.name == "waitSystemEvent") {
        op.args(2);
        o.kind = O::WaitSystemEvent;
        const std::string ev = op.s(1);
        if (ev == "OnWindowShow")
            o.event = EventCenter::UI_EVENT::OnWindowShow;
        else if (ev == "OnWindowHide")
            o.event = EventCenter::UI_EVENT::OnWindowHide;
        else
            op.p.fail("the event \"" + ev + "\" is not OnWindowShow or OnWindowHide");
        o.text = op.s(2);
    } else if (op.name == "main") {
        // The number of targets varies, so args() does not fit; this test makes reading item 1
        // valid.
        if (op.j.size() < 2) op.p.fail("names what it does");
        const std::string what = op.s(1);
        static const std::map<std::string, O::MainKind> kinds = {
            {"hide", O::Hide}, {"show", O::Show}, {"close", O::Close}, {"hideAll", O::HideAll}};
        auto it = kinds.find(what);
        if (it == kinds.end()) op.p.fail("\"" + what + "\" is not hide, show, close or hideAll");
        o.main = it->second;
        for (size_t k = 2; k < op.j.size(); ++k) o.targets.push_back(op.s(k));
        // hideAll takes no target, close exactly one, hide and show at least one.
        if (o.main == O::HideAll ? !o.targets.empty()
            : o.main == O::Close ? o.targets.size() != 1
                                 : o.targets.empty())
            op.p.fail("\"" + what + "\" has the wrong number of targets");
    } else {
        op.p.fail("no such overlay operation");
    }
    return o;
}

std::vector<LevelData::OverlayOp> overlayOps(const json& obj, const char* key, const Place& p) {
    std::vector<LevelData::OverlayOp> out;
    auto it = obj.find(key);
    // Overlay scripts are optional: a missing key gives an empty script, while a present one must
    // be a list.
    if (it == obj.end()) return out;
    const Place at = p.at(key);
    for (size_t k = 0; k < list(*it, at).size(); ++k)
        out.push_back(overlayOp((*it)[k], at.at("#" + std::to_string(k + 1))));
    return out;
}

}  // namespace

// Requires "opponent", "pack" and "story"; the other keys may be absent. Values are checked as
// they are read, so the returned level has passed the checks below.
LevelData parseLevelData(const json& j, const std::string& name) {
    const Place p{"Story/" + name};
    if (!j.is_object()) p.fail("a level is a JSON object");
    static const std::set<std::string> keys = {"opponent", "deck", "pack", "story",  "battle",
                                               "win",      "lose", "tour", "reward", "closing"};
    // Refusing unknown keys turns a misspelt optional key into an error; otherwise its section
    // would be dropped silently.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!keys.count(it.key())) p.fail("unknown key \"" + it.key() + "\"");
    LevelData d;
    d.name = name;

    const Place po = p.at("opponent");
    const json& o = need(j, "opponent", p);
    d.opponent.hero = text(need(o, "hero", po), po.at("hero"));
    d.opponent.life = integer(need(o, "life", po), po.at("life"));
    if (d.opponent.life < 1) po.fail("the life is at least 1");
    for (const json& c : list(need(o, "cards", po), po.at("cards"))) {
        if (!c.is_array() || c.size() != 2) po.fail("a card is [class, copies]");
        d.opponent.cards.emplace_back(text(c[0], po), integer(c[1], po));
        if (d.opponent.cards.back().second < 1) po.fail("copies are at least 1");
    }

    // The optional keeps two cases apart: no "deck" key leaves it unset, while an empty list gives
    // a deck that is set but has no cards.
    if (auto it = j.find("deck"); it != j.end()) {
        d.deck.emplace();
        for (const json& c : list(*it, p.at("deck"))) d.deck->push_back(text(c, p.at("deck")));
    }

    const Place pp = p.at("pack");
    const json& pack = need(j, "pack", p);
    d.group = integer(need(pack, "group", pp), pp.at("group"));
    if (auto it = pack.find("setup"); it != pack.end())
        for (size_t k = 0; k < list(*it, pp.at("setup")).size(); ++k)
            d.setup.push_back(setupOp((*it)[k], pp.at("setup #" + std::to_string(k + 1))));

    d.story = storyOps(need(j, "story", p), p.at("story"));
    d.battle = overlayOps(j, "battle", p);
    d.win = overlayOps(j, "win", p);
    d.lose = overlayOps(j, "lose", p);
    d.tour = overlayOps(j, "tour", p);

    // An explicit null counts as no reward, the same as leaving the key out; "closing" is treated
    // likewise.
    if (auto it = j.find("reward"); it != j.end() && !it->is_null()) {
        const Place pr = p.at("reward");
        LevelData::Reward r;
        if (it->contains("unlock")) r.unlock = text((*it)["unlock"], pr.at("unlock"));
        if (it->contains("flag")) r.flag = integer((*it)["flag"], pr.at("flag"));
        // The two sides are equal when neither is given (true, true) or both are (false, false),
        // so exactly one passes. A flag of 0 counts as not given.
        if (r.unlock.empty() == (r.flag == 0)) pr.fail("a reward has either \"unlock\" or \"flag\"");
        if (it->contains("chapter")) r.chapter = text((*it)["chapter"], pr.at("chapter"));
        if (it->contains("cards"))
            for (const json& c : list((*it)["cards"], pr.at("cards")))
                r.cards.push_back(integer(c, pr.at("cards")));
        if (it->contains("hero")) r.hero = integer((*it)["hero"], pr.at("hero"));
        if (it->contains("replayExp")) r.replayExp = integer((*it)["replayExp"], pr.at("replayExp"));
        if (it->contains("finishEvent")) r.finishEvent = text((*it)["finishEvent"], pr.at("finishEvent"));
        d.reward = std::move(r);
    }
    if (auto it = j.find("closing"); it != j.end() && !it->is_null()) {
        d.closing = text(*it, p.at("closing"));
        if (d.closing != "LevelChooseInC1" && d.closing != "LevelChooseInC2" && d.closing != "tour")
            p.fail("the closing \"" + d.closing + "\" is not LevelChooseInC1, LevelChooseInC2 or tour");
    }
    // A scene starts its level's battle once.
    int fights = 0;
    // Adds 1 for a fight and 0 for anything else in the top-level list; no fight fails just as two
    // do.
    for (const auto& s : d.story) fights += s.kind == LevelData::StoryOp::Fight;
    if (fights != 1) p.fail("the story has exactly one \"fight\"");
    return d;
}

namespace {
// Must be held for any access to g_cache.
std::mutex g_cacheLock;
// Holds shared pointers to const data, so callers can share one parsed level but not change it.
std::map<std::string, std::shared_ptr<const LevelData>> g_cache;
}  // namespace

// The lock stays held while the file is read and parsed, so threads asking for the same level
// parse it once. The mutex is not recursive: nothing called from here may call loadLevelData or
// forgetLevelData.
std::shared_ptr<const LevelData> loadLevelData(const std::string& level) {
    std::lock_guard<std::mutex> lk(g_cacheLock);
    if (auto it = g_cache.find(level); it != g_cache.end()) return it->second;
    auto j = engine::resources().loadJson("Story/" + level);
    if (!j) throw LevelDataError("Story/" + level + ": no such level file (or it does not parse)");
    auto d = std::make_shared<const LevelData>(parseLevelData(*j, level));
    // Reached only after a successful parse, so a level that failed is read again at the next
    // request.
    g_cache[level] = d;
    return d;
}

// Drops only the cache's own references: a level still held elsewhere stays valid, and the next
// request reads its file anew.
void forgetLevelData() {
    std::lock_guard<std::mutex> lk(g_cacheLock);
    g_cache.clear();
}
