#pragma once
// The end-of-game result table of Mau Binh: one row per player with the name, the amount won or lost
// and a note. A permanent window of the screen manager: built once by Create, captioned by InitLang,
// then filled and shown by ShowResult, which closes it again 5 seconds later.

#include <boost/shared_ptr.hpp>

#include <memory>
#include <vector>

#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "ui/CScrollView.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowGameResult : public CWindow {
public:
    static constexpr float SHOW_SECONDS = 5.0f;
    // The tag of the timed hide: a new showing replaces an unfinished one's.
    static constexpr int HIDE_TAG = 7;

    // One row of the table.
    struct Row {
        CText name;
        CText amount;
        CText note;
    };

    // Builds the window, the column headers and the list, hidden.
    void Create();
    // Sets the title and the headers.
    void InitLang();
    // Rebuilds the rows from the "userAffect" objects ("userName", "userCashAffect",
    // "userMessageAffect"; a missing value shows empty) and shows the window for 5 seconds.
    void ShowResult(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>& rows);

    int GetRowCount() const { return static_cast<int>(rows_.size()); }
    Row& GetRow(int i) { return *rows_.at(static_cast<size_t>(i)); }
    CText& GetHeader(int i) { return headers_[i]; }
    CScrollView& GetList() { return list_; }

private:
    void ClearRows();

    CScrollView list_;
    CText headers_[3];
    std::vector<std::unique_ptr<Row>> rows_;
};
