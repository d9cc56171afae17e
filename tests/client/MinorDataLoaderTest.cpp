// The card view filler: fallbacks without a card, pictures and their fallbacks, the animated and the
// plain refresh after a change of the record, and moving the change callback between records.

#include <thread>

#include "ClientFixture.h"
#include "client/MinorDataLoader.h"
#include "data/GameDatabase.h"
#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/Ui.h"
#include "ui/widgets/AnimationText.h"

namespace clienttest {
namespace {

const char* const kTexts[] = {"name",  "power",       "health", "cooldown",
                              "level", "description", "story",  "group"};

// A view carrying every text twice, plain (under "plain") and animated (under "anim"), and the images.
struct CardView {
    engine::Node* root;
    client::MinorDataLoader* loader;

    explicit CardView(engine::Node* parent) {
        root = parent->createChild("Card");
        engine::Node* plain = root->createChild("plain");
        engine::Node* anim = root->createChild("anim");
        for (const char* n : kTexts) {
            plain->createChild(n)->addComponent<engine::Text>();
            engine::Node* a = anim->createChild(n);
            a->addComponent<engine::Animator>()->setController(
                engine::resources().loadController("Animations/AnimationText"));
            a->createChild("Label")->addComponent<engine::Text>()->text = "x";
            a->addComponent<AnimationText>();
        }
        for (const char* n : {"image", "rare", "group_image", "glow"})
            root->createChild(n)->addComponent<engine::Image>();
        loader = root->addComponent<client::MinorDataLoader>();
    }
    std::string plain(const std::string& n) const {
        return root->find("plain/" + n)->getComponent<engine::Text>()->text;
    }
    std::string anim(const std::string& n) const {
        return root->find("anim/" + n + "/Label")->getComponent<engine::Text>()->text;
    }
    engine::Image* image(const std::string& n) const { return root->find(n)->getComponent<engine::Image>(); }
    std::string picture(const std::string& n) const {
        auto& s = image(n)->sprite();
        return s ? s->path : "";
    }
};

using MinorDataLoaderTest = ClientTest;

TEST_F(MinorDataLoaderTest, NoCardShowsTheFallbacksInEveryText) {
    CardView view(UIManager::rootNode());
    view.loader->setId(nullptr, false);
    const std::pair<const char*, const char*> expected[] = {
        {"name", "无随从"},          {"power", "?"},  {"health", "?"},
        {"cooldown", "?"},           {"level", "?"},  {"description", "这个位置没有随从呢"},
        {"story", "没有角色背景呢"}, {"group", "无"},
    };
    for (auto& [child, text] : expected) {
        EXPECT_EQ(view.plain(child), text) << child;
        EXPECT_EQ(view.anim(child), text) << child;
    }
    for (const char* img : {"image", "rare", "group_image"}) EXPECT_EQ(view.picture(img), "") << img;
}

TEST_F(MinorDataLoaderTest, BindingFillsEveryChildAtOnceWithItsPictures) {
    CardView view(UIManager::rootNode());
    auto card = GameDatabase::LoadMinor("IV_GuangMingZhiHuiGuan");  // rarity 3, group 1, no skill
    ASSERT_TRUE(card);
    view.loader->setId(card, true);
    const std::pair<const char*, std::string> expected[] = {
        {"name", "光明指挥官"},
        {"power", std::to_string(card->Power())},
        {"health", std::to_string(card->Health())},
        {"cooldown", "-1"},
        {"level", "4"},
        {"description", card->Description()},
        {"story", card->Story()},
        {"group", "清耀城"},
    };
    for (auto& [child, text] : expected) {
        EXPECT_EQ(view.plain(child), text) << child;
        EXPECT_EQ(view.anim(child), text) << child;  // at once, without the animation
    }
    EXPECT_EQ(view.picture("image"), "Image/Characters/IV_GuangMingZhiHuiGuan");
    EXPECT_EQ(view.picture("rare"), "Image/Characters/rare_3");
    EXPECT_EQ(view.picture("group_image"), "Image/Views/group_1");
    EXPECT_EQ(countLogged("reloaded - 光明指挥官"), 1);

    // Unbinding clears the pictures; the group name keeps its last value.
    view.loader->setId(nullptr, false);
    EXPECT_EQ(view.picture("image"), "");
    EXPECT_EQ(view.plain("group"), "清耀城");
    EXPECT_EQ(view.plain("name"), "无随从");
}

TEST_F(MinorDataLoaderTest, MissingPicturesFallBack) {
    CardView view(UIManager::rootNode());
    auto card = std::make_shared<MinorData>();
    card->setName("NobodyAtAll");
    card->setRare(7);
    card->setInGroup(2);
    view.loader->setId(card, false);
    EXPECT_EQ(view.picture("image"), "Image/Characters/NoCha");
    EXPECT_EQ(view.picture("rare"), "Image/Characters/rare_1");
    EXPECT_EQ(view.picture("group_image"), "Image/Views/group_2");
    EXPECT_EQ(view.plain("group"), "幽魂谷");
}

// After a change the animated mode fills only the animated texts (numbers through their animation,
// a cooldown of -1 as "无") and colours the glow; the plain mode fills only the plain texts.
TEST_F(MinorDataLoaderTest, RefreshAfterAChangeDependsOnTheMode) {
    for (bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "animated" : "plain");
        CardView view(UIManager::rootNode());
        view.image("glow")->color = engine::Color::black();
        auto card = GameDatabase::LoadMinor("IV_GuangMingZhiHuiGuan");
        view.loader->setId(card, animated);
        EXPECT_EQ(view.anim("cooldown"), "-1");

        std::thread([&] { card->setPower(card->Power() + 5); }).join();  // a change on another thread
        std::string power = std::to_string(card->Power());
        EXPECT_NE(view.plain("power"), power);  // handed to the main thread
        eng->runFrames(1);
        eng->runFixedSteps(12);  // the animation's event shows the new number
        if (animated) {
            EXPECT_EQ(view.anim("power"), power);
            EXPECT_EQ(view.anim("cooldown"), "无");
            EXPECT_EQ(view.plain("power"), std::to_string(card->Power() - 5));
            EXPECT_EQ(view.image("glow")->color, (engine::Color{0.5, 0, 1, 1}));
        } else {
            EXPECT_EQ(view.plain("power"), power);
            EXPECT_EQ(view.plain("cooldown"), "-1");
            EXPECT_EQ(view.anim("power"), std::to_string(card->Power() - 5));
            EXPECT_EQ(view.image("glow")->color, engine::Color::black());
        }
        eng->destroyImmediate(view.root);
    }
}

TEST_F(MinorDataLoaderTest, RebindingAndDestroyingDetachTheCallback) {
    CardView view(UIManager::rootNode());
    auto a = GameDatabase::LoadMinor("I_ShiXiSheng");
    auto b = GameDatabase::LoadMinor("II_TanSuoZhe");
    size_t before = a->listenerCount();
    view.loader->setId(a, false);
    EXPECT_EQ(a->listenerCount(), before + 1);
    view.loader->setId(b, false);
    EXPECT_EQ(a->listenerCount(), before);

    a->setDisplay("改名");
    eng->runFrames(1);
    EXPECT_EQ(view.plain("name"), "探索者");
    b->setDisplay("新探索者");
    eng->runFrames(1);
    EXPECT_EQ(view.plain("name"), "新探索者");

    b->setHealth(9);  // a refresh queued, then the view goes before it runs
    eng->destroyImmediate(view.root);
    EXPECT_EQ(b->listenerCount(), before);
    eng->runFrames(1);
    EXPECT_EQ(engineErrors(), 0);
}

}  // namespace
}  // namespace clienttest
