/*
 * Builds the widgets table stages share, from objects the stage owns. Each builder loads or
 * creates a widget, places it in units scaled by GUI_SCALE and adds it to the stage by address;
 * the top bar and the notice are also entered in the CTableView. The widgets must therefore
 * outlive their use by the stage and the view. Call order matters, since later children lie above
 * earlier ones.
 */
#include "table/CTableStage.h"

#include "table/CButtonOnlineGift.h"
#include "table/TableAssets.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CText.h"
#include "util/Layout.h"

namespace tablestage {
namespace {

constexpr int kBarSize = 30;

void BarButton(CFrame& stage, CButton& button, const char* picture, int x, int y) {
    button.Load(picture, kBarSize, c::GUI_SCALE);
    button.Move(x, y);
    stage.AddChild(&button);
}

}  // namespace

// All five pointers in the bar must be set, although they default to null, because each is
// dereferenced unchecked.
void BuildTopBar(CFrame& stage, const CTableTopBar& bar, CTableView& view) {
    const float g = c::GUI_SCALE;
    const int y = static_cast<int>(70 * g);
    const int backX = static_cast<int>(90 * g);
    // Places on the right count back from the window's edge, 130 scaled units apart: at scale 1,
    // buy is 90 from the edge, chat 220 and the gift 350.
    const int buyX = static_cast<int>(c::WINDOW_WIDTH - 90 * g);
    BarButton(stage, *bar.back, asset::BTN_TABLE_BACK, backX, y);
    BarButton(stage, *bar.setting, asset::BTN_TABLE_SETTING, static_cast<int>(backX + 130 * g), y);
    BarButton(stage, *bar.buy, asset::BTN_BUY, buyX, y);
    const int chatX = static_cast<int>(buyX - 130 * g);
    BarButton(stage, *bar.chat, asset::BTN_TABLE_CHAT, chatX, y);
    bar.gift->Load(asset::BTN_FREE_CASH, 25, g);
    bar.gift->Move(static_cast<int>(chatX - 130 * g), y);
    stage.AddChild(bar.gift);
    view.backButton = bar.back;
    view.settingButton = bar.setting;
    view.buyButton = bar.buy;
    view.chatButton = bar.chat;
    view.gift = bar.gift;
}

void BuildGameButton(CFrame& stage, CButton& button, const char* picture, int textSize, int x, int y,
                     const char* caption) {
    button.Load(picture, textSize, c::GUI_SCALE);
    button.Move(x, y);
    button.SetText(std::string(caption));
    // The button starts hidden, so the stage has to show it when its action becomes possible.
    button.SetVisible(false);
    stage.AddChild(&button);
}

void BuildTexts(CFrame& stage, CText& title, CText& waiting, CText& effect) {
    BuildTitleTexts(stage, title, waiting, static_cast<int>(c::WINDOW_HEIGHT / 2 + 100 * c::GUI_SCALE));
    BuildEffectText(stage, effect);
}

void BuildTitleTexts(CFrame& stage, CText& title, CText& waiting, int titleY) {
    const float g = c::GUI_SCALE;
    title.Create(static_cast<int>(50 * g), 0, 0, 0, 2, 0xFFFFFF);
    title.SetOpacity(190);
    title.Move(c::WINDOW_WIDTH / 2, titleY);
    stage.AddChild(&title);
    waiting.Create(static_cast<int>(60 * g), 0, 0, 0, 2, 0xFFFFFF);
    waiting.Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2);
    stage.AddChild(&waiting);
}

void BuildEffectText(CFrame& stage, CText& effect) {
    effect.CreateWithBMFont(static_cast<int>(60 * c::GUI_SCALE), 0, 2);
    effect.SetOpacity(0);
    effect.Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2);
    stage.AddChild(&effect);
}

void BuildNotice(CFrame& stage, CBox& box, CText& notice, CTableView& view) {
    const float g = c::GUI_SCALE;
    box.Create(static_cast<int>(900 * g), static_cast<int>(80 * g), asset::BOX_USER, 120, 40,
               static_cast<float>(c::WINDOW_WIDTH / c::DESIGN_WIDTH));
    // The box is placed by its left edge, hence the half width taken off, and it must be created
    // first so that GetWidth has a value.
    box.Move(c::WINDOW_WIDTH / 2 - box.GetWidth() / 2, static_cast<int>(250 * g));
    box.SetVisible(false);
    stage.AddChild(&box);
    notice.Create(static_cast<int>(40 * g), 0, 0, 0, 2, 0xFFFFFF);
    // These coordinates are relative to the box: for a height of 80 at scale 1, y is 40 - 5 = 35.
    notice.Move(box.GetWidth() / 2, static_cast<int>(box.GetHeight() / 2 - 5 * g));
    box.AddChild(&notice);
    view.noticeText = &notice;
    view.noticeHolder = &box;
}

}  // namespace tablestage
