/*
 * Reads the card, terrain and level content and reads and writes the player's progress through
 * four SQLite connections that LoadDatabase opens and publishes together. A query fetches its
 * connection through need, takes that connection's own mutex and turns the rows into values before
 * letting it go. The query helpers differ mainly in what a missing row means: an empty list, none,
 * or a thrown Error. Operations that announce something to the game do so after their lock is
 * released. LoadDatabase has to run first, and FileMgr must already hold GameData.db open by then,
 * since the client id is stored there.
 */
#include "data/GameDatabase.h"

#include <ctime>
#include <limits>
#include <mutex>

#include "core/Log.h"
#include "data/DataEvents.h"
#include "data/FileMgr.h"
#include "engine/LocalTime.h"

using sqlite::Connection;
using sqlite::Error;
using sqlite::Statement;

std::string GameDatabase::version;
// Zero means no id yet: FileMgr::loadClientID draws a number only in that case.
std::atomic<int> GameDatabase::clientID{0};

namespace {

// The mutex m guards the four pointers and nothing more; work on a connection is guarded by that
// connection's own mutex.
struct Connections {
    std::mutex m;
    std::shared_ptr<Connection> minor, player, env, level;
};

// Allocated once and never deleted, so code that runs during static destruction at process exit
// can still reach it.
Connections& connections() {
    static auto* c = new Connections;
    return *c;
}

// Hands out a copy of the shared pointer taken under the mutex, so the connection stays alive for
// the caller even if CloseDatabase runs meanwhile. A closed database ends in an Error naming its
// file, never in a null pointer.
std::shared_ptr<Connection> need(std::shared_ptr<Connection> Connections::*which, const char* file) {
    auto& c = connections();
    std::lock_guard<std::mutex> lk(c.m);
    auto p = c.*which;
    if (!p) throw Error(std::string("database ") + file + " is not open");
    return p;
}

// This and its three siblings share one signature so that the query helpers can take them as a Db
// argument and look the connection up at the time of the call.
std::shared_ptr<Connection> minorDb() {
    return need(&Connections::minor, "minor/classic.db");
}
std::shared_ptr<Connection> playerDb() {
    return need(&Connections::player, "playerdata.db");
}
std::shared_ptr<Connection> envDb() {
    return need(&Connections::env, "EnvData.db");
}
std::shared_ptr<Connection> levelDb() {
    return need(&Connections::level, "LevelData.db");
}

using Lock = std::lock_guard<std::recursive_mutex>;

// --- row readers, in the tables' column order

const char* kMinorCols =
    "ChessID, Name, Display, Power, Health, Cooldown, Description, Level, InGroup, Source, SkillType, Story, "
    "Rare";

// The indexes 0 to 12 are positions in kMinorCols. A column added in the middle of that list
// shifts every index after it, so the two must change together.
MinorDataPtr readMinor(const Statement& s) {
    auto m = std::make_shared<MinorData>();
    m->setChessID(s.getInt(0));
    m->setName(s.getText(1));
    m->setDisplay(s.getText(2));
    m->setPower(s.getInt(3));
    m->setHealth(s.getInt(4));
    m->setCooldown(s.getInt(5));
    m->setDescription(s.getText(6));
    m->setLevel(s.getInt(7));
    m->setInGroup(s.getInt(8));
    m->setSource(s.getText(9));
    m->setSkillType(s.getText(10));
    m->setStory(s.getText(11));
    m->setRare(s.getInt(12));
    return m;
}

const char* kSkillCols = "UserName, SkillName, Description, SkillType, UseTime, CanSold";
// The braces fill SkillData by position, so kSkillCols, these indexes and the order of the
// struct's fields must agree; the terrain, level and achievement readers depend on the same match.
SkillData readSkill(const Statement& s) {
    return {s.getText(0), s.getText(1), s.getText(2), s.getText(3), s.getInt(4), s.getInt(5)};
}

const char* kEnvCols = "EnvID, Name, Display, Discription, InGroup";
SmallEnv readEnv(const Statement& s) {
    return {s.getInt(0), s.getText(1), s.getText(2), s.getText(3), s.getInt(4)};
}

const char* kLevelCols = "LevelID, Display, Name, description, iconName, InChapter";
Level readLevel(const Statement& s) {
    return {s.getInt(0), s.getText(1), s.getText(2), s.getText(3), s.getText(4), s.getInt(5)};
}

const char* kDeckCols = "ID, Name, DeckSize, Deckinfo, user_id";
Decks readDeck(const Statement& s) {
    Decks d;
    d.ID = s.getInt(0);
    d.Name = s.getText(1);
    d.DeckSize = s.getInt(2);
    // A NULL here stays distinct from an empty text. Both give a deck without cards and type -1,
    // but SaveDeck can write the NULL back as it was.
    d.Deckinfo = s.getOptText(3);
    d.user_id = s.getInt(4);
    return d;
}

const char* kAchieveDataCols = "ID, Time, Data1, Data2, GetReward";
AchieveData readAchieveData(const Statement& s) {
    return {s.getInt(0), s.getText(1), s.getInt(2), s.getInt(3), s.getInt(4)};
}

// Every row of a query, read with f, in the stored order.
template <class F, class... A>
auto readAll(Connection& c, const std::string& sql, F f, const A&... args) {
    // The text may hold placeholders, which are filled from args in order; a query without any
    // passes an empty pack. The caller must already hold the connection's lock.
    Statement s = c.prepare(sql);
    s.with(args...);
    // The element type is whatever the reader f returns, so one helper serves plain ints as well
    // as whole records.
    std::vector<decltype(f(s))> out;
    while (s.step()) out.push_back(f(s));
    return out;
}

// For a SELECT COUNT(*) query: it reads the first column of the first row, and no row at all
// counts as 0.
template <class... A>
int countRows(Connection& c, const std::string& sql, const A&... args) {
    Statement s = c.prepare(sql);
    s.with(args...);
    return s.step() ? s.getInt(0) : 0;
}

// Type and id identify an unlock only together: level 3 and terrain 3 are separate rows, so a
// check has to name both.
bool hasUnlock(Connection& c, const char* type, int id) {
    return countRows(c, "SELECT COUNT(*) FROM Unlock WHERE Type = ? AND UnlockedID = ?", std::string(type),
                     id) > 0;
}

// OR IGNORE skips a row that would break a uniqueness rule of the table instead of raising an
// error, and the caller is not told which of the two happened.
void writeUnlock(Connection& c, const char* type, int id) {
    c.prepare("INSERT OR IGNORE INTO Unlock (UnlockedID, Type) VALUES (?, ?)")
        .with(id, std::string(type))
        .run();
}

// One more owned copy of a card.
void addCard(Connection& c, int cardID) {
    // The first copy inserts amount 1; each later one hits the conflict on cardID and adds one, so
    // three calls for the same card leave amount 3.
    c.prepare(
         "INSERT INTO OwnMinors (cardID, amount) VALUES (?, 1) "
         "ON CONFLICT(cardID) DO UPDATE SET amount = amount + 1")
        .with(cardID)
        .run();
}

std::string today() {
    return engine::localNow().date();
}

// The type is not a column but sits inside Deckinfo as the entry with id -1, so SQL cannot filter
// on it and every deck is read and parsed. For example "5:2+-1:3+" is a deck of type 3. A deck
// with no such entry has type -1. One malformed deck text throws and fails the whole list.
std::vector<Decks> decksOfType(Connection& c, int type) {
    std::vector<Decks> out;
    for (auto& d : readAll(c, std::string("SELECT ") + kDeckCols + " FROM Decks ORDER BY rowid", readDeck))
        if (d.GetDeckType() == type) out.push_back(std::move(d));
    return out;
}

using Db = std::shared_ptr<Connection> (*)();

// Every row of a query on one connection, read in full under its lock.
template <class F, class... A>
auto queryAll(Db db, const std::string& sql, F f, const A&... args) {
    // Declared before the lock so that it is destroyed after it: the mutex lives inside the
    // connection and must outlast the unlocking.
    auto c = db();
    Lock lk(c->mutex());
    return readAll(*c, sql, f, args...);
}

// The first row in stored order, or none.
template <class F, class... A>
auto queryFirst(Db db, const std::string& sql, F f, const A&... args) {
    // The ordering and limit are appended here, so the SQL passed in has to end with its WHERE
    // clause and carry no ORDER BY of its own.
    auto rows = queryAll(db, sql + " ORDER BY rowid LIMIT 1", f, args...);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

// The first row in stored order; fails with the text missing when there is none.
template <class F, class... A>
auto queryRequired(Db db, const std::string& sql, const std::string& missing, F f, const A&... args) {
    auto row = queryFirst(db, sql, f, args...);
    // Turns an absent row into an Error, for callers whose id or name is expected to exist.
    if (!row) throw Error(missing);
    return std::move(*row);
}

// Counts the matches first and answers none without a match, else reads the first one.
template <class F, class... A>
auto queryCounted(Db db, const std::string& table, const std::string& where, const std::string& cols, F f,
                  const A&... args) {
    // One lock covers both the count and the read, so no other user of this connection that takes
    // the lock can change the rows between them. The same args are bound to both statements, which
    // share the WHERE text.
    auto c = db();
    Lock lk(c->mutex());
    using R = decltype(f(std::declval<const Statement&>()));
    if (countRows(*c, "SELECT COUNT(*) FROM " + table + " WHERE " + where, args...) == 0)
        return std::optional<R>();
    auto rows = readAll(
        *c, "SELECT " + cols + " FROM " + table + " WHERE " + where + " ORDER BY rowid LIMIT 1", f, args...);
    return rows.empty() ? std::optional<R>() : std::optional<R>(std::move(rows.front()));
}

void checkPage(int page) {
    // Page 0 would give a negative offset. SQLite treats that as 0, and the unsigned arithmetic in
    // LoadDecks would turn it into a huge number.
    if (page < 1) throw Error("page " + std::to_string(page) + " does not exist; pages count from 1");
}

}  // namespace

// --- connections

void GameDatabase::LoadDatabase(const std::string& root) {
    // Never in create mode: a missing file is an install to repair, not an empty database to begin.
    {
        // All four files are opened into locals first. If one fails to open, the exception leaves
        // the previously published connections untouched instead of a half-replaced set.
        auto minor = std::make_shared<Connection>(root + "/minor/classic.db", sqlite::OpenMode::ReadWrite);
        auto player = std::make_shared<Connection>(root + "/playerdata.db", sqlite::OpenMode::ReadWrite);
        auto env = std::make_shared<Connection>(root + "/EnvData.db", sqlite::OpenMode::ReadWrite);
        auto level = std::make_shared<Connection>(root + "/LevelData.db", sqlite::OpenMode::ReadWrite);
        auto& c = connections();
        std::lock_guard<std::mutex> lk(c.m);
        c.minor = std::move(minor);
        c.player = std::move(player);
        c.env = std::move(env);
        c.level = std::move(level);
    }
    // Runs after the block above has released the mutex. It writes through FileMgr's GameData.db
    // connection and throws when that is not set, so FileMgr has to set it before calling
    // LoadDatabase. An id read earlier from the file is kept and stored again.
    FileMgr::loadClientID();
    Log::Message("ClientID: " + std::to_string(clientID.load()));
}

// Drops only the references held here. A query still running keeps its own copy, and the
// connection goes away when the last copy does; later queries fail in need until LoadDatabase runs
// again.
void GameDatabase::CloseDatabase() {
    auto& c = connections();
    std::lock_guard<std::mutex> lk(c.m);
    c.minor.reset();
    c.player.reset();
    c.env.reset();
    c.level.reset();
}

bool GameDatabase::isOpen() {
    auto& c = connections();
    std::lock_guard<std::mutex> lk(c.m);
    return c.minor && c.player && c.env && c.level;
}

// Unlike need, this and the three accessors below return null while the database is closed, so the
// caller has to test the result and take the connection's mutex itself.
std::shared_ptr<Connection> GameDatabase::m_minorDataConnection() {
    std::lock_guard<std::mutex> lk(connections().m);
    return connections().minor;
}
std::shared_ptr<Connection> GameDatabase::m_playerDataConnection() {
    std::lock_guard<std::mutex> lk(connections().m);
    return connections().player;
}
std::shared_ptr<Connection> GameDatabase::m_envDataConnection() {
    std::lock_guard<std::mutex> lk(connections().m);
    return connections().env;
}
std::shared_ptr<Connection> GameDatabase::m_levelDataConnection() {
    std::lock_guard<std::mutex> lk(connections().m);
    return connections().level;
}

// Gives the bare class name that content rows are matched by. When demangling fails, the raw type
// name goes through the same cuts.
std::string GameDatabase::simpleClassName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && d) ? d : t.name();
    // The demangled text is allocated with malloc and owned by the caller. It is freed only after
    // being copied into name; freeing null does nothing.
    std::free(d);
    // Template arguments go first because they can contain "::" themselves.
    // "game::Box<game::Item>" becomes "game::Box" and then "Box"; searching for the last "::"
    // first would have left "Item>".
    size_t cut = name.find('<');
    if (cut != std::string::npos) name.resize(cut);
    size_t colon = name.rfind("::");
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

