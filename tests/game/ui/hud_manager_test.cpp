/*
 * Tests showing, hiding and looking up HUD elements by key, and the overlay that fades with the
 * player's power mode. The fixture hands the manager its overlay while the component is being
 * added, and tests then append elements to its list. Power mode is switched by static player
 * events, and the fade advances only as frames are run.
 */
#include "game/ui/hud_manager.h"

#include "game/player/player.h"
#include "tests/support/game_fixture.h"

namespace {

class HudManagerTest : public GameFixture {
protected:
    HudManagerTest() {
        overlay = engine::GameObject::Create("overlay")->AddComponent<engine::ui::CanvasGroup>();
        hud = engine::GameObject::Create("hud")->AddComponentWith<HudManager>(
            [this](HudManager& h) { h._PowerModeGroup = overlay; });
    }
    HudBase* AddElement(eHud key) {
        auto* e = engine::GameObject::Create("element")->AddComponentWith<HudBase>(
            [key](HudBase& b) { b.m_Hud = key; });
        // Elements are put straight into the manager's list. Nothing stops two from sharing a key,
        // and the show and hide test depends on that.
        hud->m_Screens.push_back(e);
        return e;
    }
    engine::ui::CanvasGroup* overlay = nullptr;
    HudManager* hud = nullptr;
};

TEST_F(HudManagerTest, ShowAndHideEveryElementOfTheKey) {
    HudBase* a = AddElement(eHud::Resources);
    HudBase* b = AddElement(eHud::Resources);
    HudBase* other = AddElement(eHud::Settings);
    hud->HideHUD(eHud::Resources);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(a->_canvasGroup->alpha(), 0.f);
    EXPECT_TRUE(other->gameObject().activeSelf());
    hud->ShowHUD(eHud::Resources);
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(b->_canvasGroup->alpha(), 1.f);
    EXPECT_TRUE(b->_canvasGroup->interactable());
}

TEST_F(HudManagerTest, GetHudWarnsOnMissingKeysAndWrongClasses) {
    EXPECT_EQ(hud->GetHUD(eHud::Settings), nullptr);
    EXPECT_TRUE(log.Has("HUD of type Settings not found"));
    AddElement(eHud::Settings);
    // The stored element is a plain HudBase, so asking for this derived class finds the key but
    // fails the cast. That gives null and a different warning from a missing key.
    struct Other : HudBase {};
    EXPECT_EQ(hud->GetHUD<Other>(eHud::Settings), nullptr);
    EXPECT_EQ(log.CountContaining("found but could not be cast to Other"), 1);
    EXPECT_NE(hud->GetHUD<HudBase>(eHud::Settings), nullptr);
}

TEST_F(HudManagerTest, PowerModeOffMidFadeFadesOutFromWhereItStopped) {
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.f);
    Player::OnPowerModeActivated.Raise();
    // Few enough frames to stop partway, which the two checks on the reached value confirm.
    Frames(6);
    const float reached = overlay->alpha();
    EXPECT_GT(reached, 0.f);
    EXPECT_LT(reached, 1.f);
    Player::OnPowerModeDeActivated.Raise();
    Frame();
    // One frame later the alpha must already be under the value reached. A fade-out that first
    // jumped to 1 would show as a flash.
    EXPECT_LT(overlay->alpha(), reached);
    Frames(15);
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.f);
}

}  // namespace
