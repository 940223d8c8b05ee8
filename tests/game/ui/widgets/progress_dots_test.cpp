/*
 * Builds a row of dots from a template object and steps through it. The dots come from a child
 * with a fixed name that was itself made from an ObjectTemplate; each dot is a full copy, and the
 * child then goes away. NextStep fills a dot, PreviousStep empties one and Reset empties them all,
 * while OnComplete fires the first time the row is full.
 */
#include "game/ui/widgets/progress_dots.h"

#include "engine/core/object_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"

namespace {

// A dot of several parts: its picture, the fill (first child), a ring and a label.
engine::ObjectTemplate DotTemplate() {
    // The colour, the alpha of 0.5, the radius of 12 and the label text are there to be recognised
    // in the copies. The fill has to be created before the ring and the label, because a dot takes
    // its first child as the fill.
    return {"DotInstanciate", [](engine::GameObject& root) {
                root.AddComponent<engine::ui::Image>()->SetColor({0.2f, 0.2f, 0.2f, 1.f});
                root.AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.5f);
                engine::GameObject::Create("fill", &root.transform())
                    ->AddComponent<engine::ui::Image>();
                engine::GameObject::Create("ring", &root.transform())
                    ->AddComponent<engine::ui::Image>()
                    ->SetCornerRadius(12.f);
                engine::GameObject::Create("label", &root.transform())
                    ->AddComponent<engine::ui::Text>()
                    ->SetText("step");
            }};
}

class ProgressDotsTest : public GameFixture {
protected:
    ProgressDotsTest() {
        engine::GameObject* go = engine::GameObject::Create("dots");
        // The template stands under the row before ProgressDots is added, since the dots are made
        // from it.
        engine::Instantiate(dotTemplate, &go->transform());
        dots = go->AddComponentWith<ProgressDots>([](ProgressDots& d) {
            d.numberDot = 3;
            d.dotColor = {0.f, 1.f, 0.f, 1.f};
        });
        dots->OnComplete.Subscribe([this] { ++completed; });
        // Lets the row build its dots, so tests start with a full list.
        Frame();
    }
    // Adds up the isEnable flags, each counting as 0 or 1.
    int Filled() const {
        int n = 0;
        for (const auto& d : dots->m_listDots) n += d->isEnable;
        return n;
    }
    // Initialised before the constructor body runs, so it is ready for the Instantiate call there.
    engine::ObjectTemplate dotTemplate = DotTemplate();
    ProgressDots* dots = nullptr;
    int completed = 0;
};

TEST_F(ProgressDotsTest, MadeFromTheTemplateWhichGoes) {
    ASSERT_EQ(dots->m_listDots.size(), 3u);
    // Names count from 0, so the third and last dot is "dot_2".
    EXPECT_EQ(dots->m_listDots[2]->gameObject().name(), "dot_2");
    Frame();
    EXPECT_EQ(dots->transform().Find("DotInstanciate"), nullptr);
    EXPECT_EQ(Filled(), 0);
}

// Each dot is the whole template, not a picture and a fill rebuilt from it.
TEST_F(ProgressDotsTest, EveryDotIsAWholeCopyOfTheTemplate) {
    for (const engine::Ref<ProgressDots::Dot>& dot : dots->m_listDots) {
        engine::GameObject& go = dot->gameObject();
        SCOPED_TRACE(go.name());
        // An ASSERT and not an EXPECT, because the next line uses the pointer; the same goes for
        // the other null checks in this loop.
        ASSERT_NE(go.GetComponent<engine::ui::CanvasGroup>(), nullptr);
        EXPECT_FLOAT_EQ(go.GetComponent<engine::ui::CanvasGroup>()->alpha(), 0.5f);
        EXPECT_FLOAT_EQ(go.GetComponent<engine::ui::Image>()->color().r, 0.2f);
        engine::Transform* ring = go.transform().Find("ring");
        ASSERT_NE(ring, nullptr);
        EXPECT_FLOAT_EQ(ring->gameObject().GetComponent<engine::ui::Image>()->cornerRadius(), 12.f);
        engine::Transform* label = go.transform().Find("label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->gameObject().GetComponent<engine::ui::Text>()->text(), "step");
        // The first child is the fill, coloured and hidden.
        ASSERT_NE(dot->m_fillImage, nullptr);
        EXPECT_EQ(dot->m_fillImage->gameObject().name(), "fill");
        EXPECT_FLOAT_EQ(dot->m_fillImage->color().g, 1.f);
        EXPECT_FALSE(dot->m_fillImage->gameObject().activeSelf());
    }
}

TEST_F(ProgressDotsTest, CompletesOnceAndGoingBackDoesNotUndoIt) {
    // One step more than there are dots. The fourth finds the row full, so it neither fills
    // anything nor completes again.
    for (int i = 0; i < 4; ++i) dots->NextStep();
    EXPECT_EQ(Filled(), 3);
    EXPECT_EQ(completed, 1);
    dots->PreviousStep();
    EXPECT_EQ(Filled(), 2);
    // Back from 2 to 3 filled dots: the row is full a second time, but the count of completions
    // stays at 1.
    dots->NextStep();
    EXPECT_EQ(completed, 1);
    dots->Reset();
    EXPECT_EQ(Filled(), 0);
}

using ProgressDotsHandMadeTest = GameFixture;

// A template put together by hand has nothing to be copied from: said, and no dots.
TEST_F(ProgressDotsHandMadeTest, ATemplateNotBuiltFromAnObjectTemplateIsNamedAndMakesNoDots) {
    engine::GameObject* go = engine::GameObject::Create("dots");
    // Has the expected name but is created directly and not through Instantiate, so no
    // ObjectTemplate stands behind it.
    engine::GameObject::Create("DotInstanciate", &go->transform())
        ->AddComponent<engine::ui::Image>();
    // Two dots are asked for, so the empty list is not just the result of a count of 0.
    auto* dots = go->AddComponentWith<ProgressDots>([](ProgressDots& d) { d.numberDot = 2; });
    Frame();
    EXPECT_TRUE(dots->m_listDots.empty());
    // Said once for the row, not once for each of the two dots.
    EXPECT_EQ(log.CountContaining("DotInstanciate (GameObject) cannot be copied"), 1);
}

}  // namespace
