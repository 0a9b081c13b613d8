/*
 * Keeps the player's choice of winning patterns and the texts and button states that show it. Load
 * fills the rows; Add and Remove then change a row and its selection entry together and rebuild
 * the summary. Rows are addressed by index but selection entries by pattern id, so Chosen links
 * the two. RequestIds and RequestCounts read the selection in the same order.
 */
#include "games/chan/rules/ChanDeclaration.h"

#include <algorithm>

namespace chan {
namespace {

std::string CountedTitle(const std::string& title, int count) {
    return title + " - " + std::to_string(count);
}

}  // namespace

void CCuocBook::Load(const std::vector<int>& ids, const std::vector<std::string>& titles,
                     const std::vector<int>& maxCounts, const std::vector<int>& orders) {
    rows_.clear();
    selection_.clear();
    // Lists of unequal length are cut to the shortest: three ids with two titles give two rows.
    const size_t n = std::min({ids.size(), titles.size(), maxCounts.size(), orders.size()});
    for (size_t i = 0; i < n; ++i) {
        Row row;
        row.id = ids[i];
        row.title = titles[i];
        row.maxCount = maxCounts[i];
        row.order = orders[i];
        row.text = row.title;
        rows_.push_back(row);
        // The pattern with id 0 stands for no choice yet: it is selected with count 0 and gives
        // way to the first real pattern added.
        if (row.id == 0) {
            selection_.push_back({0, 0, row.title});
        }
    }
    Rebuild();
}

CCuocBook::Entry* CCuocBook::Chosen(int id) {
    for (Entry& e : selection_) {
        if (e.id == id) {
            return &e;
        }
    }
    return nullptr;
}

void CCuocBook::Add(size_t index) {
    if (index >= rows_.size()) {
        return;
    }
    Row& row = rows_[index];
    row.minusShown = true;
    if (row.id == 0) {
        // Returns before Rebuild, which would overwrite the cleared text.
        Clear();
        return;
    }
    Entry* entry = Chosen(row.id);
    if (entry != nullptr && entry->count >= row.maxCount) {
        // Chosen as often as it may be already (the first pattern a clearing chose): no more.
        row.count = entry->count;
        row.text = row.count < 2 ? row.title : CountedTitle(row.title, row.count);
    } else if (entry != nullptr) {
        ++entry->count;
        ++row.count;
        row.text = CountedTitle(row.title, row.count);
    } else {
        row.count = 1;
        selection_.push_back({row.id, 1, row.title});
        // Fetched anew after push_back, which may move the entries in memory. With maxCount 2 the
        // first Add gives count 1 and keeps the plus; the second gives 2, the text "title - 2" and
        // no plus.
        entry = &selection_.back();
    }
    if (entry->count >= row.maxCount) {
        row.plusShown = false;
    }
    // entry is not used beyond this point, because the erase shifts the entries it points into.
    if (selection_.size() > 1 && selection_.front().id == 0) {
        selection_.erase(selection_.begin());
    }
    Rebuild();
}

void CCuocBook::Remove(size_t index) {
    if (index >= rows_.size()) {
        return;
    }
    Row& row = rows_[index];
    row.plusShown = true;
    Entry* entry = Chosen(row.id);
    if (entry != nullptr) {
        --entry->count;
        --row.count;
        row.text = CountedTitle(row.title, row.count);
        // A row selected by AddFirst can still have count 0, so the decrement may reach -1 and is
        // set back to 0.
        if (row.count <= 0) {
            row.count = 0;
            row.minusShown = false;
            row.text = row.title;
        }
        if (entry->count < 1) {
            const int id = row.id;
            selection_.erase(std::remove_if(selection_.begin(), selection_.end(),
                                            [id](const Entry& e) { return e.id == id; }),
                             selection_.end());
        }
    }
    // Taking away the last pattern selects the first row once, so a loaded catalogue does not stay
    // without a selection.
    if (selection_.empty()) {
        AddFirst();
    }
    Rebuild();
}

void CCuocBook::Clear() {
    selection_.clear();
    summary_ = TEXT_CLEARED;
    AddFirst();
}

void CCuocBook::AddFirst() {
    if (!rows_.empty()) {
        selection_.push_back({rows_.front().id, 1, rows_.front().title});
    }
}

void CCuocBook::Rebuild() {
    summary_.clear();
    // Pattern A once and B twice give " A 2-B", with a space before each entry.
    for (const Entry& e : selection_) {
        summary_ += e.count < 2 ? " " + e.title : " " + std::to_string(e.count) + "-" + e.title;
    }
}

std::vector<int> CCuocBook::RequestIds() const {
    std::vector<int> ids;
    for (const Entry& e : selection_) {
        ids.push_back(e.id);
    }
    // Same fallback condition as in RequestCounts, so both lists keep equal length: the first row,
    // once.
    if (ids.empty() && !rows_.empty()) {
        ids.push_back(rows_.front().id);
    }
    return ids;
}

std::vector<int> CCuocBook::RequestCounts() const {
    std::vector<int> counts;
    for (const Entry& e : selection_) {
        counts.push_back(e.count);
    }
    if (counts.empty() && !rows_.empty()) {
        counts.push_back(1);
    }
    return counts;
}

}  // namespace chan
