#pragma once
// Rules-side card classes by class name. The game's classes are added in one place
// (registerGameCards, server/cards/CardRegistry.cpp, library quorvane_server_cards, which also
// defines game()); tests build registries of their own.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace server {

class Minor;

class CardRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Minor>()>;

    template <class T>
    CardRegistry& add(const std::string& name) {
        return add(name, [] { return std::unique_ptr<Minor>(new T()); });
    }
    CardRegistry& add(const std::string& name, Factory f);

    bool contains(const std::string& name) const { return factories_.count(name) != 0; }
    // A new card of that class with its class name set, or none for an unknown name.
    std::unique_ptr<Minor> create(const std::string& name) const;
    std::vector<std::string> names() const;

    // The registry of the game's card classes, filled once by registerGameCards (defined with the card
    // classes: link quorvane_server_cards).
    static std::shared_ptr<const CardRegistry> game();

  private:
    std::map<std::string, Factory> factories_;
};

// Adds every card class of the game (defined in server/cards/CardRegistry.cpp).
void registerGameCards(CardRegistry& registry);

}  // namespace server
