#pragma once
// The buff area of the detail window: one row per buff of the card shown (from its row template,
// with the texts "Display" and "Description"), in buff-uuid order, made when the window shows.

#include <string>
#include <utility>
#include <vector>

#include "client/Minor.h"
#include "engine/Fields.h"
#include "engine/Node.h"

namespace client {

class BuffLoader : public engine::Behaviour {
  public:
    void fields(engine::FieldVisitor& v) override;
    // Destroys the rows shown and keeps the buffs (none: no buffs).
    void setData(const BuffMap* buffs);
    // Makes the rows.
    void ShowBuffInfo();

    size_t rowCount() const;

  private:
    void clearRows();

    engine::TemplateRef m_rowObject;
    engine::NodeRef m_content;  // where the rows go (the area itself unless set)
    std::vector<std::pair<std::string, std::string>> buffs_;  // shown name, description
    std::vector<engine::NodeRef> rows_;
};

}  // namespace client
