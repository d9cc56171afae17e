// The card tile and the hero icon: what they show, their badge, and a hero whose card row is gone.

#include "CollectionFixture.h"
#include "engine/Animator.h"
#include "menus/common/MinorIcon.h"
#include "menus/common/MinorObject.h"

namespace menustest {
namespace {

using Tiles = CollectionTest;

std::string textAt(const UIComponent& c, const std::string& path) {
    engine::Node* n = c.instance()->find(path);
    return n ? n->getComponent<engine::Text>()->text : "<none>";
}

TEST_F(Tiles, ACardTileShowsItsCardAndItsBadgeOnlyWithAText) {
    MinorObject tile;
    tile.LoadLayer(0);
    tile.Show();
    ASSERT_NE(tile.instance(), nullptr);
    ASSERT_NE(tile.m_animBackLight, nullptr);
    EXPECT_EQ(tile.m_animBackLight->controller()->path, "Animations/CardGlow");
    EXPECT_FALSE(tile.m_goAmount->activeSelf());  // no badge until a text is given

    auto card = GameDatabase::LoadMinor(5);
    tile.setData(card);
    EXPECT_EQ(tile.getData(), card);
    EXPECT_EQ(textAt(tile, "description"), card->Description());
    EXPECT_EQ(textAt(tile, "costBg/level"), std::to_string(card->Level()));
    EXPECT_EQ(picture(tile.instance()->find("image")->getComponent<engine::Image>()),
              "Image/Characters/III_JingHuaShi");

    tile.setAmountText("x3");
    EXPECT_TRUE(tile.m_goAmount->activeSelf());
    EXPECT_EQ(tile.m_textAmount->text, "x3");
    tile.setAmountText(std::nullopt);
    EXPECT_FALSE(tile.m_goAmount->activeSelf());
    EXPECT_EQ(engineErrors(), 0);
}

TEST_F(Tiles, AHeroIconShowsItsHeroAndAHeroWithoutACardRowShowsNoCha) {
    MinorIcon icon;
    icon.LoadLayer(0);
    icon.setUser(42);
    EXPECT_EQ(icon.getUser(), 42);
    EXPECT_EQ(picture(icon.m_imgMinorIcon), "Image/Characters/The_Light");
    EXPECT_FALSE(logged("NoCha"));

    icon.setUser(999);  // kept across a content update that dropped the card
    EXPECT_EQ(icon.getUser(), 999);
    EXPECT_EQ(picture(icon.m_imgMinorIcon), "Image/Characters/NoCha");
    EXPECT_TRUE(logged("999"));
}

}  // namespace
}  // namespace menustest
