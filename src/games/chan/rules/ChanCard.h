#pragma once
// The hundred-card Chan deck: card ids, kinds, numbers, picture names and voice clips.
//
// A card id runs from 0 to 99; four ids share each of the 25 kinds (kind = id / 4 + 1). The kind gives
// the picture and the voice; the number (1 for the chi chi, 2..9 otherwise, three kinds per number)
// is what near-pairs are matched on. Ids outside 0..99 are a face-down card: id -1, kind 0, number -1.
//
// The card widget CCardChan and the manager CGameManagerChan delegate here:
//   CCardChan::SetCardId(id) stores    chan::CardId(id), chan::CardKind(id), chan::CardNumber(id)
//   CCardChan::GetName()               -> chan::CardKind(id)     (a ConstantChan::CARD_NAME)
//   CCardChan::GetCardValue()          -> chan::CardNumber(id)
//   CCardChan::Load / SetCardId picture -> chan::CardPicture(id)
//   CGameManagerChan::PlaySound(card)  -> chan::PlaySoundCandidates(card, playerState, e::Random(0, 1)),
//                                         then one of the candidates drawn at random
//   the throw voice ("sound/" + path)  -> chan::ThrowVoice(turnCard)

#include <string>
#include <vector>

namespace chan {

inline constexpr int kCardCount = 100;
inline constexpr int kFaceDown = -1;

// The player state in which a drawn card's voice may add the taunting clips (must throw a card).
inline constexpr int kPlayerStateMustThrow = 3;

// True for the ids 0..99.
constexpr bool IsCardId(int id) {
    return id >= 0 && id < kCardCount;
}

// The id a card widget stores: the id itself, or kFaceDown for anything outside 0..99.
constexpr int CardId(int id) {
    return IsCardId(id) ? id : kFaceDown;
}

// The kind 1..25 (ConstantChan::CARD_NAME), or 0 for a face-down card.
constexpr int CardKind(int id) {
    return IsCardId(id) ? id / 4 + 1 : 0;
}

// The number 1..9 of a kind (1 for kind 1), or -1 for kind 0 or an unknown kind.
constexpr int KindNumber(int kind) {
    return kind >= 1 && kind <= 25 ? (kind + 4) / 3 : -1;
}

// The number 1..9 of a card, or -1 for a face-down card.
constexpr int CardNumber(int id) {
    return KindNumber(CardKind(id));
}

// The picture name of a kind ("chi_vawn" ... "cuu_sach"), "null" for 0 and any unknown kind.
const char* KindName(int kind);

// The card's picture, "gui/chan/" + kind name + ".png" ("gui/chan/null.png" face down).
std::string CardPicture(int id);

// The clips of a kind's own voice constant (ConstantChan::Audios, below the sound folder): one clip or
// its alternatives. Empty for kind 0.
std::vector<std::string> KindVoiceClips(int kind);

// The voice of a thrown card, "chan/" + kind name + ".mp3"; empty for a face-down card.
std::string ThrowVoice(int id);

// The clips a drawn card may say, one of which the caller plays at random: the kind's own clip (of two
// alternatives, the one at `kindClipPick`, taken modulo their number), and while the local player must
// throw, AUDIO_BO_TOM_OM_LEO for kinds 6, 7 and 17 and both AUDIO_TAY_DO clips for kinds 21 and 25.
// Empty for a face-down card.
std::vector<std::string> PlaySoundCandidates(int id, int playerState, int kindClipPick);

// Every clip the table may play below the sound folder: each kind's own voice and throw voice, and the
// table's other voices and effects (ConstantChan::Audios), each once.
std::vector<std::string> AllClips();

}  // namespace chan
