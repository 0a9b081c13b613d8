/*
 * Shows the money result of a game as a table that closes itself. Create and InitLang prepare the
 * frame and the headers; ShowResult then throws away the old rows, builds new ones under the
 * headers and starts a timed hide on the engine node. The cells live in rows_ while list_ has them
 * as children, so the two have to change together.
 */
#include "games/maubinh/CWindowGameResult.h"

#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Node.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

constexpr int kTextSize = 40;
constexpr const char* kHeaders[3] = {"NGƯỜI CHƠI", "SỐ TIỀN", "GHI CHÚ"};

}  // namespace

void CWindowGameResult::Create() {
    const int w = c::Scaled(1150);
    const int h = c::Scaled(850);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    for (int i = 0; i < 3; ++i) {
        headers_[i].Create(c::Scaled(kTextSize), 0, 0, 0, 2, 0xFFFFFF);
        headers_[i].Move((i + 1) * w / 4, c::Scaled(180));
        AddChild(&headers_[i]);
    }
    list_.Create(w - c::Scaled(30), h - c::Scaled(220), false);
    list_.Move(c::Scaled(15), c::Scaled(210));
    AddChild(&list_);
}

void CWindowGameResult::InitLang() {
    SetTitle("KẾT QUẢ");
    for (int i = 0; i < 3; ++i) {
        headers_[i].SetText(std::string(kHeaders[i]));
    }
}

void CWindowGameResult::ClearRows() {
    if (rows_.empty()) {
        return;
    }
    // Children first: they are cells inside rows_, and clearing that first would destroy texts the
    // list still has as children.
    list_.RemoveAllChild();
    rows_.clear();
}

void CWindowGameResult::ShowResult(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>& rows) {
    using e::GetValueOfSmartPointer;
    ClearRows();
    // A null array counts as no rows; the window still opens, with the headers alone.
    const size_t count = rows ? rows->Size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const auto item = rows->GetSFSObject(i);
        // On the heap, so the cell addresses given to list_ hold when rows_ grows.
        auto row = std::make_unique<Row>();
        const std::string texts[3] = {
            item ? GetValueOfSmartPointer(item->GetUtfString("userName")) : std::string(),
            e::GetFrendlyNumber(item ? GetValueOfSmartPointer(item->GetDouble("userCashAffect")) : 0.0),
            item ? GetValueOfSmartPointer(item->GetUtfString("userMessageAffect")) : std::string()};
        CText* cells[3] = {&row->name, &row->amount, &row->note};
        for (int k = 0; k < 3; ++k) {
            cells[k]->Create(c::Scaled(kTextSize), 0, 0, 0, 2, 0xFFFFFF);
            cells[k]->SetText(texts[k]);
            // Header x counts from the window, cell x from the list, which starts 15 further
            // right. Rows are 80 apart: row 2 is at 40 + 160 = 200 before scaling.
            cells[k]->Move(headers_[k].GetX() - c::Scaled(15), c::Scaled(40) + c::Scaled(80) * static_cast<int>(i));
            list_.AddChild(cells[k]);
        }
        rows_.push_back(std::move(row));
    }
    Show();
    if (engine::Node* node = GetEngineNode()) {
        // Without this, a result shown 3 seconds after another would be closed by the first timer
        // after only 2 seconds.
        node->StopActionByTag(HIDE_TAG);
        // The window is a permanent member of the screen manager: it outlives the action.
        CWindow* self = this;
        auto hide = engine::Sequence::Create({engine::DelayTime::Create(SHOW_SECONDS), engine::CallFunc::Create([self] {
                                                  self->Hide();
                                                  // Covers a Hide that leaves the window visible.
                                                  if (self->GetVisible()) {
                                                      self->SetVisible(false);
                                                  }
                                              })});
        hide->SetTag(HIDE_TAG);
        node->RunAction(hide);
    }
}
