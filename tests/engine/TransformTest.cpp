/*
 * Checks node geometry, tree structure and component lookup on bare trees, with no engine running.
 * Each test owns its root through the pointer from Node::create, while createChild hands back raw
 * pointers that stay valid as long as the tree keeps the node. Places follow from anchors, pivot,
 * size and scale of the node and its ancestors, so the first test reuses one panel and its steps
 * depend on the earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Node.h"

using namespace engine;

namespace {

TEST(RectTransform, AnchorsPivotAndSizeGiveLocalAndWorldPlaces) {
    auto root = Node::create("root");
    root->setSize({1920, 1080});
    Node* panel = root->createChild("panel");
    panel->setSize({400, 300});
    panel->setAnchoredPosition({100, 50});
    EXPECT_EQ(panel->localPosition(), Vec3(100, 50, 0));

    // stretched to the parent with a margin of 10 on each side
    Node* fill = panel->createChild("fill");
    fill->setAnchors({0, 0}, {1, 1});
    fill->setSizeDelta({-20, -20});
    // A stretched size is the anchor span times the parent's size plus the delta: 400 - 20 = 380
    // and 300 - 20 = 280.
    EXPECT_EQ(fill->size(), Vec2(380, 280));
    // A Rect starts at its lower left corner, so half the size is taken off the centre (100, 50),
    // giving (-90, -90).
    EXPECT_EQ(fill->worldRect(), (Rect{100 - 190, 50 - 140, 380, 280}));

    // anchored to the parent's top-left corner, pivot at its own top left
    Node* corner = panel->createChild("corner");
    corner->setAnchors({0, 1}, {0, 1});
    corner->setPivot({0, 1});
    corner->setSize({50, 20});
    corner->setAnchoredPosition({5, -5});
    // The parent's top-left corner lies at (-200, 150) from its centre, and the anchored offset is
    // added to that.
    EXPECT_EQ(corner->localPosition(), Vec3(-200 + 5, 150 - 5, 0));
    EXPECT_EQ(corner->worldRect(), (Rect{100 - 195, 50 + 145 - 20, 50, 20}));

    // setting the local position goes back through the anchors
    corner->setLocalPosition({0, 0, 3});
    // The inverse of the sum above: 0 - (-200) = 200 and 0 - 150 = -150.
    EXPECT_EQ(corner->anchoredPosition(), Vec2(200, -150));
    EXPECT_EQ(corner->localZ(), 3);

    // scale carries into world positions and rectangles
    panel->setLocalScale(2.0);
    // The parent's scale applies to depth as well: the local z of 3 becomes 6.
    EXPECT_EQ(corner->worldPosition(), Vec3(100, 50, 6));
    EXPECT_EQ(fill->worldRect().w, 760);
    corner->setWorldPosition({120, 70, 0});
    // World offsets are divided by the parent's scale: (120 - 100) / 2 = 10 and (70 - 50) / 2 =
    // 10.
    EXPECT_EQ(corner->localPosition(), Vec3(10, 10, 0));
    EXPECT_EQ(corner->worldToLocal({120, 70}), Vec2(0, 0));
    EXPECT_EQ(corner->localToWorld({1, 1}), Vec2(122, 72));
}

TEST(RectTransform, ScaleZeroAndInactiveHideTheSubtree) {
    auto root = Node::create("root");
    Node* window = root->createChild("window");
    Node* child = window->createChild("child");
    EXPECT_TRUE(child->visibleInHierarchy());
    window->setLocalScale(0.0);
    EXPECT_FALSE(child->visibleInHierarchy());
    // Visibility depends on scale and active state up the tree, but activity ignores scale.
    EXPECT_TRUE(child->activeInHierarchy());  // hidden windows keep running
    window->setLocalScale(1.0);
    window->setActive(false);
    EXPECT_FALSE(child->visibleInHierarchy());
}

TEST(NodeTree, ReparentingKeepsLocalValuesAndRefusesCycles) {
    auto root = Node::create("root");
    Node* a = root->createChild("a");
    Node* b = root->createChild("b");
    b->setAnchoredPosition({7, 8});
    b->setParent(a);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(b->anchoredPosition(), Vec2(7, 8));
    // The call is refused without throwing, and both nodes stay where they were.
    a->setParent(b);  // would make a cycle
    EXPECT_EQ(a->parent(), root.get());
    EXPECT_EQ(root->find("a/b"), b);
}

struct Speaker : Behaviour {
    int said = 0;
    Speaker() {
        // The method is registered by name for each instance, and the lambda's captured this ties
        // it to that one component.
        addMethod("Say", [this] { ++said; });
    }
};

TEST(NodeTree, SendMessageReachesEveryBehaviourWithTheMethod) {
    auto n = Node::create("n");
    auto* s1 = n->addComponent<Speaker>();
    auto* s2 = n->addComponent<Speaker>();
    n->addComponent<Behaviour>();
    // The return value counts the behaviours that had the method; the plain Behaviour has none and
    // is skipped.
    EXPECT_EQ(n->sendMessage("Say"), 2);
    EXPECT_EQ(n->sendMessage("Shout"), 0);
    EXPECT_EQ(s1->said + s2->said, 2);
}

TEST(NodeTree, ComponentsFoundUpAndDownTheTree) {
    auto root = Node::create("root");
    auto* top = root->addComponent<Speaker>();
    Node* mid = root->createChild("mid");
    Node* leaf = mid->createChild("leaf");
    auto* low = leaf->addComponent<Speaker>();
    // The upward search starts at the node itself, so leaf finds its own component before the one
    // on root.
    EXPECT_EQ(leaf->getComponentInParent<Speaker>(), low);
    EXPECT_EQ(mid->getComponentInParent<Speaker>(), top);
    // The downward search also includes the starting node and lists a parent before its
    // descendants.
    EXPECT_EQ(root->getComponentsInChildren<Speaker>(), (std::vector<Speaker*>{top, low}));
    EXPECT_EQ(root->getComponentInChildren<Speaker>(), top);
}

TEST(NodeTree, ComponentRefDiesWithItsComponent) {
    auto n = Node::create("n");
    auto* s = n->addComponent<Speaker>();
    ComponentRef<Speaker> ref(s);
    EXPECT_EQ(ref.get(), s);
    // s dangles after this line, so only the ref may be asked about the component.
    n->removeComponent(s);
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
