/*
 * Checks how stored resources become live node trees. The Store tests look up templates, pictures,
 * sounds and JSON by paths without root or file extension, and expect null plus, for bad content,
 * a log entry. The Templates tests instantiate those templates or load them as scenes, then follow
 * component fields and references through the result, clone it and destroy it. They rely on the
 * fixture's engine, its test resources and its captured log, and run frames or fixed steps
 * wherever the engine defers work.
 */
#include "EngineFixture.h"

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Controls.h"
#include "engine/Physics2D.h"

using namespace engine;
using namespace enginetest;

namespace {

// Adds nothing to EngineTest; the separate type gives these tests a suite name of their own,
// because gtest ties each suite to one fixture class.
struct Store : EngineTest {};

TEST_F(Store, RootsAreSearchedInOrderAndMissingPathsAnswerNone) {
    auto& rs = resources();
    // ASSERT rather than EXPECT, because the next line dereferences the result and must not run on
    // null.
    ASSERT_NE(rs.loadTemplate("UIPrefab/TestWindow"), nullptr);
    EXPECT_EQ(rs.loadTemplate("UIPrefab/TestWindow")->rootName(), "TestWindow");  // main shadows extra
    ASSERT_NE(rs.loadTemplate("UIPrefab/OnlyExtra"), nullptr);
    EXPECT_EQ(rs.loadTemplate("UIPrefab/Missing"), nullptr);
    EXPECT_EQ(rs.loadSprite("Image/Views/Missing"), nullptr);
    EXPECT_EQ(rs.loadAudio("Sound/missing"), nullptr);
    // the same lookup answers the same object
    EXPECT_EQ(rs.loadTemplate("UIPrefab/TestWindow"), rs.loadTemplate("UIPrefab/TestWindow"));
}

TEST_F(Store, PicturesAndSoundsAreKnownByFileAndSize) {
    auto s = resources().loadSprite("Image/Views/Sky Blue");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, 4);
    EXPECT_EQ(s->height, 3);
    EXPECT_EQ(s->path, "Image/Views/Sky Blue");
    auto c = resources().loadAudio("Sound/click");
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->length, 1.0, 1e-9);
}

// Some of these spellings would reach an existing template if the file system resolved them, as
// "UIPrefab/./TestWindow" would. Null therefore shows that the path itself is refused, not that
// the file is absent.
TEST_F(Store, PathsLeavingTheRootsAreRefused) {
    for (const char* bad :
         {"../main/UIPrefab/TestWindow", "/etc/passwd", "UIPrefab//TestWindow", "UIPrefab/./TestWindow", ""})
        EXPECT_EQ(resources().loadTemplate(bad), nullptr) << bad;
}

TEST_F(Store, MalformedJsonIsAnErrorAndNone) {
    EXPECT_EQ(resources().loadJson("Scenes/Broken"), nullptr);
    // Null alone would look the same as a missing resource, so the log entry is what tells the two
    // apart.
    EXPECT_TRUE(logged("Scenes/Broken is not valid JSON"));
}

TEST_F(Store, KindsTellTemplatesFromOtherResources) {
    auto& rs = resources();
    EXPECT_EQ(rs.kindOf("UIPrefab/TestWindow"), ResourceKind::Template);
    EXPECT_EQ(rs.kindOf("Scenes/TestBoard"), ResourceKind::Scene);
    EXPECT_EQ(rs.kindOf("Animations/Fade"), ResourceKind::Controller);
    EXPECT_EQ(rs.kindOf("Image/Views/Sky Blue"), ResourceKind::Image);
    EXPECT_EQ(rs.kindOf("Sound/click"), ResourceKind::Audio);
    EXPECT_EQ(rs.kindOf("Sound/none"), ResourceKind::Missing);
    // The path exists but holds another kind, which gives null and an error rather than a template
    // built from the wrong data.
    EXPECT_EQ(rs.loadTemplate("Animations/Fade"), nullptr);
    EXPECT_TRUE(logged("Animations/Fade is not a template"));
}

struct Templates : EngineTest {};

