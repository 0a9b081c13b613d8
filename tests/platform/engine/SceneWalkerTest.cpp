/*
 * Checks the order in which a scene walk reports nodes and the drawing context it hands over with
 * them. A recording visitor turns the callbacks into a list of strings, which the tests compare
 * with the expected order, including the brackets around stencils and clipped bounds. The last
 * test has a visitor empty the tree during the walk, which must still finish over live nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ClippingNode.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/SceneWalker.h"
#include "platform/engine/ScrollView.h"
#include "support/EngineDriver.h"

namespace {

using namespace engine;

// Keeps two records: log takes the bracket events as well as the visits, while contexts grows on
// visits alone. An index into contexts is therefore the visit number, not the position in log.
class Recorder : public NodeVisitor {
public:
    void VisitNode(Node& node, const DrawContext& context) override {
        log.push_back((context.inStencil ? "stencil:" : "") + node.GetName());
        // Stored as a copy, so the tests can examine it after the walk has ended.
        contexts.push_back(context);
    }
    void BeginStencil(ClippingNode& clip, const DrawContext&) override {
        log.push_back("begin-stencil " + clip.GetName());
    }
    void EndStencil(ClippingNode& clip, const DrawContext&) override {
        log.push_back("end-stencil " + clip.GetName());
    }
    void EndClip(ClippingNode& clip, const DrawContext&) override {
        log.push_back("end-clip " + clip.GetName());
    }
    void BeginBoundsClip(Node& node, const DrawContext&) override {
        log.push_back("begin-bounds " + node.GetName());
    }
    void EndBoundsClip(Node& node, const DrawContext&) override {
        log.push_back("end-bounds " + node.GetName());
    }

    std::vector<std::string> log;
    std::vector<DrawContext> contexts;
};

// The returned handle holds the reference. In calls such as AddChild(Named("row").get()) it lives
// until the statement ends, by which time the parent has taken its own.
RefPtr<Node> Named(const std::string& name) {
    RefPtr<Node> node = Node::Create();
    node->SetName(name);
    return node;
}

class SceneWalkerTest : public test_support::EngineTest {};

// Children are added out of order and not sorted by the test, so the walk must put them in z order
// itself. Z -1 comes before the parent; 0 and 2 follow it. The hidden node has z 1 but drops out
// together with its child.
TEST_F(SceneWalkerTest, DrawOrderIsNegativeZThenSelfThenTheRestAndSkipsHiddenSubtrees) {
    RefPtr<Node> root = Named("root");
    RefPtr<Node> back = Named("back");
    RefPtr<Node> front = Named("front");
    RefPtr<Node> middle = Named("middle");
    RefPtr<Node> hidden = Named("hidden");
    hidden->AddChild(Named("under-hidden").get());
    root->AddChild(front.get(), 2);
    root->AddChild(back.get(), -1);
    root->AddChild(middle.get(), 0);
    root->AddChild(hidden.get(), 1);
    hidden->SetVisible(false);
    Recorder recorder;
    WalkScene(*root, recorder);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"back", "root", "middle", "front"}));
}

TEST_F(SceneWalkerTest, ContextCarriesWorldTransformSquashAndCascadedOpacity) {
    RefPtr<Node> parent = Named("parent");
    parent->SetPosition(100, 0);
    parent->SetOpacity(128);
    parent->SetCascadeOpacityEnabled(true);
    RefPtr<Node> card = Named("card");
    card->SetContentSize({20, 10});
    card->SetPosition(10, 10);
    card->SetFlipSquash(0.5f);
    card->SetOpacity(255);
    parent->AddChild(card.get());
    Recorder recorder;
    WalkScene(*parent, recorder);
    ASSERT_EQ(recorder.contexts.size(), 2u);
    // Index 0 is the parent and index 1 the card, as a parent is visited before a child of z 0.
    const DrawContext& c = recorder.contexts[1];
    // The card's 255 scaled by the parent's 128 / 255 gives 128.
    EXPECT_EQ(c.opacity, 128);
    // Squashed around the content centre (x 10 of 20): the left edge moves in by half of 10.
    const Vec2 left = c.world.Apply({0, 0});
    // The card's origin lies at 100 + 10 = 110. Squashing by 0.5 around x 10 moves its edges from
    // 0 and 20 to 5 and 15, hence 115 and 125.
    EXPECT_NEAR(left.x, 115, 1e-3);
    EXPECT_NEAR(c.world.Apply({20, 0}).x, 125, 1e-3);
    EXPECT_NEAR(left.y, 10, 1e-3);
}

TEST_F(SceneWalkerTest, ClippingNodesBracketTheirStencilAndChildren) {
    RefPtr<DrawNode> circle = DrawNode::Create();
    circle->SetName("circle");
    circle->DrawSolidCircle({0, 0}, 10, Color4F(1, 1, 1, 1));
    RefPtr<ClippingNode> clip = ClippingNode::Create(circle.get());
    clip->SetName("clip");
    clip->AddChild(Named("avatar").get());
    RefPtr<ScrollView> list = ScrollView::Create();
    list->SetName("list");
    list->GetInnerContainer()->SetName("container");
    // A child added to the scroll view ends up in its inner container, which is why "row" is
    // reported after "container".
    list->AddChild(Named("row").get());
    RefPtr<Node> root = Named("root");
    root->AddChild(clip.get());
    root->AddChild(list.get());
    Recorder recorder;
    WalkScene(*root, recorder);
    // The stencil must be complete before the clip node and its children are drawn, and the clip
    // ends after the last of them. The scroll view uses a bounds bracket instead, which opens
    // before its own visit.
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"root", "begin-stencil clip", "stencil:circle", "end-stencil clip",
                                        "clip", "avatar", "end-clip clip", "begin-bounds list", "list",
                                        "container", "row", "end-bounds list"}));
    EXPECT_EQ(circle->GetParent(), clip.get());  // conversions see the stencil in the clip's space
    // The stencil has the clip as its parent but is not counted among its children, so it is not
    // drawn a second time as content.
    EXPECT_EQ(clip->GetChildrenCount(), 1u);
}

TEST_F(SceneWalkerTest, AVisitorChangingTheTreeCannotBreakTheWalk) {
    RefPtr<Node> root = Named("root");
    for (int i = 0; i < 5; ++i) {
        root->AddChild(Named("child" + std::to_string(i)).get());
    }
    // Empties the root while child1 is being visited. Until then the root holds the children's
    // lasting references, so the walk needs its own to reach child2 to child4.
    class Remover : public NodeVisitor {
    public:
        explicit Remover(Node& root) : root_(root) {}
        void VisitNode(Node& node, const DrawContext&) override {
            ++visits;
            if (node.GetName() == "child1") {
                root_.RemoveAllChildren();
            }
        }
        int visits = 0;

    private:
        Node& root_;
    };
    Remover remover(*root);
    WalkScene(*root, remover);
    EXPECT_EQ(root->GetChildrenCount(), 0u);
    // The root and its five children make six visits.
    EXPECT_EQ(remover.visits, 6);  // the walk finishes over what it started with, all still alive
}

}  // namespace