// --- cards

MinorDataPtr GameDatabase::LoadMinor(int id) {
    // Null when no card has this id. LoadMinorType below throws for the same case, so the two are
    // not interchangeable.
    return queryCounted(minorDb, "MinorData", "ChessID = ?", kMinorCols, readMinor, id).value_or(nullptr);
}

MinorDataPtr GameDatabase::LoadMinor(const std::string& name) {
    return queryCounted(minorDb, "MinorData", "Name = ?", kMinorCols, readMinor, name).value_or(nullptr);
}

std::string GameDatabase::LoadMinorType(int id) {
    return queryRequired(
        minorDb, "SELECT Name FROM MinorData WHERE ChessID = ?", "no card with id " + std::to_string(id),
        [](const Statement& s) { return s.getText(0); }, id);
}

std::vector<MinorDataPtr> GameDatabase::LoadMinors(const std::string& sourcename) {
    return queryAll(minorDb,
                    std::string("SELECT ") + kMinorCols + " FROM MinorData WHERE Source = ? ORDER BY rowid",
                    readMinor, sourcename);
}

std::vector<MinorDataPtr> GameDatabase::LoadMinors() {
    return queryAll(minorDb, std::string("SELECT ") + kMinorCols + " FROM MinorData ORDER BY rowid",
                    readMinor);
}

