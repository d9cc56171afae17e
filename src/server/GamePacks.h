#pragma once
// The rule pack of one match: lays the terrain and applies a level's set-up once loading is done.

namespace server {

class GameController;

class GamePacks {
  public:
    virtual ~GamePacks() = default;
    // Lays the terrain, creating all eighteen cells.
    virtual void EnvironmentLoading() = 0;
    // The set-up after both decks and the match data have gone out, before round 1.
    virtual void onGameLoaded() {}
    virtual void onGameEnded() {}

    // Binds the pack to its match (the first match keeps it).
    void SetGameController(GameController* con) {
        if (!m_controller) m_controller = con;
    }
    GameController* getGameController() const { return m_controller; }
    void setLife(bool isP1, int health);
    // Whether the players may bring only cards a player can hold: collectible cards in their
    // decks and a hero card as their hero. A level's pack takes whatever its level hands out.
    virtual bool onlyHeldCards() const { return false; }

  protected:
    GameController* m_controller = nullptr;
};

// The pack of a match between two people: one random terrain group on every cell.
class DefaultPack : public GamePacks {
  public:
    void EnvironmentLoading() override;
    // Between two people (the local-network host), whose clients may be anything on the network.
    bool onlyHeldCards() const override;
};

}  // namespace server
