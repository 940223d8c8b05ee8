/*
 * Checks that Ref handles read as null once their object is freed, by the deferred Destroy or by
 * DestroyImmediate, and that a later object never brings an old handle back to life.
 */
#include "engine/core/object.h"

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

struct Marker : Component {};

using ObjectTest = EngineFixture;

TEST_F(ObjectTest, RefReadsNullOnceTheObjectIsFreed) {
    GameObject* go = GameObject::Create("a");
    Marker* m = go->AddComponent<Marker>();
    Ref<GameObject> goRef = go;
    Ref<Marker> compRef = m;
    Ref<Component> base = compRef;
    ASSERT_TRUE(goRef);
    EXPECT_EQ(base.get(), m);

    Destroy(go);
    // Deferred: still there for the rest of the frame.
    EXPECT_TRUE(goRef);
    EXPECT_TRUE(go->IsBeingDestroyed());
    Frame();
    EXPECT_TRUE(goRef == nullptr);
    EXPECT_TRUE(compRef == nullptr);
    EXPECT_FALSE(base);
}

TEST_F(ObjectTest, ReusedSlotDoesNotResurrectOldRefs) {
    Ref<GameObject> old = GameObject::Create("old");
    DestroyImmediate(old.get());
    // This object may get the storage just released, so a handle that compared addresses alone
    // could take it for the old one.
    GameObject* fresh = GameObject::Create("fresh");
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_FALSE(old == Ref<GameObject>(fresh));
    EXPECT_TRUE(Ref<GameObject>(fresh));
}

}  // namespace
