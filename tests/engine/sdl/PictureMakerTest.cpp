// Runs the build's picture generator over small fixture tables.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Builds a fixture database by running a whole SQL script through one sqlite3_exec. sqlite3_open
// creates the file when it is missing, so the target folder must exist and should hold no older
// copy. A failed ASSERT here leaves this helper, not the test that called it.
void makeDb(const fs::path& db, const fs::path& sql) {
    std::ifstream in(sql);
    std::stringstream text;
    text << in.rdbuf();
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    char* err = nullptr;
    // On success err stays null, which sqlite3_free accepts, so the free below needs no condition.
    EXPECT_EQ(sqlite3_exec(h, text.str().c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(h);
}

SDL_Color pixel(SDL_Surface* s, int x, int y) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // The pitch counts bytes and may include padding, so it is divided by 4 to step in 32-bit
    // pixels. ARGB8888 holds alpha in the top byte, which is why the channels are shifted out in a
    // different order from SDL_Color's.
    Uint32 p = static_cast<Uint32*>(c->pixels)[y * c->pitch / 4 + x];
    SDL_FreeSurface(c);
    return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
}

TEST(PictureMaker, DrawsEveryNamedPictureAndRefusesNamesThatLeaveTheFolder) {
    // The process id keeps test runs going on at the same time out of each other's folder, and
    // remove_all clears what an earlier run with the same id left.
    fs::path dir = fs::temp_directory_path() / ("quorvane_pictures_test_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path fixtures = fs::path(QUORVANE_SOURCE_DIR) / "tests/engine/sdl/fixtures";
    makeDb(dir / "cards.db", fixtures / "cards.sql");
    makeDb(dir / "terrains.db", fixtures / "terrains.sql");
    makeDb(dir / "levels.db", fixtures / "levels.sql");
    // Three kinds of line: a name with a second column after a tab, a comment, and a name alone.
    // Both names must give a picture below.
    std::ofstream(dir / "buffs.txt") << "Burn\t灼烧\n# a comment\nShield\n";

    std::string cmd = std::string(QUORVANE_PICTURE_MAKER) + " --out " + (dir / "out").string() + " --cards " +
                      (dir / "cards.db").string() + " --terrains " + (dir / "terrains.db").string() +
                      " --levels " + (dir / "levels.db").string() + " --buffs " +
                      (dir / "buffs.txt").string() + " --stamp " + (dir / "stamp").string() + " 2>" +
                      (dir / "err.txt").string();
    // The run must succeed although the tables hold a name it refuses: a refusal is a message in
    // err.txt, not a failed exit.
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    fs::path img = dir / "out/Image";
    for (const char* f :
         {"Characters/The_Yue", "Characters/I_ShiXiMuShi", "Characters/V_YanBao", "Characters/NoCha",
          "Characters/rare_1", "Characters/rare_4", "Characters/ruins", "Environments/LightMountain",
          "Environments/FireLand", "Environments/NoEnv", "SkillIcons/The_Yue_sk", "Buff/Burn", "Buff/Shield",
          "Views/group_1", "Views/group_3", "Views/chapter1", "Views/NoEnv", "Views/qingyaocheng1",
          "moneybag"})
        EXPECT_TRUE(fs::exists(img / (std::string(f) + ".png"))) << f;
    // The level whose icon is a card's name keeps the card's picture; the bad name is refused.
    EXPECT_FALSE(fs::exists(dir / "out/escape.png"));
    // Where "../escape" would land depends on the folder it is joined to: from out/Image it is
    // out/escape.png, from a folder inside Image it is this path.
    EXPECT_FALSE(fs::exists(dir / "out/Image/escape.png"));
    std::ifstream err(dir / "err.txt");
    std::stringstream errText;
    errText << err.rdbuf();
    EXPECT_NE(errText.str().find("refused the picture name \"../escape\""), std::string::npos);

    // The frame carries the tier colour: tier I grey, tier V orange.
    SDL_Surface* one = IMG_Load((img / "Characters/I_ShiXiMuShi.png").c_str());
    SDL_Surface* five = IMG_Load((img / "Characters/V_YanBao.png").c_str());
    ASSERT_TRUE(one && five);
    EXPECT_EQ(one->w, 256);
    // The point lies in the middle of the 256-pixel width and five rows down, on the frame and not
    // on the picture inside it.
    SDL_Color g = pixel(one, 128, 5), o = pixel(five, 128, 5);
    EXPECT_NEAR(g.r, 150, 10);
    EXPECT_NEAR(g.b, 164, 10);
    EXPECT_NEAR(o.r, 242, 10);
    EXPECT_NEAR(o.b, 56, 10);
    // A rarity frame is clear inside.
    SDL_Surface* rare = IMG_Load((img / "Characters/rare_2.png").c_str());
    ASSERT_TRUE(rare);
    EXPECT_EQ(pixel(rare, 128, 128).a, 0);
    EXPECT_GT(pixel(rare, 128, 4).a, 200);
    SDL_FreeSurface(one);
    SDL_FreeSurface(five);
    SDL_FreeSurface(rare);
    fs::remove_all(dir);
}

TEST(PictureMaker, MissingTablesLeaveTheirPicturesMissing) {
    fs::path dir = fs::temp_directory_path() / ("quorvane_pictures_empty_" + std::to_string(getpid()));
    fs::remove_all(dir);
    // none.db does not exist, the other tables are not named, and the output folder is left for
    // the program to make.
    std::string cmd = std::string(QUORVANE_PICTURE_MAKER) + " --out " + dir.string() + " --cards " +
                      (dir / "none.db").string() + " 2>/dev/null >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // The stand-by picture NoCha needs no table, while skill icons come from card rows, so without
    // them not even their folder appears.
    EXPECT_TRUE(fs::exists(dir / "Image/Characters/NoCha.png"));
    EXPECT_FALSE(fs::exists(dir / "Image/SkillIcons"));
    fs::remove_all(dir);
}

}  // namespace