GroupData GameDatabase::LoadGroup(int id) {
    return queryRequired(
        minorDb, "SELECT ID, Display FROM GroupData WHERE ID = ?",
        "no card group with id " + std::to_string(id),
        [](const Statement& s) {
            return GroupData{s.getInt(0), s.getText(1)};
        },
        id);
}

std::optional<SkillData> GameDatabase::LoadSkill(const std::string& type) {
    return queryCounted(minorDb, "SkillData", "UserName = ?", kSkillCols, readSkill, type);
}

std::vector<SkillData> GameDatabase::LoadSoldCards() {
    return queryAll(minorDb,
                    std::string("SELECT ") + kSkillCols + " FROM SkillData WHERE CanSold = 1 ORDER BY rowid",
                    readSkill);
}

// --- terrains

SmallEnv GameDatabase::LoadSmallEnv(int id) {
    return queryRequired(envDb, std::string("SELECT ") + kEnvCols + " FROM SmallEnv WHERE EnvID = ?",
                         "no terrain with id " + std::to_string(id), readEnv, id);
}

// Matches hugid against InGroup alone and never consults the HugeEnv table, so an unknown group
// gives an empty list, not an error.
std::vector<SmallEnv> GameDatabase::LoadSmallEnvUsingHugeEnv(int hugid) {
    return queryAll(envDb,
                    std::string("SELECT ") + kEnvCols + " FROM SmallEnv WHERE InGroup = ? ORDER BY rowid",
                    readEnv, hugid);
}

