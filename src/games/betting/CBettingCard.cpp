/*
 * Turns a server card code into pictures for one of three tables and applies that table's rule
 * when a new code arrives. SetCardNumber picks the rule from table_; when a face is needed,
 * FacePictures asks FaceOf for the value and suit. The flip and the picture changes themselves are
 * left to the base card.
 */
#include "games/betting/CBettingCard.h"

#include <algorithm>

#include "games/betting/rules/BettingCards.h"
#include "util/CSpriteNames.h"

namespace betting {
namespace {

// The suit picture id of code mod 4 at each table.
constexpr int kXiToSuits[4] = {1, 0, 3, 2};
constexpr int kLiengSuits[4] = {3, 1, 2, 0};

// The half of a flip, in seconds.
float FlipHalf(Table table) {
    return table == Table::BaCay ? 0.1f : 0.2f;
}

}  // namespace

// The code is clamped first, so 60 at Lieng counts as 56: value 14 wraps to 1, the ace, and 56 % 4
// = 0 picks suit picture 3.
CardFace FaceOf(Table table, long code) {
    const bool baCay = table == Table::BaCay;
    const long lowest = baCay ? 1 : 5;
    const long highest = baCay ? 36 : 56;
    const long c = std::clamp(code, lowest, highest);
    CardFace face;
    face.value = static_cast<int>(BettingCards::CeilQuarter(c));
    if (face.value > 13) {
        face.value -= 13;
    }
    const int suit = static_cast<int>(c % 4);
    face.suitPicture = table == Table::XiTo ? kXiToSuits[suit] : kLiengSuits[suit];
    face.colour = sprite::SuitColour(face.suitPicture);
    return face;
}

}  // namespace betting

CCardTLMN::Pictures CBettingCard::FacePictures(int code) const {
    const betting::CardFace face = betting::FaceOf(table_, code);
    return PicturesOfValue(face.value, face.suitPicture);
}

void CBettingCard::SetCardNumber(int code) {
    // Before creation the code is only stored, as there are no pictures to change yet.
    if (!IsCreated()) {
        number_ = code;
        return;
    }
    if (code < 0) {
        number_ = NO_CARD;
        Reset();
        SetVisible(false);
        return;
    }
    SetVisible(true);
    switch (table_) {
        case betting::Table::XiTo:
        case betting::Table::Lieng:
            // A repeated card code changes nothing here, so sending it twice does not flip a Xi To
            // card twice.
            if (code == FACE_DOWN) {
                number_ = FACE_DOWN;
                Reset();
            } else if (code != number_) {
                ChangeCard(code);
                if (table_ == betting::Table::XiTo) {
                    FlipCard();
                }
            }
            break;
        case betting::Table::BaCay:
            if (code != number_) {
                if (code != FACE_DOWN) {
                    ChangeCard(code);
                }
                number_ = code;
                // A new code may be turned again.
                faceUp_ = false;
            }
            break;
    }
}

void CBettingCard::FlipCard() {
    CCardTLMN::FlipCard(betting::FlipHalf(table_));
}

void CBettingCard::CardFadeToDark(bool dark) {
    dark_ = dark;
    const int c = dark ? DARK : 255;
    for (CNode* node : {static_cast<CNode*>(&GetNormalImage()), static_cast<CNode*>(&GetRankImage()),
                        static_cast<CNode*>(&GetSmallSuitImage()), static_cast<CNode*>(&GetCentreImage())}) {
        // Pictures not created yet are skipped, though dark_ is already set.
        if (node->IsCreated()) {
            node->SetColor(c, c, c);
        }
    }
}
