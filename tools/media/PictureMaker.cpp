// quorvane_pictures: draws the game's pictures from the shipped card, terrain and level tables.
//
//   quorvane_pictures --out <assets dir> [--cards classic.db] [--terrains EnvData.db]
//                     [--levels LevelData.db] [--buffs list.txt] [--font file.ttc] [--stamp file]
//
// Tables that are missing are skipped with a warning: their pictures stay missing. The buff list
// has one buff per line: its kind name, optionally a tab and its shown name.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Paint.h"
#include "Style.h"
#include "engine/sdl/ReferenceCanvas.h"
#include "engine/sdl/SdlWindow.h"

namespace fs = std::filesystem;
using namespace media;

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Rows of one query as text; an unreadable file or table gives no rows and a warning.
std::vector<std::vector<std::string>> query(const std::string& file, const char* sql) {
    std::vector<std::vector<std::string>> rows;
    // An empty path means the option was not given, so there is nothing to warn about.
    if (file.empty()) return rows;
    if (!fs::exists(file)) {
        // Several queries read the same file, three of them the card table, so the set limits the
        // warning to one per path.
        static std::set<std::string> told;
        if (told.insert(file).second)
            std::fprintf(stderr, "pictures: %s not found, its pictures are skipped\n", file.c_str());
        return rows;
    }
    sqlite3* db = nullptr;
    // Read-only mode also keeps SQLite from creating the file. A failed open can still hand back a
    // handle, which carries the message and has to be closed.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "pictures: cannot open %s: %s\n", file.c_str(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    // A missing table or column ends here with a warning; st stays null, which sqlite3_finalize
    // accepts.
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "pictures: %s: %s\n", file.c_str(), sqlite3_errmsg(db));
    } else {
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> row;
            // A row has one string per selected column, so callers can index it in the order of
            // their SELECT without checking its size.
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // SQL NULL becomes an empty string. The text is copied because SQLite's buffer
                // lasts only until the next step.
                auto* t = sqlite3_column_text(st, i);
                row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            }
            rows.push_back(std::move(row));
        }
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

int toInt(const std::string& s, int fallback = 0) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // Accepts leading digits, so "12abc" gives 12; the fallback applies when no number starts the
    // text, as with an empty column.
    return (end && end != s.c_str()) ? int(v) : fallback;
}

// A name from a table becomes a file name: anything that could leave its folder is refused.
bool safeName(const std::string& n) {
    // The limit counts bytes, not characters. Refusing a leading dot covers "." and ".." as well
    // as hidden files.
    if (n.empty() || n.size() > 200 || n[0] == '.') return false;
    // The loop variable must be unsigned: as signed char, the bytes of a Chinese name would be
    // negative, fall below 0x20 and be refused.
    for (unsigned char c : n)
        if (c < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
            c == '>' || c == '|')
            return false;
    return true;
}

// The first character (code point) of a UTF-8 text.
std::string firstChar(const std::string& s) {
    if (s.empty()) return "";
    auto c = static_cast<unsigned char>(s[0]);
    // The lead byte tells the length: "无" starts with 0xE6, and 0xE6 >> 4 is 14, so three bytes
    // are taken.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    return s.substr(0, std::min(len, s.size()));
}

// Each picture method paints a fresh Picture from back to front and hands it to save, which checks
// the name, writes the PNG and records it. main reads those records through names() to avoid
// drawing an icon twice, so the order of its calls matters.
class Maker {
  public:
    // The font is borrowed: it must stay open until the last picture is drawn, and main closes it.
    Maker(fs::path out, TTF_Font* font) : out_(std::move(out)), font_(font) {}

