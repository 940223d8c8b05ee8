/*
 * Builds the interface from the shipped data, adds the bot and checks that its targets are the
 * very buttons and screens the layout made. Pointers are compared, so a similar object elsewhere
 * in the scene would not pass. The storage is created before the layout, and the bot comes last
 * because it takes its targets from the finished layout.
 */
#include "game/autoplay/autoplay_setup.h"

#include "game/autoplay/auto_player.h"
#include "game/autoplay/progress_recorder.h"
#include "game/challenges/challenge_screen.h"
#include "game/challenges/challenge_ui_button.h"
#include "game/persistence/storage_manager.h"
#include "game/rewards/reward_chest_ui.h"
#include "game/ui/hud_button.h"
#include "game/ui/layouts/ui_layout.h"
#include "game/ui/selection/selection_screens.h"
#include "game/ui/upgrade/power_upgrade_screen.h"
#include "tests/game/ui/shipped_data.h"

namespace {

class AutoplaySetupTest : public ShippedDataFixture {};

TEST_F(AutoplaySetupTest, TheBotIsPointedAtTheLayoutsButtonsAndScreens) {
    engine::GameObject::Create("storage")->AddComponent<StorageManager>();
    manager->canvasScreenGroups.clear();
    const layouts::UiLayout ui = layouts::BuildUi();
    autoplay::AutoPlayer* bot = autoplay::AddAutoPlayer(ui);
    ASSERT_NE(bot, nullptr);
    EXPECT_NE(bot->gameObject().GetComponent<autoplay::ProgressRecorder>(), nullptr);
    const autoplay::BotTargets& t = bot->targets;
    // The chest and challenge buttons are held by their own components, while the other three are
    // looked up on the HUD button's game object.
    EXPECT_EQ(t.chest.get(), ui.chestButton->_Button.get());
    EXPECT_EQ(t.upgrades.get(), ui.upgradesButton->gameObject().GetComponent<engine::ui::Button>());
    EXPECT_EQ(t.blocks.get(), ui.blocksButton->gameObject().GetComponent<engine::ui::Button>());
    EXPECT_EQ(t.weapons.get(), ui.weaponsButton->gameObject().GetComponent<engine::ui::Button>());
    EXPECT_EQ(t.challenge.get(), ui.challengeButton->_button.get());
    EXPECT_EQ(t.upgradeScreen.get(), ui.upgradeScreen);
    EXPECT_EQ(t.weaponScreen.get(), ui.weaponScreen);
    EXPECT_EQ(t.blockScreen.get(), ui.blockScreen);
    EXPECT_EQ(t.challengeScreen.get(), ui.challengeScreen);
    EXPECT_EQ(t.chestScreen.get(), ui.chestScreen);
    // Two null pointers compare equal, so without this loop a button missing from both the layout
    // and the bot would pass the checks above.
    for (const engine::ui::Button* b :
         {t.chest.get(), t.upgrades.get(), t.blocks.get(), t.weapons.get(), t.challenge.get()})
        EXPECT_NE(b, nullptr);
}

}  // namespace
