#include <stdexcept>

#include "server/CardRows.h"

namespace server {

namespace {
class DatabaseCardRows final : public CardRows {
public:
    std::optional<CardRow> row(int chessId) const override {
        throw std::runtime_error("the card database is not available (card id " + std::to_string(chessId) + ")");
    }
};
}  // namespace

std::shared_ptr<const CardRows> databaseCardRows() {
    static std::shared_ptr<const CardRows> rows = std::make_shared<DatabaseCardRows>();
    return rows;
}

}  // namespace server