    // Card portrait: faction ground, emblem with the first character, tier frame, name band.
    void character(const std::string& name, const std::string& display, int tier, int group, int id,
                   bool hero) {
        Picture p(256, 256);
        Rgba ground = factionColour(group);
        p.verticalGradient(0, 0, 256, 256, ground.scaled(1.25), ground.scaled(0.45));
        // Glow, emblem and letter share the centre (128, 104), above the name band that starts at
        // y 186.
        p.radialGlow(128, 104, 120, ground.scaled(1.6).withAlpha(150));
        emblem(p, 128, 104, 70, id, ground);
        // With an empty display name the emblem stays without a letter, since text() draws nothing
        // for an empty string, while the band below falls back to name.
        p.text(font_, firstChar(display), 128, 104, 110, 84, 40, kInk, true);
        p.fillRect(14, 186, 228, 52, kShade);
        p.text(font_, display.empty() ? name : display, 128, 212, 216, 34, 14, kInk);
        p.frame(12, 18, tierColour(tier));
        if (hero) {
            // Heroes carry a gold rim and a crown.
            p.frame(4, 18, {255, 226, 130});
            // Three spikes at x 100, 128 and 156, centred on the card. It is painted after both
            // frames, so it covers them at the top edge.
            p.polygon({{100, 40}, {100, 14}, {114, 28}, {128, 10}, {142, 28}, {156, 14}, {156, 40}},
                      {255, 214, 90});
        }
        // The same radius as the frame's makes the cut follow the frame's outer edge. It runs last
        // so that the square corners of the gradient go too.
        p.roundCorners(18);
        save("Image/Characters", name, p);
    }

    // A grey head and shoulders with a question mark, needing no table row; main stores it as
    // "NoCha".
    void unknownCharacter(const std::string& name) {
        Picture p(256, 256);
        p.verticalGradient(0, 0, 256, 256, {88, 90, 100}, {34, 36, 42});
        p.circle(128, 92, 40, {120, 122, 132});
        p.roundedRect(60, 140, 136, 90, 40, {120, 122, 132});
        p.text(font_, "?", 128, 104, 100, 72, 40, kInk, true);
        p.frame(12, 18, tierColour(1));
        p.roundCorners(18);
        save("Image/Characters", name, p);
    }

    // A rarity frame: transparent inside, laid over a card picture.
    void rareFrame(int rare) {
        // No ground is painted, so everything but the frame and the stars keeps the transparency a
        // new Picture starts with.
        Picture p(256, 256);
        Rgba c = rareColour(rare);
        p.frame(10, 18, c);
        p.frame(3, 18, c.scaled(1.4));
        // One star per rarity step, 26 pixels apart and centred as a row: rarity 4 puts them at x
        // 89, 115, 141 and 167, around 128.
        for (int i = 0; i < rare; ++i)
            p.polygon(starPoints(128 - (rare - 1) * 13 + i * 26, 20, 11, 5, 5), c.scaled(1.3));
        save("Image/Characters", "rare_" + std::to_string(rare), p);
    }

    void terrain(const std::string& name, const std::string& display, int group, int id) {
        Picture p(256, 256);
        Rgba c = terrainColour(group);
        p.verticalGradient(0, 0, 256, 256, c.scaled(1.5), c.scaled(0.9));
        // Two rows of hills and a sun, placed by the terrain's id.
        p.circle(60 + (id * 37) % 140, 62, 26, c.scaled(1.9).withAlpha(200));
        // The radii 90, 80 and 70 put the hilltops at y 140, 150 and 160, above the name band at
        // 192. The id moves the row by 0 to 39 pixels: id 4 gives 52 % 40 = 12, so the centres are
        // 42, 142 and 242.
        for (int k = 0; k < 3; ++k) p.circle(30 + k * 100 + (id * 13) % 40, 230, 90 - k * 10, c.scaled(0.75));
        for (int k = 0; k < 4; ++k) p.circle(k * 80 - 10, 270, 70, c.scaled(0.5));
        p.fillRect(0, 192, 256, 64, kShade);
        p.text(font_, display.empty() ? name : display, 128, 222, 236, 36, 14, kInk);
        p.frame(6, 10, c.scaled(0.4));
        p.roundCorners(10);
        save("Image/Environments", name, p);
    }

