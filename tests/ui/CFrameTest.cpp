#include "ui/CFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "ui/CImage.h"
#include "ui/CText.h"
#include "ui/WidgetTest.h"

namespace {

// A touch-taking child that records what reaches it and answers presses as told.
class CProbe : public CFrame {
public:
    explicit CProbe(bool takes = false) : takes_(takes) {}
    int presses = 0;
    int releases = 0;
    int moves = 0;
    std::function<void()> onPress;
    bool OnTouchBegin(int, float, float, bool) override {
        ++presses;
        if (onPress) {
            onPress();
        }
        return takes_;
    }
    void OnTouchEnd(int, float, float, bool) override { ++releases; }
    void OnTouchMove(int, float, float) override { ++moves; }

private:
    bool takes_;
};

class CFrameTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        frame.Create();
        root.AddChild(&frame);
    }
    CFrame frame;
};

TEST_F(CFrameTest, LastAddedIsAskedFirstAndTheWalkStopsAtTheTaker) {
    CProbe a(true), b(true), c(false);
    for (CProbe* p : {&a, &b, &c}) {
        p->Create();
        frame.AddChild(p);
    }
    EXPECT_TRUE(frame.OnTouchBegin(0, 1, 1, false));
    EXPECT_EQ(c.presses, 1);  // asked first, declined
    EXPECT_EQ(b.presses, 1);  // took it
    EXPECT_EQ(a.presses, 0);  // never asked

    // After z-ordering, the highest z is asked first.
    a.SetZOrder(5);
    frame.UpdateChildZOder();
    EXPECT_TRUE(frame.OnTouchBegin(0, 1, 1, false));
    EXPECT_EQ(a.presses, 1);
    EXPECT_EQ(b.presses, 1);

    // Releases and moves reach every visible child, without an early stop.
    frame.OnTouchEnd(0, 1, 1, false);
    frame.OnTouchMove(0, 1, 1);
    for (CProbe* p : {&a, &b, &c}) {
        EXPECT_EQ(p->releases, 1);
        EXPECT_EQ(p->moves, 1);
    }
}

TEST_F(CFrameTest, HiddenChildrenAndDisplayWidgetsHearNothing) {
    pictures.Add("gui/a.png", 50, 50);
    CProbe hidden(true);
    hidden.Create();
    frame.AddChild(&hidden);
    hidden.SetVisible(false);
    CImage image;
    image.Load("gui/a.png");
    frame.AddChild(&image);
    CText text;
    text.Create(20);
    frame.AddChild(&text);
    frame.AddChild(nullptr);
    EXPECT_EQ(frame.GetTouchList().size(), 1u);
    EXPECT_FALSE(frame.OnTouchBegin(0, 10, 10, false));
    frame.OnTouchEnd(0, 10, 10, false);
    frame.OnTouchMove(0, 10, 10);
    EXPECT_EQ(hidden.presses + hidden.releases + hidden.moves, 0);
    EXPECT_EQ(frame.GetChildCount(), 3);

    CFrame empty;
    empty.Create();
    EXPECT_FALSE(empty.OnTouchBegin(0, 0, 0, false));
}

TEST_F(CFrameTest, RemovingASubFrameEmptiesItsTouchList) {
    CFrame sub;
    sub.Create();
    frame.AddChild(&sub);
    CProbe inner(true);
    inner.Create();
    sub.AddChild(&inner);
    CFrame deeper;
    deeper.Create();
    sub.AddChild(&deeper);
    CProbe deepest(true);
    deepest.Create();
    deeper.AddChild(&deepest);

    frame.RemoveChild(&sub);
    EXPECT_TRUE(frame.GetTouchList().empty());
    EXPECT_TRUE(sub.GetTouchList().empty());
    EXPECT_TRUE(deeper.GetTouchList().empty());
    // Added again, its buttons stay deaf until they are added to it again.
    frame.AddChild(&sub);
    EXPECT_FALSE(frame.OnTouchBegin(0, 0, 0, false));
    EXPECT_EQ(inner.presses, 0);
    frame.RemoveHandleTouch(&inner);  // not in the list: no error
}

