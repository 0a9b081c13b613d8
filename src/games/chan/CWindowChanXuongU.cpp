/*
 * Lets the player pick winning patterns and sends the pick to the table. A press on a row's plus
 * or minus passes from the row to the window, which changes the CCuocBook and then copies the
 * book's state back to the row widgets and the summary. Create must run first, since the other
 * steps measure and fill the widgets it builds; LoadListItems then fills the rows and
 * LoadDanhSachBai the hand. Both declaring buttons end in SendResult, which closes the window
 * before it sends.
 */
#include "games/chan/CWindowChanXuongU.h"

#include <boost/make_shared.hpp>

#include "games/chan/ChanAssets.h"
#include "games/chan/rules/ChanCard.h"
#include "games/chan/rules/ConstantChan.h"
#include "net/CNetwork.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "table/TableAssets.h"
#include "util/Layout.h"

namespace {

// The summary's colour (red F9, green A6, blue 31).
constexpr int kSummaryColor = 16361009;
// Multiplied by GUI_SCALE when the cards load. LoadDanhSachBai measures a loaded card, so the
// spacing of the hand follows a change here.
constexpr float kCardScale = 0.8f;

// Drops the fraction toward zero: 108.9 becomes 108.
int Px(float v) {
    return static_cast<int>(v);
}

}  // namespace

// ---- a pattern row

void CFrameSingleCuocU::Create(int w, int h) {
    const float s = c::GUI_SCALE;
    CFrame::Create();
    SetSize(w, h);
    box.Create(w, h, asset::BOX_USER, 120, 40, s);
    AddChild(&box);
    minus.Load(asset::BTN_CHAN_REDUCE, 20, s);
    minus.Move(minus.GetWidth() / 2 + Px(10 * s), h / 2);
    // No minus while the pattern is not chosen; ShowRow later sets both buttons from the book.
    minus.SetVisible(false);
    AddChild(&minus);
    plus.Load(asset::BTN_CHAN_ADD, 20, s);
    plus.Move(w - plus.GetWidth() / 2 - Px(10 * s), h / 2);
    AddChild(&plus);
    minus.HandleEventCallback(this);
    plus.HandleEventCallback(this);
    // The caption wraps between the two buttons, so no button covers it.
    text.Create(Px(40 * s), 0, 0, 0, 2, 0xFFFFFF);
    text.SetWidth(w - 2 * (plus.GetWidth() + Px(10 * s)), true);
    text.Move(w / 2, h / 2);
    AddChild(&text);
}

void CFrameSingleCuocU::SetCuocU(const std::string& caption) {
    text.SetText(caption);
}

// The button is passed on unchanged, because the window finds the row by the address of the
// pressed button. Without a listener the press is dropped.
void CFrameSingleCuocU::OnClickButton(CButton* button) {
    if (IEventHandle* listener = Listener()) {
        listener->OnClickButton(button);
    }
}

// ---- the window

CWindowChanXuongU::~CWindowChanXuongU() {
    // rows_ is declared after scroll_ and so is destroyed before it; taking the rows out here
    // keeps the scroll view from listing rows that are gone.
    for (const auto& row : rows_) {
        scroll_.RemoveChild(row.get(), 0);
    }
}