    // main calls this for two folders, so "NoEnv" exists in both and counts as a used name in
    // each.
    void noTerrain(const std::string& folder) {
        Picture p(256, 256);
        p.verticalGradient(0, 0, 256, 256, {80, 82, 88}, {40, 42, 46});
        p.text(font_, "无", 128, 118, 200, 96, 40, {170, 172, 180}, true);
        p.frame(6, 10, {30, 30, 34});
        p.roundCorners(10);
        save(folder, "NoEnv", p);
    }

    void skillIcon(const std::string& hero, const std::string& display, int group) {
        Picture p(128, 128);
        Rgba c = factionColour(group);
        p.circle(64, 64, 62, c.scaled(0.45));
        // The smaller disc leaves a dark rim of 6 pixels, and the gold ring drawn later covers the
        // outer 5 of them. Everything outside the disc stays transparent, so no corner cut is
        // needed.
        p.circle(64, 64, 56, c.scaled(1.1));
        p.polygon(starPoints(64, 64, 50, 22, 8), c.scaled(1.6).withAlpha(170));
        p.text(font_, firstChar(display), 64, 64, 80, 56, 20, kInk, true);
        p.ring(64, 64, 62, 5, {255, 214, 110});
        save("Image/SkillIcons", hero + "_sk", p);
    }

    void buff(const std::string& name, const std::string& display, int index) {
        Picture p(64, 64);
        // The colour follows the place in the list and repeats after seven: index 0 and index 7
        // both use colour 1. Inserting a buff therefore recolours those after it.
        Rgba c = factionColour(index % 7 + 1);
        p.roundedRect(2, 2, 60, 60, 12, c.scaled(0.5));
        p.roundedRect(5, 5, 54, 54, 10, c);
        p.text(font_, firstChar(display.empty() ? name : display), 32, 32, 50, 36, 12, kInk, true);
        save("Image/Buff", name, p);
    }

    void group(int id, const std::string& display) {
        Picture p(128, 128);
        Rgba c = factionColour(id);
        // Equal radii make starPoints return a plain hexagon with a corner on top; the second, 7
        // units smaller, leaves a dark border.
        p.polygon(starPoints(64, 64, 62, 62, 6, 0), c.scaled(0.45));
        p.polygon(starPoints(64, 64, 55, 55, 6, 0), c);
        // Without a display name the first digit of the id stands in, so 12 shows "1".
        p.text(font_, firstChar(display.empty() ? std::to_string(id) : display), 64, 64, 80, 60, 20, kInk,
               true);
        save("Image/Views", "group_" + std::to_string(id), p);
    }

    void chapter(const std::string& icon, const std::string& display, int index) {
        Picture p(512, 288);
        Rgba c = factionColour(index);
        p.verticalGradient(0, 0, 512, 288, c.scaled(1.4), c.scaled(0.35));
        for (int k = 0; k < 9; ++k) {
            // Heights range from 60 to 169 and vary with the chapter: the first bar of chapter 1
            // is 60 + 31 = 91 high. Nine bars at a step of 58 end at x 510, just inside the 512
            // pixel width.
            int h = 60 + (k * 53 + index * 31) % 110;
            p.fillRect(k * 58 + 6, 288 - h, 40, h, c.scaled(0.3));
        }
        p.fillRect(0, 200, 512, 70, kShade);
        p.text(font_, display.empty() ? icon : display, 256, 235, 480, 44, 16, kInk, true);
        p.frame(8, 14, c.scaled(0.3));
        p.roundCorners(14);
        save("Image/Views", icon, p);
    }

    void background(const std::string& name, Rgba sky, Rgba ground) {
        Picture p(1920, 1080);
        p.verticalGradient(0, 0, 1920, 1080, sky, ground);
        p.radialGlow(1500, 260, 420, sky.scaled(1.8).withAlpha(160));
        // A skyline of towers.
        for (int k = 0; k < 24; ++k) {
            // Sizes depend on k alone, so both backgrounds share one skyline and differ only in
            // colour. Tower 1 is 87 wide and 277 high. Widths go up to 109 at a step of 82, so
            // some towers overlap, and the last runs past the right edge, where it is clipped.
            int w = 50 + (k * 37) % 60, h = 180 + (k * 97) % 320;
            int x = k * 82 - 10;
            p.fillRect(x, 1080 - h, w, h, ground.scaled(0.45));
            p.polygon({{double(x), double(1080 - h)},
                       {x + w / 2.0, double(1080 - h - 50)},
                       {double(x + w), double(1080 - h)}},
                      ground.scaled(0.45));
        }
        save("Image/Views", name, p);
        // Has to follow save, because the copies are made from the file just written.
        sizedCopies("Image/Views", name);
    }

