/*
 * Builds the start-up notice and the "not saved" mark for different outcomes of opening the
 * preference store, then checks what the player can read and press. Build installs an outcome,
 * creates the notices from it and runs one frame, and Shown gathers the visible text by object
 * name. The notice's text sits in objects named "Lines" and the mark's in "Text". The notice goes
 * away when dismissed, while the mark follows the state of the store for as long as that lasts.
 */
#include "game/ui/layouts/store_notice_layout.h"

#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/store_outcome.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/back_key.h"
#include "game/ui/save_mark.h"
#include "game/ui/store_notice.h"
#include "tests/support/game_fixture.h"

namespace {

// A store whose writes can be made to fail, as on a full disk.
class FailingStore : public engine::PreferenceStore {
public:
    // Tests flip this between frames. While it is true Save returns false, yet the setters still
    // reach the memory store, so values stay readable as they would in a running game.
    bool failing = false;
    bool WritesFailing() const override { return failing; }

    std::int32_t GetInt(std::string_view k, std::int32_t d) const override {
        return m.GetInt(k, d);
    }
    void SetInt(std::string_view k, std::int32_t v) override { m.SetInt(k, v); }
    float GetFloat(std::string_view k, float d) const override { return m.GetFloat(k, d); }
    void SetFloat(std::string_view k, float v) override { m.SetFloat(k, v); }
    std::string GetString(std::string_view k, std::string_view d) const override {
        return m.GetString(k, d);
    }
    void SetString(std::string_view k, std::string_view v) override { m.SetString(k, v); }
    bool HasKey(std::string_view k) const override { return m.HasKey(k); }
    void DeleteKey(std::string_view k) override { m.DeleteKey(k); }
    void DeleteAll() override { m.DeleteAll(); }
    bool Save() override { return !failing; }

private:
    engine::MemoryPreferenceStore m;
};

class StoreNoticeLayoutTest : public GameFixture {
protected:
    StoreNoticeLayoutTest() {
        engine::Screen::SetSize(540, 960);
        engine::GameObject::Create("BackKeyCloser")->AddComponent<BackKeyCloser>();
    }
    // The outcome is global, so it is put back to its default. Otherwise a later test could start
    // with this one's outcome.
    ~StoreNoticeLayoutTest() override { engine::Prefs::SetOutcome({}); }

    // The outcome must be set before the notices are built, since they are made from it. The paths
    // serve only as text to display, and no such folder is created here.
    void Build(engine::PrefsStoreStatus status) {
        engine::PrefsOutcome outcome;
        outcome.status = status;
        outcome.folder = "/tmp/where/progress/is";
        outcome.file = outcome.folder / "prefs.sqlite";
        outcome.movedAsideTo = outcome.folder / "prefs.sqlite.corrupt-1";
        outcome.values = 12;
        outcome.nothingLost = true;
        engine::Prefs::SetOutcome(outcome);
        layouts::BuildStoreNotices();
        Frame();
    }
    // Each matching text ends with a newline, so comparing with "...\n" also proves that exactly
    // one was found. An empty result means that none was.
    std::string Shown(const char* name) {
        std::string all;
        for (engine::ui::Text* t : engine::FindObjectsOfType<engine::ui::Text>())
            if (t->gameObject().name() == name) all += t->text() + "\n";
        return all;
    }
    glm::vec2 Middle(engine::ui::Button* button) {
        const engine::Rect r = engine::ui::RectTransform::Of(button->gameObject())->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST_F(StoreNoticeLayoutTest, ASalvageIsToldUntilTheOkButtonIsPressed) {
    Build(engine::PrefsStoreStatus::Salvaged);
    StoreNotice* notice = StoreNotice::Showing();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(log.Count("store notice shown: Progress repaired"), 1);
    EXPECT_NE(Shown("Lines").find("/tmp/where/progress/is"), std::string::npos) << Shown("Lines");
    EXPECT_NE(Shown("Lines").find("All 12 saved values"), std::string::npos);

    // It covers the screen: a tap beside its button lands on the notice, not on the game.
    engine::Input::PushTap({20.f, 20.f});
    Frames(2);
    EXPECT_EQ(StoreNotice::Showing(), notice);
    // The tap was near one corner. This point is close to the opposite edge of the 960-high
    // screen, so together they show that the notice covers more than its own panel.
    const engine::ui::UiHit hit = engine::ui::CanvasSystem::Current().Raycast({20.f, 950.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.graphic->gameObject().name(), "Notice");

    // A tap at the button's place goes through input and hit testing, which calling Click directly
    // would skip.
    engine::Input::PushTap(Middle(notice->_okButton.get()));
    Frames(2);
    EXPECT_EQ(StoreNotice::Showing(), nullptr);
    // The pointer is still usable after closing because the notice is deactivated, not destroyed
    // on the spot.
    EXPECT_FALSE(notice->gameObject().activeSelf());
    EXPECT_TRUE(Shown("Lines").empty());
}

TEST_F(StoreNoticeLayoutTest, EscapeDismissesItToo) {
    Build(engine::PrefsStoreStatus::Fresh);
    ASSERT_NE(StoreNotice::Showing(), nullptr);
    engine::Input::PushKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(StoreNotice::Showing(), nullptr);
}

TEST_F(StoreNoticeLayoutTest, ANormalStartShowsNeitherNoticeNorMark) {
    Build(engine::PrefsStoreStatus::Persistent);
    EXPECT_EQ(StoreNotice::Showing(), nullptr);
    EXPECT_TRUE(Shown("Text").empty());
}

TEST_F(StoreNoticeLayoutTest, PlayInMemoryIsMarkedForAsLongAsItLasts) {
    Build(engine::PrefsStoreStatus::MemoryOnly);
    // Playing in memory brings up both the notice and the mark, so the next step can dismiss one
    // and watch the other.
    EXPECT_EQ(Shown("Text"), "Not saved: memory only\n");
    StoreNotice::Showing()->Dismiss();
    Frames(30);
    EXPECT_EQ(Shown("Text"), "Not saved: memory only\n") << "the mark stays after the notice";
}

TEST_F(StoreNoticeLayoutTest, TheMarkComesAndGoesWithFailingWrites) {
    auto failing = std::make_unique<FailingStore>();
    // Ownership moves into the scoped installer, so this raw pointer is good only until the end of
    // the test.
    FailingStore* store = failing.get();
    engine::ScopedPreferenceStore installed(std::move(failing));
    // The start itself went well, so no mark is due yet. What appears later must come from
    // watching the store while running.
    Build(engine::PrefsStoreStatus::Persistent);
    EXPECT_TRUE(Shown("Text").empty());
    store->failing = true;
    Frame();
    EXPECT_EQ(Shown("Text"), "Not saved: cannot write\n");
    store->failing = false;
    Frame();
    EXPECT_TRUE(Shown("Text").empty());
    // The return to normal is logged once, when writes start working again, not on each frame
    // after it.
    EXPECT_EQ(log.CountContaining("progress is saved again"), 1);
}

}  // namespace
