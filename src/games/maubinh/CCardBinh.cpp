/*
 * Adapts the shared card widget to this table's codes and gives it a delayed hide, kept under one
 * action tag so that DelayAndHide and Reset can cancel it.
 */
#include "games/maubinh/CCardBinh.h"

#include <algorithm>

#include "games/maubinh/rules/ConstantBinh.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"

CCardTLMN::Pictures CCardBinh::PicturesOf(int code) {
    const long c = std::clamp<long>(code, ConstantBinh::FIRST_CARD_CODE, ConstantBinh::LAST_CARD_CODE);
    long value = ConstantBinh::CardValue(c);
    // Code 52 has value 13 and stays, while code 56 has 14 and becomes 1.
    if (value > 13) {
        value -= 13;
    }
    return PicturesOfValue(static_cast<int>(value), ConstantBinh::CardClass(c));
}

void CCardBinh::DelayAndHide(float seconds) {
    engine::Node* node = GetEngineNode();
    if (node == nullptr) {
        return;
    }
    // Without this stop, a card shown again four seconds into a five-second wait would vanish one
    // second later.
    node->StopActionByTag(HIDE_TAG);
    auto hide = engine::Sequence::Create({engine::DelayTime::Create(seconds), engine::Hide::Create()});
    hide->SetTag(HIDE_TAG);
    node->RunAction(hide);
}

void CCardBinh::Reset() {
    if (engine::Node* node = GetEngineNode()) {
        node->StopActionByTag(HIDE_TAG);
    }
    CCardTLMN::Reset();
}