void CWindowChanXuongU::Create() {
    const float s = c::GUI_SCALE;
    const int w = Px(1800 * s);
    const int h = Px(900 * s);
    CWindow::Create(w, h, nullptr, s, false, true, true, false, false, false);
    hideOnTapOutside = false;

    headingCuoc_.Create(Px(45 * s), 0, 0, 0, 2, 0xFFFFFF);
    headingCuoc_.Move(Px(210 * s), Px(170 * s));
    AddChild(&headingCuoc_);
    headingXuong_.Create(Px(45 * s), 1, 0, 0, 2, 0xFFFFFF);
    headingXuong_.Move(Px(420 * s), Px(170 * s));
    AddChild(&headingXuong_);

    // At s = 1 the list starts at y = 210 and is 900 - 370 = 530 high, so it ends at 740, above
    // the buttons' line at 820.
    const int listTop = Px(170 * s) + Px(40 * s);
    scroll_.Create(Px(320 * s), h - Px(370 * s), false);
    scroll_.Move(Px(50 * s), listTop);
    AddChild(&scroll_);

    summaryBox_.Create(w - Px(500 * s), Px(140 * s), asset::BOX_USER, 120, 40, s);
    summaryBox_.Move(Px(420 * s), listTop);
    AddChild(&summaryBox_);
    summary_.Create(Px(50 * s), 0, 0, 0, 2, kSummaryColor);
    summary_.SetWidth(summaryBox_.GetWidth() - Px(70 * s), true);
    summary_.Move(summaryBox_.GetWidth() / 2, summaryBox_.GetHeight() / 2);
    summaryBox_.AddChild(&summary_);

    // All 3 x 19 = 57 card widgets are built once and reused for each hand. They must be loaded
    // before LoadDanhSachBai, which takes the card size from cards_[0][0].
    for (auto& row : cards_) {
        for (CCardChan& card : row) {
            card.Load(chan::kFaceDown, kCardScale * s);
            card.selectable = false;
            card.SetVisible(false);
            AddChild(&card);
        }
    }

    const int y = h - Px(80 * s);
    clear_.Load(asset::BTN_CHAN_RED_SMALL, 35, s);
    clear_.Move(Px(200 * s), y);
    AddChild(&clear_);
    declare_.Load(asset::BTN_CHAN_BLUE_SMALL, 35, s);
    declare_.Move(w / 2, y);
    AddChild(&declare_);
    autoDeclare_.Load(asset::BTN_CHAN_BLUE_SMALL, 30, s);
    autoDeclare_.Move(w - Px(200 * s), y);
    AddChild(&autoDeclare_);
    // The buttons stay above the hand's rows, which may reach down to them.
    for (CButton* button : {&clear_, &declare_, &autoDeclare_}) {
        button->HandleEventCallback(this);
        button->SetZOrder(10);
    }
    CWindow::SetVisible(false);
}

void CWindowChanXuongU::InitLang() {
    SetTitle("CHỌN CƯỚC");
    headingCuoc_.SetText(std::string("CHỌN CƯỚC Ù"));
    headingXuong_.SetText(std::string("CƯỚC XƯỚNG"));
    clear_.SetText(std::string("Chọn Lại"));
    declare_.SetText(std::string("Xướng Ù"));
    autoDeclare_.SetText(std::string("Nhờ Làng Xướng"));
}

void CWindowChanXuongU::LoadListItems(const std::vector<int>& ids, const std::vector<std::string>& titles,
                                      const std::vector<int>& maxCounts, const std::vector<int>& orders) {
    const float s = c::GUI_SCALE;
    // The old rows leave the scroll view first, because rows_.clear() destroys them.
    for (const auto& row : rows_) {
        scroll_.RemoveChild(row.get(), 0);
    }
    rows_.clear();
    book_.Load(ids, titles, maxCounts, orders);
    const int rowWidth = Px(300 * s);
    const int rowHeight = Px(100 * s);
    // Rows stand one row height and a small gap apart, on every screen width.
    const int pitch = rowHeight + Px(8 * s);
    for (size_t i = 0; i < book_.Rows().size(); ++i) {
        auto row = std::make_unique<CFrameSingleCuocU>();
        row->Create(rowWidth, rowHeight);
        // The widget remembers its index in the book, which OnClickButton hands to AddItem or
        // RemoveItem.
        row->row = i;
        // At s = 1 the pitch is 100 + 8 = 108, so rows 0, 1 and 2 stand at y = 0, 108 and 216.
        row->Move(Px(10 * s), static_cast<int>(i) * pitch);
        scroll_.AddChild(row.get());
        row->HandleEventCallback(this);
        rows_.push_back(std::move(row));
        // Comes after push_back, since ShowRow ignores an index that rows_ does not hold yet.
        ShowRow(i);
    }
    scroll_.InitSizeAndPosition();
    HienThiCuoc();
}

void CWindowChanXuongU::ShowRow(size_t i) {
    if (i >= rows_.size() || i >= book_.Rows().size()) {
        return;
    }
    const chan::CCuocBook::Row& state = book_.Rows()[i];
    CFrameSingleCuocU& row = *rows_[i];
    row.SetCuocU(state.text);
    row.plus.SetVisible(state.plusShown);
    row.minus.SetVisible(state.minusShown);
}

