/*
 * Builds one game object carrying the block watch, the recorder and the bot, then points the bot
 * at the layout's buttons and screens. The watch and the recorder have to share that object, since
 * FinishAutoplayRun reaches the first through the second. A HUD button absent from the layout
 * becomes a null target.
 */
#include "game/autoplay/autoplay_setup.h"

#include "engine/core/game_object.h"
#include "game/autoplay/auto_player.h"
#include "game/autoplay/block_watch.h"
#include "game/autoplay/progress_recorder.h"
#include "game/challenges/challenge_screen.h"
#include "game/challenges/challenge_ui_button.h"
#include "game/rewards/reward_chest_ui.h"
#include "game/ui/hud_button.h"
#include "game/ui/layouts/ui_layout.h"
#include "game/ui/selection/selection_screens.h"
#include "game/ui/upgrade/power_upgrade_screen.h"

namespace autoplay {
namespace {

// The button sits beside the given component on the same game object, so it is fetched from there;
// null in gives null out.
engine::ui::Button* ButtonOn(const engine::Component* c) {
    return c ? c->gameObject().GetComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

AutoPlayer* AddAutoPlayer(const layouts::UiLayout& ui) {
    engine::GameObject* go = engine::GameObject::Create("AutoPlayer");
    go->AddComponent<BlockWatch>();
    go->AddComponent<ProgressRecorder>();
    return go->AddComponentWith<AutoPlayer>([&ui](AutoPlayer& bot) {
        BotTargets& t = bot.targets;
        t.chest = ui.chestButton ? ui.chestButton->_Button.get() : nullptr;
        t.upgrades = ButtonOn(ui.upgradesButton);
        t.blocks = ButtonOn(ui.blocksButton);
        t.weapons = ButtonOn(ui.weaponsButton);
        t.challenge = ui.challengeButton ? ui.challengeButton->_button.get() : nullptr;
        t.upgradeScreen = ui.upgradeScreen;
        t.weaponScreen = ui.weaponScreen;
        t.blockScreen = ui.blockScreen;
        t.challengeScreen = ui.challengeScreen;
        t.chestScreen = ui.chestScreen;
    });
}

}  // namespace autoplay