std::vector<SmallEnv> GameDatabase::LoadAllSmallEnv() {
    return queryAll(envDb, std::string("SELECT ") + kEnvCols + " FROM SmallEnv ORDER BY rowid", readEnv);
}

HugeEnv GameDatabase::LoadHugeEnv(int id) {
    return queryRequired(
        envDb, "SELECT ID, Name FROM HugeEnv WHERE ID = ?", "no terrain group with id " + std::to_string(id),
        [](const Statement& s) {
            return HugeEnv{s.getInt(0), s.getText(1)};
        },
        id);
}

// --- story and unlocks

Level GameDatabase::LoadLevel(const std::string& str) {
    return queryRequired(levelDb, std::string("SELECT ") + kLevelCols + " FROM Level WHERE Name = ?",
                         "no level named " + str, readLevel, str);
}

std::optional<Chapter> GameDatabase::LoadChapter(const std::string& str) {
    return queryFirst(
        levelDb, "SELECT iconName, ID, Name, Display, Unlock FROM Chapter WHERE Name = ?",
        [](const Statement& s) {
            return Chapter{s.getText(0), s.getInt(1), s.getText(2), s.getText(3), s.getInt(4)};
        },
        str);
}

namespace {
// Makes an unknown chapter name an Error, so UnlockChpater stops before it writes anything.
int chapterId(const std::string& str) {
    auto ch = GameDatabase::LoadChapter(str);
    if (!ch) throw Error("no chapter named " + str);
    return ch->ID;
}
}  // namespace