void CWindowChanXuongU::LoadDanhSachBai(const std::vector<int>& listChan, const std::vector<int>& listCa,
                                        const std::vector<int>& listU) {
    const float s = c::GUI_SCALE;
    const std::vector<int>* groups[ROWS] = {&listChan, &listCa, &listU};
    // Hiding the whole grid first keeps cards of a longer earlier hand from staying beside a
    // shorter new one.
    for (auto& row : cards_) {
        for (CCardChan& card : row) {
            card.SetVisible(false);
        }
    }
    const float width = static_cast<float>(cards_[0][0].GetWidth());
    const float half = static_cast<float>(cards_[0][0].GetHeight()) / 2;
    // At s = 1 the summary box ends at 210 + 140 = 350, which puts the first row at y = 470.
    float y = static_cast<float>(summaryBox_.GetY() + summaryBox_.GetHeight()) + 120 * s;
    for (int r = 0; r < ROWS; ++r) {
        const std::vector<int>& group = *groups[r];
        // Each further row that has cards moves down by half a card, so rows overlap; an empty
        // group takes up no height.
        if (r > 0 && !group.empty()) {
            y += half;
        }
        // A group longer than ROW_CARDS shows its first 19 cards; the rest are left out.
        const size_t n = std::min(group.size(), static_cast<size_t>(ROW_CARDS));
        for (size_t i = 0; i < n; ++i) {
            CCardChan& card = cards_[r][i];
            card.SetCardId(group[i]);
            // A lower row covers the one above it. The values 0 to 2 stay under the buttons' 10.
            card.SetZOrder(static_cast<float>(r));
            // Centres the row on 1100 * s. With s = 1, four cards of width 50 start at 1100 - 100
            // + 25 = 1025 and go on at 1075, 1125 and 1175.
            const float x = 1100 * s - static_cast<float>(n) * width / 2 + static_cast<float>(i) * width + width / 2;
            card.Place(Px(x), Px(y), 0);
            card.SetVisible(true);
        }
    }
}

void CWindowChanXuongU::ClearSelected() {
    // After a clearing, Summary gives the book's TEXT_CLEARED instead of a list of the selected
    // patterns.
    book_.Clear();
    summary_.SetText(book_.Summary());
}

void CWindowChanXuongU::AddItem(size_t row) {
    book_.Add(row);
    for (size_t i = 0; i < rows_.size(); ++i) {
        ShowRow(i);
    }
    summary_.SetText(book_.Summary());
}

void CWindowChanXuongU::RemoveItem(size_t row) {
    book_.Remove(row);
    ShowRow(row);
    HienThiCuoc();
}

void CWindowChanXuongU::HienThiCuoc() {
    summary_.SetText(book_.Summary());
}

// Closing only hides widgets, so the book still holds the choice when the request is filled below.
void CWindowChanXuongU::SendResult(bool withChoice) {
    Close();
    summary_.SetText(std::string("Xuông "));
    auto params = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    // The two arrays are parallel: entry i of the counts belongs to entry i of the ids. Without a
    // choice neither key is put in, which leaves the declaring to the table.
    if (withChoice && !book_.IsEmpty()) {
        params->PutIntArray(ConstantChan::Constants::PARS_LIST_CUOC_ID, book_.RequestIds());
        params->PutIntArray(ConstantChan::Constants::PARS_LIST_CUOC_COUNT, book_.RequestCounts());
    }
    Network.SendRequest(boost::make_shared<Sfs2X::Requests::ExtensionRequest>(
                            ConstantChan::Commands::GAME_RESULT, params, Network.LastJoinedRoom()),
                        true);
}

void CWindowChanXuongU::XuongU_OnClick() {
    SendResult(true);
}

void CWindowChanXuongU::XuongTuDong_OnClick() {
    SendResult(false);
}

void CWindowChanXuongU::ShowAutoDeclare(bool shown) {
    // Lets the call come before Create has built the button; it then has no effect.
    if (autoDeclare_.IsCreated()) {
        autoDeclare_.SetVisible(shown);
    }
}

// The cards are hidden one by one as well, so showing the window again brings back no old hand
// until LoadDanhSachBai runs. The choice in the book is kept.
void CWindowChanXuongU::Close() {
    CWindow::SetVisible(false);
    for (auto& row : cards_) {
        for (CCardChan& card : row) {
            card.SetVisible(false);
        }
    }
}

void CWindowChanXuongU::OnClickButton(CButton* button) {
    // Handled before the base window sees the press, so that closing also hides the hand. No
    // result is sent on this path.
    if (button == &GetCloseButton()) {
        Close();
        return;
    }
    CWindow::OnClickButton(button);
    if (button == &clear_) {
        ClearSelected();
    } else if (button == &declare_) {
        XuongU_OnClick();
    } else if (button == &autoDeclare_) {
        XuongTuDong_OnClick();
    } else {
        for (const auto& row : rows_) {
            if (button == &row->plus) {
                AddItem(row->row);
                return;
            }
            if (button == &row->minus) {
                RemoveItem(row->row);
                return;
            }
        }
    }
}
