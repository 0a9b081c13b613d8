#pragma once
// Mau Binh rules: the category of a row, the searches that find the best row among the cards, the
// automatic arrangement of a hand of thirteen, the exchange of the two five-card rows, the row names
// ("Binh lủng" when the rows are out of order) and the comparison order a hand is sent in.
// Rows are ConstantBinh::Chi (Chi.h); card codes and categories are in ConstantBinh.h.
//
// CGameMannagerBinh delegates to these functions under the same names: GetListValue, GetPairType,
// GetPairType3, GetPairType5, FindChi5, FindChi3, TimCuLuIndex, TimSanhIndex, TimSamCoIndex,
// TimThuIndex, TimDoiIndex, TimThungPhaSanh, AutoSort (the suggested hand), XepBai ("Xếp Bài"),
// DoiChi ("Đổi Chi"), HienTen3Chi (the four row-name texts; AnTenBaChi empties them, RowTexts{}) and
// XepBaiConfirm ("So Bài"). The manager keeps the widgets: it lays the hand out and sets the texts.
//
// Bad input never crashes: unknown or repeated codes and wrong counts give category 0, an empty row or
// list, or false with the hand left as it was.

#include <array>
#include <string>
#include <vector>

#include "games/maubinh/rules/Chi.h"
#include "games/maubinh/rules/ConstantBinh.h"

namespace BinhRules {

using ConstantBinh::Chi;
using ConstantBinh::PairType;

// The values (2 to 14) of the codes sorted ascending; empty when any code is unknown or repeated.
std::vector<long> GetListValue(const std::vector<long>& codes);

// The category of a row: GetPairType3 for three codes, GetPairType5 for five, kHighCard otherwise.
PairType GetPairType(const std::vector<long>& codes);
// Three codes: three of a kind, a pair or high card (a three-card row is never a straight or flush).
PairType GetPairType3(const std::vector<long>& codes);
// Five codes, in any order. The wheel 5 4 3 2 A is a straight, and a straight flush in one suit.
PairType GetPairType5(const std::vector<long>& codes);

// The best five-card row among the codes, which may hold fewer than five cards (a four of a kind, two
// pairs, a three of a kind or a pair alone). An empty high-card row for fewer than five codes.
Chi FindChi5(const std::vector<long>& codes);
// The best three-card row: three of a kind, a pair (two cards) or the three highest codes. An empty row
// for fewer than three codes.
Chi FindChi3(const std::vector<long>& codes);

// Searches over ascending values; each returns positions into `values`, or an empty list.
// The highest three of a kind with the lowest pair among the other positions.
std::vector<int> TimCuLuIndex(const std::vector<long>& values);
// The highest straight, the highest position of each value; else the wheel (5 4 3 2 A).
std::vector<int> TimSanhIndex(const std::vector<long>& values);
// The highest three of a kind.
std::vector<int> TimSamCoIndex(const std::vector<long>& values);
// The highest pair and the next pair below it.
std::vector<int> TimThuIndex(const std::vector<long>& values);
// The highest pair.
std::vector<int> TimDoiIndex(const std::vector<long>& values);
// The highest straight flush among the ascending codes of one suit class, as codes, descending (the
// wheel as 5 4 3 2 A). Empty for fewer than five codes or codes not of one class in ascending order.
std::vector<long> TimThungPhaSanh(const std::vector<long>& classCodes);

// True when the hand holds exactly thirteen distinct card codes.
bool IsHand(const std::vector<long>& hand);

// The suggested arrangement of a hand: Chi 1, then the weaker and the stronger five-card row found. Empty
// when `hand` is not a hand.
std::vector<long> AutoSort(const std::vector<long>& hand);

// "Xếp Bài": computes the suggestion first when it holds fewer than five codes, then makes it the hand.
// False, with the hand unchanged, when the suggestion is not a hand.
bool XepBai(std::vector<long>& hand, std::vector<long>& suggested);

// "Đổi Chi": exchanges Chi 2 and Chi 3. False, with the hand unchanged, when it is not a hand.
bool DoiChi(std::vector<long>& hand);

// "So Bài": puts each row into comparison order (Chi::SapXep) with the category of its cards. No check
// of the rows' order is made: a "Binh lủng" hand is sent like any other. False, with the hand unchanged,
// when it is not a hand.
bool XepBaiConfirm(std::vector<long>& hand);

// The four row-name texts: "Chi 1: %s", "Chi 2: %s" and "Chi 3: %s" with the rows' category names when
// the rows are in order (each row not stronger than the next), else only "Binh lủng" in the fourth.
// All empty when the hand is not a hand.
struct RowTexts {
    std::array<std::string, 3> chi;
    std::string binhLung;
};
RowTexts HienTen3Chi(const std::vector<long>& hand);

}  // namespace BinhRules