// True only for the call that adds the unlock, so a caller can tell a new level from one already
// open. An unknown name throws.
bool GameDatabase::UnlockLevel(const std::string& str) {
    // Looked up before the player lock is taken, so the level and player locks are never held
    // together here.
    int id = LoadLevel(str).LevelID;
    auto c = playerDb();
    Lock lk(c->mutex());
    // Check and write sit under one lock; otherwise two threads could both find the row missing
    // and both report a fresh unlock.
    if (hasUnlock(*c, "Level", id)) return false;
    writeUnlock(*c, "Level", id);
    return true;
}

// A repeated unlock is left to the OR IGNORE in writeUnlock, and the caller does not learn whether
// the chapter was already open.
void GameDatabase::UnlockChpater(const std::string& str) {
    int id = chapterId(str);
    auto c = playerDb();
    Lock lk(c->mutex());
    writeUnlock(*c, "Chapter", id);
}

bool GameDatabase::checkLevelUnlocked(int ID) {
    auto c = playerDb();
    Lock lk(c->mutex());
    return hasUnlock(*c, "Level", ID);
}

bool GameDatabase::checkEnvUnlocked(int ID) {
    auto c = playerDb();
    Lock lk(c->mutex());
    return hasUnlock(*c, "Env", ID);
}

bool GameDatabase::checkUserUnlocked(int ID) {
    auto c = playerDb();
    Lock lk(c->mutex());
    return hasUnlock(*c, "User", ID);
}

bool GameDatabase::checkChapterUnlocked(int ID) {
    auto c = playerDb();
    Lock lk(c->mutex());
    return hasUnlock(*c, "Chapter", ID);
}

void GameDatabase::UnlockEnv(int ID) {
    auto c = playerDb();
    Lock lk(c->mutex());
    if (!hasUnlock(*c, "Env", ID)) writeUnlock(*c, "Env", ID);
}

std::vector<Unlock> GameDatabase::ReturnAllUnlockEnv() {
    return queryAll(
        playerDb, "SELECT UnlockedID, Type FROM Unlock WHERE Type = ? ORDER BY rowid",
        [](const Statement& s) {
            return Unlock{s.getInt(0), s.getText(1)};
        },
        std::string("Env"));
}

// Answers as UnlockLevel does, but takes the number as given, without looking it up in any content
// table.
bool GameDatabase::UnlockCommon(int i) {
    auto c = playerDb();
    Lock lk(c->mutex());
    if (hasUnlock(*c, "Common", i)) return false;
    writeUnlock(*c, "Common", i);
    return true;
}

bool GameDatabase::IsUnlockCommon(int i) {
    auto c = playerDb();
    Lock lk(c->mutex());
    return !hasUnlock(*c, "Common", i);
}