    // A full-screen picture is drawn at the window's size: copies at each window size the game offers
    // ("<name>@WxH.png", stretched from the written picture as the software renderer stretches it)
    // spare the game decoding and stretching the whole picture (src/engine/sdl/Picture.h).
    void sizedCopies(const std::string& folder, const std::string& name) {
        const fs::path file = out_ / folder / (name + ".png");
        SDL_Surface* read = IMG_Load(file.c_str());
        // The stretch needs source and copy in the same 32-bit format, and a loaded PNG may have
        // another. A failed load gives null here as well, so one check covers both steps.
        SDL_Surface* full = read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(read);
        if (!full) {
            std::fprintf(stderr, "pictures: cannot read back %s: %s\n", file.c_str(), SDL_GetError());
            failed_ = true;
            return;
        }
        for (auto size : engine::sdl::kWindowSizes) {
            // The pixels of the whole canvas in that window, as the drawn backend rounds them.
            const engine::sdl::ReferenceCanvas canvas(size.width, size.height);
            // The size ends up in the file name, so a change in this rounding changes which name
            // is written.
            const int w = int(engine::sdl::ReferenceCanvas::kWidth * canvas.scale());
            const int h = int(engine::sdl::ReferenceCanvas::kHeight * canvas.scale());
            // At the picture's own size the file already written serves, and no copy is made.
            if (w == full->w && h == full->h) continue;
            SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            const fs::path out =
                out_ / folder / (name + "@" + std::to_string(w) + "x" + std::to_string(h) + ".png");
            // The order matters: a null copy must not reach the stretch, and a failed stretch must
            // not be saved.
            if (!copy || SDL_SoftStretchLinear(full, nullptr, copy, nullptr) != 0 ||
                IMG_SavePNG(copy, out.c_str()) != 0) {
                std::fprintf(stderr, "pictures: cannot write %s: %s\n", out.c_str(), SDL_GetError());
                // The remaining sizes are still tried; the flag only makes main return 1 at the
                // end. Copies are not counted in written_.
                failed_ = true;
            }
            SDL_FreeSurface(copy);
        }
        SDL_FreeSurface(full);
    }

    void moneybag() {
        Picture p(128, 128);
        Rgba bag{176, 122, 60};
        p.circle(64, 80, 42, bag);
        p.polygon({{44, 46}, {84, 46}, {76, 26}, {52, 26}}, bag.scaled(0.85));
        // The tie hides the seam where the neck, ending at y 46, meets the round bag.
        p.fillRect(46, 44, 36, 8, bag.scaled(0.6));
        p.circle(64, 82, 20, {250, 204, 60});
        p.text(font_, "币", 64, 82, 30, 24, 10, {120, 80, 10}, true);
        save("Image", "moneybag", p);
    }

    int written() const { return written_; }
    bool failed() const { return failed_; }
    // Not const, because operator[] adds an empty set for a folder that has no pictures yet.
    const std::set<std::string>& names(const std::string& folder) { return done_[folder]; }

  private:
    void emblem(Picture& p, double cx, double cy, double r, int id, Rgba ground) {
        Rgba c = ground.scaled(0.6).withAlpha(230);
        // Ids with the same remainder share a shape: 7 and 12 both give the five-pointed star.
        switch (id % 5) {
            case 0:
                p.circle(cx, cy, r, c);
                break;
            case 1:
                p.polygon(starPoints(cx, cy, r * 1.1, r * 1.1, 4), c);
                break;
            case 2:
                p.polygon(starPoints(cx, cy, r * 1.15, r * 0.55, 5), c);
                break;
            case 3:
                p.polygon(starPoints(cx, cy, r, r, 6, 0.52), c);
                // 0.52 radians is about 30 degrees, which turns the hexagon from corner up to flat
                // side up.
                break;
            default:
                p.polygon(starPoints(cx, cy, r * 1.1, r * 0.7, 8), c);
                break;
        }
        p.ring(cx, cy, r * 0.8, 3, ground.scaled(1.7).withAlpha(160));
    }

