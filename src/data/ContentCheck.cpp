/*
 * Compares lists of class names, some with ids, against the rows of the game's databases and
 * returns each mismatch as a line of text; an empty result means nothing was found. Cards and
 * terrains are paired by id through match, levels and achievements by name through names, and both
 * helpers look in both directions. shippedRules takes no classes and checks the rows, the packaged
 * bootstrap file and the starting counters on their own. Problems are gathered rather than thrown,
 * but an sqlite::Error outside the three try blocks reaches the caller.
 */
#include "data/ContentCheck.h"

#include <map>
#include <set>

#include "data/FileMgr.h"
#include "data/GameDatabase.h"

namespace contentcheck {

namespace {

// Matches (name, id) pairs against rows (id -> row name).
std::vector<std::string> match(const char* what, const std::vector<std::pair<std::string, int>>& classes,
                               const std::map<int, std::string>& rows) {
    std::vector<std::string> problems;
    // Several classes may share one id, and the row then has to carry the name of one of them.
    // With classes A and B on id 7, a row named B passes, a row named C gives one problem, and a
    // missing row gives two, one for each class.
    std::map<int, std::set<std::string>> byId;
    for (auto& [name, id] : classes) byId[id].insert(name);
    for (auto& [id, names] : byId) {
        auto row = rows.find(id);
        if (row == rows.end()) {
            for (auto& n : names)
                problems.push_back(std::string(what) + " " + n + ": no row with id " + std::to_string(id));
        } else if (!names.count(row->second)) {
            problems.push_back(std::string(what) + " row " + std::to_string(id) + " is named " + row->second +
                               ", which is none of the classes with that id");
        }
    }
    // The other direction: a row whose id no class uses is missed by the loop above, which walks
    // the class ids only.
    for (auto& [id, name] : rows)
        if (!byId.count(id))
            problems.push_back(std::string(what) + " row " + std::to_string(id) + " (" + name +
                               ") has no class");
    return problems;
}

// Reduces a qualified class name to the bare name a terrain row carries: "x::CSE_Rain" loses
// everything through the last "::", then the prefix, and gives "Rain". At most one prefix goes,
// since the loop returns at the first match, and a name without qualifier or prefix comes back
// unchanged.
std::string stripped(std::string name) {
    size_t colon = name.rfind("::");
    if (colon != std::string::npos) name = name.substr(colon + 2);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(dot + 1);
    for (const char* p : {"CSE_", "SE_"})
        if (name.rfind(p, 0) == 0) return name.substr(std::string(p).size());
    return name;
}

std::vector<std::string> names(const std::vector<std::string>& classes, const std::vector<std::string>& rows,
                               const char* what) {
    std::vector<std::string> problems;
    // The sets make each name count once and put the messages in alphabetical order, whatever
    // order the caller or the query used.
    std::set<std::string> c(classes.begin(), classes.end()), r(rows.begin(), rows.end());
    for (auto& n : c)
        if (!r.count(n)) problems.push_back(std::string(what) + " " + n + " has no row");
    for (auto& n : r)
        if (!c.count(n)) problems.push_back(std::string(what) + " row " + n + " has no class");
    // The set has merged equal row names, so a smaller size than the list's reveals a repeat. It
    // gives one message, however many names repeat.
    if (r.size() != rows.size()) problems.push_back(std::string(what) + ": a name appears in two rows");
    return problems;
}

// Texts that travel inside protocol values must not hold the format's marks.
bool travelsSafely(const std::string& s) {
    return s.find_first_of(",:|$") == std::string::npos;
}

}  // namespace

std::vector<std::string> cardsAgainst(const std::vector<std::pair<std::string, int>>& classes) {
    std::map<int, std::string> rows;
    for (auto& m : GameDatabase::LoadMinors()) rows[m->ChessID()] = m->Name();
    return match("card", classes, rows);
}

std::vector<std::string> terrainsAgainst(const std::vector<std::pair<std::string, int>>& classes) {
    std::vector<std::pair<std::string, int>> plain;
    // Only the class side is stripped; row names are compared as stored, so a row that kept its
    // prefix would be reported.
    for (auto& [name, id] : classes) plain.emplace_back(stripped(name), id);
    std::map<int, std::string> rows;
    for (auto& e : GameDatabase::LoadAllSmallEnv()) rows[e.EnvID] = e.Name;
    return match("terrain", plain, rows);
}

std::vector<std::string> levelsAgainst(const std::vector<std::string>& classes) {
    std::vector<std::string> rows;
    auto c = GameDatabase::m_levelDataConnection();
    // The connection's lock is held while the statement is stepped. The statement is declared
    // after the lock and so is destroyed before the lock is released; keep that order.
    std::lock_guard<std::recursive_mutex> lk(c->mutex());
    auto s = c->prepare("SELECT Name FROM Level ORDER BY rowid");
    while (s.step()) rows.push_back(s.getText(0));
    return names(classes, rows, "level");
}

std::vector<std::string> achievementsAgainst(const std::vector<std::string>& classes) {
    std::vector<std::string> rows;
    for (auto& a : GameDatabase::LoadAchievement()) rows.push_back(a.Name);
    return names(classes, rows, "achievement");
}

// Runs every group of checks and appends to one list, so a single call shows all the problems it
// can reach. The card pass comes first because it fills cardNames and rares, which the later
// checks read.
std::vector<std::string> shippedRules() {
    std::vector<std::string> p;
    auto minors = GameDatabase::LoadMinors();
    std::set<int> rares;
    std::set<std::string> cardNames;
    for (auto& m : minors) {
        const std::string who = "card " + m->Name() + ": ";
        cardNames.insert(m->Name());
        try {
            // Called only for its exception: a group that can't be loaded becomes a problem of
            // this card, and the card's other checks still run.
            GameDatabase::LoadGroup(m->InGroup());
        } catch (const sqlite::Error&) {
            p.push_back(who + "group " + std::to_string(m->InGroup()) + " has no row");
        }
        static const std::set<std::string> sources{"Classic", "Derive", "Level", "Unknown"};
        if (!sources.count(m->Source())) p.push_back(who + "unknown source " + m->Source());
        if (m->Rare() < 1 || m->Rare() > 4) p.push_back(who + "rarity out of 1..4");
        // Only "Classic" cards count as collectible for the rarity check after this loop.
        if (m->Source() == "Classic") rares.insert(m->Rare());
        if (m->Display().empty() || m->Description().empty() || m->Story().empty())
            p.push_back(who + "a text is empty");
        for (auto* t : {&m->Display(), &m->Description(), &m->Story(), &m->Name()})
            if (!travelsSafely(*t)) p.push_back(who + "text holds , : | or $: " + *t);
        if (m->Power() < 0 || m->Health() < 1) p.push_back(who + "power or health out of range");
        bool hasSkill = m->SkillType() == "Cycle" || m->SkillType() == "Once";
        // The two sides must agree: a "Cycle" or "Once" card needs a cooldown of 0 or more, any
        // other type a negative one. A card without a skill and with cooldown -2 passes here, so
        // the next line is what catches it.
        if (hasSkill != (m->Cooldown() >= 0)) p.push_back(who + "cooldown -1 exactly when it has no skill");
        if (m->Cooldown() < -1) p.push_back(who + "cooldown below -1");
    }
    // With "Classic" cards of rarity 1, 2 and 4 only, this reports rarity 3.
    for (int r = 1; r <= 4; ++r)
        if (!rares.count(r)) p.push_back("no collectible card of rarity " + std::to_string(r));

    bool sold = false;
    for (auto& m : minors) {
        auto s = GameDatabase::LoadSkill(m->Name());
        // A card without a skill row is normal and is skipped.
        if (!s) continue;
        if (!travelsSafely(s->SkillName) || !travelsSafely(s->Description))
            p.push_back("skill of " + m->Name() + ": text holds , : | or $");
    }
    {
        // Reads the table directly, because the loop above asks by card name and can't meet a
        // skill row that belongs to no card. The block releases the lock before the terrain check.
        auto c = GameDatabase::m_minorDataConnection();
        std::lock_guard<std::recursive_mutex> lk(c->mutex());
        auto s = c->prepare("SELECT UserName, SkillType, UseTime, CanSold FROM SkillData ORDER BY rowid");
        while (s.step()) {
            std::string user = s.getText(0), type = s.getText(1);
            if (!cardNames.count(user)) p.push_back("skill row " + user + " names no card");
            // Any type other than exactly "Passive" counts as active here, an empty or misspelt
            // one included, and needs at least one use.
            if (type != "Passive" && s.getInt(2) <= 0)
                p.push_back("active skill of " + user + " has no uses");
            // Stays true once set, so one row with CanSold equal to 1 is enough for the check
            // after the block.
            sold = sold || s.getInt(3) == 1;
        }
    }
    if (!sold) p.push_back("no hero skill is sold in the shop");

    for (auto& e : GameDatabase::LoadAllSmallEnv())
        for (auto* t : {&e.Name, &e.Display, &e.Discription})
            if (!travelsSafely(*t)) p.push_back("terrain " + e.Name + ": text holds , : | or $");

    // The bootstrap file of the package.
    try {
        // Opened read-only, so the check can't alter the packaged file.
        sqlite::Connection g(FileMgr::packageFolder() + "/" + FileMgr::kGameData, sqlite::OpenMode::ReadOnly);
        // Answers nullopt when the row is absent, which lets the callers below tell a missing row
        // from an empty text.
        auto key = [&](const char* k) -> std::optional<std::string> {
            auto s = g.prepare("SELECT value FROM BasicInformation WHERE type = ?");
            s.bind(1, std::string(k));
            if (!s.step()) return std::nullopt;
            return s.getText(0);
        };
        auto version = key("version");
        // The missing case is tested first, as the later terms read through the optional. "1"
        // fails on length and "1 0" on the blank, while "1.0" passes.
        if (!version || version->size() < 2 || !travelsSafely(*version) ||
            version->find_first_of(" \t") != std::string::npos)
            p.push_back("the packaged version must be two or more characters without , : | $ or blanks");
        // A missing row is read as "1", the value that asks for something, so absence and a set
        // flag are reported alike.
        if (key("reset").value_or("1") == "1" || key("update").value_or("1") == "1")
            p.push_back("the packaged reset and update rows must exist and not ask for anything");
    } catch (const sqlite::Error& e) {
        // A failure to open or query the file ends only this block; it becomes one problem and the
        // counters are still checked.
        p.push_back(std::string("the packaged GameData.db: ") + e.what());
    }

    // The initial progress.
    for (const char* counter : {"coin", "exp", "level", "achievepoint"}) {
        // The try sits inside the loop, so one failing counter doesn't hide the others.
        try {
            GameDatabase::LoadEco(counter);
        } catch (const sqlite::Error&) {
            p.push_back(std::string("no Economy row ") + counter);
        }
    }
    return p;
}

}  // namespace contentcheck
