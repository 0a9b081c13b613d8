#pragma once
// The Chan declare-win window, a permanent window of the screen manager: built once by Create,
// captioned by InitLang, then shown when the local player's winning hand is laid down. It shows the
// hand in up to three rows of cards and the catalogue of winning patterns (one CFrameSingleCuocU row
// each, with plus and minus buttons), keeps the player's choice in a chan::CCuocBook and sends it
// with "GAME_RESULT" ("Xướng Ù"), or asks the table to declare ("Nhờ Làng Xướng"). Either sends
// exactly one "GAME_RESULT" and closes the window.
//
// The rows are owned by the window and rebuilt with every catalogue; the scroll view only lists
// them, and they leave it before they are destroyed.

#include <memory>
#include <string>
#include <vector>

#include "games/chan/CCardChan.h"
#include "games/chan/rules/ChanDeclaration.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CScrollView.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

// One pattern row: a box with the caption, a minus button at the left and a plus button at the right.
// Presses go to the listener (the window).
class CFrameSingleCuocU : public CFrame {
public:
    void Create(int w, int h);
    void SetCuocU(const std::string& text);
    void OnClickButton(CButton* button) override;

    CBox box;
    CText text;
    CButton plus;
    CButton minus;
    size_t row = 0;  // its position in the catalogue
};

class CWindowChanXuongU : public CWindow {
public:
    static constexpr int ROW_CARDS = 19;
    static constexpr int ROWS = 3;

    CWindowChanXuongU() = default;
    ~CWindowChanXuongU() override;

    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();

    // A new catalogue from the table's snapshot.
    void LoadListItems(const std::vector<int>& ids, const std::vector<std::string>& titles,
                       const std::vector<int>& maxCounts, const std::vector<int>& orders);
    // The winner's hand: the pairs, the near-pairs and the rest, one row each (empty rows skipped).
    void LoadDanhSachBai(const std::vector<int>& listChan, const std::vector<int>& listCa,
                         const std::vector<int>& listU);
    void ClearSelected();
    void AddItem(size_t row);
    void RemoveItem(size_t row);
    // Shows the summary of the choice.
    void HienThiCuoc();
    // "Xướng Ù": the choice is sent; "Nhờ Làng Xướng": the table declares.
    void XuongU_OnClick();
    void XuongTuDong_OnClick();
    // The manager shows "Nhờ Làng Xướng" exactly when the table gives hints.
    void ShowAutoDeclare(bool shown);
    // Hides the window and the cards of the hand.
    void Close();

    void OnClickButton(CButton* button) override;

    const chan::CCuocBook& Book() const { return book_; }
    CButton& GetClearButton() { return clear_; }
    CButton& GetDeclareButton() { return declare_; }
    CButton& GetAutoDeclareButton() { return autoDeclare_; }
    CText& GetSummaryText() { return summary_; }
    CFrameSingleCuocU* Row(size_t i) { return i < rows_.size() ? rows_[i].get() : nullptr; }
    size_t RowCount() const { return rows_.size(); }
    CCardChan& HandCard(int row, int i) { return cards_[row][i]; }

private:
    void ShowRow(size_t i);
    void SendResult(bool withChoice);

    CText headingCuoc_;
    CText headingXuong_;
    CScrollView scroll_;
    CBox summaryBox_;
    CText summary_;
    CButton clear_;
    CButton declare_;
    CButton autoDeclare_;
    CCardChan cards_[ROWS][ROW_CARDS];
    std::vector<std::unique_ptr<CFrameSingleCuocU>> rows_;
    chan::CCuocBook book_;
};