    // A refused name is only reported and the run can still succeed, whereas a failed write sets
    // failed_ and with it the exit code.
    void save(const std::string& folder, const std::string& name, const Picture& p) {
        if (!safeName(name)) {
            std::fprintf(stderr, "pictures: refused the picture name \"%s\"\n", name.c_str());
            return;
        }
        fs::path dir = out_ / folder;
        std::error_code ec;
        // The error code is not read: if the folder could not be made, savePng fails and reports
        // it.
        fs::create_directories(dir, ec);
        fs::path file = dir / (name + ".png");
        if (!p.savePng(file.string())) {
            std::fprintf(stderr, "pictures: cannot write %s: %s\n", file.c_str(), SDL_GetError());
            failed_ = true;
            return;
        }
        done_[folder].insert(name);
        ++written_;
    }

    fs::path out_;
    TTF_Font* font_;
    // Folder to the names written there, without ".png". The key is the exact string passed to
    // save, so a lookup must spell the folder the same way.
    std::map<std::string, std::set<std::string>> done_;
    // Counts successful saves, so a name drawn twice counts twice.
    int written_ = 0;
    bool failed_ = false;
};

// An empty string means the option was not given; parse fills in font, and only out is required.
struct Options {
    std::string out, cards, terrains, levels, buffs, font, stamp;
};

bool parse(int argc, char** argv, Options& o) {
    // Each flag points at the field it fills, so a new option needs a field and an entry here. The
    // argument after a flag is taken as its value whatever it looks like, and a repeated flag
    // keeps the last value.
    std::map<std::string, std::string*> flags{
        {"--out", &o.out},     {"--cards", &o.cards}, {"--terrains", &o.terrains}, {"--levels", &o.levels},
        {"--buffs", &o.buffs}, {"--font", &o.font},   {"--stamp", &o.stamp}};
    for (int i = 1; i < argc; ++i) {
        auto f = flags.find(argv[i]);
        if (f == flags.end() || i + 1 >= argc) {
            std::fprintf(stderr, "pictures: unknown or incomplete option %s\n", argv[i]);
            return false;
        }
        *f->second = argv[++i];
    }
    // Precedence is --font, then the environment variable, then the built-in path.
    if (o.font.empty()) o.font = std::getenv("QUORVANE_FONT") ? std::getenv("QUORVANE_FONT") : kDefaultFont;
    return !o.out.empty();
}

}  // namespace

