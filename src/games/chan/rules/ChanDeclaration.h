#pragma once
// The declaration of a winning Chan hand as plain data: the catalogue of winning patterns (cước) the
// table's snapshot gives, the rows the declaration window shows for it, the player's selection with its
// counts, the summary text and the request it sends. The window CWindowChanXuongU shows a CCuocBook;
// every press of a row's plus or minus button and of "Chọn Lại" goes through it.
//
// The catalogue comes from the server as four parallel lists; only positions that all four hold make a
// row, so lists of different lengths never read past one of them, and an empty catalogue has no first
// entry to fall back to.

#include <string>
#include <vector>

namespace chan {

class CCuocBook {
public:
    static constexpr const char* TEXT_CLEARED = "Xuông";

    // One pattern of the catalogue and the state of its row.
    struct Row {
        int id = 0;
        std::string title;
        int maxCount = 0;
        int order = 0;
        int count = 0;  // how often the player chose it
        bool plusShown = true;
        bool minusShown = false;
        std::string text;  // the row's caption: the title, or "title - count" from the second press on
    };
    // One chosen pattern, in the order of choice.
    struct Entry {
        int id = 0;
        int count = 0;
        std::string title;
        bool operator==(const Entry& o) const { return id == o.id && count == o.count && title == o.title; }
    };

    // A new catalogue: one row per position all four lists hold; every pattern of id 0 joins the
    // selection with count 0; the summary rebuilt.
    void Load(const std::vector<int>& ids, const std::vector<std::string>& titles,
              const std::vector<int>& maxCounts, const std::vector<int>& orders);
    // The row's plus button. A row of id 0 clears the selection instead. A pattern is never chosen
    // more often than its maximum, even when a clearing chose it already.
    void Add(size_t row);
    // The row's minus button.
    void Remove(size_t row);
    // "Chọn Lại" and every new hand: the selection emptied, the summary "Xuông", the catalogue's first
    // pattern chosen once. The rows keep their counts.
    void Clear();

    // The request's lists: one element per chosen pattern in order of choice; with nothing chosen the
    // catalogue's first pattern once; both empty for an empty catalogue.
    std::vector<int> RequestIds() const;
    std::vector<int> RequestCounts() const;

    const std::vector<Row>& Rows() const { return rows_; }
    const std::vector<Entry>& Selection() const { return selection_; }
    const std::string& Summary() const { return summary_; }
    bool IsEmpty() const { return rows_.empty(); }

private:
    void Rebuild();
    Entry* Chosen(int id);
    void AddFirst();

    std::vector<Row> rows_;
    std::vector<Entry> selection_;
    std::string summary_;
};

}  // namespace chan
