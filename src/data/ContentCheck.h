#pragma once
// Checks of the shipped content against the game's class registries, for tests of any module.
// Each returns the problems found as readable lines (empty when all is well); the databases must be
// open (see TempDataFolder).
//
//   TempDataFolder data;
//   EXPECT_THAT(contentcheck::cardsAgainst(allCardClasses()), ::testing::IsEmpty());

#include <string>
#include <utility>
#include <vector>

namespace contentcheck {

// (class simple name, card id it reports). Every class needs the row of its id, named after it or,
// for an id that several classes share, after one of them; every row needs a class.
std::vector<std::string> cardsAgainst(const std::vector<std::pair<std::string, int>>& classes);

// (terrain class name, terrain id). A name may carry its side's prefix ("SE_", "CSE_") and a
// namespace; the rest must match the row's Name in the same way as for cards.
std::vector<std::string> terrainsAgainst(const std::vector<std::pair<std::string, int>>& classes);

// Level and travel tile class names ("Level1_1", "Dungeon1_1"): each has its Level row and every row
// its class.
std::vector<std::string> levelsAgainst(const std::vector<std::string>& classes);

// Achievement class names: each has its definition row and every row its class.
std::vector<std::string> achievementsAgainst(const std::vector<std::string>& classes);

// Rules of the shipped rows that need no registry: groups, sources, rarities, skills, texts that
// travel in messages, the bootstrap and the initial progress.
std::vector<std::string> shippedRules();

}  // namespace contentcheck
