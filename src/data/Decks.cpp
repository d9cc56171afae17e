#include <charconv>
#include <string_view>
#include <vector>

#include "data/PlayerRecords.h"
#include "data/Sqlite.h"

namespace {

int parseNumber(std::string_view s, std::string_view piece) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size())
        throw sqlite::Error("bad deck entry \"" + std::string(piece) + "\"");
    return v;
}

// The (id, copies) pairs of a deck text, in written order.
std::vector<std::pair<int, int>> pieces(const std::string& text) {
    std::vector<std::pair<int, int>> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('+', start);
        if (end == std::string::npos) end = text.size();
        std::string_view piece(text.data() + start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        size_t colon = piece.find(':');
        if (colon == std::string_view::npos) throw sqlite::Error("bad deck entry \"" + std::string(piece) + "\"");
        int id = parseNumber(piece.substr(0, colon), piece);
        int count = parseNumber(piece.substr(colon + 1), piece);
        out.emplace_back(id, count);
    }
    return out;
}

}  // namespace

std::map<int, int> Decks::getDeck() const {
    std::map<int, int> deck;
    if (!Deckinfo) return deck;
    for (auto [id, count] : pieces(*Deckinfo)) {
        if (id == -1) continue;
        if (!deck.emplace(id, count).second) throw sqlite::Error("card " + std::to_string(id) + " twice in one deck");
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
    for (auto [id, count] : pieces(*Deckinfo))
        if (id == -1) return count;
    return -1;
}