// --- collection

std::vector<OwnMinors> GameDatabase::LoadCards() {
    return queryAll(playerDb, "SELECT cardID, amount FROM OwnMinors ORDER BY rowid", [](const Statement& s) {
        return OwnMinors{s.getInt(0), s.getInt(1)};
    });
}

void GameDatabase::gainCard(int cardID) {
    {
        auto c = playerDb();
        Lock lk(c->mutex());
        addCard(*c, cardID);
    }
    // Sent after the block has released the lock. A listener may run queries or wait on another
    // thread, and with the lock held that thread could be blocked on this very connection.
    dataevents::gainedCard(cardID);
}

// Adds one copy of every card whose Source is "Classic" to what the player already owns, so a
// second run leaves two of each. No gained-card events are sent.
void GameDatabase::TreatGainCard() {
    std::vector<int> ids;
    {
        // The ids are collected in full and the card lock released before the player database is
        // locked, so the two locks never overlap.
        auto c = minorDb();
        Lock lk(c->mutex());
        ids = readAll(
            *c, "SELECT ChessID FROM MinorData WHERE Source = ? ORDER BY rowid",
            [](const Statement& s) { return s.getInt(0); }, std::string("Classic"));
    }
    auto c = playerDb();
    Lock lk(c->mutex());
    // One transaction makes the additions a single unit and spares a separate commit for each
    // card.
    sqlite::transaction(*c, [&] {
        for (int id : ids) addCard(*c, id);
    });
}

void GameDatabase::UnlockUserCards(int ID) {
    {
        auto c = playerDb();
        Lock lk(c->mutex());
        writeUnlock(*c, "User", ID);
    }
    // Sent on every call, also when the user was already unlocked, because writeUnlock does not
    // say whether it added a row.
    dataevents::gainedSkill(ID);
}

// SQL does the paging here: page 1 has offset 0, and a page past the end gives an empty list,
// where the paged LoadDecks can throw.
std::vector<Unlock> GameDatabase::LoadUserCards(int page) {
    checkPage(page);
    return queryAll(
        playerDb, "SELECT UnlockedID, Type FROM Unlock WHERE Type = ? ORDER BY rowid LIMIT ? OFFSET ?",
        [](const Statement& s) {
            return Unlock{s.getInt(0), s.getText(1)};
        },
        std::string("User"), kPageSize, (page - 1) * kPageSize);
}

std::vector<Decks> GameDatabase::LoadDecks(int type) {
    auto c = playerDb();
    Lock lk(c->mutex());
    return decksOfType(*c, type);
}

std::vector<Decks> GameDatabase::LoadDecks(int type, int page) {
    checkPage(page);
    auto c = playerDb();
    Lock lk(c->mutex());
    // Paging has to follow the filtering by type, which happens in memory, so a LIMIT in the query
    // would cut the wrong rows.
    auto all = decksOfType(*c, type);
    // The comparison below is strict, so a page starting exactly at the end is empty rather than
    // an error. With exactly kPageSize matching decks, page 2 returns nothing and page 3 throws.
    size_t first = static_cast<size_t>(page - 1) * kPageSize;
    if (first > all.size())
        throw Error("deck page " + std::to_string(page) + " lies beyond the " + std::to_string(all.size()) +
                    " decks");
    // Clips the last page, which may hold fewer than kPageSize decks.
    size_t last = std::min(all.size(), first + kPageSize);
    return {std::make_move_iterator(all.begin() + static_cast<long>(first)),
            std::make_move_iterator(all.begin() + static_cast<long>(last))};
}

Decks GameDatabase::LoadDeck(int id) {
    return queryRequired(playerDb, std::string("SELECT ") + kDeckCols + " FROM Decks WHERE ID = ?",
                         "no deck with id " + std::to_string(id), readDeck, id);
}

