/*
 * Measures the active children of a group, works out where the block of content starts from the
 * alignment, then gives each child its position and size. Rows and columns share one code path
 * that swaps axes, while grids use fixed cells. Nested groups run before the group that holds
 * them, since their fitted sizes feed its measurements.
 */
#include "engine/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Fields.h"

namespace engine {

void LayoutGroup::fields(FieldVisitor& v) {
    v.field("paddingLeft", paddingLeft);
    v.field("paddingRight", paddingRight);
    v.field("paddingTop", paddingTop);
    v.field("paddingBottom", paddingBottom);
    v.field("spacing", spacing);
    v.field("cellSize", cellSize);
    v.field("gridSpacing", gridSpacing);
    v.field("constraintCount", constraintCount);
    v.enumeration("childAlignment", childAlignment, kTextAnchorNames);
    v.field("childControlWidth", childControlWidth);
    v.field("childControlHeight", childControlHeight);
    v.field("fitContent", fitContent);
}

void LayoutGroup::rebuild() {
    Node* self = node();
    if (!self) return;
    std::vector<Node*> kids;
    for (auto& c : self->children())
        if (!c->destroyed() && c->activeSelf()) {
            // Must run before the sizes are read below: a child group with fitContent may change
            // its own size here.
            for (auto* g : c->getComponents<LayoutGroup>()) g->rebuild();
            kids.push_back(c.get());
        }
    const Vec2 own = self->size();
    const double innerW = own.x - paddingLeft - paddingRight, innerH = own.y - paddingTop - paddingBottom;
    // Places a child's top-left corner at (x, -y) from the inner top left.
    auto place = [&](Node* c, double x, double y, Vec2 size) {
        c->setAnchors({0, 1}, {0, 1});
        c->setSizeDelta(size);
        const Vec2 pv = c->pivot();
        // The anchored position refers to the pivot, so the corner is shifted by the pivot's share
        // of the size. Without padding, a 100x40 child with pivot (0.5, 0.5) at x = 0, y = 0 lands
        // at (50, -20).
        c->setAnchoredPosition({paddingLeft + x + pv.x * size.x, -(paddingTop + y) - (1 - pv.y) * size.y});
    };
    // The alignment value is read as a cell of a 3x3 table; 5 gives column 2 and row 1. Each index
    // then means start (0), middle (1) or end (2).
    const int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    Vec2 content;
    std::vector<Vec2> sizes;
    for (Node* c : kids) sizes.push_back(kind_ == Kind::Grid ? cellSize : c->size());
    if (kind_ != Kind::Grid) {
        // One line of children along the main axis (y for a vertical group, x for a horizontal one).
        const bool vertical = kind_ == Kind::Vertical;
        // These return references, so the same code can both read and write either axis.
        auto mainOf = [vertical](Vec2& v) -> double& { return vertical ? v.y : v.x; };
        auto crossOf = [vertical](Vec2& v) -> double& { return vertical ? v.x : v.y; };
        const bool controlCross = vertical ? childControlWidth : childControlHeight;
        const double innerMain = vertical ? innerH : innerW, innerCross = vertical ? innerW : innerH;
        const int alignMain = vertical ? row : col, alignCross = vertical ? col : row;
        for (auto& s : sizes) {
            if (controlCross) crossOf(s) = innerCross;
            crossOf(content) = std::max(crossOf(content), crossOf(s));
            mainOf(content) += mainOf(s);
        }
        // Gaps lie only between children. The check matters because size() - 1 is unsigned and
        // would wrap to a huge number for an empty list.
        if (!sizes.empty()) mainOf(content) += spacing * static_cast<double>(sizes.size() - 1);
        // With 500 units inside and 300 of content, the start is 0, 100 or 200 for alignment 0, 1
        // or 2. Content larger than the space gives a negative start when centred or end-aligned.
        double at = fitContent ? 0 : (innerMain - mainOf(content)) * alignMain / 2.0;
        for (size_t i = 0; i < kids.size(); ++i) {
            // Each child is aligned across on its own, against the group's inner size rather than
            // the widest sibling.
            const double across = (innerCross - crossOf(sizes[i])) * alignCross / 2.0;
            if (vertical)
                place(kids[i], across, at, sizes[i]);
            else
                place(kids[i], at, across, sizes[i]);
            at += mainOf(sizes[i]) + spacing;
        }
        // Only the main axis is fitted; the other keeps the size read at the start.
        if (fitContent)
            self->setSize(vertical ? Vec2{own.x, content.y + paddingTop + paddingBottom}
                                   : Vec2{content.x + paddingLeft + paddingRight, own.y});
    } else {
        int cols = constraintCount;
        // The last column needs no gap after it, hence the extra gap in the sum: 430 wide with
        // cells of 100 and gaps of 10 gives 440 / 110 = 4. The minimum of 1 also keeps the
        // divisions by cols valid.
        if (cols <= 0)
            cols = std::max(
                1, static_cast<int>(std::floor((innerW + gridSpacing.x) / (cellSize.x + gridSpacing.x))));
        const int n = static_cast<int>(kids.size());
        // Rounds up: 7 children in 3 columns need 3 rows, and no children need 0.
        const int rows = (n + cols - 1) / cols;
        // A single short row is aligned by the columns it fills, not by all those available.
        const int usedCols = std::min(n, cols);
        content = {usedCols * cellSize.x + std::max(0, usedCols - 1) * gridSpacing.x,
                   rows * cellSize.y + std::max(0, rows - 1) * gridSpacing.y};
        const double x0 = fitContent ? 0 : (innerW - content.x) * col / 2.0;
        const double y0 = fitContent ? 0 : (innerH - content.y) * row / 2.0;
        for (int i = 0; i < n; ++i)
            place(kids[i], x0 + (i % cols) * (cellSize.x + gridSpacing.x),
                  y0 + (i / cols) * (cellSize.y + gridSpacing.y), cellSize);
        if (fitContent) self->setSize({own.x, content.y + paddingTop + paddingBottom});
    }
}

// Walks children before the node itself. rebuild() alone reaches only groups on direct children,
// so this recursion is what finds groups below plain nodes.
void rebuildLayoutImmediate(Node* root) {
    if (!root) return;
    for (auto& c : root->children()) rebuildLayoutImmediate(c.get());
    for (auto* g : root->getComponents<LayoutGroup>()) g->rebuild();
}

}  // namespace engine
