#pragma once
// The records of the players without a seat at the Xoc Dia table, in the order they came. The window
// that lists them (CWindowOtherPlayer) shows record k in row k; the manager finds players by user name
// to show their bets and wins through the proxy seat, and the first record takes a seat that frees.
// A name is listed once; an empty name is never listed.

#include <string>
#include <vector>

namespace XocDiaRules {

struct PlayerData {
    static constexpr const char* EMPTY_ID = "null";

    std::string userId = EMPTY_ID;  // "null" marks the empty record
    std::string userName;
    std::string displayName;
    std::string avatar;
    std::string currencyCode;
    double cash = 0;
    double star = 0;
    int sex = 1;
    int vip = 0;
    bool ready = false;
    bool fromObject = false;  // made from a "playerList" object

    bool IsEmpty() const { return userId == EMPTY_ID; }
};

class SeatlessList {
public:
    // Appends a record; false (nothing added) for an empty name or one already listed.
    bool Add(PlayerData record);
    // Removes the first record of that name; its index, or -1 when it is not listed.
    int Remove(const std::string& userName);
    // Puts `record` in the place of the record of `userName`; an empty record (or one whose name is
    // already listed elsewhere) only removes it. The index changed, or -1 when `userName` is not listed.
    int Replace(const std::string& userName, PlayerData record);
    // The record of that name, or the empty record.
    PlayerData Find(const std::string& userName) const;
    // The first record, or the empty record; the list is not changed.
    PlayerData First() const;
    void Clear() { records_.clear(); }
    // Every record's currency code.
    void SetCurrency(const std::string& code);

    size_t Size() const { return records_.size(); }
    const std::vector<PlayerData>& Records() const { return records_; }

private:
    std::vector<PlayerData> records_;
};

}  // namespace XocDiaRules
