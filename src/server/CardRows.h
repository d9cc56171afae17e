#pragma once
// The one seam through which the rules side reads card numbers: the card table row of a card id
// with its group's shown name. The game reads them from the card database; tests may give rows
// directly (TableCardRows).

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace server {

struct CardRow {
    int ChessID = 0;
    std::string Name;
    int Power = 0;
    int Health = 0;
    int Cooldown = 0;
    int Level = 0;
    int InGroup = 0;
    std::string SkillType;
    std::string GroupDisplay;  // the `Display` of the card's group
    std::string Source;        // "Classic" for the collectible cards
    bool Hero = false;  // a hero card (class "The_..."): a player can hold it as a hero when collectible
};

class CardRows {
  public:
    virtual ~CardRows() = default;
    // The row of that card id, or none.
    virtual std::optional<CardRow> row(int chessId) const = 0;
};

// Rows held in memory.
class TableCardRows final : public CardRows {
  public:
    TableCardRows& add(CardRow r) {
        rows_[r.ChessID] = std::move(r);
        return *this;
    }
    std::optional<CardRow> row(int chessId) const override {
        auto it = rows_.find(chessId);
        if (it == rows_.end()) return std::nullopt;
        return it->second;
    }

  private:
    std::map<int, CardRow> rows_;
};

// The rows of the card database (card and group tables), read on every lookup.
std::shared_ptr<const CardRows> databaseCardRows();

}  // namespace server
