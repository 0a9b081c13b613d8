#pragma once
// The checks the Ta La table makes before the own player eats, discards, lays down or sends cards, the
// search for cards that can be sent onto laid melds, and the full-win test.
//
// The table manager (CGameManagerTaLa) and its button handlers (CButtonManagerTaLa) delegate here:
//   the seat before a player in turn order (eating, and the server's eat command) -> PreviousSeat;
//   GetPhom3La, CheckCanEat, CanThrowCard, CanSendCard, GuiBaiNew -> the functions of the same name;
//   CheckU -> CheckU, which finds the full win; the manager lays the hand out and, when `found` is set,
//     passes `melds` and `sends` to UserFullWin;
//   GuideCard -> GuideCard, which returns the cards to raise;
//   DanhBai_OnClick, HaBai_OnClick, GuiBai_OnClick -> CheckDanhBai, CheckHaBai, CheckGuiBai, which say
//     what to send or which notice to show;
//   PlayerAutoThrowCard, PlayerAutoFlipCard -> GetAutoThrowCard, GetAutoFlipMelds.
// The manager sorts every seat's laid melds with SortLaidMelds before GuiBaiNew, so that the meld
// indices it shows and sends match the lists the search read (GuiBaiNew sorts its own copies as well).
// Every function accepts any input (empty lists, unknown ids, missing seats) and then refuses or finds
// nothing.

#include <vector>

#include "games/tala/rules/CardSend.h"
#include "games/tala/rules/CardSort.h"
#include "games/tala/rules/ConstantTaLa.h"

namespace TaLaRules {

using ConstantTaLa::CardSend;
using ConstantTaLa::CardSort;
using ConstantTaLa::Melds;
using ConstantTaLa::SeatCards;
using ConstantTaLa::TableMelds;

// The server seat number of the player before `seat` in turn order (the eater takes his last discard):
// seat - 1, or `players` for seat 1. -1 when seat or players is below 1.
int PreviousSeat(int seat, int players);

// The three-card melds that `card` forms with two other cards of `hand`: the runs with card - 8 and
// card - 4, with card - 4 and card + 4, with card + 4 and card + 8; then the sets: one with the two other
// hand cards of its rank, or, with three of them, the three sets with each two, in ascending order.
Melds GetPhom3La(long card, const std::vector<long>& hand);

// 1 when a player holding `hand` and having eaten `eaten` may eat `card`: the card needs a meld, and with
// earlier eaten cards the first (with two eaten cards, each of the two) must keep a meld of its own that
// shares no card with it. Else 0.
int CheckCanEat(long card, const std::vector<long>& hand, const std::vector<long>& eaten);

// The seat's eaten cards that lie in none of its laid melds.
std::vector<long> OpenEatenCards(const SeatCards& seat);

// 0 when the own seat may discard `card`; -1 when an open eaten card would lose its meld; -2 in the fourth
// turn (three discards) while an eaten card is not laid down yet.
int CanThrowCard(long card, const SeatCards& own);

// 0 when the own seat may send `card`; -2 before the fourth turn; -1 when an open eaten card would lose
// its meld.
int CanSendCard(long card, const SeatCards& own);

// Sorts every meld of a seat's laid melds ascending, in place.
void SortLaidMelds(Melds& laid);

// The cards of `cards` that can be added onto the table's laid melds, one entry per card sent. Two passes
// (runs then sets, and sets then runs) are tried; the one leaving the smaller sum of unsent ids wins, a
// tie goes to the sets-first pass.
std::vector<CardSend> GuiBaiNew(const std::vector<long>& cards, const TableMelds& table);

// A full win found in the own hand.
struct FullWin {
    bool found = false;
    Melds melds;                  // the melds to lay down
    std::vector<CardSend> sends;  // the cards to send onto laid melds
};

// The full-win test over the stored arrangements of the own hand (best last): a best arrangement with
// no pairs entry and at most one loose card, or, from the fourth turn on, leftovers that can all but one
// be sent onto the table's melds. An empty hand or an empty list of arrangements finds nothing.
FullWin CheckU(const SeatCards& own, const std::vector<CardSort>& arrangements, const TableMelds& table);

// The cards the hint raises: the cards of the best arrangement's melds, or, without such melds and with
// melds laid at the own seat, every own card that can be sent.
std::vector<long> GuideCard(const SeatCards& own, const std::vector<CardSort>& arrangements,
                            const TableMelds& table);

// The discard button's check of the selected cards.
enum class DanhBaiCheck {
    kOk,         // discard `card`
    kNoCard,     // "Chưa chọn lá bài để đánh"
    kManyCards,  // "Chỉ được chọn 1 lá bài để đánh"
    kInEatenMeld,  // "Không thể đánh lá bài này do là phỏm với lá bài đã ăn" (CanThrowCard -1)
    kMustLayDown,  // "Bạn phải hạ phỏm tương ứng với cây ăn đã" (CanThrowCard -2)
};
struct DanhBaiResult {
    DanhBaiCheck check = DanhBaiCheck::kNoCard;
    long card = -1;
};
DanhBaiResult CheckDanhBai(const std::vector<long>& selected, const SeatCards& own);

// The lay-down button's check: the melds to send, or an empty list ("Phỏm bạn chọn không hợp lệ") when
// the selection is not made of complete melds only, holding every open eaten card in a different meld.
Melds CheckHaBai(const std::vector<long>& selected, const SeatCards& own);

// The send button's check of the selected cards (in hand order).
enum class GuiBaiCheck {
    kOk,          // send `sends`, possibly none
    kNotAllowed,  // "Lựa chọn của bạn không hợp lệ!!!": not the own turn, no laid meld or not 3 discards
    kInEatenMeld,  // "Lá bài bạn chọn nằm trong phỏm với lá bài đã ăn!!!" (CanSendCard -1)
    kNotYet,       // "Bạn chưa được phép gửi bài" (CanSendCard -2)
    kBadCard,      // "Lá bài bạn chọn không hợp lệ": some card cannot be sent
};
struct GuiBaiResult {
    GuiBaiCheck check = GuiBaiCheck::kNotAllowed;
    std::vector<CardSend> sends;
};
GuiBaiResult CheckGuiBai(const std::vector<long>& selected, const SeatCards& own, bool ownTurn,
                         const TableMelds& table);

// The card the turn timeout discards: the best arrangement's first loose card, else the first card of
// its first pairs entry; -1 when it has neither (a full win, which CheckU has reported already).
long GetAutoThrowCard(const std::vector<CardSort>& arrangements);

// The melds the turn timeout lays down in the fourth turn: the best arrangement's melds.
Melds GetAutoFlipMelds(const std::vector<CardSort>& arrangements);

}  // namespace TaLaRules
