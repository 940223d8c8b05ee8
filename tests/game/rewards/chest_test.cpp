/*
 * Follows a weapon chest from the roll that picks a grade to the copy in the store, including
 * openings that are cut short. The roll is checked alone, then ChestTest builds the screen,
 * animator and icon by hand and steps through frames. ChestLeavingTest runs the game on a store on
 * disk, opens the chest from its HUD button, leaves, and opens the store again to count. The rule
 * behind the opening tests is that one opened chest pays one copy, whenever it is interrupted.
 */
#include "game/rewards/chest.h"

#include <functional>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/io/paths.h"
#include "engine/prefs/open_preference_store.h"
#include "engine/prefs/prefs.h"
#include "game/rewards/reward_chest_ui.h"
#include "game/scenes/scenes.h"
#include "game/ui/back_key.h"
#include "game/ui/selection/selection_screens.h"
#include "tests/game/ui/shipped_data.h"
#include "tests/support/scratch_dir.h"

namespace {

// A roll exactly on a bound goes to the lower index: 0.49 gives 5 but 0.5 gives 4. The bounds 0.5,
// 2, 20 and 53 are tested from both sides or at the bound itself.
TEST(ChestRoll, BoundsPickTheRarerGradeBelowThem) {
    struct Case {
        float r;
        int index;
    };
    for (const Case c :
         {Case{0.f, 5}, Case{0.49f, 5}, Case{0.5f, 4}, Case{1.99f, 4}, Case{2.f, 3}, Case{8.f, 2},
          Case{19.9f, 2}, Case{20.f, 1}, Case{52.99f, 1}, Case{53.f, 0}, Case{100.f, 0}}) {
        EXPECT_EQ(Chest::RollIndex(c.r), c.index) << c.r;
    }
}

class ChestTest : public ShippedDataFixture {
protected:
    ChestTest() {
        screen = AddMenu<RewardWeaponChestScreen>(eScreen::RewardWeaponChestScreen);
        engine::GameObject* go = engine::GameObject::Create("chest", &screen->transform());
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetController(Chest::MakeOpeningController(1.f, 0.4f, 0.9f));
        icon =
            engine::GameObject::Create("icon", &go->transform())->AddComponent<engine::ui::Image>();
        target = &engine::ui::RectTransform::Ensure(*engine::GameObject::Create("target"));
        target->transform().SetPosition({300.f, 800.f, 0.f});
        group = go->AddComponent<engine::ui::CanvasGroup>();
        // Starts invisible, so the later check for alpha 1 proves that the opening showed the
        // chest.
        group->SetAlpha(0.f);
        chest = go->AddComponentWith<Chest>([&](Chest& c) {
            c._PlayAnim = animator;
            c._CanvasGroup = group;
            c._TargetScreen = screen;
            c._Icon = icon;
            c._TargetPosition = target;
        });
        screen->_Chest = chest;
        engine::GameObject* close = engine::GameObject::Create("close", &screen->transform());
        screen->_closeButton = close->AddComponent<engine::ui::Button>();
        // Together with the BackKeyCloser below, this lets the Escape cases close the screen
        // through its close button.
        close->AddComponent<BackKeyTarget>();
        engine::GameObject::Create("BackKeyCloser")->AddComponent<BackKeyCloser>();
    }
    // Reading pickaxeAmount() also unlocks a weapon that owns copies, so a count can change the
    // store. Tests compare two counts, which keeps the starting copies out of the result.
    int TotalCopies() {
        int n = 0;
        for (const WeaponTypes& w : weapons.Items) n += w.pickaxeAmount();
        return n;
    }

