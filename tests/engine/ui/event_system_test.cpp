/*
 * Sends pointer input through whole frames and checks which object hears it. Input is queued by
 * the Push calls and handled in Frame; the event system then raycasts for the topmost graphic,
 * looks upwards from it for a handler, and remembers the pressed object so that a release there
 * becomes a click. The fixture stacks a small HUD button over a full-screen one, so a tap that
 * wrongly falls through shows up in worldTaps. PointerRecorder logs the raw callbacks where the
 * order of down, up and click matters.
 */
#include "engine/ui/event_system.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Writes every pointer callback it receives into a shared list.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    // The list is kept by reference and must outlive every event delivered to this component.
    PointerRecorder(std::vector<std::string>& log, std::string label)
        : log_(log), label_(std::move(label)) {}
    void OnPointerDown(const PointerEventData&) override { log_.push_back(label_ + ".down"); }
    void OnPointerUp(const PointerEventData&) override { log_.push_back(label_ + ".up"); }
    void OnPointerClick(const PointerEventData&) override { log_.push_back(label_ + ".click"); }

private:
    std::vector<std::string>& log_;
    std::string label_;
};

// A HUD over a full-screen input button, as the game lays out its play screen.
class EventSystemTest : public UiFixture {
protected:
    EventSystemTest() {
        canvas = MakeCanvas();
        fullScreen = MakeButton("Input", *canvas, {0, 0, 540, 960}, &worldTaps);
        // Anchored from corner to corner with no extra size, so it spans the canvas. It has no
        // graphic of its own and therefore stops no pointer.
        hud = MakeRect("Hud", *canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        hudButton = MakeButton("Upgrade", *hud, {20, 20, 100, 60}, &hudTaps);
    }
    Canvas* canvas;
    Button* fullScreen;
    RectTransform* hud;
    Button* hudButton;
    int worldTaps = 0;
    int hudTaps = 0;
};

TEST_F(EventSystemTest, TapReachesTheTopmostButtonOnlyAndElsewhereTheButtonBeneath) {
    // Inside both buttons: the HUD button covers x 20 to 120 and y 20 to 80.
    Tap({50, 40});
    EXPECT_EQ(hudTaps, 1);
    EXPECT_EQ(worldTaps, 0);
    Tap({300, 500});
    EXPECT_EQ(hudTaps, 1);
    EXPECT_EQ(worldTaps, 1);
}

TEST_F(EventSystemTest, LaterSiblingIsOnTopButHigherCanvasSortingOrderWins) {
    int lowerTaps = 0, upperTaps = 0;
    MakeButton("Second", *hud, {20, 20, 100, 60}, &upperTaps);  // after the first: on top
    Tap({50, 40});
    EXPECT_EQ(upperTaps, 1);
    EXPECT_EQ(hudTaps, 0);

    // A canvas made later but sorted lower stays below.
    Canvas* below = MakeCanvas("Below", -1);
    // Covers the whole screen, so the canvas order alone decides whether it gets the tap at (50,
    // 40). The first canvas's default order lies between the -1 and 1 used here.
    MakeButton("Low", *below, {0, 0, 540, 960}, &lowerTaps);
    Tap({50, 40});
    EXPECT_EQ(upperTaps, 2);
    EXPECT_EQ(lowerTaps, 0);
    below->SetSortingOrder(1);
    Tap({50, 40});
    EXPECT_EQ(lowerTaps, 1);
    EXPECT_EQ(upperTaps, 2);
}

TEST_F(EventSystemTest, NonInteractableGroupTakesNoClicksAndStillStopsThePointer) {
    std::vector<std::string> log;
    hudButton->gameObject().AddComponent<PointerRecorder>(log, "hud");
    auto* group = hud->gameObject().AddComponent<CanvasGroup>();
    // Set on the parent of the button. Unlike a group that does not block raycasts, it keeps the
    // hit and swallows it, so the full-screen button beneath stays silent too.
    group->SetInteractable(false);
    Tap({50, 40});
    EXPECT_EQ(hudTaps, 0);
    EXPECT_EQ(worldTaps, 0);
    EXPECT_TRUE(log.empty());  // not only controls: no handler inside hears it
    EXPECT_TRUE(EventSystem::Current().IsOverUI({50, 40}));

    group->SetInteractable(true);
    Tap({50, 40});
    EXPECT_EQ(hudTaps, 1);
}

TEST_F(EventSystemTest, GroupThatDoesNotBlockRaycastsLetsTheTapThroughToWhatIsBelow) {
    auto* group = hud->gameObject().AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Tap({50, 40});
    EXPECT_EQ(hudTaps, 0);
    EXPECT_EQ(worldTaps, 1);

    // A group below that ignores its parents blocks again.
    auto* inner = hudButton->gameObject().AddComponent<CanvasGroup>();
    // Cuts the button off from the HUD group above it, so its own default of blocking counts
    // again.
    inner->SetIgnoreParentGroups(true);
    Tap({50, 40});
    EXPECT_EQ(hudTaps, 1);
    EXPECT_EQ(worldTaps, 1);
}

TEST_F(EventSystemTest, PointerIsOverUIOnlyAboveARaycastTarget) {
    // Otherwise the full-screen button would count as UI at every point.
    fullScreen->gameObject().SetActive(false);  // the world under the HUD
    Input::PushPointerMove({300, 500});
    Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    Input::PushPointerMove({50, 40});
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUI());

