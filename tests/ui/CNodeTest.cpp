/*
 * Checks the basic widget wrapper against the engine node it holds: coordinates, size, anchor,
 * opacity, hit area and attachment to a parent. Widget code counts y downwards from the top-left
 * corner while the engine counts it upwards, so several checks compare both sides of that flip. A
 * node has to be created before its setters take effect, and pictures are registered before an
 * image loads them.
 */
#include "ui/CNode.h"

#include <gtest/gtest.h>

#include "platform/engine/IntervalActions.h"
#include "ui/CImage.h"
#include "ui/WidgetTest.h"

namespace {

class CNodeTest : public WidgetTest {};

TEST_F(CNodeTest, MovesInTopLeftCoordinates) {
    CNode parent;
    parent.Create();
    root.AddChild(&parent);
    parent.Move(100, 50);
    CNode child;
    child.Create();
    parent.AddChild(&child);
    child.Move(10, 20);
    // The y value changes sign on its way to the engine: 20 down from the parent's corner is
    // stored as -20, and GetY turns it back into 20.
    EXPECT_EQ(child.GetEngineNode()->GetPosition(), engine::Vec2(10, -20));
    EXPECT_EQ(child.GetX(), 10);
    EXPECT_EQ(child.GetY(), 20);
    EXPECT_EQ(child.GetParent(), &parent);
    // In the window the child sits 110 right of and 70 below the top-left corner.
    const CVec2 world = child.ConvertToWorldPos(0, 0);
    EXPECT_FLOAT_EQ(world.x, 110);
    EXPECT_FLOAT_EQ(world.y, 70);
}

TEST_F(CNodeTest, SizeFromExplicitValueOrScaledContent) {
    pictures.Add("gui/a.png", 101, 40);
    CNode empty;
    empty.Create();
    EXPECT_EQ(empty.GetWidth(), 0);
    empty.SetSize(300, 0);
    EXPECT_EQ(empty.GetWidth(), 300);
    EXPECT_EQ(empty.GetHeight(), 0);

    CImage image;
    image.Load("gui/a.png");
    image.SetScale(0.5f);
    EXPECT_EQ(image.GetWidth(), 51);  // rounded up
    EXPECT_EQ(image.GetHeight(), 20);
}

TEST_F(CNodeTest, AnchorsCountFromTheTopLeft) {
    pictures.Add("gui/a.png", 100, 40);
    CImage image;
    image.Load("gui/a.png");
    EXPECT_EQ(image.GetEngineNode()->GetAnchorPoint(), engine::Vec2(0, 1));
    image.SetAnchorPointCenter();
    EXPECT_EQ(image.GetEngineNode()->GetAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // Pixels become fractions of the 100 by 40 picture, with y flipped: 25 / 100 = 0.25 and 1 - 10
    // / 40 = 0.75.
    image.SetAnchorPoint(25, 10);
    EXPECT_EQ(image.GetEngineNode()->GetAnchorPoint(), engine::Vec2(0.25f, 0.75f));
    image.SetAnchorPoint(0, 0);
    EXPECT_EQ(image.GetEngineNode()->GetAnchorPoint(), engine::Vec2(0, 1));

    CNode empty;
    empty.Create();
    const engine::Vec2 before = empty.GetEngineNode()->GetAnchorPoint();
    empty.SetAnchorPoint(5, 5);  // no content: nothing changes
    EXPECT_EQ(empty.GetEngineNode()->GetAnchorPoint(), before);
}

TEST_F(CNodeTest, OpacityZOrderAndClamping) {
    CNode node;
    node.Create();
    // Opacity from 0 to 1 maps to a byte, 0.4 * 255 = 102, and values outside that range are
    // clamped, so 1.7 cannot wrap round to a small byte.
    const std::pair<float, int> opacities[] = {{0.4f, 102}, {1.0f, 255}, {0.0f, 0}, {1.7f, 255}, {-0.5f, 0}};
    for (const auto& [value, byte] : opacities) {
        node.SetOpacity(value);
        EXPECT_EQ(node.GetEngineNode()->GetOpacity(), byte) << value;
    }
    // The fraction is cut, not rounded: 2.9 gives 2 in the wrapper and in the engine.
    node.SetZOrder(2.9f);
    EXPECT_EQ(node.GetZOrder(), 2);
    EXPECT_EQ(node.GetEngineNode()->GetLocalZOrder(), 2);
}

TEST_F(CNodeTest, NothingHappensBeforeCreate) {
    CNode node;
    node.Move(10, 20);
    node.SetVisible(true);
    node.SetScale(2);
    node.SetOpacity(0.5f);
    EXPECT_FALSE(node.IsCreated());
    EXPECT_EQ(node.GetX(), 0);
    EXPECT_EQ(node.GetY(), 0);
    EXPECT_FALSE(node.GetVisible());
    EXPECT_EQ(node.GetWidth(), 0);
    EXPECT_FALSE(node.IsContaintPoint(0, 0));
    node.Create();
    // A scale of 1 after Create shows that the earlier SetScale(2) was dropped and not kept for
    // later.
    EXPECT_EQ(node.GetScaleX(), 1.0f);
}

TEST_F(CNodeTest, CopiesDriveOneEngineNodeThatOutlivesItsParent) {
    CNode original;
    original.Create();
    root.AddChild(&original);
    // A copy shares the engine node, so moving the copy moves the original as well.
    CNode copy = original;
    copy.Move(30, 40);
    EXPECT_EQ(original.GetX(), 30);
    EXPECT_EQ(original.GetEngineNode(), copy.GetEngineNode());

    // Removed from its parent, the engine node stays alive for the wrapper and can come back.
    root.RemoveChild(&original);
    EXPECT_EQ(root.GetChildCount(), 0);
    root.AddChild(&original);
    EXPECT_EQ(root.GetChildCount(), 1);
}

TEST_F(CNodeTest, HitTestCoversTheAreaBelowAndRightOfThePosition) {
    CNode frame;
    frame.Create();
    root.AddChild(&frame);
    frame.SetSize(200, 100);
    frame.Move(50, 60);
    // Both far edges belong to the area: 50 + 200 = 250 and 60 + 100 = 160 are inside, and one
    // pixel further is outside.
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{50, 60, true},    {250, 160, true}, {150, 100, true}, {49, 100, false},
                 {251, 100, false}, {100, 59, false}, {100, 161, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(frame.IsContaintPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    frame.SetVisible(false);  // visibility plays no part
    EXPECT_TRUE(frame.IsContaintPoint(100, 100));
}

TEST_F(CNodeTest, ActionsAndDetaching) {
    CNode node;
    node.Create();
    root.AddChild(&node);
    node.RunAction(engine::MoveBy::Create(1.0f, engine::Vec2(10, 0)));
    EXPECT_EQ(node.GetNumberOfRunningAction(), 1);
    node.StopAllAction();
    EXPECT_EQ(node.GetNumberOfRunningAction(), 0);

    // RetainVisible(false) takes the node out of its parent, and the later call with true puts it
    // back under the same root without being told which parent that was.
    node.RetainVisible(false);
    EXPECT_EQ(root.GetChildCount(), 0);
    node.RetainVisible(false);  // already detached: nothing more
    node.RetainVisible(true);
    EXPECT_EQ(root.GetChildCount(), 1);
}

}  // namespace