// With newDeck the ID in d is ignored and overwritten with the one the database assigned.
// Otherwise the whole row with d.ID is replaced, or created if there is none.
void GameDatabase::SaveDeck(Decks& d, bool newDeck) {
    auto c = playerDb();
    Lock lk(c->mutex());
    if (newDeck) {
        c->prepare("INSERT INTO Decks (Name, DeckSize, Deckinfo, user_id) VALUES (?, ?, ?, ?)")
            .with(d.Name, d.DeckSize, d.Deckinfo, d.user_id)
            .run();
        // Read under the same lock as the insert, because the value belongs to the connection and
        // another insert would change it.
        d.ID = static_cast<int>(c->lastInsertRowId());
    } else {
        c->prepare(
             "INSERT OR REPLACE INTO Decks (ID, Name, DeckSize, Deckinfo, user_id) VALUES (?, ?, ?, ?, ?)")
            .with(d.ID, d.Name, d.DeckSize, d.Deckinfo, d.user_id)
            .run();
    }
}

// An id without a deck deletes nothing and raises no error.
void GameDatabase::DeleteDeck(int id) {
    auto c = playerDb();
    Lock lk(c->mutex());
    c->prepare("DELETE FROM Decks WHERE ID = ?").with(id).run();
}

// --- economy

namespace {
int readEco(Connection& c, const std::string& st) {
    auto rows = readAll(
        c, "SELECT count FROM Economy WHERE type = ? ORDER BY rowid LIMIT 1",
        [](const Statement& s) { return s.getInt(0); }, st);
    // A missing counter is an Error, not a zero, so a misspelt type shows up at once in LoadEco
    // and changeEco.
    if (rows.empty()) throw Error("no counter " + st);
    return rows.front();
}
void writeEco(Connection& c, const std::string& st, int co) {
    c.prepare("INSERT OR REPLACE INTO Economy (count, type) VALUES (?, ?)").with(co, st).run();
}
}  // namespace

int GameDatabase::LoadEco(const std::string& st) {
    auto c = playerDb();
    Lock lk(c->mutex());
    return readEco(*c, st);
}

// Adds co, which may be negative, and returns false with nothing written when the result is out of
// range. With a count of 50, a change of -80 gives -30 and is refused, while -50 leaves 0 and
// succeeds. The lock spans read and write, so concurrent changes are not lost.
bool GameDatabase::changeEco(const std::string& st, int co) {
    auto c = playerDb();
    Lock lk(c->mutex());
    // Widened before the addition, since two ints can overflow int before the range check would
    // see the result.
    const long long sum = static_cast<long long>(readEco(*c, st)) + co;
    // A sum outside 0 .. INT_MAX is refused rather than stored as a wrapped (negative) count.
    if (sum < 0 || sum > std::numeric_limits<int>::max()) return false;
    writeEco(*c, st, static_cast<int>(sum));
    return true;
}

// Writes the count without reading the old one, so it also works for a counter that does not exist
// yet, and it applies none of changeEco's range checks.
void GameDatabase::SetEco(const std::string& st, int co) {
    auto c = playerDb();
    Lock lk(c->mutex());
    writeEco(*c, st, co);
}

// --- achievements, settings and keys

std::vector<Achievements> GameDatabase::LoadAchievement() {
    // The definitions come from the level database, whereas the progress on them is kept in
    // AchieveData in the player database.
    return queryAll(levelDb,
                    "SELECT ID, Display, Name, Description, Type, CoinReward, PointReward FROM Achievements "
                    "ORDER BY rowid",
                    [](const Statement& s) {
                        return Achievements{s.getInt(0), s.getText(1), s.getText(2), s.getText(3),
                                            s.getInt(4), s.getInt(5),  s.getInt(6)};
                    });
}

// None when there is no progress row, while the unlock functions below throw in that case.
std::optional<AchieveData> GameDatabase::LoadAchieveDataByID(int id) {
    return queryFirst(playerDb, std::string("SELECT ") + kAchieveDataCols + " FROM AchieveData WHERE ID = ?",
                      readAchieveData, id);
}

