#include "game/ui/widgets/progress_dots.h"

#include "tests/support/game_fixture.h"

namespace {

class ProgressDotsTest : public GameFixture {
protected:
    ProgressDotsTest() {
        engine::GameObject* go = engine::GameObject::Create("dots");
        engine::GameObject* dot = engine::GameObject::Create("DotInstanciate", &go->transform());
        dot->AddComponent<engine::ui::Image>();
        engine::GameObject::Create("fill", &dot->transform())->AddComponent<engine::ui::Image>();
        dots = go->AddComponentWith<ProgressDots>([](ProgressDots& d) { d.numberDot = 3; });
        dots->OnComplete.Subscribe([this] { ++completed; });
        Frame();
    }
    int Filled() const {
        int n = 0;
        for (const auto& d : dots->m_listDots) n += d->isEnable;
        return n;
    }
    ProgressDots* dots = nullptr;
    int completed = 0;
};

TEST_F(ProgressDotsTest, MadeFromTheTemplateWhichGoes) {
    ASSERT_EQ(dots->m_listDots.size(), 3u);
    EXPECT_EQ(dots->m_listDots[2]->gameObject().name(), "dot_2");
    Frame();
    EXPECT_EQ(dots->transform().Find("DotInstanciate"), nullptr);
    EXPECT_EQ(Filled(), 0);
}

TEST_F(ProgressDotsTest, CompletesOnceAndGoingBackDoesNotUndoIt) {
    for (int i = 0; i < 4; ++i) dots->NextStep();
    EXPECT_EQ(Filled(), 3);
    EXPECT_EQ(completed, 1);
    dots->PreviousStep();
    EXPECT_EQ(Filled(), 2);
    dots->NextStep();
    EXPECT_EQ(completed, 1);
    dots->Reset();
    EXPECT_EQ(Filled(), 0);
}

}  // namespace
