#pragma once
// The battle protocol's vocabulary, shared by the rules server and the display client:
// identities, "type" values, keys and fixed values. Both halves name messages only through these.

namespace proto {

// Identities (channels).
namespace id {
inline constexpr char Identify[] = "Identify";
inline constexpr char Controller[] = "Controller";
inline constexpr char GameLoad[] = "GameLoad";
inline constexpr char GameData[] = "GameData";
inline constexpr char MinorPool[] = "MinorPool";
inline constexpr char Minor[] = "Minor";
inline constexpr char Attach[] = "Attach";
inline constexpr char Env[] = "env";
}  // namespace id

// Keys.
namespace key {
inline constexpr char Type[] = "type";
inline constexpr char IsP1[] = "isP1";
inline constexpr char Available[] = "available";
inline constexpr char Version[] = "version";
inline constexpr char Value[] = "value";
inline constexpr char FinalEnd[] = "finalEnd";
inline constexpr char Target[] = "target";
inline constexpr char Uuid[] = "uuid";
inline constexpr char X[] = "x";
inline constexpr char Y[] = "y";
inline constexpr char Show[] = "show";
inline constexpr char List[] = "list";
inline constexpr char SE[] = "SE";
inline constexpr char Coin[] = "coin";
inline constexpr char User1[] = "user1";
inline constexpr char User2[] = "user2";
inline constexpr char Health1[] = "health1";
inline constexpr char Health2[] = "health2";
inline constexpr char GameMode[] = "gamemode";
inline constexpr char Power[] = "power";
inline constexpr char Health[] = "health";
inline constexpr char Cooldown[] = "cooldown";
inline constexpr char Count[] = "count";
inline constexpr char DamageType[] = "damagetype";
inline constexpr char Damager[] = "damager";
inline constexpr char BuffName[] = "buffname";
inline constexpr char BuffUuid[] = "buffuuid";
inline constexpr char BuffDisplay[] = "buffdisplay";
inline constexpr char BuffDescription[] = "buffdescription";
}  // namespace key

// "type" values, grouped by the identity that carries them.
namespace type {
// "Controller"
inline constexpr char WaitResource[] = "waitresource";
inline constexpr char WaitingPrepared[] = "waitingPrepared";
inline constexpr char GameStart[] = "gameStart";
inline constexpr char RoundStart[] = "roundStart";
inline constexpr char SaveChessboard[] = "saveChessboard";
inline constexpr char RoundEnd[] = "roundEnd";
inline constexpr char NewRound[] = "newRound";
inline constexpr char Close[] = "close";
inline constexpr char Surrender[] = "surrender";
inline constexpr char Skill[] = "skill";
inline constexpr char StartFight[] = "startFight";
inline constexpr char Refresh[] = "refresh";
inline constexpr char Prepared[] = "prepared";  // also "GameLoad"
inline constexpr char Lock[] = "lock";          // also "MinorPool"
inline constexpr char Destroy[] = "destroy";    // also "Minor"
// "GameData"
inline constexpr char RequireData[] = "requiredata";
inline constexpr char Pack[] = "pack";
inline constexpr char PlayerHealth[] = "playerhealth";
inline constexpr char PlayerDamage[] = "playerdamage";
inline constexpr char Coin[] = "coin";
inline constexpr char TimeLeft[] = "timeleft";
inline constexpr char User[] = "user";
inline constexpr char GameMode[] = "gamemode";
inline constexpr char Deck[] = "deck";
// "MinorPool"
inline constexpr char Summon[] = "summon";
inline constexpr char Shop[] = "shop";
// "env"
inline constexpr char Enable[] = "enable";
inline constexpr char CreateEnvironment[] = "createenvironment";
// "Minor", server to client
inline constexpr char Update[] = "update";
inline constexpr char Action[] = "action";
inline constexpr char SkillUsed[] = "skill";
inline constexpr char Attack[] = "attack";
inline constexpr char Damaged[] = "damaged";
inline constexpr char Heal[] = "heal";
inline constexpr char Affect[] = "affect";
inline constexpr char Triggered[] = "triggered";
inline constexpr char Death[] = "death";
inline constexpr char SafeMark[] = "Safe";
inline constexpr char InitBuff[] = "initBuff";
inline constexpr char TriggerBuff[] = "triggerBuff";
inline constexpr char DisableBuff[] = "disableBuff";
inline constexpr char Used[] = "used";
inline constexpr char Buyed[] = "buyed";
// "Minor", client to server
inline constexpr char HealRequest[] = "Heal";
inline constexpr char Sell[] = "Sell";
inline constexpr char Safe[] = "Safe";
}  // namespace type

// Fixed values.
namespace value {
inline constexpr char True[] = "True";
inline constexpr char False[] = "False";
inline constexpr char Check[] = "check";
inline constexpr char Accepted[] = "1";
inline constexpr char Refused[] = "0";
inline constexpr char GameReady[] = "GameReady";
inline constexpr char Win[] = "win";
inline constexpr char Lose[] = "lose";
inline constexpr char Mid[] = "mid";
inline constexpr char ModeComputer[] = "0";
inline constexpr char ModeTwoHumans[] = "1";
inline constexpr char DamageAttack[] = "attack";
inline constexpr char DamageSkill[] = "skill";
inline constexpr char DamageEnvironment[] = "environment";
inline constexpr char DamageBuff[] = "buff";
}  // namespace value

// Separators inside one value.
inline constexpr char kCardEntrySeparator = ' ';  // "summon" list, "shop" and "affect" ids
inline constexpr char kCardNameIdJoin = '-';      // class name "-" card id inside "summon"
inline constexpr char kNameListSeparator = '-';   // "deck" class names, "SE" terrain names

// The two servers' default ports (net::serverDefaults() may change them).
inline constexpr int kSinglePlayerPort = 25567;
inline constexpr int kLocalNetworkPort = 25566;

// Whole texts sent as they are.
inline constexpr char kCloseText[] = "Controller|type:close";
inline constexpr char kRefusedCloseText[] = "Controller|type:close$";

}  // namespace proto