TEST_F(Templates, InstantiateBuildsNodesComponentsFieldsAndReferences) {
    Node* canvas = rootCanvas();
    Node* card = instantiate("UIComponent/TestCard", canvas);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parent(), canvas);
    EXPECT_EQ(card->size(), Vec2(160, 220));
    auto* b = card->getComponent<CardBehaviour>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->cost, 3);
    EXPECT_EQ(b->title, "测试 卡");
    EXPECT_EQ(b->tags, (std::vector<std::string>{"a", "b"}));
    // References resolve to objects inside this instance, so art is the very Image on the card's
    // own child.
    EXPECT_EQ(b->art, card->find("Art")->getComponent<Image>());
    EXPECT_EQ(b->label.get(), card->find("Label"));
    ASSERT_TRUE(b->cellTemplate);
    // A template field refers to a resource, not to a node in the tree, so it is checked by its
    // path.
    EXPECT_EQ(b->cellTemplate.get()->path(), "GamePrefab/TestCell");
    // component properties
    auto* art = card->find("Art")->getComponent<Image>();
    EXPECT_EQ(art->type, Image::Type::Filled);
    EXPECT_EQ(art->fillAmount, 0.5);
    ASSERT_NE(art->sprite(), nullptr);
    EXPECT_EQ(art->sprite()->width, 4);
    EXPECT_EQ(card->find("Art")->size(), Vec2(140, 200));
    auto* label = card->find("Label")->getComponent<Text>();
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(label->raycastTarget);
    EXPECT_NE(card->find("AnimatedObject")->getComponent<Animator>()->controller(), nullptr);
    // Bad parts of a template are logged and skipped, not thrown, so a zero error count is what
    // shows that nothing was left out.
    EXPECT_EQ(count(LogType::Error), 0);
}

TEST_F(Templates, BehavioursWakeWhenTheInstanceJoinsTheEngine) {
    auto t = resources().loadTemplate("UIComponent/TestCard");
    // build gives a tree that belongs to no engine yet, so its behaviours stay inactive until
    // addRoot places it.
    auto detached = t->build();
    EXPECT_FALSE(detached->getComponent<CardBehaviour>()->isActiveAndEnabled());
    Node* placed = eng.addRoot(detached);
    EXPECT_TRUE(placed->getComponent<CardBehaviour>()->isActiveAndEnabled());
    // without a parent an instance becomes a root of the running engine
    Node* root = t->instantiate();
    EXPECT_EQ(root->parent(), nullptr);
    // Two roots are now called TestCard; the lookup answers the one that was added first.
    EXPECT_EQ(eng.findObject("TestCard"), placed);
}

TEST_F(Templates, PathLookupsFindNamesWithSpaces) {
    Node* w = instantiate("UIPrefab/TestWindow", rootCanvas());
    ASSERT_NE(w, nullptr);
    Node* content = w->find("Scroll View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(w->findDeep("Content"), content);
    EXPECT_EQ(w->find("Scroll View/Viewport/Missing"), nullptr);
    EXPECT_EQ(w->find("Scroll View/Viewport")->getComponent<Image>() != nullptr, true);
    auto* sr = w->find("Scroll View")->getComponent<ScrollRect>();
    // The field was filled from the template and points two levels down, at the same node that the
    // path lookup finds.
    EXPECT_EQ(sr->content.get(), content);
    EXPECT_EQ(sr->verticalScrollbar, w->find("Scroll View/Scrollbar")->getComponent<Scrollbar>());
}

TEST_F(Templates, BadPartsAreLoggedAndLeftOut) {
    Node* n = instantiate("UIPrefab/OnlyExtra", rootCanvas());
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(logged("unknown component NoSuchComponent"));
    EXPECT_TRUE(logged("field color"));
    ASSERT_NE(n->getComponent<Image>(), nullptr);
    // The faulty field is skipped on its own: the Image is still added and keeps its default
    // white.
    EXPECT_EQ(n->getComponent<Image>()->color, Color::white());
    EXPECT_EQ(instantiate("UIPrefab/Nothing", nullptr), nullptr);
}

TEST_F(Templates, SceneComesFromTheStoreWithNestedTemplatesAndCrossRootReferences) {
    eng.loadScene("TestBoard");
    // The scene's objects are looked up only after a frame has run, which gives the engine its
    // chance to carry out the scene change.
    eng.runFrames(1);
    Node* card = eng.findObject("Card A");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->anchoredPosition(), Vec2(-300, 0));
    EXPECT_NE(card->getComponent<CardBehaviour>(), nullptr);
    // nested template keeps its own internal references
    EXPECT_EQ(card->getComponent<CardBehaviour>()->label.get(), card->find("Label"));
    // Holder and the card are separate roots, so this reference can be resolved only once both of
    // them exist.
    EXPECT_EQ(eng.findObject("Holder")->getComponent<HolderBehaviour>()->target.get(), card);
    // components listed beside a nested template join its root after its own, with references from
    // the outer root
    ASSERT_NE(card->getComponent<HolderBehaviour>(), nullptr);
    EXPECT_EQ(card->getComponent<HolderBehaviour>()->target.get(), eng.findObject("Cell 1"));
    // Order matters here: the component added by the scene comes after those that the nested
    // template brought along.
    EXPECT_EQ(card->components().back()->typeName(), "HolderBehaviour");
    eng.loadScene("NoSuchScene");
    eng.runFrames(1);
    EXPECT_TRUE(logged("Scene 'NoSuchScene' couldn't be loaded"));
}

