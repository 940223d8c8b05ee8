/*
 * Builds the five menu screens as trees of objects, each starting inactive. The Build functions
 * share one path: MakeScreen creates the screen and its sheet, Title and CloseButton furnish the
 * sheet, and the parts that the screen has to drive are stored in its fields. The upgrade, block
 * and weapon screens get an empty list area and a pointer to a registered row template, so no rows
 * are made here. A sheet must have its tall size before it is handed to the OrientationLayout,
 * which copies that size as the tall place.
 */
#include "game/ui/layouts/menu_layouts.h"

#include <algorithm>

#include "engine/core/object_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/challenges/challenge_screen.h"
#include "game/rewards/chest.h"
#include "game/ui/back_key.h"
#include "game/ui/layouts/layout_kit.h"
#include "game/ui/layouts/orientation_layout.h"
#include "game/ui/selection/selection_screens.h"
#include "game/ui/upgrade/power_upgrade_screen.h"

namespace layouts {
namespace {

using engine::ui::TextAnchor;
// Anchors and pivots are fractions of a rectangle, with y counted up from the bottom. An offset
// from a top anchor therefore goes down when it is negative, and one from a right anchor goes
// inwards.
constexpr glm::vec2 kTopLeft{0.f, 1.f}, kTopRight{1.f, 1.f}, kLeft{0.f, 0.5f}, kRight{1.f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.f}, kBottom{0.5f, 0.f}, kCentre{0.5f, 0.5f};
// A list is inset by 36 at either side, which leaves 980 - 72 = 908 for rows of 900.
constexpr glm::vec2 kSheet{980.f, 1640.f};
// On a wide screen a list's sheet is as wide as two rows side by side and fits the height.
constexpr glm::vec2 kWideSheet{1900.f, 1040.f};  // two rows of 900 side by side
// Every sheet keeps this far inside the screen's edges, so the close button on its corner stays
// on it, shrinking on screens of shapes it was not made for.
constexpr float kSheetMargin = 40.f;

// A sheet of fixed content on a wide screen: the same sheet, scaled to fit.
void FitWide(OrientationLayout* orientation, engine::GameObject* sheet, glm::vec2 size) {
    // The margin can shrink the sheet below the size given. On a canvas of 1920 by 1080, for
    // instance, the margins leave a height of 1000, so a sheet 1100 high is scaled to 1000 / 1100,
    // about 0.91.
    if (orientation) orientation->Add(*sheet, {kCentre, kCentre, {0.f, 0.f}, size}, kSheetMargin);
}

// A list's sheet on a wide screen: wide, with its rows in two columns.
void WideList(OrientationLayout* orientation, engine::GameObject* sheet, engine::GameObject* list) {
    if (!orientation) return;
    // Only the sheet is given a wide place. The list is stretched inside it and follows to 1900 -
    // 72 = 1828, which holds two rows of 900 with 28 to spare between them.
    orientation->Add(*sheet, {kCentre, kCentre, {0.f, 0.f}, kWideSheet}, kSheetMargin);
    // The component is dereferenced unchecked, so `list` has to carry the layout group that
    // ListArea adds.
    orientation->AddColumns(*list->GetComponent<engine::ui::VerticalLayoutGroup>(), 2);
}

// Screens fade and bounce in; the close fade is half as long.
template <class T>
T* MakeScreen(engine::Transform* parent, const char* name, eScreen key,
              engine::GameObject** sheet) {
    // Callers need two results: the screen component, whose fields they fill in, and the sheet,
    // which they build on and get through `sheet`.
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    *sheet = ScreenSheet(go, kSheet);
    T* screen = go->AddComponentWith<T>([key](T& s) {
        s.m_Screen = key;
        s.m_Fading = true;
        s.m_FadeDuration = 0.3f;
        s.m_Bouncing = true;
    });
    // Callers add the title, buttons and lists after this returns, so the rest of the screen is
    // built under an inactive object.
    go->SetActive(false);
    return screen;
}

// The title's box ends 40 + 100 = 140 below the sheet's top edge. Whatever follows has to start
// there or lower.
engine::ui::Text* Title(engine::GameObject* sheet, const std::string& text) {
    return Label(Box("Title", &sheet->transform(), kTop, kTop, {0.f, -40.f}, {760.f, 100.f}), text,
                 64, palette::kGold);
}

engine::ui::Button* CloseButton(engine::GameObject* sheet) {
    // The button's centre lies 30 inside the sheet's top right corner, so with a half width of 60
    // it reaches 30 past both edges. That is why kSheetMargin has to stay above 30.
    engine::GameObject* go =
        Box("Close", &sheet->transform(), kTopRight, kCentre, {-30.f, -30.f}, {120.f, 120.f});
    Panel(go, palette::kRed, 60.f);
    auto* button = go->AddComponent<engine::ui::Button>();
    go->AddComponent<BackKeyTarget>();
    Picture(Fill("Cross", &go->transform(), 22.f), "textures/ui/close.png");
    return button;
}

// The list area under the title: rows stacked from the top.
engine::GameObject* ListArea(engine::GameObject* sheet, float top, float spacing) {
    engine::GameObject* list = Fill("List", &sheet->transform(), 36.f);
    // This sets the right and top edges together, so the right inset of 36 has to be repeated here
    // or it would be lost.
    engine::ui::RectTransform::Of(*list)->SetOffsetMax({-36.f, -top});
    auto* group = list->AddComponent<engine::ui::VerticalLayoutGroup>();
    group->SetSpacing(spacing);
    // The group sets the widths of the rows but not their heights, so each row has to bring its
    // own height, as Row sees to.
    group->SetChildControlSize(true, false);
    group->SetChildForceExpand(true, false);
    return list;
}

// Turns a template's bare root into a list row. The height goes both into the rectangle and into
// the preferred size of the layout element, and the two must agree.
engine::GameObject* Row(engine::GameObject& root, float height) {
    engine::ui::RectTransform::Ensure(root).SetSizeDelta({900.f, height});
    root.AddComponent<engine::ui::LayoutElement>()->SetPreferredSize(-1.f, height);
    Panel(&root, palette::kPanelLight, 30.f);
    return &root;
}

// A locked row is dimmed, with the padlock at its right-hand end, clear of the texts.
engine::GameObject* LockCover(engine::GameObject* row, glm::vec2 anchor = kRight,
                              glm::vec2 offset = {-24.f, 0.f}, float padlock = 110.f) {
    // The cover is a child of the row, so switching this one object shows or hides the dimming,
    // the padlock and anything else put on it. Row builders make it after their other parts so
    // that it lies over them.
    engine::GameObject* lock = Fill("Lock", &row->transform());
    // The corner radius of 30 matches the panel made by Row, so the dimming follows the row's
    // outline.
    Panel(lock, glm::vec4(0.03f, 0.03f, 0.08f, 0.7f), 30.f);
    Picture(Box("Padlock", &lock->transform(), anchor, anchor, offset, {padlock, padlock}),
            "textures/ui/lock.png");
    return lock;
}

void BuildUpgradeRow(engine::GameObject& root) {
    Row(root, 230.f);
    engine::Transform* t = &root.transform();
    engine::GameObject* iconBox = Box("Icon", t, kLeft, kLeft, {24.f, 0.f}, {150.f, 150.f});
    Panel(iconBox, palette::kPanel, 30.f);
    engine::ui::Image* icon = Picture(Fill("Picture", &iconBox->transform(), 14.f), "");
    // The texts start at 196, which is 22 past the icon's box (24 + 150 = 174). At 420 wide they
    // end at 616, just short of the Buy button, whose left edge is at 900 - 24 - 250 = 626.
    engine::ui::Text* title =
        Label(Box("Title", t, kTopLeft, kTopLeft, {196.f, -18.f}, {420.f, 60.f}), "", 44,
              palette::kWhite, TextAnchor::MiddleLeft);
    engine::ui::Text* level =
        Label(Box("Level", t, kTopLeft, kTopLeft, {196.f, -76.f}, {420.f, 44.f}), "", 32,
              palette::kGold, TextAnchor::MiddleLeft);
    engine::ui::Text* desc =
        Label(Box("Desc", t, kTopLeft, kTopLeft, {196.f, -122.f}, {420.f, 44.f}), "", 28,
              palette::kMuted, TextAnchor::MiddleLeft);
    // The line "now > next" fills the same column without gaps: 196 to 356 for the present value,
    // 356 to 416 for the arrow and 416 to 616 for the next value.
    engine::ui::Text* now = Label(Box("Now", t, kTopLeft, kTopLeft, {196.f, -166.f}, {160.f, 44.f}),
                                  "", 32, palette::kWhite, TextAnchor::MiddleLeft);
    Label(Box("Arrow", t, kTopLeft, kTopLeft, {356.f, -166.f}, {60.f, 44.f}), ">", 32,
          palette::kGreen);
    engine::ui::Text* next =
        Label(Box("Next", t, kTopLeft, kTopLeft, {416.f, -166.f}, {200.f, 44.f}), "", 32,
              palette::kGreen, TextAnchor::MiddleLeft);
    engine::GameObject* buy = Box("Buy", t, kRight, kRight, {-24.f, 0.f}, {250.f, 150.f});
    engine::ui::Text* cost = nullptr;
    // PillButton hands its label back through `cost`, which the next lines use unchecked.
    auto* button = PillButton(buy, palette::kGreen, "", 44, &cost);
    // The label's left edge moves to 76 because the coin takes up 18 to 78 of the button. Left
    // alignment then keeps the amount next to the coin, whatever its length.
    engine::ui::RectTransform::Of(cost->gameObject())->SetOffsetMin({76.f, 6.f});
    cost->SetAlignment(TextAnchor::MiddleLeft);
    engine::ui::Image* costIcon =
        Picture(Box("Coin", &buy->transform(), kLeft, kLeft, {18.f, 0.f}, {60.f, 60.f}), "");
    // The second cost ends at 900 - 290 = 610, left of the Buy button. It stays hidden until the
    // row's component has a use for it.
    engine::GameObject* special =
        Box("Special", t, kTopRight, kTopRight, {-290.f, -18.f}, {150.f, 50.f});
    engine::ui::Text* specialText = Label(Fill("Amount", &special->transform()), "", 30,
                                          palette::kWhite, TextAnchor::MiddleRight);
    engine::ui::Image* specialIcon =
        Picture(Box("Kind", &special->transform(), kLeft, kLeft, {0.f, 0.f}, {46.f, 46.f}), "");
    special->SetActive(false);
    engine::GameObject* lock = LockCover(&root);
    lock->SetActive(false);
    root.AddComponentWith<PowerUpgradePropertyPanel>([&](PowerUpgradePropertyPanel& p) {
        p.buttonUpgrade = button;
        p.icon = icon;
        p.iconResourceNeeded = costIcon;
        p.lockColor = palette::kRed;
        p.Title = title;
        p.Desc = desc;
        p.CostText = cost;
        p.Level = level;
        p.CurrentPowerText = now;
        p.NextPowerText = next;
        p.LockPanel = lock;
        // Three lists with one entry each: the same index in all of them belongs to the same cost
        // box.
        p.SpecialCost = {special};
        p.SpecialCostText = {specialText};
        p.specialCostIcon = {specialIcon};
    });
}

void BuildBlockRow(engine::GameObject& root) {
    Row(root, 172.f);
    engine::Transform* t = &root.transform();
    engine::ui::Image* icon =
        Picture(Box("Icon", t, kLeft, kLeft, {24.f, 0.f}, {128.f, 128.f}), "");
    engine::ui::Text* name =
        Label(Box("Name", t, kTopLeft, kTopLeft, {172.f, -14.f}, {420.f, 56.f}), "", 42,
              palette::kWhite, TextAnchor::MiddleLeft);
    engine::ui::Text* desc =
        Label(Box("Desc", t, kTopLeft, kTopLeft, {172.f, -70.f}, {380.f, 40.f}), "", 24,
              palette::kMuted, TextAnchor::MiddleLeft);
    Picture(Box("XP icon", t, kTopLeft, kTopLeft, {172.f, -116.f}, {44.f, 44.f}),
            "textures/resources/xp.png");
    // Both amounts share one line after their icons: XP from 222 to 332, coins from 390 to 530.
    engine::ui::Text* xp = Label(Box("XP", t, kTopLeft, kTopLeft, {222.f, -116.f}, {110.f, 44.f}),
                                 "", 32, palette::kWhite, TextAnchor::MiddleLeft);
    Picture(Box("Coin icon", t, kTopLeft, kTopLeft, {340.f, -116.f}, {44.f, 44.f}),
            "textures/resources/bill.png");
    engine::ui::Text* coins =
        Label(Box("Coins", t, kTopLeft, kTopLeft, {390.f, -116.f}, {140.f, 44.f}), "", 32,
              palette::kWhite, TextAnchor::MiddleLeft);
    engine::ui::Text* selected = nullptr;
    auto* select = PillButton(Box("Select", t, kRight, kRight, {-24.f, 0.f}, {250.f, 110.f}),
                              palette::kBlue, "Select", 40, &selected);
    // Locked: the padlock in the top right corner and under it what wins the block, in the
    // place of the Select button, over the dimmed row.
    engine::GameObject* lock = LockCover(&root, kTopRight, {-24.f, -12.f}, 64.f);
    // The hint is a child of the cover, so it appears and disappears with the lock. Its top edge
    // is 172 - 12 - 84 = 76 below the row's top, exactly where the padlock ends (12 + 64). Its
    // left edge at 576 keeps clear of the description, which ends at 552.
    engine::ui::Text* hint = Label(Box("How to unlock", &lock->transform(), {1.f, 0.f}, {1.f, 0.f},
                                       {-24.f, 12.f}, {300.f, 84.f}),
                                   "", 26, palette::kGold, TextAnchor::MiddleRight);
    root.AddComponentWith<ItemBlockSelection>([&](ItemBlockSelection& r) {
        r._SelectButton = select;
        r.icon = icon;
        r.XPText = xp;
        r.CoinText = coins;
        r.LockPanel = lock;
        r.SelectedText = selected;
        r._BlockName = name;
        r._BlockDescription = desc;
        r._UnlockHint = hint;
    });
}

void BuildWeaponRow(engine::GameObject& root) {
    Row(root, 196.f);
    engine::Transform* t = &root.transform();
    engine::GameObject* iconBox = Box("Icon", t, kLeft, kLeft, {24.f, 0.f}, {150.f, 150.f});
    Panel(iconBox, palette::kPanel, 30.f);
    engine::ui::Image* icon = Picture(Fill("Picture", &iconBox->transform(), 12.f), "");
    // The number of copies sits in the icon's lower right corner and is a child of the icon's box,
    // so it moves with it.
    engine::ui::Text* total = Label(
        Box("Copies", &iconBox->transform(), {1.f, 0.f}, {1.f, 0.f}, {-6.f, 4.f}, {90.f, 44.f}), "",
        32, palette::kGold, TextAnchor::LowerRight);
    engine::ui::Text* name =
        Label(Box("Name", t, kTopLeft, kTopLeft, {196.f, -16.f}, {330.f, 56.f}), "", 42,
              palette::kWhite, TextAnchor::MiddleLeft);
    engine::ui::Text* desc =
        Label(Box("Desc", t, kTopLeft, kTopLeft, {196.f, -76.f}, {330.f, 100.f}), "", 26,
              palette::kMuted, TextAnchor::UpperLeft);
    engine::ui::Text* selected = nullptr;
    // The two buttons are stacked at the right end. Select covers 16 to 92 from the top and
    // Combine starts at 196 - 16 - 82 = 98, so a change of the row's height alters the gap of 6
    // between them.
    auto* select = PillButton(Box("Select", t, kTopRight, kTopRight, {-24.f, -16.f}, {300.f, 76.f}),
                              palette::kBlue, "Select", 34, &selected);
    engine::ui::Text* combineText = nullptr;
    auto* combine =
        PillButton(Box("Combine", t, {1.f, 0.f}, {1.f, 0.f}, {-24.f, 16.f}, {300.f, 82.f}),
                   palette::kOrange, "Combine", 28, &combineText);
    engine::GameObject* lock = LockCover(&root);
    root.AddComponentWith<WeaponPropertyPanel>([&](WeaponPropertyPanel& r) {
        r._SelectButton = select;
        r._CombineButton = combine;
        r.icon = icon;
        r.LockPanel = lock;
        r.SelectedText = selected;
        r.CombineText = combineText;
        r._WeaponName = name;
        r._WeaponDescription = desc;
        r._TotalWeaponTexts = total;
    });
}

// Registers a row template on first use and finds it again afterwards, so building a screen twice
// is harmless. The name is the key: if it is already taken, `build` is ignored, so each kind of
// row needs a name of its own.
const engine::ObjectTemplate& Template(const char* name, void (*build)(engine::GameObject&)) {
    engine::TemplateRegistry& registry = engine::TemplateRegistry::Get();
    if (const engine::ObjectTemplate* found = registry.Find(name)) return *found;
    registry.Register(engine::ObjectTemplate{name, build, true});
    // Looked up again because the object passed to Register is a temporary. Screens keep the
    // address of the registry's entry, which therefore has to outlive them.
    return *registry.Find(name);
}

}  // namespace

PowerUpgradeScreen* BuildUpgradeScreen(engine::Transform* parent, OrientationLayout* orientation) {
    engine::GameObject* sheet = nullptr;
    auto* screen = MakeScreen<PowerUpgradeScreen>(parent, "PowerUpgradeScreen",
                                                  eScreen::PowerUpgradeScreen, &sheet);
    screen->_Title = Title(sheet, "Upgrades");
    screen->_closeButton = CloseButton(sheet);
    // The pill fills 140 to 210 below the top, between the title and the list, which is why this
    // list starts at 240 and the other two at 160.
    engine::GameObject* power =
        Box("Global power", &sheet->transform(), kTop, kTop, {0.f, -140.f}, {420.f, 70.f});
    Panel(power, palette::kPill, 35.f);
    Picture(Box("Bolt", &power->transform(), kLeft, kLeft, {16.f, 0.f}, {56.f, 56.f}),
            "textures/resources/power.png");
    screen->_globalPowerText =
        Label(Fill("Value", &power->transform(), 8.f), "0", 44, palette::kGold);
    // On the tall sheet this leaves 1640 - 240 - 36 = 1364, enough for five rows of 230 with gaps
    // of 22 (1238 in all).
    engine::GameObject* list = ListArea(sheet, 240.f, 22.f);
    screen->propertyContainer = list;
    screen->propertyPanelTemplate = &Template("UpgradeRow", BuildUpgradeRow);
    WideList(orientation, sheet, list);
    return screen;
}

ItemSelectionScreen* BuildBlockScreen(engine::Transform* parent, OrientationLayout* orientation) {
    engine::GameObject* sheet = nullptr;
    auto* screen = MakeScreen<ItemSelectionScreen>(parent, "ItemSelectionScreen",
                                                   eScreen::ItemSelectionScreen, &sheet);
    screen->_Title = Title(sheet, "Blocks");
    screen->_closeButton = CloseButton(sheet);
    // The tall list is 1640 - 160 - 36 = 1444 high: seven rows of 172 with gaps of 14 take 1288.
    engine::GameObject* list = ListArea(sheet, 160.f, 14.f);
    screen->propertyContainer = list;
    screen->propertyPanelTemplate = &Template("BlockRow", BuildBlockRow);
    WideList(orientation, sheet, list);
    return screen;
}

WeaponSelectionScreen* BuildWeaponScreen(engine::Transform* parent,
                                         OrientationLayout* orientation) {
    engine::GameObject* sheet = nullptr;
    auto* screen = MakeScreen<WeaponSelectionScreen>(parent, "WeaponSelectionScreen",
                                                     eScreen::WeaponSelectionScreen, &sheet);
    screen->_Title = Title(sheet, "Weapons");
    screen->_closeButton = CloseButton(sheet);
    // With the same height of 1444, six rows of 196 and their gaps take 1246.
    engine::GameObject* list = ListArea(sheet, 160.f, 14.f);
    screen->propertyContainer = list;
    screen->propertyPanelTemplate = &Template("WeaponRow", BuildWeaponRow);
    WideList(orientation, sheet, list);
    return screen;
}

RewardWeaponChestScreen* BuildChestScreen(engine::Transform* parent,
                                          OrientationLayout* orientation) {
    engine::GameObject* sheet = nullptr;
    auto* screen = MakeScreen<RewardWeaponChestScreen>(parent, "RewardWeaponChestScreen",
                                                       eScreen::RewardWeaponChestScreen, &sheet);
    // The size has to be set before FitWide, which records the present size as the tall place.
    // Done the other way round, the tall screen would get the list sheet's 980 by 1640.
    engine::ui::RectTransform::Of(*sheet)->SetSizeDelta({900.f, 1100.f});
    FitWide(orientation, sheet, {900.f, 1100.f});
    screen->_Title = Title(sheet, "New Weapon Unlocked");
    screen->_closeButton = CloseButton(sheet);
    // A bare rectangle without a picture: it only marks a spot 200 below the sheet's top for the
    // Chest component.
    engine::GameObject* target =
        Box("Weapon target", &sheet->transform(), kTop, kCentre, {0.f, -200.f}, {10.f, 10.f});
    engine::GameObject* display =
        Box("Chest", &sheet->transform(), kCentre, kCentre, {0.f, -40.f}, {620.f, 620.f});
    auto* group = display->AddComponent<engine::ui::CanvasGroup>();
    // The glow, the box and the weapon are all children of this group, so the whole display starts
    // out invisible.
    group->SetAlpha(0.f);
    // A radius of 280 on a square of 560 makes the glow a circle.
    Panel(Box("Glow", &display->transform(), kCentre, kCentre, {0.f, 0.f}, {560.f, 560.f}),
          glm::vec4(1.f, 0.82f, 0.25f, 0.18f), 280.f)
        ->SetRaycastTarget(false);
    Picture(Box("Box", &display->transform(), kCentre, kCentre, {0.f, -40.f}, {420.f, 420.f}),
            "textures/ui/chest.png");
    engine::ui::Image* weapon = Picture(
        Box("Won weapon", &display->transform(), kCentre, kCentre, {0.f, 80.f}, {300.f, 300.f}),
        "textures/weapons/basic.png");
    auto* animator = display->AddComponent<engine::Animator>();
    animator->SetController(Chest::MakeOpeningController(1.4f, 0.5f, 1.3f));
    // The chest and the screen point at each other. The animator, group and pictures are made
    // first so that their pointers are ready to be stored here.
    screen->_Chest = display->AddComponentWith<Chest>([&](Chest& c) {
        c._PlayAnim = animator;
        c._CanvasGroup = group;
        c._RectTranform = engine::ui::RectTransform::Of(*display);
        c._TargetScreen = screen;
        c._Icon = weapon;
        c._TargetPosition = engine::ui::RectTransform::Of(*target);
    });
    return screen;
}

ChallengeScreen* BuildChallengeScreen(engine::Transform* parent, OrientationLayout* orientation) {
    engine::GameObject* sheet = nullptr;
    auto* screen =
        MakeScreen<ChallengeScreen>(parent, "ChallengeScreen", eScreen::ChallengeScreen, &sheet);
    // As with the chest, the tall size comes before FitWide.
    engine::ui::RectTransform::Of(*sheet)->SetSizeDelta({900.f, 1160.f});
    FitWide(orientation, sheet, {900.f, 1160.f});
    engine::Transform* t = &sheet->transform();
    screen->_Title = Title(sheet, "Challenge");
    screen->_closeButton = CloseButton(sheet);
    engine::GameObject* iconBox = Box("Block", t, kTop, kTop, {0.f, -170.f}, {320.f, 320.f});
    Panel(iconBox, palette::kPanelLight, 60.f);
    screen->_Icon = Picture(Fill("Picture", &iconBox->transform(), 36.f), "");
    screen->_Name = Label(Box("Name", t, kTop, kTop, {0.f, -510.f}, {700.f, 80.f}), "", 56);
    // This is fixed text, not tied to the timer's settings, so a change to the challenge's rules
    // has to be made here as well.
    Label(Box("Rule", t, kTop, kTop, {0.f, -600.f}, {760.f, 120.f}),
          "Break the blocks before time runs out.\nEvery block adds a second.", 34,
          palette::kMuted);
    engine::GameObject* goal = Box("Goal", t, kTop, kTop, {0.f, -750.f}, {360.f, 110.f});
    Panel(goal, palette::kPill, 55.f);
    screen->_ChallengeText = Label(Fill("Target", &goal->transform()), "x10", 60, palette::kGold);
    // Start hangs from the bottom edge while the rest hangs from the top. Its upper edge is at
    // 1160 - 60 - 150 = 950, which is 90 below the goal's pill (750 + 110 = 860).
    screen->_startButton =
        PillButton(Box("Start", t, kBottom, kBottom, {0.f, 60.f}, {560.f, 150.f}), palette::kGreen,
                   "Start", 64);
    return screen;
}

}  // namespace layouts
