/*
 * Shows buffs in two steps: setData copies their texts and removes the old rows, and ShowBuffInfo
 * later makes a row from each copy, so the source map need not live until then.
 */
#include "client/BuffLoader.h"

#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/Template.h"
#include "engine/Ui.h"

namespace client {

void BuffLoader::fields(engine::FieldVisitor& v) {
    v.field("m_rowObject", m_rowObject);
    v.field("m_content", m_content);
}

size_t BuffLoader::rowCount() const {
    size_t n = 0;
    for (const auto& r : rows_) n += r.alive();
    return n;
}

void BuffLoader::clearRows() {
    // A handle whose node is already gone gives null and is skipped.
    for (auto& r : rows_)
        if (engine::Node* n = r.get())
            if (engine::Engine* e = n->engine()) e->destroyImmediate(n);
    rows_.clear();
}

void BuffLoader::setData(const BuffMap* buffs) {
    clearRows();
    buffs_.clear();
    if (!buffs) return;
    for (const auto& [id, b] : *buffs) buffs_.emplace_back(b.display, b.description);
}

void BuffLoader::ShowBuffInfo() {
    // Clearing first means that showing twice rebuilds the rows instead of adding a second set.
    clearRows();
    if (!m_rowObject) return;
    engine::Node* holder = m_content.get() ? m_content.get() : node();
    for (const auto& [display, description] : buffs_) {
        engine::Node* row = m_rowObject.get()->instantiate(holder);
        if (!row) continue;
        for (auto* t : row->getComponentsInChildren<engine::Text>()) {
            if (t->node()->name() == "Display") t->setText(display);
            if (t->node()->name() == "Description") t->setText(description);
        }
        rows_.emplace_back(row);
    }
    engine::rebuildLayoutImmediate(holder);
}

}  // namespace client
