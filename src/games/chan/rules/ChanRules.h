#pragma once
// Chan play helpers that the table offers the local player: the hint that pre-selects a card to eat
// with, and the check whether a seat's eaten cards hold a group of four taken by chíu.
//
// The manager CGameManagerChan keeps its methods of the same names and delegates here:
//   CGameManagerChan::GoiY()              -> chan::GoiY(hand, turnCard); the manager then selects the
//                                            card at the returned position (the only selection)
//   CGameManagerChan::CoChiu(eaten, chiu) -> chan::CoChiu(eaten, chiu)
// Face-down or unknown ids (outside 0..99) never match anything.

#include <vector>

namespace chan {

// The position in `hand` of the card the hint selects for the card `turnCard` lying on the table, or
// -1 for none. First choice: the last card of the hand of the turn card's own kind (a pair). Otherwise
// the last card, among those not already paired with the card after them by number, whose number
// equals the turn card's (a near-pair).
int GoiY(const std::vector<int>& hand, int turnCard);

// True when four consecutive eaten cards are of one kind and one of them was taken by chíu.
bool CoChiu(const std::vector<int>& eaten, const std::vector<int>& chiu);

}  // namespace chan
