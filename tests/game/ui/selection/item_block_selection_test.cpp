/*
 * Checks the rows that the block selection screen builds from the item list, and what pressing a
 * row's button does to the stored target. The fixture gives the screen a row template; ShowScreen
 * fills activeProperties with one row per item, in list order, and HideScreen empties it. Unlocked
 * items and the stored target decide what a row shows, so tests set these before opening the
 * screen.
 */
#include "game/ui/selection/item_block_selection.h"

#include "engine/core/object_template.h"
#include "game/blocks/cube_spawner.h"
#include "game/persistence/storage_manager.h"
#include "game/ui/selection/selection_screens.h"
#include "tests/game/ui/shipped_data.h"

namespace {

class BlockScreenTest : public ShippedDataFixture {
protected:
    BlockScreenTest() {
        // Created here because the tests reach storage through StorageManager::Instance().
        engine::GameObject::Create("storage")->AddComponent<StorageManager>();
        rowTemplate.name = "row";
        // Runs when the screen makes a row, which is after this constructor has returned, so the
        // outer lambda captures nothing. The inner ones capture by reference, as they are used
        // while the build is still running.
        rowTemplate.build = [](engine::GameObject& root) {
            auto text = [&](const char* name) {
                return engine::GameObject::Create(name, &root.transform())
                    ->AddComponent<engine::ui::Text>();
            };
            auto* button = engine::GameObject::Create("select", &root.transform())
                               ->AddComponent<engine::ui::Button>();
            auto* lock = engine::GameObject::Create("lock", &root.transform());
            root.AddComponentWith<ItemBlockSelection>([&](ItemBlockSelection& r) {
                r._SelectButton = button;
                r.SelectedText = text("selected");
                r.XPText = text("xp");
                r.CoinText = text("coins");
                r._BlockName = text("name");
                r.LockPanel = lock;
                r._UnlockHint = text("hint");
            });
        };
        screen = AddMenu<ItemSelectionScreen>(eScreen::ItemSelectionScreen);
        // The screen gets a pointer to the fixture's own template, so the template must stay in
        // place for as long as rows can be made.
        screen->propertyPanelTemplate = &rowTemplate;
    }
    // Usable while the screen is open, with i below the number of rows; closing the screen removes
    // them.
    ItemBlockSelection* Row(int i) { return screen->activeProperties[i].get(); }

    engine::ObjectTemplate rowTemplate;
    ItemSelectionScreen* screen = nullptr;
};

TEST_F(BlockScreenTest, OnlyTheStoredTargetRowReadsSelected) {
    items.UnlockItem(ItemType::Stone);
    // The stored level is a row index counted from 0, so 1 means Stone, the item after Dirt.
    StorageManager::Instance()->SetTargetBlockLevel(1);
    manager->ShowScreen(eScreen::ItemSelectionScreen, false);
    ASSERT_EQ(screen->activeProperties.size(), items.Items.size());
    for (size_t i = 0; i < screen->activeProperties.size(); ++i) {
        const bool target = i == 1;
        EXPECT_EQ(Row(i)->SelectedText->text(), target ? "Selected" : "Select") << i;
        // Locked rows count as interactable here as well. What keeps them from being pressed is
        // that their button object is switched off, which the next test checks.
        EXPECT_EQ(Row(i)->_SelectButton->interactable(), !target) << i;
    }
    EXPECT_EQ(Row(0)->_BlockName->text(), "Dirt");
    EXPECT_EQ(Row(0)->XPText->text(), "4");
    EXPECT_EQ(Row(0)->CoinText->text(), "20");
}

TEST_F(BlockScreenTest, ALockedBlockShowsItsLockAndNoSelectButton) {
    // Nothing is unlocked beforehand: Dirt in row 0 is open from the start, while row 3 is locked.
    manager->ShowScreen(eScreen::ItemSelectionScreen, false);
    EXPECT_FALSE(Row(0)->LockPanel->activeSelf());
    EXPECT_TRUE(Row(0)->_SelectButton->gameObject().activeSelf());
    EXPECT_TRUE(Row(3)->LockPanel->activeSelf());
    EXPECT_FALSE(Row(3)->_SelectButton->gameObject().activeSelf());
}

// A locked row names the challenge that wins it: the one on the block before it, as blocks are
// won in their list's order. Won, it says nothing of the kind.
TEST_F(BlockScreenTest, ALockedRowSaysWhichChallengeWinsIt) {
    items.UnlockItem(ItemType::Stone);
    manager->ShowScreen(eScreen::ItemSelectionScreen, false);
    // Row 2 names Stone, which is item 1, and row 7 names item 6. Rows 0 and 1 are unlocked, so
    // their hint is empty.
    const std::pair<int, const char*> rows[] = {
        {0, ""},
        {1, ""},
        {2, "Win the challenge on\nStone to unlock"},
        {3, "Win the challenge on\nIron to unlock"},
        {7, "Win the challenge on\nRedStone to unlock"},
    };
    for (const auto& [row, hint] : rows) EXPECT_EQ(Row(row)->_UnlockHint->text(), hint) << row;
    // Dirt has no block before it to name, so the general wording is used. Its row is unlocked and
    // shows no hint, which is why the function is called directly.
    EXPECT_EQ(ItemBlockSelection::UnlockHint(items, ItemType::Dirt), "Win a challenge\nto unlock");
}

TEST_F(BlockScreenTest, SelectingChangesTheTargetOnlyAtTheEndOfThePress) {
    engine::GameObject::Create("spawner")->AddComponent<CubeSpawner>();
    items.UnlockItem(ItemType::Stone);
    manager->ShowScreen(eScreen::ItemSelectionScreen, false);
    Row(1)->_SelectButton->Click();
    // The press works in two steps. The button goes off at once, so the row cannot be chosen
    // twice, while the stored target stays 0 and Dirt still reads Selected until frames have run.
    EXPECT_FALSE(Row(1)->_SelectButton->interactable());
    EXPECT_EQ(StorageManager::Instance()->TargetBlockLevel(), 0);
    EXPECT_EQ(Row(0)->SelectedText->text(), "Selected");
    Frames(10);
    // After ten frames the storage, the texts of both rows and the item list's own selection agree
    // on Stone.
    EXPECT_EQ(StorageManager::Instance()->TargetBlockLevel(), 1);
    EXPECT_EQ(Row(1)->SelectedText->text(), "Selected");
    EXPECT_EQ(Row(0)->SelectedText->text(), "Select");
    EXPECT_TRUE(items.IsItemSelect(ItemType::Stone));
}

TEST_F(BlockScreenTest, ClosingRemovesTheRows) {
    manager->ShowScreen(eScreen::ItemSelectionScreen, false);
    manager->HideScreen(eScreen::ItemSelectionScreen, false);
    // No frame runs after HideScreen, so the list has to be emptied within that call.
    EXPECT_TRUE(screen->activeProperties.empty());
}

}  // namespace
