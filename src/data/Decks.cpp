#include <string_view>
#include <vector>

#include "core/Decimal.h"
#include "data/PlayerRecords.h"
#include "data/Sqlite.h"

namespace {

int parseNumber(std::string_view s, std::string_view piece) {
    if (auto v = parseDecimal(s)) return *v;
    throw sqlite::Error("bad deck entry \"" + std::string(piece) + "\"");
}

struct Piece {
    int id;
    std::string_view count;  // read only where needed: a type entry is skipped before its count
    std::string_view text;
};

// The pieces of a deck text, in written order, each with its card id read.
std::vector<Piece> pieces(const std::string& text) {
    std::vector<Piece> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('+', start);
        if (end == std::string::npos) end = text.size();
        std::string_view piece(text.data() + start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        size_t colon = piece.find(':');
        if (colon == std::string_view::npos)
            throw sqlite::Error("bad deck entry \"" + std::string(piece) + "\"");
        out.push_back({parseNumber(piece.substr(0, colon), piece), piece.substr(colon + 1), piece});
    }
    return out;
}

}  // namespace

std::map<int, int> Decks::getDeck() const {
    std::map<int, int> deck;
    if (!Deckinfo) return deck;
    for (const Piece& p : pieces(*Deckinfo)) {
        if (p.id == -1) continue;
        if (!deck.emplace(p.id, parseNumber(p.count, p.text)).second)
            throw sqlite::Error("card " + std::to_string(p.id) + " twice in one deck");
    }
    return deck;
}

void Decks::setDeck(const std::map<int, int>& deck) {
    std::string text;
    for (auto [id, count] : deck) text += std::to_string(id) + ":" + std::to_string(count) + "+";
    Deckinfo = text;
}

int Decks::GetDeckType() const {
    if (!Deckinfo) return -1;
    // Walked as getDeck walks them: a card entry with a bad count fails here too.
    for (const Piece& p : pieces(*Deckinfo)) {
        int count = parseNumber(p.count, p.text);
        if (p.id == -1) return count;
    }
    return -1;
}
