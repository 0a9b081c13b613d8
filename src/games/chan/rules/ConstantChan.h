#pragma once
// The Chan table's own vocabulary: its extension command names, its parameter keys and table options,
// its voice clips and its card kinds. The commands every table shares ("GAME_STATE", "MAVIX_MESSAGE",
// ...) and the experience keys stay in ConstantCommon; where a name exists in both, both hold the same
// text, so a request built with either is the same on the wire.
//
// Index:
//   ConstantChan::Commands    extension command names (each constant is named like its value)
//   ConstantChan::Constants   parameter keys (PARS_*) and table-option keys (USER_VAR_*)
//   ConstantChan::Audios      voice clips, paths below the sound folder: one clip, or alternatives
//   ConstantChan::CARD_NAME   the 25 card kinds and the face-down card, with their picture names
//
// Every constant is a constexpr character literal (or an array of them), so it can be read from any
// static initialiser of any file: no construction order can leave one empty, and nothing is copied
// per source file.

namespace ConstantChan {

namespace Commands {

inline constexpr const char* GAME_STATE = "GAME_STATE";
inline constexpr const char* GAME_START = "GAME_START";
inline constexpr const char* GAME_PLAYING = "GAME_PLAYING";
inline constexpr const char* GAME_CONTINUE = "GAME_CONTINUE";
inline constexpr const char* GOP_GA = "GOP_GA";
inline constexpr const char* CHIA_GA = "CHIA_GA";
inline constexpr const char* GAME_FINISH = "GAME_FINISH";
inline constexpr const char* GAME_RESULT = "GAME_RESULT";
inline constexpr const char* COMMON_REQUEST = "COMMON_REQUEST";
inline constexpr const char* PLAYER_ENTER_ROOM = "PLAYER_ENTER_ROOM";
inline constexpr const char* PLAYER_READY = "PLAYER_READY";
inline constexpr const char* PLAYER_LEAVE = "PLAYER_LEAVE";
inline constexpr const char* OPEN_CARD = "OPEN_CARD";
inline constexpr const char* PLAYER_THROW_CARD = "PLAYER_THROW_CARD";
inline constexpr const char* PLAYER_EAT_CARD = "PLAYER_EAT_CARD";
inline constexpr const char* PLAYER_CHO_CHIU = "PLAYER_CHO_CHIU";
inline constexpr const char* PLAYER_CHIU = "PLAYER_CHIU";
inline constexpr const char* PLAYER_HUY_CHIU = "PLAYER_HUY_CHIU";
inline constexpr const char* PLAYER_CHIU_U = "PLAYER_CHIU_U";
inline constexpr const char* PLAYER_FULL_WIN = "PLAYER_FULL_WIN";
inline constexpr const char* PLAYER_CHO_U = "PLAYER_CHO_U";
inline constexpr const char* PLAYER_U = "PLAYER_U";
inline constexpr const char* PLAYER_BO_U = "PLAYER_BO_U";
inline constexpr const char* XEP_BAI = "XEP_BAI";
inline constexpr const char* NEXT_PLAYER = "NEXT_PLAYER";
inline constexpr const char* PLAYER_ERROR = "PLAYER_ERROR";
inline constexpr const char* PLAYER_EARN_EXP = "PLAYER_EARN_EXP";
inline constexpr const char* PLAYER_CHANGE_CASH = "PLAYER_CHANGE_CASH";
inline constexpr const char* FORCE_LEAVE = "FORCE_LEAVE";
inline constexpr const char* XEM_NOC = "XEM_NOC";

}  // namespace Commands

namespace Constants {

inline constexpr const char* PARS_STATUS = "status";
inline constexpr const char* PARS_MESSAGE = "message";
inline constexpr const char* PARS_THIEN_U = "thienU";
inline constexpr const char* PARS_ERROR_MESSAGE = "ErrMsg";
inline constexpr const char* PARS_U_TREO_TRANH = "uTreoTranh";
inline constexpr const char* PARS_PLAYER_ID = "playerID";
inline constexpr const char* PARS_USER_NAME = "userName";
inline constexpr const char* PARS_USER_AVATAR = "userAvatar";
inline constexpr const char* PARS_USER_AVATAR_TYPE = "userAvatarType";
inline constexpr const char* PARS_GAME_STATE = "gameState";
inline constexpr const char* PARS_IS_READY = "isReady";
inline constexpr const char* PARS_IS_LEAVE = "isLeave";
inline constexpr const char* PARS_CARDS_REMAIN = "cardsRemain";
inline constexpr const char* PARS_TIME_WAITING = "timeWaiting";
inline constexpr const char* PARS_TIME_REMAIN = "timeRemain";
inline constexpr const char* PARS_QUICK_CHAT_LIST = "quickChatList";
inline constexpr const char* PARS_GAME_CASH = "gameCash";
inline constexpr const char* PARS_LAST_CMD = "lastCMD";
inline constexpr const char* PARS_GOP_GA = "gopGa";
inline constexpr const char* PARS_PLAYER_GOP_GA = "playerGopGa";
inline constexpr const char* PARS_AN_GA = "anGa";
inline constexpr const char* PARS_TIEN_GA = "tienGa";
inline constexpr const char* PARS_PLAYER_STATE = "playerState";
inline constexpr const char* PARS_USER_CASH = "userCash";
inline constexpr const char* PARS_CASH_AFFECT = "cashAffect";
inline constexpr const char* PARS_PLAYER_INDEX = "playerIndex";
inline constexpr const char* PARS_LAST_WINNER = "lastWinner";
inline constexpr const char* PARS_LAST_WINNER_NAME = "lastWinnerName";
inline constexpr const char* PARS_CURRENT_PLAYER = "currentPlayer";
inline constexpr const char* PARS_ERROR_PLAYER = "errorPlayer";
inline constexpr const char* PARS_PRE_PLAYER = "prePlayer";
inline constexpr const char* PARS_TOTAL_PLAYER = "totalPlayer";
inline constexpr const char* PARS_CARD_IN_HAND = "cardInHand";
inline constexpr const char* PARS_CARD_LEFT = "cardLeft";
inline constexpr const char* PARS_CARD_LEFT_CHIU = "cardLeftChiu";
inline constexpr const char* PARS_CARD_RIGHT = "cardRight";
inline constexpr const char* PARS_TURNING_CARD = "turnCard";
inline constexpr const char* PARS_MATCHING_CARD = "matchCard";
inline constexpr const char* PARS_LIST_PLAYER = "listPlayer";
inline constexpr const char* PARS_GAME_FINISH_TYPE = "gameFinishType";
inline constexpr const char* PARS_LIST_CUOC_ID = "listCuocId";
inline constexpr const char* PARS_LIST_CUOC_TITLE = "listCuocTitle";
inline constexpr const char* PARS_LIST_CUOC_COUNT = "listCuocCount";
inline constexpr const char* PARS_LIST_CUOC_MAX_COUNT = "listCuocMaxCount";
inline constexpr const char* PARS_LIST_CUOC_ORDER = "listCuocOrder";
inline constexpr const char* PARS_LIST_CHAN = "listChan";
inline constexpr const char* PARS_LIST_CA = "listCa";
inline constexpr const char* PARS_LIST_U = "listU";
inline constexpr const char* PARS_LIST_NOC = "listNoc";
inline constexpr const char* PARS_LEVEL = "level";
inline constexpr const char* PARS_IS_LEVEL_UP = "isLevelUp";
inline constexpr const char* PARS_EXP_EARN = "expEarn";
inline constexpr const char* PARS_DISPLAY_NAME = "displayName";
inline constexpr const char* PARS_USER_SEX = "Sex";
inline constexpr const char* PARS_VIP_ID = "vipID";
inline constexpr const char* PARS_USER_STAR = "star";
inline constexpr const char* PARS_AUDIO = "parsAudio";
inline constexpr const char* PARS_AUDIO_LIST = "parsAudioList";
inline constexpr const char* PARS_XEP_PLAYER = "xepPlayer";

// Table options, read as Bool room settings.
inline constexpr const char* USER_VAR_HUONG_DAN = "HuongDan";
inline constexpr const char* USER_VAR_CO_GA = "CoGa";
inline constexpr const char* USER_VAR_U417 = "U417";

}  // namespace Constants

namespace Audios {

// A clip with alternatives lists them in index order; a caller that picks one draws an index
// uniformly over the whole array.
inline constexpr const char* const AUDIO_XUONG_U[] = {
    "chan/xuong.mp3",        "chan/thong.mp3",       "chan/chi.mp3",        "chan/thienu.mp3",
    "chan/diau.mp3",         "chan/chiuu.mp3",       "chan/ubon.mp3",       "chan/bachthuchi.mp3",
    "chan/bachthu.mp3",      "chan/diachiuu.mp3",    "chan/bachdinh.mp3",   "chan/tamdo.mp3",
    "chan/thapthanh.mp3",    "chan/kinhtuchi.mp3",   "chan/phathien.mp3",   "chan/hoaroicuaphat.mp3",
    "chan/caloisandinh.mp3", "chan/nguongbatca.mp3", "chan/nhalauxehoi.mp3"};
inline constexpr const char* const AUDIO_U_ROI[] = {"chan/dayroi.mp3", "chan/uroi.mp3", "chan/uluon.mp3"};
inline constexpr const char* AUDIO_NHO_XA = "chan/nhoxa.mp3";
inline constexpr const char* const AUDIO_CHIU[] = {"chan/chiu.mp3", "chan/chiuchiu.mp3"};
inline constexpr const char* AUDIO_NHAI_ROI = "chan/nhairoi.mp3";
inline constexpr const char* AUDIO_BAN_CAI = "chan/angidanhnaychangmaymau.mp3";
inline constexpr const char* const AUDIO_AN_GI_DANH_NAY[] = {"chan/angidanhnaychangmaymau.mp3",
                                                             "chan/angidanhnay.mp3"};
inline constexpr const char* AUDIO_BO_TOM_OM_LEO = "chan/botomomleo.mp3";
inline constexpr const char* const AUDIO_TAY_DO[] = {"chan/taydo.mp3", "chan/bomdo.mp3"};
inline constexpr const char* AUDIO_CUU_SACH = "chan/cuusach.mp3";
inline constexpr const char* AUDIO_CUU_VAJN = "chan/cuuvajn.mp3";
inline constexpr const char* AUDIO_CUU_VAWN = "chan/cuuvawn.mp3";
inline constexpr const char* AUDIO_BAT_SACH = "chan/batsach.mp3";
inline constexpr const char* const AUDIO_BAT_VAJN[] = {"chan/batvajn.mp3", "chan/batvajncachep.mp3"};
inline constexpr const char* const AUDIO_BAT_VAWN[] = {"chan/batvawn.mp3", "chan/batvawncakheo.mp3"};
inline constexpr const char* AUDIO_THAT_SACH = "chan/thatsach.mp3";
inline constexpr const char* const AUDIO_THAT_VAJN[] = {"chan/thatvajn.mp3", "chan/thatvong.mp3"};
inline constexpr const char* AUDIO_THAT_VAWN = "chan/thatvawn.mp3";
// This one clip is named without an extension; the sound assets carry the same name.
inline constexpr const char* AUDIO_LUC_SACH = "chan/lucsach";
inline constexpr const char* const AUDIO_LUC_VAJN[] = {"chan/lucvajn.mp3", "chan/cuocdat.mp3"};
inline constexpr const char* AUDIO_LUC_VAWN = "chan/lucvawn.mp3";
inline constexpr const char* AUDIO_NGU_SACH = "chan/ngusach.mp3";
inline constexpr const char* const AUDIO_NGU_VAJN[] = {"chan/nguvajn.mp3", "chan/nguchua.mp3"};
inline constexpr const char* const AUDIO_NGU_VAWN[] = {"chan/nguvawn.mp3", "chan/nguvawngoichichi.mp3"};
inline constexpr const char* AUDIO_TU_SACH = "chan/tusach.mp3";
inline constexpr const char* const AUDIO_TU_VAJN[] = {"chan/tuvajn.mp3", "chan/tuxebo.mp3"};
inline constexpr const char* const AUDIO_TU_VAWN[] = {"chan/tuvawn.mp3", "chan/tubung.mp3"};
inline constexpr const char* AUDIO_TAM_SACH = "chan/tamsach.mp3";
inline constexpr const char* AUDIO_TAM_VAJN = "chan/tamvajn.mp3";
inline constexpr const char* AUDIO_TAM_VAWN = "chan/tamvawn.mp3";
inline constexpr const char* const AUDIO_NHI_SACH[] = {"chan/nhisach.mp3", "chan/chonggay.mp3"};
inline constexpr const char* const AUDIO_NHI_VAJN[] = {"chan/nhivajn.mp3", "chan/nhidao.mp3"};
inline constexpr const char* AUDIO_NHI_VAWN = "chan/nhivawn.mp3";
inline constexpr const char* AUDIO_CHI_CHI = "chan/chichi.mp3";
inline constexpr const char* AUDIO_WINNER = "winer.ogg";
inline constexpr const char* AUDIO_LOSE = "lose.ogg";
inline constexpr const char* AUDIO_XEP_BAI = "chan/player_boc.ogg";
inline constexpr const char* AUDIO_CHIA_BAI = "chan/card_shuffle.ogg";
inline constexpr const char* AUDIO_DANH_BAI = "chan/player_danh.ogg";
inline constexpr const char* const AUDIO_DUOI[] = {"chan/duoi.mp3", "chan/duoidung.mp3", "chan/duoiluon.mp3",
                                                   "chan/duoian.mp3", "chan/duoichet.mp3"};
inline constexpr const char* AUDIO_BOC_BAI = "chan/player_boc.mp3";
inline constexpr const char* const AUDIO_AN_BAI[] = {"chan/an.mp3", "chan/anngon.mp3", "chan/anluon.mp3",
                                                     "chan/anchoso.mp3"};

}  // namespace Audios

// The card kinds: 0 is a face-down card; 1 is the chi chi; then for each number two to nine its three
// suits in the order vawn, vajn, sach. A card with id i (0..99) has the kind i / 4 + 1.
enum CARD_NAME : int {
    CARD_NULL = 0,
    CHI_VAWN = 1,
    NHI_VAWN = 2,
    NHI_VAJN = 3,
    NHI_SACH = 4,
    TAM_VAWN = 5,
    TAM_VAJN = 6,
    TAM_SACH = 7,
    TU_VAWN = 8,
    TU_VAJN = 9,
    TU_SACH = 10,
    NGU_VAWN = 11,
    NGU_VAJN = 12,
    NGU_SACH = 13,
    LUC_VAWN = 14,
    LUC_VAJN = 15,
    LUC_SACH = 16,
    THAT_VAWN = 17,
    THAT_VAJN = 18,
    THAT_SACH = 19,
    BAT_VAWN = 20,
    BAT_VAJN = 21,
    BAT_SACH = 22,
    CUU_VAWN = 23,
    CUU_VAJN = 24,
    CUU_SACH = 25,
};

inline constexpr int CARD_KIND_COUNT = 26;  // the face-down card and the 25 kinds

// The picture name of each kind, indexed by CARD_NAME; the picture is "gui/chan/" + name + ".png".
inline constexpr const char* const CARD_NAME_TEXT[CARD_KIND_COUNT] = {
    "null",     "chi_vawn", "nhi_vawn", "nhi_vajn",  "nhi_sach",  "tam_vawn",  "tam_vajn",
    "tam_sach", "tu_vawn",  "tu_vajn",  "tu_sach",   "ngu_vawn",  "ngu_vajn",  "ngu_sach",
    "luc_vawn", "luc_vajn", "luc_sach", "that_vawn", "that_vajn", "that_sach", "bat_vawn",
    "bat_vajn", "bat_sach", "cuu_vawn", "cuu_vajn",  "cuu_sach",
};

}  // namespace ConstantChan
