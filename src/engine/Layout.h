#pragma once
// Layout groups: place the active children of a node in a row, a column or a grid, from the top left
// inside the padding. Children get top-left anchors. A group rebuilds after every frame's updates and
// at once on rebuild(); with fitContent the group's own rectangle grows or shrinks to its children.

#include "engine/Node.h"
#include "engine/Ui.h"

namespace engine {

class LayoutGroup : public Behaviour {
  public:
    enum class Kind { Horizontal, Vertical, Grid };
    explicit LayoutGroup(Kind k) : kind_(k) {}

    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    double spacing = 0;
    Vec2 cellSize{100, 100};  // grid
    Vec2 gridSpacing{0, 0};   // grid
    int constraintCount = 0;  // grid: columns (0: as many as fit)
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;  // rows and columns: children take the cross size
    bool childControlHeight = false;
    bool fitContent = false;

    void fields(FieldVisitor& v) override;
    void lateUpdate() override { rebuild(); }
    // Lays out the children now (child groups first).
    void rebuild();
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(Kind::Horizontal) {}
};
class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(Kind::Vertical) {}
};
class GridLayoutGroup : public LayoutGroup {
  public:
    GridLayoutGroup() : LayoutGroup(Kind::Grid) {}
};

// Rebuilds every layout group of a subtree now, innermost first.
void rebuildLayoutImmediate(Node* root);

}  // namespace engine
