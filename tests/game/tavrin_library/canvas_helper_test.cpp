/*
 * Runs CanvasHelper against a simulated screen: a test sets the size, safe area, orientation and
 * handheld flag, builds canvases, then runs frames so that the helpers can react. The helper keeps
 * its events and last seen screen values in static members, so the fixture resets and subscribes
 * before each test and undoes both afterwards. Results are read from the anchors of the fitted
 * child, from the static getters and from two counters that the events increase.
 */
#include "game/tavrin_library/canvas_helper.h"

#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "tests/support/game_fixture.h"

namespace Screen = engine::Screen;
using engine::ScreenOrientation;
using TavrinLibrary::Helpers::CanvasHelper;

namespace {

class CanvasHelperTest : public GameFixture {
protected:
    CanvasHelperTest() {
        ResetScreen();
        // This flag is static and outlives a test, so it is cleared here to keep the screen values
        // of one test from being compared with those of the next.
        CanvasHelper::screenChangeVarsInitialized = false;
        // The handlers capture this fixture while the events are static, so both tokens are kept
        // for the destructor. A handler left behind would write to a destroyed fixture.
        orientationToken =
            CanvasHelper::onOrientationChange.Subscribe([this] { ++orientationChanges; });
        resolutionToken =
            CanvasHelper::onResolutionChange.Subscribe([this] { ++resolutionChanges; });
    }
    ~CanvasHelperTest() override {
        // The objects go first, so that no helper of this test is there to react when the screen
        // is reset at the end.
        engine.scene().DestroyRoots(false);
        CanvasHelper::onOrientationChange.Unsubscribe(orientationToken);
        CanvasHelper::onResolutionChange.Unsubscribe(resolutionToken);
        ResetScreen();
    }
    static void ResetScreen() {
        // The starting point is a 540 by 960 desktop window in portrait. Tests about turning a
        // device must switch the handheld flag on themselves.
        Screen::SetSize(540, 960);
        Screen::ClearSafeArea();
        Screen::SetOrientation(ScreenOrientation::Portrait);
        Screen::SetHandheld(false);
    }

    // A canvas with a helper and, when asked, a "SafeArea" child rectangle.
    CanvasHelper* Make(const char* name, bool withSafeArea = true) {
        // The canvas and the optional child exist before the helper is added, so the helper can
        // find both however early it looks for them.
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::ui::Canvas>();
        if (withSafeArea)  // authored to fill its anchors exactly
            engine::ui::RectTransform::Ensure(
                *engine::GameObject::Create("SafeArea", &go->transform()))
                .SetSizeDelta({0, 0});
        return go->AddComponent<CanvasHelper>();
    }
    static void ExpectAnchors(const CanvasHelper* h, glm::vec2 min, glm::vec2 max) {
        // A failed ASSERT leaves only this function, not the calling test. Here it protects the
        // dereferences below.
        ASSERT_NE(h->safeAreaTransform(), nullptr);
        EXPECT_NEAR(h->safeAreaTransform()->anchorMin().x, min.x, 1e-5f);
        EXPECT_NEAR(h->safeAreaTransform()->anchorMin().y, min.y, 1e-5f);
        EXPECT_NEAR(h->safeAreaTransform()->anchorMax().x, max.x, 1e-5f);
        EXPECT_NEAR(h->safeAreaTransform()->anchorMax().y, max.y, 1e-5f);
    }