    RewardWeaponChestScreen* screen = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::RectTransform* target = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    Chest* chest = nullptr;
};

TEST_F(ChestTest, OpeningRollsOneWeaponAndClosesTheScreenAfterTheJump) {
    const int before = TotalCopies();
    manager->ShowScreen(eScreen::RewardWeaponChestScreen, false);
    EXPECT_TRUE(Active(screen));
    Frames(30);  // past the burst
    EXPECT_EQ(TotalCopies(), before + 1);
    // Guards the index used on the next line; a negative value would mean that nothing was rolled.
    ASSERT_GE(chest->lastRolledIndex(), 0);
    EXPECT_TRUE(weapons.Items[chest->lastRolledIndex()].isUnlocked());
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    // With the 30 frames before, this makes 90 frames or 1.5 s, so the end event has to come
    // within the first second to leave room for the jump.
    Frames(60);  // the end event, then the half-second jump
    EXPECT_FALSE(Active(screen));
    EXPECT_NEAR(icon->transform().localScale().x, 0.1f, 1e-4f);
    EXPECT_NEAR(icon->transform().position().x, 300.f, 1e-3f);
    // Counted again after closing, because neither the end event nor the close may pay a second
    // time.
    EXPECT_EQ(TotalCopies(), before + 1);
}

TEST_F(ChestTest, ASecondOpeningStartsThePictureWhereItWasAuthored) {
    manager->ShowScreen(eScreen::RewardWeaponChestScreen, false);
    Frames(100);
    // The first opening has left the icon small and at the target. No frame runs before the
    // checks, so the reset must happen while the screen is being shown.
    manager->ShowScreen(eScreen::RewardWeaponChestScreen, false);
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(icon->transform().localPosition().x, 0.f);
}

// However soon the screen closes, by its button or by Esc, the opened chest pays its weapon,
// once.
TEST_F(ChestTest, AChestClosedBeforeItsBurstStillGrantsOneWeapon) {
    struct Case {
        const char* how;
        int framesOpen;  // the burst comes at 0.4 s, frame 24
    };
    for (const Case c :
         {Case{"button", 0}, Case{"button", 12}, Case{"escape", 1}, Case{"escape", 22}}) {
        SCOPED_TRACE(testing::Message() << c.how << " after " << c.framesOpen << " frames");
        // Taken anew for each case, since the copies of earlier cases stay in the store.
        const int before = TotalCopies();
        manager->ShowScreen(eScreen::RewardWeaponChestScreen, false);
        Frames(c.framesOpen);
        ASSERT_EQ(TotalCopies(), before) << "no burst yet";
        if (std::string(c.how) == "button") {
            screen->_closeButton->Click();
        } else {
            engine::Input::PushKey(engine::KeyCode::Escape);
        }
        // Two seconds pass, far beyond frame 24, so a burst still running after the close would
        // show up as a second copy.
        Frames(120);
        EXPECT_FALSE(Active(screen));
        EXPECT_EQ(TotalCopies(), before + 1);
        ASSERT_GE(chest->lastRolledIndex(), 0);
        EXPECT_TRUE(weapons.Items[chest->lastRolledIndex()].isUnlocked());
    }
}

// Leaving the game while a chest opens: one start on a store file with a full chest, the
// chest opened from its HUD button, then the game left the way each case says.
struct LeaveCase {
    const char* name;
    int framesOpen;                              // the game's burst comes at 0.5 s, frame 30
    std::function<void(engine::Engine&)> leave;  // returning leaves by ending the engine
    int grantsOnLeaving;                         // log lines of a weapon granted as the game left
    friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class ChestLeavingTest : public ::testing::TestWithParam<LeaveCase> {
protected:
    ChestLeavingTest() { engine::Paths::SetAssetRoot(CLEAVE_SOURCE_DIR "/assets"); }
    ~ChestLeavingTest() override {
        // Prefs, the pause flag and the DataManager are static and would otherwise carry the state
        // of this run into the next test.
        engine::Prefs::Install(nullptr);
        GameManager::isGamePause = false;
        DataManager::Initialize(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // Reads the raw keys instead of calling pickaxeAmount(), so counting neither gives nor unlocks
    // anything and works on a store that is not installed.
    static int Copies(engine::PreferenceStore& store, const WeaponData& weapons) {
        int n = 0;
        for (const WeaponTypes& w : weapons.Items) n += store.GetInt(w.AmountKey(), 0);
        return n;
    }
    engine::testing::ScratchDir dir;
    engine::LogCapture log;
};

TEST_P(ChestLeavingTest, AnOpenedChestsWeaponIsInTheStoreAtTheNextStartOnce) {
    auto shipped = WeaponData::Load();
    ASSERT_TRUE(shipped);
    const WeaponData& weapons = shipped.Value();
    {
        auto opened = engine::OpenPreferenceStore(dir.Path());
        ASSERT_EQ(opened.status, engine::PrefsStoreStatus::Persistent) << opened.problem;
        opened.store->SetFloat("ChestOpenPercentage", 1.f);
        // One copy of each weapon, so no first-use default adds one during play.
        for (const WeaponTypes& w : weapons.Items) opened.store->SetInt(w.AmountKey(), 1);
        engine::Prefs::Install(std::move(opened.store));
    }
    // With one copy of each weapon stored above, this number of weapons is also the number of
    // copies before the opening.
    const int before = static_cast<int>(weapons.Items.size());
    {
        engine::Engine engine;
        scenes::RegisterScenes(engine);
        engine.scenes().LoadSceneImmediate(scenes::kLoaderScene);
        for (int i = 0; i < 12; ++i) engine.Frame(1.f / 60.f);
        ASSERT_EQ(engine.scenes().activeBuildIndex(), scenes::kGameScene);
        auto* button = engine::FindObjectOfType<RewardChestUI>();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->_Button->IsInteractable()) << "the chest is full";
        button->_Button->Click();
        for (int i = 0; i < GetParam().framesOpen; ++i) engine.Frame(1.f / 60.f);
        // The opening is already counted at the click, even with 0 frames run, while the weapon
        // comes later. Leaving in between must therefore still pay it.
        ASSERT_EQ(engine::Prefs::GetInt("ChestValue", 0), 1);
        GetParam().leave(engine);
    }
    // No save here: what the game did not store before it let go is lost.
    engine::Prefs::Install(nullptr);
    EXPECT_EQ(log.Count("Chest: the game is leaving mid-opening; the weapon is granted now"),
              GetParam().grantsOnLeaving);

    auto reopened = engine::OpenPreferenceStore(dir.Path());
    ASSERT_EQ(reopened.status, engine::PrefsStoreStatus::Persistent) << reopened.problem;
    EXPECT_EQ(reopened.store->GetInt("ChestValue", 0), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(reopened.store->GetFloat("ChestOpenPercentage", -1.f), 0.f);
    EXPECT_EQ(Copies(*reopened.store, weapons), before + 1);
}

// Does nothing, because the engine ends anyway when the block around the call closes.
void Quit(engine::Engine&) {}
void SceneChange(engine::Engine& e) {
    e.scenes().LoadSceneImmediate(scenes::kLoaderScene);
}
// Closes at frame 5 and runs 5 more, which is still before the burst at frame 30. Closing has paid
// the weapon by then, so the exit has nothing left to grant and logs no line.
void CloseThenQuit(engine::Engine& e) {
    auto* screen = engine::FindObjectOfType<RewardWeaponChestScreen>();
    ASSERT_NE(screen, nullptr);
    screen->_closeButton->Click();
    for (int i = 0; i < 5; ++i) e.Frame(1.f / 60.f);
}

// Frames 28 and 40 lie on either side of the burst at frame 30: before it the exit grants the
// weapon, after it the exit must not.
INSTANTIATE_TEST_SUITE_P(
    Leaving, ChestLeavingTest,
    ::testing::Values(LeaveCase{"QuitAtOnce", 0, Quit, 1},
                      LeaveCase{"QuitJustBeforeTheBurst", 28, Quit, 1},
                      LeaveCase{"SceneChangeBeforeTheBurst", 10, SceneChange, 1},
                      LeaveCase{"ClosedThenQuitBeforeTheBurst", 5, CloseThenQuit, 0},
                      LeaveCase{"QuitAfterTheBurst", 40, Quit, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
