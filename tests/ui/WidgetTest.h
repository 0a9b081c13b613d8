#pragma once
// Shared fixture of the widget tests: a reset headless engine with a 1280 x 720 window, the layout
// globals set from it, stand-in pictures, and a root frame placed at the window's top-left corner so
// that widget positions below it are top-left window coordinates.

#include <vector>

#include "support/EngineDriver.h"
#include "support/TestPictures.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "util/Layout.h"

// A frame that records what its children report.
class CRecordingFrame : public CFrame {
public:
    std::vector<CButton*> clicks;
    std::vector<int> tabs;
    std::vector<std::pair<CMenu*, int>> menus;
    std::vector<CProgress*> progressDone;

    void OnClickButton(CButton* button) override { clicks.push_back(button); }
    void OnActiveTab(int index) override { tabs.push_back(index); }
    void OnMenu(CMenu* menu, int id) override { menus.emplace_back(menu, id); }
    void OnProgressDone(CProgress* progress) override { progressDone.push_back(progress); }
};

class WidgetTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        c::SetWindowSize(1280, 720);
        root.Create();
        root.Move(0, -c::WINDOW_HEIGHT);
        GetScene().AddChild(root.GetEngineNode());
    }

    support::TestPictures pictures;
    CRecordingFrame root;
};
