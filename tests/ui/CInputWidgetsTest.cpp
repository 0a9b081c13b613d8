/*
 * Drives the edit box, scroll view and slider wrappers from both sides: through their own calls,
 * and through the engine widgets they own. Touches enter at the root with top-left coordinates,
 * while the engine's own touch object travels beside them in IEventHandle::pTouch, so a test that
 * needs the engine widget to react sets up a RealTouch first. Many tests are about lifetime: a
 * wrapper, its engine node and the widgets it refers to may die in any order, and the survivors
 * must not call or read the dead one. RefPtr copies of engine nodes keep the engine side alive for
 * those checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Slider.h"
#include "ui/CEditbox.h"
#include "ui/CImage.h"
#include "ui/CScrollView.h"
#include "ui/CSlider.h"
#include "ui/WidgetTest.h"

namespace {

// Sets the engine touch a real dispatch would carry, at a top-left window point.
class RealTouch {
public:
    // The pointer is shared by the whole program and the destructor resets it to null, so only one
    // RealTouch should exist at a time.
    RealTouch(int id, float x, float y)
        : touch_(engine::Make<engine::Touch>(id, test_support::FromTopLeft(x, y))) {
        IEventHandle::pTouch = touch_.get();
    }
    // The pointer is cleared before touch_ lets go of the touch, since members are destroyed after
    // the destructor's body has run.
    ~RealTouch() { IEventHandle::pTouch = nullptr; }
    // Moves only the engine's touch. The widgets get their coordinates as arguments, so a test
    // calls this first and then OnTouchMove with the same point.
    void MoveTo(float x, float y) { touch_->MoveTo(test_support::FromTopLeft(x, y)); }

private:
    engine::RefPtr<engine::Touch> touch_;
};

class CEditboxTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        pictures.Add("gui/editbox_clear.png", 40, 40);
        pictures.Add("gui/editbox.png", 40, 40);
        box.Create(400, 60, "gui/editbox.png", 24, "font/font.otf");
        root.AddChild(&box);
        // The box now covers x from 100 to 500 and y from 100 to 160 in window pixels.
        box.Move(100, 100);
    }
    CEditbox box;
};

TEST_F(CEditboxTest, InputTypesAndLength) {
    engine::EditBox* engineBox = box.GetEditBox();
    ASSERT_NE(engineBox, nullptr);
    box.SetLength(5);
    box.SetInputType(CEditbox::INPUT_NUMERIC);
    engineBox->OpenKeyboard();
    // Letters are dropped before the length limit applies: the digits 12345678 are cut to 12345.
    // Cutting first would keep 12ab3 and leave only 123.
    engineBox->InsertText("12ab345678");
    EXPECT_EQ(box.GetText(), "12345");
    box.SetText("");
    box.SetInputType(CEditbox::INPUT_PASSWORD);
    engineBox->InsertText("987");
    EXPECT_EQ(engineBox->GetDisplayText(), "***");
    // An unknown type keeps the password mode set before it, so the text stays masked.
    box.SetInputType(7);  // changes nothing
    EXPECT_EQ(engineBox->GetDisplayText(), "***");
    box.SetPalaceHoder("Tên đăng nhập", 20, 0x808080);
    EXPECT_EQ(engineBox->GetPlaceHolder(), "Tên đăng nhập");
}

TEST_F(CEditboxTest, ForwardsTheRealTouchAndOpensTheKeyboard) {
    EXPECT_TRUE(box.IsContaintPoint(150, 130));
    EXPECT_FALSE(box.IsContaintPoint(99, 130));
    {
        RealTouch touch(0, 150, 130);
        EXPECT_FALSE(root.OnTouchBegin(0, 150, 130, false));  // the box never reports the press as taken
        root.OnTouchEnd(0, 150, 130, false);
    }
    EXPECT_TRUE(box.GetEditBox()->HasKeyboard());
    // Closed by hand so that the last check of this test speaks only about the second press.
    box.GetEditBox()->CloseKeyboard();
    {
        // A press beside the box still marks it pressed; the engine box ignores the release.
        RealTouch touch(0, 50, 50);
        root.OnTouchBegin(0, 50, 50, false);
        EXPECT_TRUE(box.IsPressed());
        root.OnTouchEnd(0, 50, 50, false);
        EXPECT_FALSE(box.IsPressed());
    }
    EXPECT_FALSE(box.GetEditBox()->HasKeyboard());
}

class CScrollViewTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        view.Create(300, 400, false);
        root.AddChild(&view);
        view.Move(100, 50);
        // Rows are 90 high and start every 100 pixels, so the content ends at 200 + 90 = 290, less
        // than the view's 400.
        for (int i = 0; i < 3; ++i) {
            rows[i].Create();
            rows[i].SetSize(200, 90);
            rows[i].Move(0, i * 100);
            view.AddChild(&rows[i]);
        }
    }
    // The rows are declared after the view and so are destroyed first, while the view still lists
    // them.
    CScrollView view;
    CFrame rows[3];
};

TEST_F(CScrollViewTest, ShortListsSitAtTheTop) {
    EXPECT_EQ(view.GetContentHeight(), 290);
    EXPECT_EQ(view.GetContentWidth(), 200);
    // The inner container never gets shorter than the view here: it is 400 high although the
    // content needs only 290. Positions are turned from top-down to the engine's bottom-up against
    // this height, which keeps a short list at the top.
    EXPECT_EQ(view.GetScrollView()->GetInnerContainerSize().height, 400);
    // The first item's top is at the view's top: 50 pixels below the window's top.
    EXPECT_FLOAT_EQ(rows[0].ConvertToWorldPos(0, 0).y, 50);
    EXPECT_FLOAT_EQ(rows[2].ConvertToWorldPos(0, 0).y, 250);

    // The rows below move up by the removed row's height plus the given gap: 90 + 10 = 100, so the
    // last row goes from 200 to 100.
    view.RemoveChild(&rows[1], 10);
    ASSERT_EQ(view.GetItems().size(), 2u);
    EXPECT_EQ(view.GetItems()[1].y, 100);
    EXPECT_FLOAT_EQ(rows[2].ConvertToWorldPos(0, 0).y, 150);
    // The content height follows the lowest item: 600 + 90 = 690.
    view.MoveChild(&rows[2], 0, 600);
    EXPECT_EQ(view.GetContentHeight(), 690);
    view.RemoveAllChild();
    EXPECT_EQ(view.GetContentHeight(), 0);
}

TEST_F(CScrollViewTest, PressesInsideAreTakenAndADragEndsAtTheEdge) {
    // The view spans x 100 to 400 and y 50 to 450, and the rows end at x = 300, so this point hits
    // only the view.
    EXPECT_TRUE(root.OnTouchBegin(0, 380, 420, false));  // inside the view, on no item
    root.OnTouchEnd(0, 380, 420, false);
    EXPECT_FALSE(root.OnTouchBegin(0, 50, 20, false));   // outside
    EXPECT_FALSE(root.OnTouchBegin(0, 380, 420, true));  // a held-touch repeat

    RealTouch touch(0, 200, 300);
    EXPECT_TRUE(root.OnTouchBegin(0, 200, 300, false));
    // The engine's touch moves before the widgets are told, because the engine view works from the
    // touch object and not from the arguments.
    touch.MoveTo(200, 250);
    root.OnTouchMove(0, 200, 250);
    EXPECT_TRUE(view.GetScrollView()->IsDragging());
    touch.MoveTo(200, 10);
    root.OnTouchMove(0, 200, 10);  // left the view: the drag ends there
    EXPECT_FALSE(view.GetScrollView()->IsDragging());
    root.OnTouchEnd(0, 200, 10, false);
}

TEST_F(CScrollViewTest, ButtonsCountHalfTheirSize) {
    pictures.Add("gui/b.png", 100, 40);
    CScrollView list;
    list.Create(300, 100, true);
    root.AddChild(&list);
    CButton button;
    button.Load("gui/b.png", 20, 1.0f);
    button.Move(500, 20);
    list.AddChild(&button);
    // A button adds half its size to its position, where a frame adds all of it: 500 + 100 / 2 =
    // 550 across and 20 + 40 / 2 = 40 down.
    EXPECT_EQ(list.GetContentWidth(), 550);
    EXPECT_EQ(list.GetContentHeight(), 40);
    list.JumpHorizontal(5000);  // clamped to the content
    list.ScrollToEnd();
    list.ScrollToLeft();
}

TEST_F(CScrollViewTest, AnEngineViewThatOutlivesItsWrapperReportsToNobody) {
    auto list = std::make_unique<CScrollView>();
    list->Create(300, 100, true, true);
    root.AddChild(list.get());
    engine::RefPtr<engine::Node> kept = list->GetEngineNode();  // still in the scene, as after a
    // This local hides the fixture's view. It is a plain pointer that stays valid after the reset
    // only because kept holds the engine node.
    engine::ScrollView* view = list->GetScrollView();           // dialog object is destroyed
    list.reset();
    // A container of 900 in a view of 300 has room to scroll, so the jump really moves it and
    // would raise an event.
    view->SetInnerContainerSize(engine::Size(900, 100));
    view->JumpToPercentHorizontal(50);  // a moved container used to call the freed wrapper
    EXPECT_FALSE(view->onEvent);
}

// Lists rebuilt on each server answer destroy their rows while the view still lists them.
TEST_F(CScrollViewTest, ItemsThatAreDestroyedOrMovedAwayLeaveTheList) {
    pictures.Add("gui/b.png", 100, 40);
    // Every kind of item, placed low enough to lengthen the list while it is listed.
    const std::function<std::unique_ptr<CNode>()> kinds[] = {
        [] {
            // Each factory's result is converted to a pointer to CNode, so the items below are
            // destroyed through the base class, as an owner of mixed rows would do it.
            auto frame = std::make_unique<CFrame>();
            frame->Create();
            frame->SetSize(200, 90);
            return frame;
        },
        [] {
            auto button = std::make_unique<CButton>();
            button->Load("gui/b.png", 20, 1.0f);
            return button;
        },
        [] {
            auto text = std::make_unique<CText>();
            text->Create(20);
            text->SetText("Bàn 12");
            return text;
        },
        [] {
            auto image = std::make_unique<CImage>();
            image->Load("gui/b.png");
            return image;
        },
    };
    CScrollView other;
    other.Create(300, 400, false);
    root.AddChild(&other);
    for (const auto& make : kinds) {
        std::unique_ptr<CNode> item = make();
        // Far below the three fixture rows, so the content height tells whether the item still
        // counts: above 1000 while listed, 290 once it is gone.
        item->Move(0, 1000);
        view.AddChild(item.get());
        ASSERT_GT(view.GetContentHeight(), 1000);
        item.reset();
        EXPECT_EQ(view.GetItems().size(), 3u);
        view.InitSizeAndPosition();  // used to read the freed item
        EXPECT_EQ(view.GetContentHeight(), 290);

        // Moved to another list, it leaves the first; destroyed there, it leaves that one.
        item = make();
        view.AddChild(item.get());
        view.AddChild(item.get());  // again: still one record
        EXPECT_EQ(view.GetItems().size(), 4u);
        // There is no RemoveChild before this: adding an item to another list is enough to take it
        // out of the first.
        other.AddChild(item.get());
        EXPECT_EQ(view.GetItems().size(), 3u);
        ASSERT_EQ(other.GetItems().size(), 1u);
        item.reset();
        EXPECT_TRUE(other.GetItems().empty());
        EXPECT_TRUE(other.GetTouchList().empty());
        // Recomputing walks the stored items, so a record left behind in either list would be read
        // here.
        view.InitSizeAndPosition();
        other.InitSizeAndPosition();
    }

    // A view destroyed first leaves its items no link back to it.
    auto list = std::make_unique<CScrollView>();
    list->Create(300, 100, true);
    CText row;
    row.Create(20);
    list->AddChild(&row);
    list.reset();
    SUCCEED();  // row's destructor must not reach the destroyed view (checked under ASan)
}

class CSliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        pictures.Add("gui/slider_bar.png", 400, 20);
        pictures.Add("gui/slider_thumb.png", 40, 40);
        slider.Load("gui/slider_bar.png", "gui/slider_thumb.png", 30, 1.0f);
        root.AddChild(&slider);
    }
    // The player drags the thumb to `percent`.
    void DragTo(int percent) {
        // The percent is set first because the handler works from the slider's current value. The
        // handler is then called directly, in place of a real drag.
        engine::Slider* engineSlider = slider.GetEngineSlider();
        engineSlider->SetPercent(percent);
        engineSlider->onPercentChanged(*engineSlider);
    }
    CSlider slider;
};

TEST_F(CSliderTest, SnapsToTheAmounts) {
    CText mirror;
    mirror.Create(20);
    slider.SetLevelList({1000, 5000, 10000}, &mirror);
    // Three amounts leave two gaps, so the step is 100 / 2 = 50 percent.
    EXPECT_FLOAT_EQ(slider.GetStep(), 50);
    EXPECT_EQ(slider.GetValueLabel().GetText(), "1000");
    EXPECT_EQ(slider.GetEngineSlider()->GetPercent(), 0);
    const struct {
        int percent;
        int snapped;
        int level;
        const char* text;
    } drags[] = {{60, 50, 1, "5000"}, {80, 100, 2, "10K"}, {20, 0, 0, "1000"}, {25, 50, 1, "5000"}};
    for (const auto& d : drags) {
        DragTo(d.percent);
        EXPECT_EQ(slider.GetEngineSlider()->GetPercent(), d.snapped) << d.percent;
        EXPECT_EQ(slider.level, d.level);
        EXPECT_EQ(slider.GetValueLabel().GetText(), d.text);
        EXPECT_EQ(mirror.GetText(), d.text);
        EXPECT_EQ(slider.GetValueLabel().GetX(), d.snapped * 4);  // across the 400-pixel bar
    }
    slider.SetLevel(2);
    EXPECT_EQ(slider.GetEngineSlider()->GetPercent(), 100);
    slider.SetLevel(3);  // no such amount: nothing changes
    EXPECT_EQ(slider.level, 2);
}

TEST_F(CSliderTest, TheFirstAmountShowsWholeEvenPastTheIntRange) {
    const struct {
        double first;
        const char* text;
    } cases[] = {{1000, "1000"}, {2500.9, "2500"}, {-0.5, "0"}, {5e9, "5000000000"}, {3e12, "3000000000000"}};
    for (const auto& c : cases) {
        slider.SetLevelList({c.first, c.first * 2});
        EXPECT_EQ(slider.GetValueLabel().GetText(), c.text) << c.first;
    }
}

TEST_F(CSliderTest, AnEngineSliderThatOutlivesItsWrapperReportsToNobody) {
    auto other = std::make_unique<CSlider>();
    other->Load("gui/slider_bar.png", "gui/slider_thumb.png", 30, 1.0f);
    other->SetLevelList({1000, 5000});
    // Keeps the engine slider alive past its wrapper. Its handler must be empty by then, or a
    // later drag would call into a destroyed object.
    engine::RefPtr<engine::Node> kept = other->GetEngineNode();
    other.reset();
    auto* engineSlider = dynamic_cast<engine::Slider*>(kept.get());
    ASSERT_NE(engineSlider, nullptr);
    EXPECT_FALSE(engineSlider->onPercentChanged);
}

TEST_F(CSliderTest, AMirrorTextDestroyedFirstIsNeverWrittenThrough) {
    auto mirror = std::make_unique<CText>();
    mirror->Create(20);
    root.AddChild(mirror.get());
    slider.SetLevelList({1000, 5000, 10000}, mirror.get());
    engine::RefPtr<engine::Node> shown = mirror->GetEngineNode();  // still on the screen
    mirror.reset();
    DragTo(60);  // used to write through the freed text
    EXPECT_EQ(slider.GetValueLabel().GetText(), "5000");
    // The engine label outlives its CText and still follows the drag, from 1000 to 5000. The
    // slider must therefore reach the label without going through the destroyed wrapper.
    EXPECT_EQ(dynamic_cast<engine::Label*>(shown.get())->GetString(), "5000");
}

TEST_F(CSliderTest, OneOrNoAmount) {
    // One amount leaves no gap to divide 100 by, so the thumb rests at the right end and every
    // drag returns there with level 0.
    slider.SetLevelList({2500});
    EXPECT_EQ(slider.GetEngineSlider()->GetPercent(), 100);
    DragTo(10);
    EXPECT_EQ(slider.GetEngineSlider()->GetPercent(), 100);
    EXPECT_EQ(slider.level, 0);
    slider.SetLevelList({});
    EXPECT_EQ(slider.GetValueLabel().GetText(), "");
    DragTo(40);  // an empty list reads nothing
    EXPECT_EQ(slider.level, 0);
    // The border between levels 1 and 2 lies at 75: 74.9 / 50 = 1.498 rounds down and 75.1 / 50 =
    // 1.502 rounds up.
    EXPECT_EQ(CSlider::SnapLevel(74.9f, 50), 1);
    EXPECT_EQ(CSlider::SnapLevel(75.1f, 50), 2);
}

}  // namespace