// The card is changed after it was instantiated, so the copy can match only if clone reads the
// live node and not the template. References to nodes inside the card must move to the copy, while
// a reference to a node outside must keep its target.
TEST_F(Templates, CloneKeepsBehavioursFieldsAndPointsInnerReferencesAtTheCopy) {
    Node* canvas = rootCanvas();
    Node* card = instantiate("UIComponent/TestCard", canvas);
    auto* src = card->getComponent<CardBehaviour>();
    src->cost = 9;
    src->runtimeOnly = 5;
    HolderBehaviour* outside = eng.createObject("outside")->addComponent<HolderBehaviour>();
    // This component is not part of the template; it is added at run time and points outside the
    // cloned subtree.
    card->find("Label")->addComponent<HolderBehaviour>()->target = NodeRef(outside->node());
    card->find("Art")->setAnchoredPosition({3, 4});
    card->find("Art")->getComponent<Image>()->color = Color{1, 0, 0, 0.5};
    card->getComponent<CardBehaviour>()->setEnabled(false);

    Node* copy = clone(*card, canvas);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, card);
    auto* dst = copy->getComponent<CardBehaviour>();
    ASSERT_NE(dst, nullptr);
    EXPECT_EQ(dst->cost, 9);
    EXPECT_EQ(dst->runtimeOnly, 0);  // only serialized fields are copied
    EXPECT_FALSE(dst->enabled());
    EXPECT_EQ(dst->art, copy->find("Art")->getComponent<Image>());
    EXPECT_EQ(dst->label.get(), copy->find("Label"));
    // Both cards share one template object, since a template is a resource and not part of the
    // copied subtree.
    EXPECT_EQ(dst->cellTemplate.get(), src->cellTemplate.get());
    EXPECT_EQ(copy->find("Label")->getComponent<HolderBehaviour>()->target.get(),
              outside->node());  // outside stays
    EXPECT_EQ(copy->find("Art")->anchoredPosition(), Vec2(3, 4));
    EXPECT_EQ(copy->find("Art")->getComponent<Image>()->color, (Color{1, 0, 0, 0.5}));
    // The animator's controller is carried over too, although it is neither a node nor a plain
    // value.
    EXPECT_NE(copy->find("AnimatedObject")->getComponent<Animator>()->controller(), nullptr);
    EXPECT_NE(copy->find("AnimatedObject")->getComponent<CardHider>(), nullptr);
}

TEST_F(Templates, DestroyNowOrAtFrameEndAndLivenessHandles) {
    Node* canvas = rootCanvas();
    Node* a = instantiate("UIComponent/TestCard", canvas);
    Node* b = instantiate("UIComponent/TestCard", canvas);
    NodeRef ra(a), rb(b), label(b->find("Label"));
    // Removal is complete when this returns: the handle is dead and the canvas has lost the child
    // without a frame being run.
    eng.destroyImmediate(a);
    EXPECT_FALSE(ra.alive());
    EXPECT_EQ(canvas->childCount(), 1u);
    eng.destroy(b);
    EXPECT_TRUE(rb.alive());
    eng.runFrames(1);
    EXPECT_FALSE(rb.alive());
    // A handle to a descendant dies with its ancestor, although only b was passed to destroy.
    EXPECT_FALSE(label.alive());
}

}  // namespace

namespace {

// Covers the way out that skips destroy: physics must forget a node that is simply freed, or later
// steps would work on dead objects.
TEST_F(Templates, ANodeDroppedOutsideTheTreeLeavesNothingBehindInTheEngine) {
    Node* canvas = rootCanvas();
    Node* card = instantiate("UIComponent/TestCard", canvas);
    Node* cell = instantiate("GamePrefab/TestCell", canvas);
    // Both are put on the same spot so that they overlap, which gives one contact for the pair.
    card->setAnchoredPosition({0, 0});
    cell->setAnchoredPosition({0, 0});
    eng.runFixedSteps(2);
    EXPECT_EQ(eng.physics().contactCount(), 1u);
    // The canvas held the owning reference, so card dangles from here on and must not be used
    // again.
    card->setParent(nullptr);  // nobody owns it any more: it is freed without callbacks
    // These steps run after the node is gone; the contact has to vanish without a callback
    // throwing.
    eng.runFixedSteps(3);
    EXPECT_EQ(eng.physics().contactCount(), 0u);
    EXPECT_EQ(count(LogType::Exception), 0);
}

}  // namespace
