/*
 * Checks how nested canvas groups combine into one GroupState. The fixture builds screen, panel
 * and row, with groups on the outer and inner objects and none on the panel between. Resolve
 * computes the state for an object from its ancestors, while Apply adds one object's group to a
 * state carried down from above; both routes have to agree.
 */
#include "engine/ui/canvas_group.h"

#include <cmath>

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class CanvasGroupTest : public EngineFixture {
protected:
    CanvasGroupTest() {
        screen = GameObject::Create("screen");
        panel = GameObject::Create("panel", &screen->transform());
        row = GameObject::Create("row", &panel->transform());
        screenGroup = screen->AddComponent<CanvasGroup>();
        rowGroup = row->AddComponent<CanvasGroup>();
    }
    GameObject *screen, *panel, *row;
    CanvasGroup *screenGroup, *rowGroup;
};

TEST_F(CanvasGroupTest, ValuesCombineDownTheHierarchy) {
    screenGroup->SetAlpha(0.5f);
    screenGroup->SetInteractable(false);
    rowGroup->SetAlpha(0.4f);
    rowGroup->SetBlocksRaycasts(false);
    // Alphas multiply, 0.5 * 0.4 = 0.2, while a single false anywhere on the path turns a flag
    // off.
    const GroupState s = CanvasGroup::Resolve(*row);
    EXPECT_FLOAT_EQ(s.alpha, 0.2f);
    EXPECT_FALSE(s.interactable);
    EXPECT_FALSE(s.blocksRaycasts);
    // The panel has no group and takes the screen's state unchanged; the row's settings do not
    // leak upwards.
    const GroupState p = CanvasGroup::Resolve(*panel);
    EXPECT_FLOAT_EQ(p.alpha, 0.5f);
    EXPECT_TRUE(p.blocksRaycasts);
    // Walking down gives the same answer as walking up.
    GroupState down = CanvasGroup::Apply({}, *screen);
    down = CanvasGroup::Apply(CanvasGroup::Apply(down, *panel), *row);
    EXPECT_FLOAT_EQ(down.alpha, s.alpha);
    EXPECT_EQ(down.interactable, s.interactable);
    EXPECT_EQ(down.blocksRaycasts, s.blocksRaycasts);
}

TEST_F(CanvasGroupTest, IgnoringParentsAndDisabledGroups) {
    screenGroup->SetAlpha(0.5f);
    screenGroup->SetInteractable(false);
    rowGroup->SetIgnoreParentGroups(true);
    GroupState s = CanvasGroup::Resolve(*row);
    EXPECT_FLOAT_EQ(s.alpha, 1.f);
    EXPECT_TRUE(s.interactable);
    // Going down, the state already gathered from the screen has to be thrown away when the row is
    // reached.
    GroupState down = CanvasGroup::Apply(CanvasGroup::Apply({}, *screen), *row);
    EXPECT_FLOAT_EQ(down.alpha, 1.f);
    EXPECT_TRUE(down.interactable);

    rowGroup->SetIgnoreParentGroups(false);
    screenGroup->SetEnabled(false);
    s = CanvasGroup::Resolve(*row);
    EXPECT_FLOAT_EQ(s.alpha, 1.f);
    EXPECT_TRUE(s.interactable);
}

TEST_F(CanvasGroupTest, AlphaIsKeptWithinZeroAndOne) {
    // NAN fails every comparison, so a clamp must be written with it in mind; it comes out as 0
    // here and cannot spread through the products.
    const float cases[][2] = {{-0.2f, 0.f}, {0.3f, 0.3f}, {1.4f, 1.f}, {NAN, 0.f}};
    for (const auto& c : cases) {
        screenGroup->SetAlpha(c[0]);
        EXPECT_FLOAT_EQ(screenGroup->alpha(), c[1]) << "for " << c[0];
    }
}

}  // namespace
