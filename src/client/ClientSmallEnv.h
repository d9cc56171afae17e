#pragma once
// The display side of one terrain: its row of the terrain table and its picture. One class per
// terrain, "CSE_" + the row's name, each naming only its id; the rules live on the server. A terrain
// is made by class name through the registry (getType), which fills in its row and picture.

#include <memory>
#include <string>
#include <vector>

#include "data/EnvRecords.h"

namespace engine {
struct Sprite;
}

namespace client {

class ClientSmallEnv {
  public:
    virtual ~ClientSmallEnv() = default;
    // The terrain's id (the row's EnvID).
    virtual int A_cardID() const = 0;

    const SmallEnv& getData() const { return data; }
    const std::string& Name() const { return data.Name; }
    const std::string& Display() const { return data.Display; }
    const std::string& Discription() const { return data.Discription; }
    const std::shared_ptr<const engine::Sprite>& getSprite() const { return m_sp; }

    // A new terrain of the display class of that name with its row and picture, or none when no
    // class has that name. Throws when the class's row is missing (a data error of the package).
    static std::unique_ptr<ClientSmallEnv> getType(const std::string& className);
    // Every registered class name with the id its class reports.
    static std::vector<std::pair<std::string, int>> classes();

    // Reads the row of A_cardID() and the picture "Environments"/Name ("NoEnv" without one).
    void load();

  private:
    SmallEnv data;
    std::shared_ptr<const engine::Sprite> m_sp;
};

// The common shape of the terrain classes: nothing but the id.
template <int Id>
class ClientSmallEnvOf : public ClientSmallEnv {
  public:
    static constexpr int kId = Id;
    int A_cardID() const override { return Id; }
};

}  // namespace client