// Cards come before levels, and groups before chapters, because the later steps skip names already
// written. Exit codes are 2 for wrong usage, 1 for a font or write failure and 0 otherwise;
// missing tables do not change them.
int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: quorvane_pictures --out <assets dir> [--cards db] [--terrains db] [--levels db] "
                     "[--buffs list] [--font file] [--stamp file]\n");
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "pictures: %s\n", TTF_GetError());
        return 1;
    }
    // The size 32 is only a start, since text() sets size and style on each call.
    TTF_Font* font = TTF_OpenFont(o.font.c_str(), 32);
    if (!font) {
        std::fprintf(stderr, "pictures: cannot open the font %s: %s\n", o.font.c_str(), TTF_GetError());
        return 1;
    }
    Maker m(o.out, font);

    // Cards, heroes among them, and their groups.
    std::map<std::string, std::pair<std::string, int>> cardByName;  // name -> display, group
    for (auto& r : query(o.cards, "SELECT ChessID, Name, Display, Level, InGroup FROM MinorData")) {
        int id = toInt(r[0]), group = toInt(r[4]);
        // rfind with position 0 can match only at the start, so this tests for the prefix "The_".
        bool hero = r[1].rfind("The_", 0) == 0;
        m.character(r[1], r[2], toInt(r[3], 1), group, id, hero);
        // If a name occurs twice, the later row replaces both this entry and the picture file.
        cardByName[r[1]] = {r[2], group};
    }
    std::set<std::string> heroes;
    for (auto& [name, v] : cardByName)
        if (name.rfind("The_", 0) == 0) heroes.insert(name);
    // Skill users without the prefix join the set, which also drops duplicates, so each gets one
    // icon. One without a card is drawn with its own name and group 0.
    for (auto& r : query(o.cards, "SELECT UserName FROM SkillData")) heroes.insert(r[0]);
    for (auto& h : heroes) {
        auto it = cardByName.find(h);
        m.skillIcon(h, it != cardByName.end() ? it->second.first : h,
                    it != cardByName.end() ? it->second.second : 0);
    }
    std::set<int> groups;
    for (auto& r : query(o.cards, "SELECT ID, Display FROM GroupData")) {
        m.group(toInt(r[0]), r[1]);
        groups.insert(toInt(r[0]));
    }
    // A group used by cards but absent from GroupData still gets a picture, labelled from its id.
    // The insert keeps the next card of that group from drawing it again.
    for (auto& [name, v] : cardByName)
        if (!groups.count(v.second)) m.group(v.second, ""), groups.insert(v.second);
    m.unknownCharacter("NoCha");
    for (int rare = 1; rare <= 4; ++rare) m.rareFrame(rare);

    // Terrains.
    for (auto& r : query(o.terrains, "SELECT EnvID, Name, Display, InGroup FROM SmallEnv"))
        m.terrain(r[1], r[2], toInt(r[3]), toInt(r[0]));
    m.noTerrain("Image/Environments");
    m.noTerrain("Image/Views");

    // Level icons are portraits in "Characters"; one that is a card's name already has its picture.
    int index = 0;
    for (auto& r : query(o.levels, "SELECT iconName, Display FROM Level")) {
        // Counted before the skip, so colour and emblem depend on the row's position alone.
        // Colours cycle through 1 to 5: row 5 gives 5 % 5 + 1 = 1.
        ++index;
        // Besides card names this catches an icon shared by several levels: the first row draws it
        // and later ones are skipped.
        if (r[0].empty() || m.names("Image/Characters").count(r[0])) continue;
        m.character(r[0], r[1], 3, index % 5 + 1, index, false);
    }
    index = 0;
    for (auto& r : query(o.levels, "SELECT iconName, Display FROM Chapter")) {
        ++index;
        // Names already in Views, such as "NoEnv" or a group picture, are kept and not overwritten
        // by a chapter.
        if (!r[0].empty() && !m.names("Image/Views").count(r[0])) m.chapter(r[0], r[1], index);
    }

    // Buffs, when a list is given.
    if (!o.buffs.empty()) {
        std::ifstream in(o.buffs);
        // Only a warning: reading from the unopened stream yields no lines, so the loop does
        // nothing.
        if (!in) std::fprintf(stderr, "pictures: no buff list at %s\n", o.buffs.c_str());
        std::string line;
        int i = 0;
        while (std::getline(in, line)) {
            // getline leaves the carriage return of a Windows line ending, which would otherwise
            // land in the name.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            auto tab = line.find('\t');
            // Without a tab, substr(0, npos) takes the whole line and buff shows the name itself.
            // i grows only here, so blank lines and # comments do not shift the colours.
            m.buff(line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1), i++);
        }
    }

    m.background("qingyaocheng1", {120, 170, 220}, {54, 74, 110});
    m.background("qingyaocheng2", {222, 140, 96}, {70, 46, 70});
    m.moneybag();

    // The font has to be closed while SDL_ttf is still running; Maker keeps the pointer but draws
    // nothing more.
    TTF_CloseFont(font);
    TTF_Quit();
    if (m.failed()) return 1;
    // Reached only when no write failed, so a failed run does not touch the stamp.
    if (!o.stamp.empty()) std::ofstream(o.stamp) << m.written() << " pictures\n";
    std::printf("pictures: %d written to %s\n", m.written(), o.out.c_str());
    return 0;
}
