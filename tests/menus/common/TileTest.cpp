// The card tile and the hero icon: what they show, their badge, and a hero whose card row is gone.

#include "CollectionFixture.h"
#include "engine/Animator.h"
#include "menus/common/MinorIcon.h"
#include "menus/common/MinorObject.h"
#include "ui/system/SkillShower.h"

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
    // No value hides the badge again, so a tile that is reused does not keep the amount of the
    // card before.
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
    // Checked before the missing hero is set, since that step is the one expected to bring up the
    // substitute picture.
    EXPECT_FALSE(logged("NoCha"));

    icon.setUser(999);  // kept across a content update that dropped the card
    EXPECT_EQ(icon.getUser(), 999);
    EXPECT_EQ(picture(icon.m_imgMinorIcon), "Image/Characters/NoCha");
    EXPECT_TRUE(logged("999"));
}

// Loads and shows one icon for each test. The icon is a member, so hover() and the picture helpers
// all work on the same instance.
class HeroIcon : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        icon.LoadLayer(0);
        icon.Show();
    }
    engine::Image* skillIcon() const { return icon.m_goSkillShower->getComponent<engine::Image>(); }
    engine::Node* info() const { return icon.m_goSkillShower->find("info"); }
    // The pointer over the skill icon, then away from it.
    std::string hover() {
        input().pointerMoveCanvas(centreOf(icon.m_goSkillShower));
        // One frame with no time passing is enough for the pointer to be noticed.
        eng->runFrames(1, 0);
        // The info panel is shown and hidden through its scale, 1 or 0, so its active state would
        // say nothing here.
        const bool shown = info()->localScale().x == 1;
        // Read while the pointer is still over the icon, before moving away can change the panel.
        const std::string text = info()->getComponentInChildren<engine::Text>()->text;
        input().pointerMoveCanvas({-900, -500});
        eng->runFrames(1, 0);
        EXPECT_EQ(info()->localScale().x, 0);
        // An empty result means the panel did not open, whatever text it still holds from an
        // earlier hero.
        return shown ? text : "";
    }
    MinorIcon icon;
};

TEST_F(HeroIcon, TheSkillIconShowsTheHerosCoreSkillAndItsHover) {
    icon.setUser(42);                                      // The_Light
    EXPECT_EQ(picture(skillIcon()), "Image/Views/NoEnv");  // the picture changes at the next frame
    eng->runFrames(1, 0);
    EXPECT_EQ(picture(skillIcon()), "Image/SkillIcons/The_Light_sk");
    const SkillData skill = *GameDatabase::LoadSkill("The_Light");
    EXPECT_EQ(hover(), skill.SkillName + " - " + skill.Description);
}

TEST_F(HeroIcon, AHeroWithoutASkillRowKeepsItsIconAndShowsNoHover) {
    // Makes sure hero 41 really lacks a skill row; otherwise the checks below would test the wrong
    // case.
    ASSERT_FALSE(GameDatabase::LoadSkill("The_White"));
    icon.setUser(41);
    // The picture changes one frame after setUser(), so two frames leave a late change time to
    // show up.
    eng->runFrames(2, 0);
    EXPECT_EQ(picture(skillIcon()), "Image/Views/NoEnv");
    EXPECT_EQ(hover(), "");
    icon.setUser(999);  // no card row either
    eng->runFrames(2, 0);
    EXPECT_EQ(picture(skillIcon()), "Image/Views/NoEnv");
    EXPECT_EQ(hover(), "");
}

TEST_F(HeroIcon, ASkillWithoutAPictureKeepsThePictureAndStillShowsItsHover) {
    // Adds a skill row for the card that is set below as 3. Its name has no picture among the
    // resources, which separates a missing picture from a missing row.
    GameDatabase::m_minorDataConnection()->exec(
        "INSERT INTO SkillData (UserName, SkillName, Description, SkillType, UseTime, CanSold) "
        "VALUES ('II_ShengTanJiSi', '圣坛', '为目标随从治疗1点生命。', 'Target', 1, 0)");
    // Gives the icon a real picture first. Without it the icon would still hold the starting
    // NoEnv, and keeping a picture could not be told from never having had one.
    icon.setUser(42);
    eng->runFrames(1, 0);
    icon.setUser(3);  // a card whose skill has no picture
    eng->runFrames(1, 0);
    EXPECT_EQ(picture(skillIcon()), "Image/SkillIcons/The_Light_sk");
    EXPECT_EQ(hover(), "圣坛 - 为目标随从治疗1点生命。");
}

TEST_F(HeroIcon, AnIconDestroyedBeforeItsPictureSwapChangesNothing) {
    icon.setUser(42);
    // setUser() has left a picture change for the next frame, and the icon goes before that frame
    // runs. The two frames below would reach the pending change.
    icon.Destroy();  // a chooser page rebuilt in the same frame
    eng->runFrames(2, 0);
    EXPECT_EQ(icon.instance(), nullptr);
}

}  // namespace
}  // namespace menustest
