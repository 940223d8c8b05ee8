/*
 * Steps a light through its colour, intensity and range cycles and compares the value after each
 * frame with a worked table. LightParameter moves from one list entry to the next over a set time,
 * optionally with the light's own value as the first entry. The other tests cover lists too short
 * to cycle, which are reported and switched off, and an object without a light.
 */
#include "game/tavrin_library/light_parameter.h"

#include <string>

#include "engine/core/scene.h"
#include "tests/support/game_fixture.h"

using engine::Color;
using TavrinLibrary::Tools::Lights::LightParameter;

namespace {

constexpr float kStep = 0.125f;
const Color kRed{1, 0, 0, 1};
const Color kWhite = Color::White();

class LightParameterTest : public GameFixture {
protected:
    LightParameterTest() {
        // The object's name matters, since the expected log messages contain it in brackets.
        lamp = engine::GameObject::Create("Lamp");
        light = lamp->AddComponent<engine::Light>();
    }
    template <class F>
    LightParameter* Make(F&& configure) {
        auto* p = lamp->AddComponentWith<LightParameter>(configure);
        return p;
    }
    static void ExpectColor(const Color& actual, const Color& expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-5f);
        EXPECT_NEAR(actual.g, expected.g, 1e-5f);
        EXPECT_NEAR(actual.b, expected.b, 1e-5f);
        EXPECT_NEAR(actual.a, expected.a, 1e-5f);
    }
    engine::GameObject* lamp;
    engine::Light* light;
};

TEST_F(LightParameterTest, WithItsOwnColourFirstALightCyclesBetweenItAndTheListedOne) {
    Make([](LightParameter& p) {
        // The light's own white goes ahead of the list, so a single listed colour is enough for a
        // cycle of two.
        p.selectedIsFirst = true;
        p.modifyColor = true;
        p.colors = {kRed};
        p.timeColor = 0.5f;
    });
    // Each segment runs from A to B over 0.5 s, i.e. four steps, then the next segment begins.
    const float redShare[] = {0.f, 0.25f, 0.5f, 0.75f, 1.f, 1.f, 0.75f, 0.5f, 0.25f, 0.f, 0.f};
    // The first frame shows the start colour itself. A segment therefore takes five frames for its
    // four steps, and each end value appears twice: once closing a segment and once opening the
    // next.
    for (float share : redShare) {
        Frame(kStep);
        ExpectColor(light->color(), Color::LerpUnclamped(kWhite, kRed, share));
    }
}

TEST_F(LightParameterTest, ASingleListedColourIsReportedAndNeverShown) {
    LightParameter* p = Make([](LightParameter& p) {
        p.modifyColor = true;
        // Without the light's own colour, one entry leaves nothing to move to.
        p.colors = {kRed};
    });
    Frames(10, kStep);
    // The light keeps its white, so the listed red is not applied even once.
    EXPECT_EQ(light->color(), kWhite);
    EXPECT_FALSE(p->modifyColor);
    // Ten frames give one message, because the first report also clears modifyColor.
    EXPECT_EQ(log.Count("Lampe (Lamp) : Une seule couleur est sélectionnée"), 1);
}

// One case: which list is cut short, to what length, and the message that must follow.
struct ShortList {
    const char* name;
    bool selectedIsFirst;
    int property;  // 0 colour, 1 intensity, 2 range
    size_t count;
    const char* message;
};

class LightParameterShortListTest : public LightParameterTest,
                                    public ::testing::WithParamInterface<ShortList> {};

