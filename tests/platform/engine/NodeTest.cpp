/*
 * Checks the node tree: conversion between node and world space, bounding boxes, opacity and
 * colour cascades, child order, and ownership by reference count. The transform cases run as a
 * parameterised table, each converting a point to world space and back again. The tree tests hold
 * nodes in RefPtr handles while parents add references of their own, which makes the counts and
 * lifetimes predictable.
 */
#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "support/EngineDriver.h"

namespace {

using engine::Make;
using engine::Node;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

class NodeTest : public test_support::EngineTest {};

struct TransformCase {
    const char* name;
    Vec2 position;
    Size size;
    // A fraction of the content size, measured from the bottom-left corner.
    Vec2 anchor;
    float scaleX;
    float scaleY;
    // In degrees.
    float rotation;
    Vec2 local;     // a point in node space
    Vec2 expected;  // where it lands in the parent (the parent sits at the world origin)
};

// Joins the engine fixture with the parameter interface, so the table cases get the same set-up as
// the plain tests.
class NodeTransformTest : public NodeTest, public ::testing::WithParamInterface<TransformCase> {};

// The expected point is found by subtracting anchor times size from the local point, scaling,
// rotating clockwise and adding the position. For "rotate 90 around centre", {20, 5} - {10, 5} =
// {10, 0}, which turns into {0, -10} and lands at {50, 40}.
TEST_P(NodeTransformTest, MapsNodePointsToWorldAndBack) {
    const TransformCase& c = GetParam();
    RefPtr<Node> parent = Node::Create();
    RefPtr<Node> node = Node::Create();
    parent->AddChild(node.get());
    node->SetPosition(c.position);
    node->SetContentSize(c.size);
    node->SetAnchorPoint(c.anchor);
    node->SetScale(c.scaleX, c.scaleY);
    node->SetRotation(c.rotation);

    const Vec2 world = node->ConvertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.expected.x, 1e-3) << c.name;
    EXPECT_NEAR(world.y, c.expected.y, 1e-3) << c.name;
    // Starts from the computed world point, so this checks that the two conversions undo each
    // other.
    const Vec2 back = node->ConvertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.name;
    EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.name;
}

