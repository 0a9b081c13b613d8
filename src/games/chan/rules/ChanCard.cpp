/*
 * Turns card ids and kinds into picture paths, voice paths and lists of clips. Ids are reduced to
 * a kind through CardKind, and the kind then selects a name from a table or a voice from OwnVoice.
 * An id outside the deck becomes kind 0, which has the null picture and no voice. The functions
 * keep no state: the random pick and the player's state come in from the caller, and AllClips goes
 * through the same voice functions to gather the clips.
 */
#include "games/chan/rules/ChanCard.h"

#include <set>

#include "games/chan/rules/ConstantChan.h"

namespace chan {
namespace {

namespace A = ConstantChan::Audios;
using Clips = std::vector<std::string>;

// Wraps a single-clip constant in a list, so OwnVoice can return the same type for kinds with one
// clip and kinds with alternatives.
Clips One(const char* clip) {
    return {clip};
}

// Taking the array by reference lets the compiler deduce its length N, so a clip added to a
// constant is picked up without a change here.
template <size_t N>
Clips All(const char* const (&clips)[N]) {
    return Clips(clips, clips + N);
}

// Kind k's own voice: the chi chi, then for each number two to nine the suits vawn, vajn, sach.
Clips OwnVoice(int kind) {
    // One or All must match how the audio constant is declared, a single clip or an array. Kind 0
    // and unknown kinds fall to the empty list, which PlaySoundCandidates relies on.
    switch (kind) {
        case ConstantChan::CHI_VAWN:
            return One(A::AUDIO_CHI_CHI);
        case ConstantChan::NHI_VAWN:
            return One(A::AUDIO_NHI_VAWN);
        case ConstantChan::NHI_VAJN:
            return All(A::AUDIO_NHI_VAJN);
        case ConstantChan::NHI_SACH:
            return All(A::AUDIO_NHI_SACH);
        case ConstantChan::TAM_VAWN:
            return One(A::AUDIO_TAM_VAWN);
        case ConstantChan::TAM_VAJN:
            return One(A::AUDIO_TAM_VAJN);
        case ConstantChan::TAM_SACH:
            return One(A::AUDIO_TAM_SACH);
        case ConstantChan::TU_VAWN:
            return All(A::AUDIO_TU_VAWN);
        case ConstantChan::TU_VAJN:
            return All(A::AUDIO_TU_VAJN);
        case ConstantChan::TU_SACH:
            return One(A::AUDIO_TU_SACH);
        case ConstantChan::NGU_VAWN:
            return All(A::AUDIO_NGU_VAWN);
        case ConstantChan::NGU_VAJN:
            return All(A::AUDIO_NGU_VAJN);
        case ConstantChan::NGU_SACH:
            return One(A::AUDIO_NGU_SACH);
        case ConstantChan::LUC_VAWN:
            return One(A::AUDIO_LUC_VAWN);
        case ConstantChan::LUC_VAJN:
            return All(A::AUDIO_LUC_VAJN);
        case ConstantChan::LUC_SACH:
            return One(A::AUDIO_LUC_SACH);
        case ConstantChan::THAT_VAWN:
            return One(A::AUDIO_THAT_VAWN);
        case ConstantChan::THAT_VAJN:
            return All(A::AUDIO_THAT_VAJN);
        case ConstantChan::THAT_SACH:
            return One(A::AUDIO_THAT_SACH);
        case ConstantChan::BAT_VAWN:
            return All(A::AUDIO_BAT_VAWN);
        case ConstantChan::BAT_VAJN:
            return All(A::AUDIO_BAT_VAJN);
        case ConstantChan::BAT_SACH:
            return One(A::AUDIO_BAT_SACH);
        case ConstantChan::CUU_VAWN:
            return One(A::AUDIO_CUU_VAWN);
        case ConstantChan::CUU_VAJN:
            return One(A::AUDIO_CUU_VAJN);
        case ConstantChan::CUU_SACH:
            return One(A::AUDIO_CUU_SACH);
        default:
            return {};
    }
}

}  // namespace

const char* KindName(int kind) {
    // The bounds check keeps an unknown kind from reading past the name table.
    if (kind < 0 || kind >= ConstantChan::CARD_KIND_COUNT) {
        return ConstantChan::CARD_NAME_TEXT[ConstantChan::CARD_NULL];
    }
    return ConstantChan::CARD_NAME_TEXT[kind];
}

std::string CardPicture(int id) {
    // Id 7 gives kind 7 / 4 + 1 = 2 and so the second kind's picture; id 100 gives kind 0 and the
    // null picture.
    return std::string("gui/chan/") + KindName(CardKind(id)) + ".png";
}

std::vector<std::string> KindVoiceClips(int kind) {
    return OwnVoice(kind);
}

std::string ThrowVoice(int id) {
    // Without this check a face-down card would yield the path "chan/null.mp3".
    if (!IsCardId(id)) {
        return {};
    }
    return std::string("chan/") + KindName(CardKind(id)) + ".mp3";
}

std::vector<std::string> PlaySoundCandidates(int id, int playerState, int kindClipPick) {
    const int kind = CardKind(id);
    const Clips own = OwnVoice(kind);
    // Must come before the modulo below, which would divide by zero on an empty list.
    if (own.empty()) {
        return {};
    }
    // A negative pick still lands on a clip: the caller's random draw is not trusted to be in range.
    const int count = static_cast<int>(own.size());
    // With two clips a pick of -1 gives -1 % 2 = -1, then (-1 + 2) % 2 = 1, the second clip; a
    // pick of 5 also gives 1.
    const int pick = ((kindClipPick % count) + count) % count;
    Clips candidates{own[static_cast<size_t>(pick)]};
    // The extra clips are added behind the kind's own clip and compete with it in the caller's
    // draw: kind 21 then offers three candidates, its own clip and the two AUDIO_TAY_DO ones.
    if (playerState == kPlayerStateMustThrow) {
        if (kind == ConstantChan::TAM_VAJN || kind == ConstantChan::TAM_SACH ||
            kind == ConstantChan::THAT_VAWN) {
            candidates.push_back(A::AUDIO_BO_TOM_OM_LEO);
        }
        if (kind == ConstantChan::BAT_VAJN || kind == ConstantChan::CUU_SACH) {
            const Clips tayDo = All(A::AUDIO_TAY_DO);
            candidates.insert(candidates.end(), tayDo.begin(), tayDo.end());
        }
    }
    return candidates;
}

std::vector<std::string> AllClips() {
    Clips clips;
    // The set only tests for repeats; the vector keeps the clips in the order they were first met.
    std::set<std::string> seen;
    const auto add = [&](const Clips& more) {
        for (const std::string& clip : more) {
            if (seen.insert(clip).second) {
                clips.push_back(clip);
            }
        }
    };
    // Starts at the first real kind, since kind 0 has no voice. The id formula inverts CardKind:
    // kind 25 gives id 96, and 96 / 4 + 1 is 25 again.
    for (int kind = ConstantChan::CHI_VAWN; kind < ConstantChan::CARD_KIND_COUNT; ++kind) {
        add(OwnVoice(kind));
        add({ThrowVoice((kind - 1) * 4)});  // the kind's first card id
    }
    for (const Clips& more :
         {All(A::AUDIO_XUONG_U), All(A::AUDIO_U_ROI), One(A::AUDIO_NHO_XA), All(A::AUDIO_CHIU),
          One(A::AUDIO_NHAI_ROI), One(A::AUDIO_BAN_CAI), All(A::AUDIO_AN_GI_DANH_NAY),
          One(A::AUDIO_BO_TOM_OM_LEO), All(A::AUDIO_TAY_DO), One(A::AUDIO_WINNER), One(A::AUDIO_LOSE),
          One(A::AUDIO_XEP_BAI), One(A::AUDIO_CHIA_BAI), One(A::AUDIO_DANH_BAI), All(A::AUDIO_DUOI),
          One(A::AUDIO_BOC_BAI), All(A::AUDIO_AN_BAI)}) {
        add(more);
    }
    return clips;
}

}  // namespace chan
