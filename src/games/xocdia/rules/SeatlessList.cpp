/*
 * Keeps player records in arrival order and looks them up by user name with a linear search. Find
 * and First hand out copies, so changing a returned record does not change the list. Remove and
 * Replace report the index they touched, the first position from which a row display may be out of
 * date.
 */
#include "games/xocdia/rules/SeatlessList.h"

#include <algorithm>

namespace XocDiaRules {

bool SeatlessList::Add(PlayerData record) {
    if (record.userName.empty() || !Find(record.userName).IsEmpty()) {
        return false;
    }
    records_.push_back(std::move(record));
    return true;
}

int SeatlessList::Remove(const std::string& userName) {
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [&](const PlayerData& r) { return r.userName == userName; });
    if (userName.empty() || it == records_.end()) {
        return -1;
    }
    // Taken before the erase, which invalidates the iterator.
    const int index = static_cast<int>(it - records_.begin());
    records_.erase(it);
    return index;
}

int SeatlessList::Replace(const std::string& userName, PlayerData record) {
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [&](const PlayerData& r) { return r.userName == userName; });
    if (userName.empty() || it == records_.end()) {
        return -1;
    }
    const int index = static_cast<int>(it - records_.begin());
    // Keeping the same name is no duplicate. With A, B, C listed, replacing B by a record named C
    // erases B and returns 1, leaving A, C.
    const bool listedElsewhere = record.userName != userName && !Find(record.userName).IsEmpty();
    if (record.IsEmpty() || record.userName.empty() || listedElsewhere) {
        records_.erase(it);
    } else {
        *it = std::move(record);
    }
    return index;
}

PlayerData SeatlessList::Find(const std::string& userName) const {
    if (!userName.empty()) {
        for (const PlayerData& record : records_) {
            if (record.userName == userName) {
                return record;
            }
        }
    }
    return PlayerData();
}

PlayerData SeatlessList::First() const {
    return records_.empty() ? PlayerData() : records_.front();
}

void SeatlessList::SetCurrency(const std::string& code) {
    for (PlayerData& record : records_) {
        record.currencyCode = code;
    }
}

}  // namespace XocDiaRules
