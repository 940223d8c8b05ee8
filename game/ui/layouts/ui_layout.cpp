#include "game/ui/layouts/ui_layout.h"

#include <type_traits>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_library.h"
#include "game/blocks/block_health_bar.h"
#include "game/challenges/challenge_screen.h"
#include "game/challenges/challenge_ui_button.h"
#include "game/challenges/timer_challenge.h"
#include "game/rewards/reward_chest_ui.h"
#include "game/ui/back_key.h"
#include "game/ui/hud_button.h"
#include "game/ui/hud_manager.h"
#include "game/ui/layouts/layout_kit.h"
#include "game/ui/layouts/menu_layouts.h"
#include "game/ui/layouts/orientation_layout.h"
#include "game/ui/screen_manager.h"
#include "game/ui/selection/player_profile.h"
#include "game/ui/selection/selection_screens.h"
#include "game/ui/ui_manager.h"
#include "game/ui/upgrade/power_upgrade_screen.h"
#include "game/ui/widgets/tap_hint.h"
#include "game/ui/widgets/toggles.h"
#include "game/ui/widgets/ui_resource.h"

namespace layouts {
namespace {

using engine::ui::TextAnchor;
constexpr glm::vec2 kTopLeft{0.f, 1.f}, kTopRight{1.f, 1.f}, kLeft{0.f, 0.5f}, kRight{1.f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.f}, kBottom{0.5f, 0.f}, kCentre{0.5f, 0.5f};

// A balance pill: icon at the left, amount beside it. Returns the icon's rectangle, where
// flying rewards of that kind land.
engine::ui::RectTransform* Counter(engine::Transform* bar, ResourceType type, float x,
                                   const char* icon) {
    engine::GameObject* pill = Box("Counter", bar, kTopLeft, kTopLeft, {x, 0.f}, {246.f, 92.f});
    Panel(pill, palette::kPill, 46.f)->SetRaycastTarget(false);
    engine::GameObject* iconBox =
        Box("Icon", &pill->transform(), kLeft, kCentre, {40.f, 0.f}, {84.f, 84.f});
    engine::ui::Image* picture = Picture(iconBox, icon);
    engine::ui::Text* amount =
        Label(Box("Amount", &pill->transform(), kRight, kRight, {-18.f, 0.f}, {150.f, 80.f}), "0",
              46, palette::kWhite, TextAnchor::MiddleRight);
    pill->AddComponentWith<UIResource>([&](UIResource& r) {
        r.resourceType = type;
        r.resourceText = amount;
        r.resourceIcon = picture;
    });
    return engine::ui::RectTransform::Of(*iconBox);
}

// The XP pill shows the player level and the bar toward the next one.
engine::ui::RectTransform* LevelCounter(engine::Transform* bar, float x) {
    engine::GameObject* pill = Box("Level", bar, kTopLeft, kTopLeft, {x, 0.f}, {246.f, 92.f});
    Panel(pill, palette::kPill, 46.f)->SetRaycastTarget(false);
    engine::GameObject* iconBox =
        Box("Icon", &pill->transform(), kLeft, kCentre, {40.f, 0.f}, {84.f, 84.f});
    Picture(iconBox, "textures/resources/xp.png");
    // The number is the player's level: the word says so beside it.
    Label(Box("Word", &pill->transform(), kTopLeft, kTopLeft, {96.f, -8.f}, {80.f, 44.f}), "Level",
          28, palette::kMuted, TextAnchor::MiddleLeft);
    engine::ui::Text* level =
        Label(Box("Level", &pill->transform(), kTopRight, kTopRight, {-18.f, -4.f}, {70.f, 52.f}),
              "1", 40, palette::kWhite, TextAnchor::MiddleRight);
    engine::ui::Slider* xp =
        Bar(Box("XP bar", &pill->transform(), {1.f, 0.f}, {1.f, 0.f}, {-18.f, 14.f}, {150.f, 22.f}),
            palette::kStamina, 11.f);
    pill->AddComponentWith<PlayerProfile>([&](PlayerProfile& p) {
        p.resourceText = level;
        p._Slider = xp;
    });
    return engine::ui::RectTransform::Of(*iconBox);
}

// A square menu button of the bottom row with its picture, word and alert dot.
template <class T>
T* MenuButton(engine::Transform* row, float x, const char* word, const std::string& icon,
              const glm::vec4& color, engine::GameObject** dot) {
    engine::GameObject* go = Box(word, row, kBottom, kBottom, {x, 0.f}, {220.f, 220.f});
    Panel(go, color, 56.f);
    go->AddComponent<engine::ui::Button>();
    Picture(Box("Icon", &go->transform(), kTop, kTop, {0.f, -20.f}, {120.f, 120.f}), icon);
    Label(Box("Word", &go->transform(), kBottom, kBottom, {0.f, 12.f}, {210.f, 60.f}), word, 38);
    engine::GameObject* alert =
        Box("Alert", &go->transform(), kTopRight, kCentre, {-18.f, -18.f}, {52.f, 52.f});
    Panel(alert, palette::kRed, 26.f)->SetRaycastTarget(false);
    Label(Fill("Mark", &alert->transform()), "!", 38);
    if (dot) *dot = alert;
    return go->AddComponent<T>();
}

}  // namespace

UiLayout BuildUi(engine::Transform* managers) {
    UiLayout out;
    auto managerObject = [managers](const char* name) {
        return engine::GameObject::Create(name, managers);
    };
    // Placed up front, so nothing below has to make them on first use.
    if (HudManager::IsInstanceNull()) managerObject("HudManager")->AddComponent<HudManager>();
    if (ScreenManager::IsInstanceNull())
        managerObject("ScreenManager")->AddComponent<ScreenManager>();
    managerObject("BackKeyCloser")->AddComponent<BackKeyCloser>();

    // ---- HUD
    out.hudCanvas = MakeCanvas("HUD", 0);
    engine::Transform* hud = &out.hudCanvas->transform();
    // Places on a wide screen; the ones below are for a tall one.
    OrientationLayout* orientation = out.hudCanvas->AddComponent<OrientationLayout>();
    out.orientation = orientation;
    engine::GameObject* safe = Fill("Safe area", hud);

    engine::GameObject* overlay = Fill("Power mode", &safe->transform());
    auto* overlayGroup = overlay->AddComponent<engine::ui::CanvasGroup>();
    overlayGroup->SetBlocksRaycasts(false);
    Panel(overlay, glm::vec4(1.f, 0.62f, 0.12f, 0.16f), 0.f)->SetRaycastTarget(false);
    // The banner sits under the block, where nothing else is, right of the character.
    engine::GameObject* banner =
        Box("Banner", &overlay->transform(), kBottom, kBottom, {150.f, 690.f}, {580.f, 90.f});
    OutlinedLabel(banner, "POWER MODE!", 72, palette::kPower, 5.f);
    orientation->Add(*banner, {kBottom, kBottom, {150.f, 110.f}, {700.f, 90.f}});

    // The pop-up message rests under the block's bar, clear of the counters and switches, on a
    // canvas of its own above the menus: a challenge won while the chest screen is open is
    // announced over its dim layer.
    engine::GameObject* notices = MakeCanvas("Notices", 20);
    engine::GameObject* note =
        Box("Notification", &notices->transform(), kTop, kTop, {0.f, -352.f}, {580.f, 96.f});
    orientation->Add(*note, {kTopLeft, kTopLeft, {30.f, -140.f}, {400.f, 100.f}});
    auto* noteGroup = note->AddComponent<engine::ui::CanvasGroup>();
    noteGroup->SetBlocksRaycasts(false);
    engine::GameObject* notePanel = Fill("Panel", &note->transform());
    {
        auto& rt = engine::ui::RectTransform::Ensure(*notePanel);
        rt.SetAnchors({0.f, 1.f}, {1.f, 1.f});
        rt.SetPivot({0.5f, 1.f});
        rt.SetSizeDelta({0.f, 96.f});
        rt.SetAnchoredPosition({0.f, 0.f});
    }
    Panel(notePanel, palette::kOrange, 48.f)->SetRaycastTarget(false);
    engine::ui::Text* noteText =
        OutlinedLabel(Fill("Text", &notePanel->transform(), 14.f), "", 44, palette::kWhite, 3.f);

    engine::GameObject* top =
        Box("Balances", &safe->transform(), kTop, kTop, {0.f, -28.f}, {1040.f, 92.f});
    HudBase* balances =
        top->AddComponentWith<HudBase>([](HudBase& h) { h.m_Hud = eHud::Resources; });
    FlyingReward& coins = HudManager::Instance()->CoinController();
    coins._coinHolderInGame =
        Counter(&top->transform(), ResourceType::Bill, 0.f, "textures/resources/bill.png");
    coins._GemHolderInGame =
        Counter(&top->transform(), ResourceType::Gems, 264.f, "textures/resources/gems.png");
    coins._XPHolderInGame = LevelCounter(&top->transform(), 528.f);
    coins._ThunderHolderInGame =
        Counter(&top->transform(), ResourceType::Power, 792.f, "textures/resources/power.png");

    // Block name and health, and the challenge timer that takes their place.
    engine::GameObject* health =
        Box("Block health", &safe->transform(), kTop, kTop, {0.f, -150.f}, {760.f, 150.f});
    auto* healthGroup = health->AddComponent<engine::ui::CanvasGroup>();
    engine::ui::Text* blockName =
        Label(Box("Name", &health->transform(), kTop, kTop, {0.f, 0.f}, {700.f, 64.f}), "", 52,
              palette::kWhite);
    engine::GameObject* track =
        Box("Bars", &health->transform(), kBottom, kBottom, {0.f, 12.f}, {760.f, 60.f});
    engine::ui::Slider* white = Bar(Fill("Trail", &track->transform()), palette::kWhite, 30.f);
    engine::ui::Slider* bar = Bar(Fill("Health", &track->transform()), palette::kHealth, 30.f);
    // The trail's track shows beneath the health bar's.
    bar->gameObject().GetComponent<engine::ui::Image>()->SetColor(glm::vec4(0.f));
    engine::ui::Text* percent = Label(Fill("Percent", &track->transform()), "100%", 36);
    out.healthBar = health->AddComponentWith<BlockHealthBar>([&](BlockHealthBar& b) {
        b._HealthBar = bar;
        b._WhiteHealthbar = white;
        b._Name = blockName;
        b._PercentageText = percent;
    });

    engine::GameObject* timer =
        Box("Challenge timer", &safe->transform(), kTop, kTop, {0.f, -150.f}, {760.f, 190.f});
    auto* timerGroup = timer->AddComponent<engine::ui::CanvasGroup>();
    timerGroup->SetAlpha(0.f);
    Panel(timer, palette::kPill, 40.f)->SetRaycastTarget(false);
    engine::ui::Text* timerName =
        Label(Box("Name", &timer->transform(), kTopLeft, kTopLeft, {30.f, -12.f}, {420.f, 60.f}),
              "", 42, palette::kWhite, TextAnchor::MiddleLeft);
    engine::ui::Text* timerText =
        Label(Box("Time", &timer->transform(), kTopRight, kTopRight, {-30.f, -12.f}, {260.f, 60.f}),
              "45.0 sec", 42, palette::kGold, TextAnchor::MiddleRight);
    engine::ui::Slider* timerBar =
        Bar(Box("Clock", &timer->transform(), kCentre, kCentre, {0.f, -10.f}, {700.f, 40.f}),
            palette::kOrange, 20.f);
    engine::ui::Text* destroyed =
        Label(Box("Destroyed", &timer->transform(), kBottom, kBottom, {0.f, 8.f}, {700.f, 50.f}),
              "0 destroyed", 34, palette::kMuted);
    out.challenge =
        managerObject("TimerChallenge")->AddComponentWith<TimerChallenge>([&](TimerChallenge& c) {
            c._TimerChallengeCanvasGroup = timerGroup;
            c._HealthBarCanvasGroup = healthGroup;
            c._TimerSlider = timerBar;
            c._DestroyedText = destroyed;
            c._TimerCubeNameText = timerName;
            c.HealthBarCubeNameText = blockName;
            c._TimerText = timerText;
            // Each block needs its build and its fall besides the throws: in half a minute ten
            // are out of reach, in three quarters a player wins after a few upgrades.
            c.maxTimer = 45.f;
        });

    // The power meter at the right edge, stamina above the menu buttons.
    // The meter's flame is not the Power counter's bolt: one charges power mode, the other counts.
    engine::GameObject* meter =
        Box("Power meter", &safe->transform(), kRight, kRight, {-30.f, 120.f}, {56.f, 560.f});
    orientation->Add(*meter, {kRight, kRight, {-44.f, 60.f}, {56.f, 480.f}});
    out.powerMeter = Bar(meter, palette::kPower, 28.f, engine::ui::Slider::Direction::BottomToTop);
    Picture(Box("Flame", &meter->transform(), kTop, kBottom, {0.f, 10.f}, {76.f, 76.f}),
            "textures/ui/power_mode.png");
    engine::GameObject* stamina =
        Box("Stamina", &safe->transform(), kBottom, kBottom, {0.f, 290.f}, {640.f, 44.f});
    orientation->Add(*stamina, {kBottom, kBottom, {90.f, 40.f}, {640.f, 44.f}});
    out.staminaBar = Bar(stamina, palette::kStamina, 22.f);
    out.staminaText = Label(Fill("Count", &stamina->transform()), "", 30);
    Label(Box("Word", &stamina->transform(), kLeft, kRight, {-16.f, 0.f}, {180.f, 44.f}), "Stamina",
          32, palette::kMuted, TextAnchor::MiddleRight);

    // The chest at the left edge: a dial that fills with destroyed blocks.
    engine::GameObject* chest =
        Box("Chest", &safe->transform(), kLeft, kLeft, {30.f, 220.f}, {190.f, 190.f});
    orientation->Add(*chest, {kLeft, kLeft, {30.f, 190.f}, {190.f, 190.f}});
    Panel(chest, palette::kPill, 95.f);
    engine::GameObject* dial = Fill("Fill", &chest->transform(), 6.f);
    engine::ui::Image* fill = Panel(dial, palette::kGold, 89.f);
    fill->SetType(engine::ui::Image::Type::Filled);
    fill->SetFillMethod(engine::ui::Image::FillMethod::Radial360);
    fill->SetFillOrigin(engine::ui::Image::Radial360Top);
    fill->SetFillAmount(0.f);
    fill->SetRaycastTarget(false);
    Panel(Fill("Face", &chest->transform(), 20.f), palette::kPanel, 75.f)->SetRaycastTarget(false);
    Picture(Fill("Box", &chest->transform(), 36.f), "textures/ui/chest.png");
    engine::ui::Text* percentText =
        Label(Box("Chest fill", &chest->transform(), kBottom, kTop, {0.f, -4.f}, {190.f, 50.f}),
              "0%", 36, palette::kWhite);
    engine::GameObject* chestAlert =
        Box("Alert", &chest->transform(), kTopRight, kCentre, {-22.f, -22.f}, {56.f, 56.f});
    Panel(chestAlert, palette::kRed, 28.f)->SetRaycastTarget(false);
    Label(Fill("Mark", &chestAlert->transform()), "!", 40);
    auto* chestButton = chest->AddComponent<engine::ui::Button>();
    // Shut until the fill first shows a full chest; a tap in the first moments opened an empty one.
    chestButton->SetInteractable(false);
    out.chestButton = chest->AddComponentWith<RewardChestUI>([&](RewardChestUI& c) {
        c._FillAmount = fill;
        c._PercentageText = percentText;
        c._Button = chestButton;
        c._amountToIncrease = engine::AnimationCurve::Linear(0.f, 0.2f, 20.f, 0.05f);
        c._alertButton = chestAlert;
    });

    // The menu buttons along the bottom.
    // In a row along the bottom; on a wide screen two by two in the bottom left corner.
    engine::GameObject* row =
        Box("Menu buttons", &safe->transform(), kBottom, kBottom, {0.f, 40.f}, {1000.f, 220.f});
    orientation->Add(*row, {{0.f, 0.f}, {0.f, 0.f}, {30.f, 30.f}, {460.f, 460.f}, 0.8f});
    auto gridPlace = [&](engine::Component* button, float x, float y) {
        orientation->Add(button->gameObject(), {kBottom, kBottom, {x, y}, {220.f, 220.f}});
    };
    engine::GameObject* dot = nullptr;
    auto* upgrades =
        MenuButton<UpgradeHUDButton>(&row->transform(), -375.f, "Upgrade",
                                     "textures/upgrades/pichaxe_power.png", palette::kGreen, &dot);
    upgrades->m_ButtonType = HudButton::ButtonType::showScreen;
    upgrades->m_ScreenToShow = eScreen::PowerUpgradeScreen;
    upgrades->_notificationAlert = dot;
    out.upgradesButton = upgrades;
    gridPlace(upgrades, -120.f, 240.f);
    auto* blocks = MenuButton<HUDStagesButton>(
        &row->transform(), -125.f, "Blocks", "textures/blocks/dirt_icon.png", palette::kBlue, &dot);
    blocks->m_ButtonType = HudButton::ButtonType::showScreen;
    blocks->m_ScreenToShow = eScreen::ItemSelectionScreen;
    blocks->_notificationAlert = dot;
    dot->SetActive(false);
    out.blocksButton = blocks;
    gridPlace(blocks, 120.f, 240.f);
    auto* weapons = MenuButton<HUDWeaponButton>(
        &row->transform(), 125.f, "Weapons", "textures/weapons/basic.png", palette::kOrange, &dot);
    weapons->m_ButtonType = HudButton::ButtonType::showScreen;
    weapons->m_ScreenToShow = eScreen::WeaponSelectionScreen;
    weapons->_notificationAlert = dot;
    dot->SetActive(false);
    out.weaponsButton = weapons;
    gridPlace(weapons, -120.f, 0.f);

    engine::GameObject* challengeGo =
        Box("Challenge", &row->transform(), kBottom, kBottom, {375.f, 0.f}, {220.f, 220.f});
    Panel(challengeGo, glm::vec4(0.62f, 0.32f, 0.92f, 1.f), 56.f);
    orientation->Add(*challengeGo, {kBottom, kBottom, {120.f, 0.f}, {220.f, 220.f}});
    auto* challengeButton = challengeGo->AddComponent<engine::ui::Button>();
    engine::ui::Image* challengeIcon =
        Picture(Box("Icon", &challengeGo->transform(), kTop, kTop, {0.f, -20.f}, {110.f, 110.f}),
                "textures/blocks/dirt_icon.png");
    engine::GameObject* idle = Fill("Offer", &challengeGo->transform());
    engine::ui::Text* target =
        Label(Box("Target", &idle->transform(), kBottom, kBottom, {0.f, 12.f}, {210.f, 60.f}),
              "x10", 40, palette::kGold);
    engine::GameObject* running = Fill("Running", &challengeGo->transform());
    Label(Box("Stop", &running->transform(), kBottom, kBottom, {0.f, 12.f}, {210.f, 60.f}), "Stop",
          40, palette::kWhite);
    running->SetActive(false);
    out.challengeButton =
        challengeGo->AddComponentWith<ChallengeUIButton>([&](ChallengeUIButton& b) {
            b._button = challengeButton;
            b._OnChallengeActive = running;
            b.OnChallegeDeactive = idle;
            b._Icon = challengeIcon;
            b._ChallengeText = target;
        });

    // Sound, vibration and music switches under the balances.
    // A bare rectangle takes no taps; only the switches in it do.
    engine::GameObject* settings = Fill("Settings", &safe->transform());
    HudBase* settingsHud =
        settings->AddComponentWith<HudBase>([](HudBase& h) { h.m_Hud = eHud::Settings; });
    // A switch run by the toggle component `Toggle` (given as a type tag): its button, its icon
    // and the pictures of its two states.
    // On a tall screen `tallX` counts from the right edge, or from the left where it is positive.
    auto toggle = [&](auto tag, const char* name, float x, float tallX, const char* on,
                      const char* off) {
        using Toggle = typename decltype(tag)::type;
        const glm::vec2 tallCorner = tallX > 0.f ? kTopLeft : kTopRight;
        engine::GameObject* go = Box(name, &settings->transform(), tallCorner, tallCorner,
                                     {tallX, -352.f}, {100.f, 100.f});
        // Wide: in the top right corner, beside the counters and above the meter.
        orientation->Add(*go, {kTopRight, kTopRight, {x, -28.f}, {100.f, 100.f}});
        Panel(go, palette::kPill, 50.f);
        auto* button = go->AddComponent<engine::ui::Button>();
        engine::ui::Image* picture = Picture(Fill("Icon", &go->transform(), 18.f), on);
        engine::ui::SpriteRef onSprite = engine::ui::LoadSprite(on);
        engine::ui::SpriteRef offSprite = engine::ui::LoadSprite(off);
        go->AddComponentWith<Toggle>([&](Toggle& t) {
            t.m_Button = button;
            t.m_ButtonSprite = picture;
            t.m_OnSprite = onSprite;
            t.m_OffSprite = offSprite;
        });
    };
    toggle(std::type_identity<TogVol>{}, "Sound", -30.f, -30.f, "textures/ui/sound_on.png",
           "textures/ui/sound_off.png");
    toggle(std::type_identity<TogVib>{}, "Vibration", -145.f, -145.f,
           "textures/ui/vibration_on.png", "textures/ui/vibration_off.png");
    // Tall: on the left, where the pop-up message leaves room beside it.
    toggle(std::type_identity<TogMusic>{}, "Music", -260.f, 30.f, "textures/ui/music_on.png",
           "textures/ui/music_off.png");

    // A newcomer's first look: a hand on the block until the first throw lands.
    engine::GameObject* hintLayer = Fill("Tap hint", hud);
    engine::GameObject* hand =
        Box("Hand", &hintLayer->transform(), {0.f, 0.f}, {0.5f, 1.f}, {0.f, 0.f}, {180.f, 180.f});
    Picture(hand, "textures/ui/hand.png");
    out.tapHint = hintLayer->AddComponentWith<TapHint>([&](TapHint& h) {
        h.hand = engine::ui::RectTransform::Of(*hand);
        h.canvas = out.hudCanvas->GetComponent<engine::ui::Canvas>();
    });
    hand->SetActive(false);

    // The layer flying rewards cross the screen on.
    auto* notification = note->AddComponentWith<Notification>([&](Notification& n) {
        n.panelTransform = engine::ui::RectTransform::Of(*notePanel);
        n.canvasGroup = noteGroup;
        n._Description = noteText;
    });
    engine::GameObject* flying = Fill("Flying rewards", hud);
    coins._onScreenRectTransform = engine::ui::RectTransform::Of(*flying);

    out.hud = HudManager::Instance();
    out.hud->m_Screens = {balances, settingsHud};
    out.hud->_BlockHealthBar = out.healthBar;
    out.hud->_PowerModeGroup = overlayGroup;
    out.hud->_Notification = notification;
    overlayGroup->SetAlpha(0.f);

    // ---- Menus
    out.menuCanvas = MakeCanvas("Menus", 10);
    engine::Transform* menus = &out.menuCanvas->transform();
    out.upgradeScreen = BuildUpgradeScreen(menus, orientation);
    out.blockScreen = BuildBlockScreen(menus, orientation);
    out.weaponScreen = BuildWeaponScreen(menus, orientation);
    out.chestScreen = BuildChestScreen(menus, orientation);
    out.challengeScreen = BuildChallengeScreen(menus, orientation);
    out.screens = ScreenManager::Instance();
    out.screens->canvasScreenGroups.push_back(
        {out.menuCanvas,
         {out.upgradeScreen, out.blockScreen, out.weaponScreen, out.chestScreen,
          out.challengeScreen}});
    out.menuCanvas->SetActive(false);
    out.ui = managerObject("UIManager")->AddComponent<UIManager>();
    return out;
}

}  // namespace layouts