TEST_F(CFrameTest, ChildrenThatEmptyTheListDuringAWalkAreSafe) {
    std::vector<std::unique_ptr<CProbe>> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(std::make_unique<CProbe>(false));
        rows.back()->Create();
        frame.AddChild(rows.back().get());
    }
    // The last row, asked first, empties the whole list (a click that rebuilds a list of rows).
    rows[3]->onPress = [this] { frame.RemoveAllChild(); };
    EXPECT_FALSE(frame.OnTouchBegin(0, 0, 0, false));
    EXPECT_EQ(rows[3]->presses, 1);
    EXPECT_EQ(rows[0]->presses + rows[1]->presses + rows[2]->presses, 0);
    EXPECT_TRUE(frame.GetTouchList().empty());
    EXPECT_EQ(frame.GetChildCount(), 0);

    // A row that removes itself and the one after it in the walk order.
    for (auto& row : rows) {
        frame.AddChild(row.get());
    }
    rows[3]->onPress = nullptr;
    rows[2]->onPress = [this, &rows] {
        frame.RemoveChild(rows[2].get());
        frame.RemoveChild(rows[1].get());
    };
    EXPECT_FALSE(frame.OnTouchBegin(0, 0, 0, false));
    EXPECT_EQ(rows[0]->presses, 1);
    EXPECT_EQ(rows[1]->presses, 0);
    EXPECT_EQ(frame.GetTouchList().size(), 2u);
}

}  // namespace

namespace {

TEST_F(CFrameTest, AWidgetDestroyedWhileListedLeavesTheTouchList) {
    CProbe kept(false);
    kept.Create();
    frame.AddChild(&kept);
    {
        CProbe gone(true);
        gone.Create();
        frame.AddChild(&gone);
        ASSERT_EQ(frame.GetTouchList().size(), 2u);
    }
    ASSERT_EQ(frame.GetTouchList().size(), 1u);
    EXPECT_FALSE(frame.OnTouchBegin(0, 1, 1, false));  // reaches only the live child
    EXPECT_EQ(kept.presses, 1);

    // A frame that dies first leaves its children with no link back to it.
    auto outer = std::make_unique<CFrame>();
    outer->Create();
    CProbe child(false);
    child.Create();
    outer->AddChild(&child);
    outer.reset();
    SUCCEED();  // child's destructor must not reach the destroyed frame (checked under ASan)
}

}  // namespace

namespace {

// A frame's touch list is unlinked by its children when they die; a copy would hold the same pointers
// without any child knowing of it.
static_assert(!std::is_copy_constructible<CFrame>::value && !std::is_copy_assignable<CFrame>::value,
              "frames are never copied");

TEST_F(CFrameTest, AWidgetBelongsToOneFrameAtATime) {
    CFrame second;
    second.Create();
    root.AddChild(&second);
    {
        CProbe moved(true);
        moved.Create();
        frame.AddChild(&moved);
        frame.AddChild(&moved);  // again: listed once
        EXPECT_EQ(frame.GetTouchList(), std::vector<CNode*>{&moved});
        second.AddChild(&moved);
        EXPECT_TRUE(frame.GetTouchList().empty());
        EXPECT_EQ(second.GetTouchList(), std::vector<CNode*>{&moved});
        EXPECT_EQ(moved.GetEngineNode()->GetParent(), second.GetEngineNode());
        EXPECT_EQ(moved.GetParent(), &second);
        EXPECT_FALSE(frame.OnTouchBegin(0, 1, 1, false));
        EXPECT_TRUE(second.OnTouchBegin(0, 1, 1, false));
    }
    EXPECT_TRUE(second.GetTouchList().empty());
    EXPECT_FALSE(frame.OnTouchBegin(0, 1, 1, false));  // used to reach the freed widget
    EXPECT_FALSE(second.OnTouchBegin(0, 1, 1, false));

    // Added twice and removed once, it is no longer listed anywhere that could outlive it.
    {
        CProbe twice(true);
        twice.Create();
        frame.AddChild(&twice);
        frame.AddChild(&twice);
        frame.RemoveChild(&twice);
    }
    EXPECT_FALSE(frame.OnTouchBegin(0, 1, 1, false));
}

}  // namespace
