#pragma once
// The one place where the game reads and writes its databases: one static operation per need.
//
// Each of the four connections has its own lock; an operation holds it from its first statement
// until its result is complete, and several rows come back as a list read in full. Operations
// that "fail" throw sqlite::Error; a missing optional result is an empty pointer or optional.
// Events are fired after the connection's lock is released.

#include <cxxabi.h>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Singleton.h"
#include "data/CardRecords.h"
#include "data/EnvRecords.h"
#include "data/MinorData.h"
#include "data/PlayerRecords.h"
#include "data/Sqlite.h"
#include "data/StoryRecords.h"

class GameDatabase : public Singleton<GameDatabase> {
  public:
    // The installed data version; the battle handshake compares it.
    static std::string version;
    // The installation number (100000 to 999998); 0 asks FileMgr::loadClientID to draw one.
    static std::atomic<int> clientID;

    // Opens the card, player, terrain and level files under root (the data folder).
    static void LoadDatabase(const std::string& root);
    // Closes the four connections (tests and the end of the process).
    static void CloseDatabase();
    static bool isOpen();

    // --- cards ("minor/classic.db")
    static MinorDataPtr LoadMinor(int id);
    static MinorDataPtr LoadMinor(const std::string& name);
    static MinorDataPtr LoadMinor(const char* name) { return LoadMinor(std::string(name)); }
    // The row named after the simple name of class T (namespaces dropped).
    template <class T>
    static MinorDataPtr LoadMinor() {
        return LoadMinor(simpleClassName(typeid(T)));
    }
    static std::string LoadMinorType(int id);
    static std::vector<MinorDataPtr> LoadMinors(const std::string& sourcename);
    static std::vector<MinorDataPtr> LoadMinors();
    static GroupData LoadGroup(int id);
    static std::optional<SkillData> LoadSkill(const std::string& type);
    static std::vector<SkillData> LoadSoldCards();

    // --- terrains ("EnvData.db")
    static SmallEnv LoadSmallEnv(int id);
    static std::vector<SmallEnv> LoadSmallEnvUsingHugeEnv(int hugid);
    static std::vector<SmallEnv> LoadAllSmallEnv();
    static HugeEnv LoadHugeEnv(int id);

    // --- story ("LevelData.db") and unlocks ("playerdata.db")
    static Level LoadLevel(const std::string& str);
    static std::optional<Chapter> LoadChapter(const std::string& str);
    // True only the first time the level named str is unlocked.
    static bool UnlockLevel(const std::string& str);
    static void UnlockChpater(const std::string& str);
    static bool checkLevelUnlocked(int ID);
    static bool checkEnvUnlocked(int ID);
    static bool checkChapterUnlocked(int ID);
    // Whether the hero with this card id is owned (its "User" row exists).
    static bool checkUserUnlocked(int ID);
    static void UnlockEnv(int ID);
    static std::vector<Unlock> ReturnAllUnlockEnv();
    // A one-time flag: true when it was not set before.
    static bool UnlockCommon(int i);
    static bool IsUnlockCommon(int i);

    // --- collection ("playerdata.db")
    static std::vector<OwnMinors> LoadCards();
    static void gainCard(int cardID);
    static void TreatGainCard();
    static void UnlockUserCards(int ID);
    static std::vector<Unlock> LoadUserCards(int page);
    static std::vector<Decks> LoadDecks(int type);
    static std::vector<Decks> LoadDecks(int type, int page);
    static Decks LoadDeck(int id);
    // newDeck: inserts d and writes the new ID into d; otherwise inserts or replaces by d.ID.
    static void SaveDeck(Decks& d, bool newDeck);
    static void DeleteDeck(int id);

    // --- economy ("playerdata.db")
    static int LoadEco(const std::string& st);
    // Adds co to the counter st; false (nothing stored) when the sum would leave 0 .. INT_MAX.
    static bool changeEco(const std::string& st, int co);
    static void SetEco(const std::string& st, int co);

    // --- achievements, settings and keys
    static std::vector<Achievements> LoadAchievement();
    static std::optional<AchieveData> LoadAchieveDataByID(int id);
    static void UpdateAchieveData(const AchieveData& adata);
    static std::vector<AchieveData> LoadAchieveData();
    static bool checkAchievementUnlocked(int id);
    static bool UnlockAchievement(int id);
    static std::vector<Setting> LoadSettingData();
    static void UpdateSettingData(const std::string& key, const std::string& value);
    static bool isFirstLogin();
    static std::optional<std::string> ReturnBasicInformation(const std::string& type);
    static void SetBasicInformation(const std::string& type, const std::string& value);

    // Items per page of the choosers.
    static constexpr int kPageSize = 8;

    // The simple name of a class: "server::The_Yue" -> "The_Yue".
    static std::string simpleClassName(const std::type_info& t);

    // The open connections (empty before LoadDatabase).
    static std::shared_ptr<sqlite::Connection> m_minorDataConnection();
    static std::shared_ptr<sqlite::Connection> m_playerDataConnection();
    static std::shared_ptr<sqlite::Connection> m_envDataConnection();
    static std::shared_ptr<sqlite::Connection> m_levelDataConnection();
};