namespace {
// Replaces the whole row, so a caller changing one field must first load the others or they are
// overwritten.
void writeAchieveData(Connection& c, const AchieveData& a) {
    c.prepare("INSERT OR REPLACE INTO AchieveData (ID, Time, Data1, Data2, GetReward) VALUES (?, ?, ?, ?, ?)")
        .with(a.ID, a.Time, a.Data1, a.Data2, a.GetReward)
        .run();
}
// Takes the open connection rather than locking by itself, so a caller can read, decide and write
// under one lock.
AchieveData requireAchieveData(Connection& c, int id) {
    auto rows = readAll(
        c,
        std::string("SELECT ") + kAchieveDataCols + " FROM AchieveData WHERE ID = ? ORDER BY rowid LIMIT 1",
        readAchieveData, id);
    if (rows.empty()) throw Error("no achievement progress with id " + std::to_string(id));
    return rows.front();
}
}  // namespace

void GameDatabase::UpdateAchieveData(const AchieveData& adata) {
    auto c = playerDb();
    Lock lk(c->mutex());
    writeAchieveData(*c, adata);
}

std::vector<AchieveData> GameDatabase::LoadAchieveData() {
    return queryAll(playerDb, std::string("SELECT ") + kAchieveDataCols + " FROM AchieveData ORDER BY rowid",
                    readAchieveData);
}

bool GameDatabase::checkAchievementUnlocked(int id) {
    auto c = playerDb();
    Lock lk(c->mutex());
    // The date text doubles as the flag: an empty Time means still locked.
    return !requireAchieveData(*c, id).Time.empty();
}

bool GameDatabase::UnlockAchievement(int id) {
    auto c = playerDb();
    Lock lk(c->mutex());
    // Loaded in full so that Data1, Data2 and GetReward survive the rewrite of the row below.
    AchieveData a = requireAchieveData(*c, id);
    // Keeps the date of the first unlock; a later call changes nothing and returns false.
    if (!a.Time.empty()) return false;
    a.Time = today();
    writeAchieveData(*c, a);
    return true;
}

std::vector<Setting> GameDatabase::LoadSettingData() {
    return queryAll(playerDb, "SELECT Key, Value FROM Setting ORDER BY rowid", [](const Statement& s) {
        return Setting{s.getText(0), s.getText(1)};
    });
}

void GameDatabase::UpdateSettingData(const std::string& key, const std::string& value) {
    auto c = playerDb();
    Lock lk(c->mutex());
    c->prepare("INSERT OR REPLACE INTO Setting (Key, Value) VALUES (?, ?)").with(key, value).run();
}

namespace {
// Reads the table in whichever database it is given. Here that is playerdata.db, whose rows are
// separate from the BasicInformation table FileMgr uses in GameData.db.
std::optional<std::string> basicInfo(Connection& c, const std::string& type) {
    auto rows = readAll(
        c, "SELECT value FROM BasicInformation WHERE type = ? ORDER BY rowid LIMIT 1",
        [](const Statement& s) { return s.getText(0); }, type);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}
void setBasicInfo(Connection& c, const std::string& type, const std::string& value) {
    c.prepare("INSERT OR REPLACE INTO BasicInformation (type, value) VALUES (?, ?)").with(type, value).run();
}
}  // namespace

// Not a plain query: the call that finds "0" stores "1" and returns true, and later calls return
// false, so the answer has to be kept by whoever needs it twice. Any other stored value counts as
// not the first login.
bool GameDatabase::isFirstLogin() {
    bool first = false;
    {
        auto c = playerDb();
        Lock lk(c->mutex());
        auto v = basicInfo(*c, "first_login");
        if (!v) throw Error("playerdata.db has no first_login row");
        if (*v == "0") {
            setBasicInfo(*c, "first_login", "1");
            first = true;
        }
    }
    if (first) Log::Message("First Login");
    return first;
}

std::optional<std::string> GameDatabase::ReturnBasicInformation(const std::string& type) {
    auto c = playerDb();
    Lock lk(c->mutex());
    return basicInfo(*c, type);
}

// Accepts any key, including first_login: storing "0" there makes the next isFirstLogin return
// true again.
void GameDatabase::SetBasicInformation(const std::string& type, const std::string& value) {
    auto c = playerDb();
    Lock lk(c->mutex());
    setBasicInfo(*c, type, value);
}