// "rotate -90 with scale" fixes the order of the steps: {10, 0} is first scaled to {20, 0} and
// then turned to {0, 20}; rotating first would give {0, 10}. For the anchor {2, -1} the offset is
// {-80, 20}, which gives {-70, 30}.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransformTest,
    ::testing::Values(
        // The anchor point sits at the position.
        TransformCase{"anchor at position", {100, 50}, {40, 20}, {0.5f, 0.5f}, 1, 1, 0, {20, 10}, {100, 50}},
        TransformCase{"bottom-left anchor", {100, 50}, {40, 20}, {0, 0}, 1, 1, 0, {0, 0}, {100, 50}},
        TransformCase{"top-left anchor", {0, 720}, {40, 20}, {0, 1}, 1, 1, 0, {0, 0}, {0, 700}},
        // Anchors are free floats: beyond the content and negative.
        TransformCase{"anchor beyond content", {10, 10}, {40, 20}, {2, -1}, 1, 1, 0, {0, 0}, {-70, 30}},
        // Scale works around the anchor.
        TransformCase{
            "scale around centre", {100, 100}, {40, 20}, {0.5f, 0.5f}, 2, 3, 0, {40, 20}, {140, 130}},
        TransformCase{"negative scale mirrors", {100, 100}, {40, 20}, {0, 0}, -1, 1, 0, {10, 0}, {90, 100}},
        // Rotation is clockwise: +x turns towards -y.
        TransformCase{"rotate 90 clockwise", {0, 0}, {10, 10}, {0, 0}, 1, 1, 90, {10, 0}, {0, -10}},
        TransformCase{
            "rotate 90 around centre", {50, 50}, {20, 10}, {0.5f, 0.5f}, 1, 1, 90, {20, 5}, {50, 40}},
        TransformCase{"rotate -90 with scale", {0, 0}, {10, 10}, {0, 0}, 2, 1, -90, {10, 0}, {0, 20}},
        TransformCase{
            "rotate 180 off-centre anchor", {0, 0}, {10, 10}, {0.2f, 0.7f}, 1, 1, 180, {2, 7}, {0, 0}}),
    [](const ::testing::TestParamInfo<TransformCase>& info) {
        // GoogleTest does not accept spaces or hyphens in a case name, so they become underscores:
        // "rotate 90 clockwise" turns into "rotate_90_clockwise". The results must stay unique
        // across the table.
        std::string name = info.param.name;
        for (char& ch : name) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST_F(NodeTest, NestedConversionsCombineParentTransforms) {
    RefPtr<Node> outer = Node::Create();
    outer->SetPosition(0, 720);
    outer->SetScale(0.5f);
    RefPtr<Node> inner = Node::Create();
    inner->SetPosition(100, -200);  // toolkit style: y down means negative engine y
    inner->SetRotation(90);
    outer->AddChild(inner.get());
    GetScene().AddChild(outer.get());

    // The inner rotation turns {10, 0} into {0, -10} and its position moves that to {100, -210}.
    // The outer node halves this to {50, -105} and adds 720, giving {50, 615}.
    const Vec2 world = inner->ConvertToWorldSpace({10, 0});
    EXPECT_NEAR(world.x, 50, 1e-3);
    EXPECT_NEAR(world.y, 720 - 100 - 5, 1e-3);
    const Vec2 local = inner->ConvertToNodeSpace(world);
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
}

// Visibility and squash affect drawing, not conversion. If a squash of 0 entered here, all x
// values would collapse into one and the way back would be lost.
TEST_F(NodeTest, InvisibleAndSquashedNodesConvertAsUsual) {
    RefPtr<Node> node = Node::Create();
    node->SetPosition(30, 40);
    node->SetContentSize({10, 10});
    node->SetVisible(false);
    node->SetFlipSquash(0);
    const Vec2 world = node->ConvertToWorldSpace({5, 5});
    EXPECT_FLOAT_EQ(world.x, 35);
    EXPECT_FLOAT_EQ(world.y, 45);
}

// A quarter turn swaps the sides of the 40 by 20 content around its centre {100, 100}, so the box
// runs from 90 to 110 in x and from 80 to 120 in y.
TEST_F(NodeTest, BoundingBoxCoversTheTransformedContent) {
    RefPtr<Node> node = Node::Create();
    node->SetContentSize({40, 20});
    node->SetAnchorPoint({0.5f, 0.5f});
    node->SetPosition(100, 100);
    node->SetRotation(90);
    const engine::Rect box = node->GetBoundingBox();
    EXPECT_NEAR(box.origin.x, 90, 1e-3);
    EXPECT_NEAR(box.origin.y, 80, 1e-3);
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);
}

TEST_F(NodeTest, OpacityCascadesOnlyWhenTheParentOptsIn) {
    RefPtr<Node> parent = Node::Create();
    RefPtr<Node> child = Node::Create();
    parent->AddChild(child.get());
    parent->SetOpacity(102);
    child->SetOpacity(255);
    // Cascading is off by default, so the parent's 102 has no influence yet.
    EXPECT_EQ(child->GetDisplayedOpacity(), 255);
    parent->SetCascadeOpacityEnabled(true);
    EXPECT_EQ(child->GetDisplayedOpacity(), 102);
    child->SetOpacity(128);
    // 128 * 102 / 255 is 51.2, stored as 51.
    EXPECT_EQ(child->GetDisplayedOpacity(), 51);

    parent->SetColor({255, 0, 128});
    // Colour has a switch of its own; the opacity cascade enabled above does not carry colour
    // along.
    EXPECT_EQ(child->GetDisplayedColor(), engine::Color3B(255, 255, 255));
    parent->SetCascadeColorEnabled(true);
    EXPECT_EQ(child->GetDisplayedColor(), engine::Color3B(255, 0, 128));
}

