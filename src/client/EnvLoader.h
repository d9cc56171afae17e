#pragma once
// Fills a terrain view: its image child "picture" shows the terrain's picture ("Environments"/Name,
// "NoEnv" when no terrain is given), every text child named "name" its shown name and every one named
// "buff" its description (empty without a terrain).

#include <memory>
#include <optional>

#include "data/EnvRecords.h"
#include "engine/Node.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace client {

class EnvLoader : public engine::Behaviour {
  public:
    void awake() override;
    void setData(std::optional<SmallEnv> data);

    const std::optional<SmallEnv>& data() const { return m_data; }
    const std::shared_ptr<const engine::Sprite>& sprite() const { return sp; }

  private:
    std::optional<SmallEnv> m_data;
    std::shared_ptr<const engine::Sprite> sp;
    engine::Image* pic = nullptr;
};

}  // namespace client
