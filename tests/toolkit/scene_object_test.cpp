/*
 * Tests how scene objects are owned and parented: the constructor argument makes an owner,
 * setParent makes a separate parent, and Free, DeleteChildren and destruction must take objects
 * out of both lists and destroy each exactly once. Probe adds one to a shared counter in its
 * destructor, so a test can count the dead. Objects are made with new and left to their owner; the
 * TFmxObject on the stack in each test destroys whatever remains when it goes.
 */
#include "toolkit/scene_object.h"

#include <gtest/gtest.h>

#include "toolkit/shape3d.h"

namespace {

// Counts destructions so a test can tell exactly which objects are gone.
class Probe : public TControl3D {
public:
    Probe(TFmxObject* owner, int& destroyed) : TControl3D(owner), destroyed_(destroyed) {}
    ~Probe() override { ++destroyed_; }

private:
    // Refers to the test's counter, declared before the scene so that it outlives every probe.
    int& destroyed_;
};

TEST(SceneObject, FreeingTheOwnerDestroysItsObjectAndDetachesItFromTheParent) {
    int destroyed = 0;
    TFmxObject scene;
    auto* container = new Probe(&scene, destroyed);
    container->setParent(&scene);
    auto* cube = new Probe(container, destroyed);
    auto* slab = new Probe(cube, destroyed);
    slab->setParent(container);
    cube->setParent(container);
    // Children are listed in the order setParent added them, so slab, parented first, comes before
    // cube.
    ASSERT_EQ(container->Children(), (std::vector<TFmxObject*>{slab, cube}));

    // cube owns slab, so freeing cube destroys two objects, and the container loses its two
    // children and its one owned object.
    cube->Free();

    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(container->Children().empty());
    EXPECT_TRUE(container->Components().empty());
}

TEST(SceneObject, FreeLeavesOwnerAndParentAndKeepsTheOrderOfTheRest) {
    TFmxObject scene;
    auto* container = new TCube(&scene);
    std::vector<TFmxObject*> cubes;
    for (int i = 0; i < 4; ++i) {
        cubes.push_back(new TCube(container));
        cubes.back()->setParent(container);
    }

    cubes[1]->Free();

    const std::vector<TFmxObject*> rest{cubes[0], cubes[2], cubes[3]};
    // Freeing cubes[1] closes the gap in both lists without reordering the other three.
    EXPECT_EQ(container->Children(), rest);
    EXPECT_EQ(container->Components(), rest);
}

TEST(SceneObject, DeleteChildrenDestroysChildrenButNotOtherOwnedObjects) {
    int destroyed = 0;
    TFmxObject scene;
    auto* container = new Probe(&scene, destroyed);
    auto* detached = new Probe(container, destroyed);
    auto* elsewhere = new Probe(&scene, destroyed);
    for (int i = 0; i < 3; ++i) (new Probe(container, destroyed))->setParent(container);
    elsewhere->setParent(container);

    // Worked: the container has four children, three it owns and elsewhere, owned by scene; all
    // four die, while detached, owned but not a child, stays.
    container->DeleteChildren();

    EXPECT_EQ(destroyed, 4);
    EXPECT_TRUE(container->Children().empty());
    ASSERT_EQ(container->Components(), std::vector<TFmxObject*>{detached});
    // elsewhere is also gone from the scene's owned list, leaving only the container.
    EXPECT_EQ(scene.Components(), std::vector<TFmxObject*>{container});
}

TEST(SceneObject, DestroyingAnObjectTakesItsChildrenAndItsOwnedObjects) {
    int destroyed = 0;
    {
        TFmxObject scene;
        auto* container = new Probe(&scene, destroyed);
        container->setParent(&scene);
        // A child owned elsewhere and an owned object parented elsewhere: both go.
        (new Probe(&scene, destroyed))->setParent(container);
        (new Probe(container, destroyed))->setParent(&scene);
        container->Free();
        EXPECT_EQ(destroyed, 3);
        EXPECT_TRUE(scene.Children().empty());
        EXPECT_TRUE(scene.Components().empty());
    }
    // After the scene is gone the count is still 3, so nothing freed by container->Free is
    // destroyed again.
    EXPECT_EQ(destroyed, 3);
}

TEST(SceneObject, ParentCyclesAreRefused) {
    TFmxObject scene;
    auto* outer = new TCube(&scene);
    auto* inner = new TCube(&scene);
    inner->setParent(outer);

    // inner is outer's child, so parenting outer to inner, or to itself, would close a loop; both
    // calls leave outer without a parent.
    outer->setParent(inner);
    outer->setParent(outer);

    EXPECT_EQ(outer->Parent(), nullptr);
    EXPECT_EQ(inner->Parent(), outer);
}

TEST(SceneObject, LinksBecomeNullWhenTheTargetIsDestroyed) {
    TFmxObject scene;
    auto* material = new TColorMaterialSource(&scene);
    TCube cube;
    cube.MaterialSource = material;
    EXPECT_EQ(cube.MaterialSource, material);

    // The cube is on the stack and does not own the material, yet its link is cleared when the
    // material is freed.
    material->Free();

    EXPECT_EQ(cube.MaterialSource.get(), nullptr);
}

TEST(SceneObject, AnObjectOwnedByItsOwnChildDiesOnce) {
    int destroyed = 0;
    {
        TFmxObject scene;
        auto* parent = new Probe(&scene, destroyed);
        auto* child = new Probe(&scene, destroyed);
        child->setParent(parent);
        // The parent's own child owns an object that is the parent's parent's child too.
        auto* nephew = new Probe(child, destroyed);
        nephew->setParent(&scene);
        // This closes a loop: parent holds child, child owns nephew, nephew holds parent.
        // Destroying the scene must still destroy each of the three once.
        parent->setParent(nephew);
    }
    EXPECT_EQ(destroyed, 3);
}

}  // namespace
