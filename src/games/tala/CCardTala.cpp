/*
 * Adds the Ta La pictures and the two marks to the shared card widget. Load has to build the card
 * first: the border hangs on the face image as a child, and the tint reaches only images that
 * exist.
 */
#include "games/tala/CCardTala.h"

#include "games/tala/TaLaAssets.h"
#include "games/tala/rules/ConstantTaLa.h"

namespace {

// The sheet's suit picture of each suit class 0 to 3.
constexpr int kSheetSuit[4] = {1, 0, 3, 2};
constexpr int kGrey = 130;

}  // namespace

CCardTala::Pictures CCardTala::PicturesOf(int id) {
    // The id is replaced before rank and suit are taken from it, which keeps the table index below
    // within 0 to 3.
    const long card = ConstantTaLa::IsCard(id) ? id : ConstantTaLa::kFirstCard;
    return PicturesOfValue(ConstantTaLa::Rank(card), kSheetSuit[ConstantTaLa::Suit(card)]);
}

void CCardTala::Load(int id, float scale) {
    CCardTLMN::Load(id, scale);
    CImage& face = GetNormalImage();
    // A card loaded again still has its border attached; it comes off first so that it is not
    // added to the face twice.
    if (border_.IsCreated()) {
        face.RemoveChild(&border_);
    }
    border_.Load(asset::IMG_CARD_BORDER);
    border_.SetAnchorPointCenter();
    border_.Move(50, -70);
    border_.SetVisible(false);
    face.AddChild(&border_);
    dark_ = false;
}

void CCardTala::Reset() {
    CCardTLMN::Reset();
    selected = false;
    selectable = false;
    draggable = false;
    ShowEatenBorder(false);
    CardFadeToDark(false);
}

void CCardTala::CardFadeToDark(bool dark) {
    // The flag is kept even for a card not yet created, but Load clears it again, so a tint has to
    // be set after loading.
    dark_ = dark;
    const int c = dark ? kGrey : 255;
    if (!IsCreated()) {
        return;
    }
    GetNormalImage().SetColor(c, c, c);
    // Rank, suit and centre are images of their own and are tinted one by one; a face that lacks
    // one of them is still tinted.
    for (CImage* image : {&GetRankImage(), &GetSmallSuitImage(), &GetCentreImage()}) {
        if (image->IsCreated()) {
            image->SetColor(c, c, c);
        }
    }
}

void CCardTala::ShowEatenBorder(bool shown) {
    if (border_.IsCreated()) {
        border_.SetVisible(shown);
    }
}

bool CCardTala::IsEatenBorderShown() const {
    return border_.IsCreated() && border_.GetVisible();
}
