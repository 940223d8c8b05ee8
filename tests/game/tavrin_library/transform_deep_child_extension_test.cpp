/*
 * Checks a breadth-first search by name through a transform's descendants, starting with the
 * transform itself. Each test builds a small tree, where the order of the Make calls sets the
 * order of the children, and compares the returned pointer, since several nodes share a name.
 */
#include "game/tavrin_library/transform_deep_child_extension.h"

#include "engine/core/scene.h"
#include "tests/support/game_fixture.h"

namespace {

class FindDeepChildBreadthTest : public GameFixture {
protected:
    engine::Transform* Make(const char* name, engine::Transform* parent) {
        return &engine::GameObject::Create(name, parent)->transform();
    }
    static engine::Transform* Find(engine::Transform* parent, const char* name) {
        return TransformDeepChildExtension::FindDeepChildBreadth(parent, name);
    }
};

TEST_F(FindDeepChildBreadthTest, TheParentsOwnNameReturnsTheParent) {
    engine::Transform* root = Make("Units", nullptr);
    // A child of the same name is there to show that the starting transform is tested before its
    // children.
    Make("Units", root);
    EXPECT_EQ(Find(root, "Units"), root);
}

TEST_F(FindDeepChildBreadthTest, TheShallowestMatchWinsWhateverTheChildOrder) {
    engine::Transform* root = Make("ProgressBar", nullptr);
    engine::Transform* first = Make("Fill", root);  // its subtree comes first depth-first
    // This match lies three levels down, in the branch made first. A depth-first search would
    // return it instead of the one directly under the root.
    engine::Transform* deep = Make("Units", Make("Area", first));
    engine::Transform* shallow = Make("Units", root);
    EXPECT_EQ(Find(root, "Units"), shallow);
    // Started from the first branch, the search does not see the shallow match, which lies outside
    // it.
    EXPECT_EQ(Find(first, "Units"), deep);
}

TEST_F(FindDeepChildBreadthTest, AtEqualDepthTheFirstInChildOrderWins) {
    engine::Transform* root = Make("root", nullptr);
    engine::Transform* a = Make("a", root);
    engine::Transform* b = Make("b", root);
    // Both matches are two levels down, so the order of their parents decides.
    engine::Transform* underA = Make("x", a);
    Make("x", b);
    EXPECT_EQ(Find(root, "x"), underA);
}

TEST_F(FindDeepChildBreadthTest, ExactCaseSensitiveNamesAndInactiveChildren) {
    engine::Transform* root = Make("root", nullptr);
    engine::Transform* hidden = Make("FillBackground", Make("panel", root));
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(Find(root, "FillBackground"), hidden);
    EXPECT_EQ(Find(root, "fillbackground"), nullptr);
    // Part of a name is not a match, although FillBackground begins with it.
    EXPECT_EQ(Find(root, "Fill"), nullptr);
    EXPECT_EQ(Find(root, "missing"), nullptr);
    EXPECT_EQ(Find(nullptr, "root"), nullptr);
}

}  // namespace