    // Graphics that are not raycast targets, or whose groups let the pointer
    // through, do not count.
    hudButton->gameObject().GetComponent<Image>()->SetRaycastTarget(false);
    // No new move or frame is needed: the answer is worked out on each call from the last pointer
    // position and the current settings.
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    hudButton->gameObject().GetComponent<Image>()->SetRaycastTarget(true);
    hud->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(EventSystemTest, TapOnAChildGraphicGoesToTheFirstHandlerAbove) {
    Image* label = MakeImage("Label", *hudButton, {0, 0, 10, 10});  // inside the button
    (void)label;
    // The point is (25, 25), as the button's corner is at (20, 20), so the label is hit first. It
    // has no handler, and the search climbs to the button that holds it.
    Tap({hudButton->gameObject().GetComponent<RectTransform>()->screenRect().x + 5, 25});
    EXPECT_EQ(hudTaps, 1);
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOnThePressedObject) {
    std::vector<std::string> log;
    fullScreen->gameObject().AddComponent<PointerRecorder>(log, "world");
    hudButton->gameObject().AddComponent<PointerRecorder>(log, "hud");

    // Press, move and release are queued together and handled in order within one frame; none may
    // be skipped because a later one is already waiting.
    Input::PushPointerDown({50, 40});
    Input::PushPointerMove({300, 500});
    Input::PushPointerUp({300, 500});
    Frame();
    // The up goes to the object that took the press; no click anywhere.
    EXPECT_EQ(log, (std::vector<std::string>{"hud.down", "hud.up"}));
    EXPECT_EQ(hudTaps, 0);
    EXPECT_EQ(worldTaps, 0);

    log.clear();
    Input::PushPointerDown({300, 500});
    Frame();
    EXPECT_EQ(EventSystem::Current().pressedObject(), &fullScreen->gameObject());
    // Released 10 pixels away but still on the same object, so it counts as a click. The up is
    // delivered before the click.
    Input::PushPointerUp({310, 510});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"world.down", "world.up", "world.click"}));
    EXPECT_EQ(worldTaps, 1);
    EXPECT_EQ(EventSystem::Current().pressedObject(), nullptr);
}

TEST_F(EventSystemTest, HiddenAndDisabledControlsAreNotHit) {
    hudButton->gameObject().SetActive(false);
    Tap({50, 40});
    EXPECT_EQ(worldTaps, 1);
    hudButton->gameObject().SetActive(true);
    // The Button itself stays enabled, but without an enabled graphic there is nothing for the
    // raycast to hit.
    hudButton->gameObject().GetComponent<Image>()->SetEnabled(false);
    Tap({50, 40});
    EXPECT_EQ(worldTaps, 2);
    EXPECT_EQ(hudTaps, 0);
}

TEST_F(EventSystemTest, SecondaryButtonWorksNoControl) {
    // The second argument is the pointer button; only the default one works controls.
    Input::PushPointerDown({50, 40}, 1);
    Input::PushPointerUp({50, 40}, 1);
    Frame();
    EXPECT_EQ(hudTaps, 0);
}

TEST_F(EventSystemTest, FailingHandlerIsLoggedAndTheFrameGoesOn) {
    // Subscribed after the fixture's counter, so the counter has already run when this throws. The
    // log must name the object as well as the error, and the later tap shows that the event system
    // still works.
    hudButton->onClick.Subscribe([] { throw std::runtime_error("broken shop"); });
    LogCapture capture;
    Tap({50, 40});
    EXPECT_EQ(hudTaps, 1);  // the handler before the failing one ran
    EXPECT_EQ(capture.CountContaining("broken shop"), 1);
    EXPECT_EQ(capture.CountContaining("Upgrade (GameObject)"), 1);
    Tap({300, 500});
    EXPECT_EQ(worldTaps, 1);
}

TEST_F(EventSystemTest, ObjectDestroyedByItsOwnPressGetsNoMoreEvents) {
    class SelfDestruct : public Component, public IPointerDownHandler {
    public:
        void OnPointerDown(const PointerEventData&) override { DestroyImmediate(&gameObject()); }
    };
    std::vector<std::string> log;
    GameObject& go = hudButton->gameObject();
    // Added before the recorder, so it gets the press first. The recorder is destroyed in the
    // middle of the delivery and must not be called from a list gathered earlier.
    go.AddComponent<SelfDestruct>();
    go.AddComponent<PointerRecorder>(log, "hud");
    // Goes false once the object is destroyed; the plain reference above must not be used after
    // the tap.
    const Ref<GameObject> button(&go);
    Tap({50, 40});
    EXPECT_FALSE(button);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(hudTaps, 0);
    Tap({50, 40});  // now lands on the input button
    EXPECT_EQ(worldTaps, 1);
}

}  // namespace
