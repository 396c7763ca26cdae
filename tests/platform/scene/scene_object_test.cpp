/*
 * Tests the tree of scene objects: how poses pass from parent to child, what counts as a move, and
 * what a copy takes along. The pose tests set local or world values and read the position, scale
 * or version that results. Pointing holds two handles, which show how references are treated when
 * a tree is copied.
 */
#include "tests/support/engine_test.h"

namespace od {
namespace {

using SceneObjects = EngineTest;

struct Pointing : Component {
    Handle<SceneObject> inside;
    Handle<SceneObject> outside;

    std::unique_ptr<Component> copy() const override { return std::make_unique<Pointing>(*this); }
    void onCopied(const CopyMap& copies) override {
        // The copied component starts with the original's handles. redirect() turns a handle into
        // the copied tree towards the matching copy and leaves one that points elsewhere as it
        // was.
        copies.redirect(inside);
        copies.redirect(outside);
    }
};

TEST_F(SceneObjects, AChildFollowsItsAncestorsAndKeepsItsPoseWhenRehomed) {
    SceneObject& root = createObject("root");
    SceneObject& leaf = root.addChild("branch").addChild("leaf");
    leaf.setLocalPosition({0, 0, 1});
    const auto version = leaf.poseVersion();

    root.setPose({{5, 0, 0}, fromEuler({0, 90, 0})});
    root.setLocalScale(Vec3(2));
    // The leaf's offset of 1 forward is doubled by the scale and turned to the right by the 90
    // degrees, so x is 5 + 2 = 7.
    EXPECT_THAT(leaf.position(), IsNear(Vec3(7, 0, 0)));
    EXPECT_NE(leaf.poseVersion(), version);

    SceneObject& other = createObject("other");
    other.setLocalEuler({30, 0, 0});
    other.setLocalScale(Vec3(0.5f));
    leaf.setParent(&other);
    EXPECT_THAT(leaf.position(), IsNear(Vec3(7, 0, 0)));
    EXPECT_THAT(leaf.forward(), IsNear(kRight));
    // To keep its world scale of 2 under a parent of 0.5, the leaf needs 2 / 0.5 = 4.
    EXPECT_THAT(leaf.localScale(), IsNear(Vec3(4)));
    // The leaf is now below other, so this would close a loop in the tree.
    EXPECT_THROW(other.setParent(&leaf), std::logic_error);
}

TEST_F(SceneObjects, SettingThePoseThatAnObjectHasIsNoMove) {
    SceneObject& root = createObject("root");
    SceneObject& leaf = root.addChild("leaf");
    root.setPose({{1, 0, 2}, fromEuler({0, 90, 0})});
    root.setLocalScale(Vec3(2));
    const auto version = leaf.poseVersion();

    root.setLocalPosition(root.localPosition());
    root.setLocalRotation(root.localRotation());
    root.setLocalScale(root.localScale());
    EXPECT_EQ(leaf.poseVersion(), version);

    // Only the sign of a zero differs, and that is a change.
    root.setLocalPosition({1, -0.0f, 2});
    // The operator == calls 0 and -0 equal, so the check for a change has to be stricter than
    // that.
    EXPECT_NE(leaf.poseVersion(), version);
}

TEST_F(SceneObjects, PlacingUnderAParentScaledToNothingStaysFinite) {
    SceneObject& panel = createObject("panel");
    panel.setLocalScale(Vec3(0));
    SceneObject& row = panel.addChild("row");
    // No local position reaches (3, 4, 0) through a scale of 0, and dividing by it would give
    // infinity; the row settles at 0.
    row.setPosition({3, 4, 0});
    EXPECT_EQ(row.localPosition(), Vec3(0));
}

TEST_F(SceneObjects, ACopyPointsIntoItselfAndLeavesOutWhatDoesNotCopy) {
    SceneObject& original = createObject("row");
    SceneObject& list = createObject("list");
    original.setPosition({1, 2, 3});
    list.setPosition({9, 9, 9});
    auto& pointing = original.add<Pointing>();
    pointing.inside = original.addChild("tick");
    pointing.inside->hide();
    pointing.inside->add<Component>();
    pointing.outside = list;

    SceneObject& copy = world().copy(original, &list);
    // The new parent stands at (9, 9, 9), yet the copy keeps the original's place in the world.
    EXPECT_THAT(copy.position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_EQ(copy.get<Pointing>()->inside.get(), copy.find("tick"));
    EXPECT_EQ(copy.get<Pointing>()->outside.get(), &list);
    EXPECT_FALSE(copy.descendant("tick").isActive());
    EXPECT_FALSE(copy.descendant("tick").get<Component>());
}

} // namespace
} // namespace od