    int orientationChanges = 0;
    int resolutionChanges = 0;
    engine::EventToken orientationToken, resolutionToken;
};

TEST_F(CanvasHelperTest, TheSafeAreaChildIsAnchoredToTheScreensSafeArea) {
    Screen::SetHandheld(true);
    Screen::SetSize(1080, 2400);
    // The rectangle is x, y, width, height measured from the bottom, so a height of 2300 from y 0
    // leaves the gap at the top: 2300 / 2400 = 0.95833.
    Screen::SetSafeArea({0, 0, 1080, 2300});  // 100 pixels taken at the top
    CanvasHelper* h = Make("Canvas");
    Frame();
    ExpectAnchors(h, {0, 0}, {1, 2300.f / 2400.f});
    EXPECT_NEAR(h->safeAreaTransform()->anchorMax().y, 0.95833f, 1e-5f);

    // With an offset, the far anchors come from position plus size: 40 + 1000 = 1040 across and 60
    // + 2240 = 2300 up.
    Screen::SetSafeArea({40, 60, 1000, 2240});
    // A direct call fits the child at once, with no frame in between.
    h->ApplySafeArea();
    ExpectAnchors(h, {40.f / 1080, 60.f / 2400}, {1040.f / 1080, 2300.f / 2400});
}

TEST_F(CanvasHelperTest, OnlyADirectChildRectangleNamedSafeAreaIsFitted) {
    CanvasHelper* none = Make("A", false);

    engine::GameObject* b = engine::GameObject::Create("B");
    b->AddComponent<engine::ui::Canvas>();
    // The name matches, but there is no RectTransform whose anchors could be set.
    engine::GameObject::Create("SafeArea", &b->transform());  // no rectangle
    CanvasHelper* plain = b->AddComponent<CanvasHelper>();

    engine::GameObject* c = engine::GameObject::Create("C");
    c->AddComponent<engine::ui::Canvas>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", &c->transform());
    // This one has a rectangle but sits two levels below the canvas, so the search must not reach
    // it.
    engine::ui::RectTransform::Ensure(*engine::GameObject::Create("SafeArea", &panel->transform()));
    CanvasHelper* deep = c->AddComponent<CanvasHelper>();

    Frame();
    EXPECT_EQ(none->safeAreaTransform(), nullptr);
    EXPECT_EQ(plain->safeAreaTransform(), nullptr);
    EXPECT_EQ(deep->safeAreaTransform(), nullptr);
}

TEST_F(CanvasHelperTest, TurningToLandscapeIsAnnouncedOnceWhateverTheNumberOfHelpers) {
    Screen::SetHandheld(true);
    Make("A");
    Make("B");
    Make("C");
    Frame();
    // The first frame only records the screen as it is, which does not count as a change.
    EXPECT_EQ(orientationChanges, 0);
    EXPECT_FALSE(CanvasHelper::isLandscape());

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    // The size turns together with the orientation, as on a real device, yet the three helpers
    // together must raise one event and no resolution event.
    Screen::SetSize(960, 540);
    Frame();
    EXPECT_EQ(orientationChanges, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape());
    EXPECT_EQ(CanvasHelper::lastResolution, glm::vec2(960, 540));
    // An announced change becomes the new reference, so quiet frames add nothing.
    Frames(3);
    EXPECT_EQ(orientationChanges, 1);

    // The size stays at 960 by 540 here, so the portrait answer below shows that a handheld is
    // judged by its orientation and not by its proportions.
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Frame();
    EXPECT_EQ(orientationChanges, 2);
    EXPECT_FALSE(CanvasHelper::isLandscape());
    EXPECT_EQ(resolutionChanges, 0);  // handhelds report turns, not sizes
}

TEST_F(CanvasHelperTest, ANewSafeAreaIsFittedOnEveryHelperWithoutAnEvent) {
    Screen::SetHandheld(true);
    Screen::SetSize(1000, 2000);
    CanvasHelper* a = Make("A");
    CanvasHelper* b = Make("B");
    Frame();
    ExpectAnchors(b, {0, 0}, {1, 1});
    // On a screen 2000 high, the anchors become 100 / 2000 = 0.05 and (100 + 1800) / 2000 = 0.95.
    Screen::SetSafeArea({0, 100, 1000, 1800});
    Frame();
    ExpectAnchors(a, {0, 0.05f}, {1, 0.95f});
    ExpectAnchors(b, {0, 0.05f}, {1, 0.95f});
    // The stored value is the size of the safe area without its position.
    EXPECT_EQ(CanvasHelper::lastSafeArea, glm::vec2(1000, 1800));
    EXPECT_EQ(orientationChanges + resolutionChanges, 0);
}

TEST_F(CanvasHelperTest, OnDesktopAResizeIsAnnouncedOnce) {
    Make("A");
    Make("B");
    Frame();
    // The orientation value stays Portrait throughout this test, so on desktop landscape follows
    // from width against height.
    Screen::SetSize(1280, 720);
    Frame();
    EXPECT_EQ(resolutionChanges, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape());
    Frames(2);
    EXPECT_EQ(resolutionChanges, 1);
    Screen::SetSize(720, 1280);
    Frame();
    EXPECT_EQ(resolutionChanges, 2);
    EXPECT_FALSE(CanvasHelper::isLandscape());
    EXPECT_EQ(orientationChanges, 0);
}

TEST_F(CanvasHelperTest, HelpersAreListedInCreationOrderAndTheNextOneTakesOverTheWatch) {
    CanvasHelper* a = Make("A");
    CanvasHelper* b = Make("B", false);
    // Helpers are listed as soon as they are added, before a frame has run.
    EXPECT_EQ(CanvasHelper::helpers(), (std::vector<CanvasHelper*>{a, b}));
    // The first helper in the list is removed before it has seen a frame. The resize below must
    // still be announced, which leaves only the second helper to do it.
    engine::DestroyImmediate(&a->gameObject());
    EXPECT_EQ(CanvasHelper::helpers(), std::vector<CanvasHelper*>{b});
    Frame();
    Screen::SetSize(800, 600);
    Frame();
    EXPECT_EQ(resolutionChanges, 1);
}

TEST_F(CanvasHelperTest, CanvasAndSafeAreaSizes) {
    // With no helper in the scene, the size is zero rather than an error.
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), glm::vec2(0, 0));
    Screen::SetSafeArea({0, 0, 540, 900});
    Make("Plain", false);
    Frame();
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), glm::vec2(540, 960));
    // The safe area is only 900 high, but without a fitted child to measure, the full canvas size
    // is returned.
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), glm::vec2(540, 960));  // nobody has a child
    // The helper with a child comes second in the list, so the lookup has to go past the first
    // one. Its height is 900 / 960 of the canvas, which is 900.
    Make("Fitted");
    Frame();
    const glm::vec2 safe = CanvasHelper::GetSafeAreaSize();
    EXPECT_NEAR(safe.x, 540.f, 1e-3f);
    EXPECT_NEAR(safe.y, 900.f, 1e-3f);
}

}  // namespace