// Equal z values keep the order of insertion, so the sort must be stable: a and c share z 1 and
// stay in that order behind b.
TEST_F(NodeTest, ChildrenSortByZThenInsertionOrder) {
    RefPtr<Node> parent = Node::Create();
    RefPtr<Node> a = Node::Create();
    RefPtr<Node> b = Node::Create();
    RefPtr<Node> c = Node::Create();
    parent->AddChild(a.get(), 1);
    parent->AddChild(b.get(), 0);
    parent->AddChild(c.get(), 1);
    parent->SortAllChildren();
    ASSERT_EQ(parent->GetChildrenCount(), 3u);
    EXPECT_EQ(parent->GetChildren()[0].get(), b.get());
    EXPECT_EQ(parent->GetChildren()[1].get(), a.get());
    EXPECT_EQ(parent->GetChildren()[2].get(), c.get());
    // The new z shows in the child list after the next sort, which is why the test sorts again
    // before reading.
    b->SetLocalZOrder(5);
    parent->SortAllChildren();
    EXPECT_EQ(parent->GetChildren()[2].get(), b.get());
}

TEST_F(NodeTest, RemovedNodesSurviveWhileHeldAndCanBeAddedAgain) {
    RefPtr<Node> parent = Node::Create();
    RefPtr<Node> child = Node::Create();
    parent->AddChild(child.get());
    // One reference is the local handle, the other the parent's.
    EXPECT_EQ(child->GetReferenceCount(), 2);
    // Removal gives back the parent's reference and clears the parent pointer; the local handle
    // alone then keeps the child alive, free to join another parent.
    parent->RemoveChild(child.get(), false);
    EXPECT_EQ(child->GetReferenceCount(), 1);
    EXPECT_EQ(child->GetParent(), nullptr);
    RefPtr<Node> other = Node::Create();
    other->AddChild(child.get());
    EXPECT_EQ(child->GetParent(), other.get());
}

// A child holds no reference to its parent, so the dying parent must clear the child's pointer, or
// it would dangle once this block ends.
TEST_F(NodeTest, ChildrenOutliveTheirDestroyedParent) {
    RefPtr<Node> child = Node::Create();
    {
        RefPtr<Node> parent = Node::Create();
        parent->AddChild(child.get());
    }
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(child->GetReferenceCount(), 1);
}

TEST_F(NodeTest, AddingTwiceOrIntoItsOwnSubtreeIsRefusedAndLogged) {
    test_support::LogCapture log;
    RefPtr<Node> a = Node::Create();
    RefPtr<Node> b = Node::Create();
    a->AddChild(b.get());
    RefPtr<Node> c = Node::Create();
    // A node has one parent at a time. The second add must leave the first link intact rather than
    // move the node.
    c->AddChild(b.get());
    EXPECT_EQ(b->GetParent(), a.get());
    // Here b is already a child of a, so accepting a would close a loop: walks would not end, and
    // the mutual references would keep both nodes alive.
    b->AddChild(a.get());
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(b->GetChildrenCount(), 0u);
    EXPECT_TRUE(log.Contains("Node::AddChild"));
}

TEST_F(NodeTest, TagsAndNamesFindChildren) {
    RefPtr<Node> parent = Node::Create();
    RefPtr<Node> child = Node::Create();
    child->SetName("badge");
    // The arguments after the child are its z order, 0, and its tag, 7.
    parent->AddChild(child.get(), 0, 7);
    EXPECT_EQ(parent->GetChildByTag(7), child.get());
    EXPECT_EQ(parent->GetChildByName("badge"), child.get());
    parent->RemoveChildByTag(7);
    EXPECT_EQ(parent->GetChildrenCount(), 0u);
}

}  // namespace
