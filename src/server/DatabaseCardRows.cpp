#include <stdexcept>

#include "data/GameDatabase.h"
#include "server/CardRows.h"

namespace server {

namespace {
// The card table row and its group's shown name; a missing group row is an error.
class DatabaseCardRows final : public CardRows {
  public:
    std::optional<CardRow> row(int chessId) const override {
        auto data = GameDatabase::LoadMinor(chessId);
        if (!data) return std::nullopt;
        CardRow r;
        r.ChessID = data->ChessID();
        r.Name = data->Name();
        r.Power = data->Power();
        r.Health = data->Health();
        r.Cooldown = data->Cooldown();
        r.Level = data->Level();
        r.InGroup = data->InGroup();
        r.SkillType = data->SkillType();
        r.GroupDisplay = GameDatabase::LoadGroup(data->InGroup()).Display;
        r.Source = data->Source();
        r.Hero = r.Name.rfind("The_", 0) == 0;  // the heroes' classes; not every one has a skill row
        return r;
    }
};
}  // namespace

std::shared_ptr<const CardRows> databaseCardRows() {
    static std::shared_ptr<const CardRows> rows = std::make_shared<DatabaseCardRows>();
    return rows;
}

}  // namespace server