TEST_P(LightParameterShortListTest, ReportsTheListAndTurnsOnlyThatPropertyOff) {
    const ShortList& c = GetParam();
    LightParameter* p = Make([&](LightParameter& p) {
        p.selectedIsFirst = c.selectedIsFirst;
        // All three properties run at once, so a fault in one list can be seen to leave the other
        // two working.
        p.modifyColor = p.modifyIntensity = p.modifyRange = true;
        p.colors = {kRed, kWhite};
        p.intensities = {1.f, 3.f};
        p.ranges = {5.f, 15.f};
        // Just the list under test is cut to the case's length. The others keep two entries,
        // enough to cycle.
        if (c.property == 0) p.colors.resize(c.count);
        if (c.property == 1) p.intensities.resize(c.count);
        if (c.property == 2) p.ranges.resize(c.count);
    });
    Frame(kStep);
    EXPECT_EQ(log.Count(std::string("Lampe (Lamp) : ") + c.message), 1);
    // The broader count catches a second complaint about one of the intact lists.
    EXPECT_EQ(log.CountContaining("Lampe ("), 1);
    EXPECT_EQ(p->modifyColor, c.property != 0);
    EXPECT_EQ(p->modifyIntensity, c.property != 1);
    EXPECT_EQ(p->modifyRange, c.property != 2);
}

// With its own value first, an empty list still holds one entry, so those cases expect the message
// for a single value and not the one for none.
INSTANTIATE_TEST_SUITE_P(
    Lists, LightParameterShortListTest,
    ::testing::Values(
        ShortList{"NoColour", false, 0, 0, "Aucune couleur sélectionnée"},
        ShortList{"OneColour", false, 0, 1, "Une seule couleur est sélectionnée"},
        ShortList{"NoColourOwnFirst", true, 0, 0, "Une seule couleur est sélectionnée"},
        ShortList{"NoIntensity", false, 1, 0, "Aucune intensité sélectionnée"},
        ShortList{"OneIntensity", false, 1, 1, "Une seule intensité est sélectionnée"},
        ShortList{"NoIntensityOwnFirst", true, 1, 0, "Une seule intensité est sélectionnée"},
        ShortList{"NoRange", false, 2, 0, "Aucune range sélectionnée"},
        ShortList{"OneRange", false, 2, 1, "Une seule range est sélectionnée"},
        ShortList{"NoRangeOwnFirst", true, 2, 0, "Une seule range est sélectionnée"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LightParameterTest, WithoutItsOwnValueTheLightStartsAtTheFirstAndWrapsAround) {
    // The value 9 is in no segment, so it would show up at once if the light's own intensity were
    // used.
    light->SetIntensity(9.f);
    Make([](LightParameter& p) {
        p.modifyIntensity = true;
        p.intensities = {1.f, 2.f, 4.f};
        p.timeIntensity = 0.25f;
    });
    // Segments 1->2, 2->4, 4->1, 1->2 of two steps each (0.25 s at 0.125 s).
    const float expected[] = {1.f, 1.5f, 2.f, 2.f, 3.f, 4.f, 4.f, 2.5f, 1.f, 1.f, 1.5f};
    // At two steps a segment gives three values: 1, 1.5, 2, then 2, 3, 4, then 4, 2.5, 1 on the
    // way back to the first entry.
    for (float value : expected) {
        Frame(kStep);
        EXPECT_FLOAT_EQ(light->intensity(), value);
    }
}

TEST_F(LightParameterTest, RangeCyclesLikeTheOthers) {
    light->SetRange(10.f);
    Make([](LightParameter& p) {
        p.selectedIsFirst = true;
        p.modifyRange = true;
        // The cycle runs from the light's own 10 to 20, so the halfway step gives 15.
        p.ranges = {20.f};
        p.timeRange = 0.25f;
    });
    Frame(kStep);
    EXPECT_FLOAT_EQ(light->range(), 10.f);
    Frame(kStep);
    EXPECT_FLOAT_EQ(light->range(), 15.f);
    Frame(kStep);
    EXPECT_FLOAT_EQ(light->range(), 20.f);
}

TEST_F(LightParameterTest, WithoutALightNothingCycles) {
    // The fixture's lamp has a light, so a separate object is needed for this case.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponentWith<LightParameter>([](LightParameter& p) {
        p.modifyColor = true;
        p.colors = {kRed, kWhite};
    });
    Frames(3, kStep);
    // Three frames give one warning, so the component does not repeat it each frame.
    EXPECT_EQ(log.CountContaining("has no Light"), 1);
}

}  // namespace
