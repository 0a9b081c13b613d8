/*
 * Fixes the spelling of the words that pass between client and server, as pointers to literals, so
 * a caller names a constant and never retypes the text. A message is picked by its command name
 * and its fields by the KEY_* group or by Params, while Vars names values kept on users and rooms.
 * One idea can be spelled differently in each group, so the group decides which constant fits, not
 * the likeness of two names. The addresses are functions instead of constants because they are
 * resolved from settings at run time.
 */
#pragma once
// The words the client exchanges with the game server, and the few values that fix which server,
// partner and currencies it talks about.
//
// Index:
//   client configuration values and the two settings-backed addresses
//   extension command names (each constant is named like its value)
//   keys of the server's list answers and requests (KEY_*)
//   zone ids (ZONE_*), web-request tags (TAG_*), sound names (SOUND_*)
//   namespace Params: parameter-object keys shared by the screens and the tables
//   namespace Vars: the server's user and room variable names
//
// Every constant is a constexpr character literal, so it is usable from any static initialiser of any
// file: no construction order can leave one empty. Command names are compared as whole strings.

#include <string>

// Client configuration values.
inline constexpr const char* GAME_TITLE = "Lumo 24";
// The LUMO24_ prefix of the setting names is written out in ConstantCommon.cpp and not built from
// this value, so changing the partner id leaves the names of the settings as they are.
inline constexpr const char* PARTNER_ID = "LUMO24";
// Text with a leading "v", so it can't be ordered as a number: compared as strings, "v1.10" comes
// before "v1.9".
inline constexpr const char* CLIENT_VERSION = "v1.0";
inline constexpr const char* TAI_XIU_ROOM_NAME = "89L2FC9R";
// Codes and names form pairs: QXV with Vessa and QXP with Purel. The two codes differ in the last
// letter alone, so a comparison has to cover the full code, and changing a display name alters no
// code.
inline constexpr const char* CURRENCY_QXV = "QXV";
inline constexpr const char* CURRENCY_QXP = "QXP";
inline constexpr const char* CURRENCY_QXV_NAME = "Vessa";
inline constexpr const char* CURRENCY_QXP_NAME = "Purel";
// Returned by DefaultServerPort when LUMO24_SERVER_PORT is unset or fails its check for a decimal
// port from 1 to 65535. With "70000" the client falls back to 9933 and reports no error, so a
// mistyped setting shows up as a connection to this port.
inline constexpr int DEFAULT_SERVER_PORT = 9933;

namespace ConstantCommon {

// The default game-server host (setting LUMO24_SERVER_HOST, default 127.0.0.1).
const std::string& DefaultServerHost();
// The entry zone's port on that host (setting LUMO24_SERVER_PORT, default 9933), read at each call so a
// test can point the client at a game server on a port of its own.
int DefaultServerPort();

// The social web-service base address (setting LUMO24_SOCIAL_URL). A deployment points it at the
// production or the development service together with the game-server host.
const std::string& SocialServiceBase();

// The resource server's base address, ending in '/' (setting LUMO24_STATIC_URL): the remote
// configuration document lives below it.
const std::string& StaticServiceBase();

}  // namespace ConstantCommon

// Extension command names.

// Lobby, login, account and profile.
inline constexpr const char* GET_GAME_TYPES = "GET_GAME_TYPES";
// These constants are pointers to text, so == between one of them and another char pointer
// compares addresses. Put one side in a std::string, or use strcmp, to compare the letters.
inline constexpr const char* GET_ROOM_TYPES = "GET_ROOM_TYPES";
// CREATE_TABLE is the start of CREATE_TABLE_PREPARE, so a prefix test for the shorter name would
// also take the longer one. The prepare command has keys of its own, listed further down from
// KEY_ROOM_MONEY_CASH on.
inline constexpr const char* CREATE_TABLE_PREPARE = "CREATE_TABLE_PREPARE";
inline constexpr const char* CREATE_TABLE = "CREATE_TABLE";
inline constexpr const char* GET_USER_CASH = "GET_USER_CASH";
// Another overlap: "USER_JOIN_ROOM_LOBBY" begins with "USER_JOIN_ROOM". A handler that searched
// for the shorter text would run for both commands.
inline constexpr const char* USER_JOIN_ROOM = "USER_JOIN_ROOM";
inline constexpr const char* USER_JOIN_ROOM_LOBBY = "USER_JOIN_ROOM_LOBBY";
inline constexpr const char* GET_GIAO_DICH = "GET_GIAO_DICH";
inline constexpr const char* UPDATE_USER_INFO = "UPDATE_USER_INFO";
// Params has a TRADE_CASH too, with the value "tradeCash". This one names the command, the other a
// field. Where a using-directive opens Params, the plain name becomes ambiguous and has to be
// written ::TRADE_CASH or Params::TRADE_CASH.
inline constexpr const char* TRADE_CASH = "TRADE_CASH";
inline constexpr const char* CHANGE_PASS = "CHANGE_PASS";
inline constexpr const char* CREATE_TRADE_PASS = "CREATE_TRADE_PASS";
inline constexpr const char* CHANGE_TRADE_PASS = "CHANGE_TRADE_PASS";
inline constexpr const char* CREATE_USER = "CREATE_USER";
inline constexpr const char* GET_USER_GAMES_RECORD = "GET_USER_GAMES_RECORD";
inline constexpr const char* FRIEND_REQUEST_INVITE_GAME = "FRIEND_REQUEST_INVITE_GAME";
// This name exists three times. Here it is the command "USER_SUBSCRIBE_GROUP_ID"; in Params and in
// Vars it is "UserSubscribeGroupId". The command differs from the other two in case and
// underscores, so it can't stand in for either.
inline constexpr const char* USER_SUBSCRIBE_GROUP_ID = "USER_SUBSCRIBE_GROUP_ID";
inline constexpr const char* CHECK_JOIN_TAI_XIU = "CHECK_JOIN_TAI_XIU";
// A command is matched letter by letter, so the value keeps exactly this order of letters.
// Respelling it on one side alone would make it a different command.
inline constexpr const char* ACITVE_MOBILE = "ACITVE_MOBILE";

// Social and commerce windows.
inline constexpr const char* CHAT_ROOM_STATE = "CHAT_ROOM_STATE";
// CHAT_ACTIVED and CHAT_DEACTIVED are two separate commands, not one with a flag. Both end in
// "ACTIVED", so a test on the ending can't tell them apart.
inline constexpr const char* CHAT_ACTIVED = "CHAT_ACTIVED";
inline constexpr const char* CHAT_DEACTIVED = "CHAT_DEACTIVED";
inline constexpr const char* CHAT_SEND_MSG = "CHAT_SEND_MSG";
inline constexpr const char* RECEIVE_GIFT_CODE = "RECEIVE_GIFT_CODE";
inline constexpr const char* RECEIVE_GIFT_LIST = "RECEIVE_GIFT_LIST";
inline constexpr const char* GET_CONFIG = "GET_CONFIG";
inline constexpr const char* NAP_TIEN_THE_CAO = "NAP_TIEN_THE_CAO";
inline constexpr const char* NAP_INAPP_PURCHASE = "NAP_INAPP_PURCHASE";
inline constexpr const char* GET_TY_GIA_QUY_DOI = "GET_TY_GIA_QUY_DOI";
inline constexpr const char* GET_THONG_BAO = "GET_THONG_BAO";
inline constexpr const char* GET_EMAIL_LIST = "GET_EMAIL_LIST";
inline constexpr const char* GET_COUNT_EMAIL_UNREAD = "GET_COUNT_EMAIL_UNREAD";
// Deleting and reading each have a plain form and an _ALL form, and the plain name is the start of
// the _ALL name. Whole-string comparison is what keeps "POST_EMAIL_DELETE" from also matching
// "POST_EMAIL_DELETE_ALL".
inline constexpr const char* POST_EMAIL_DELETE = "POST_EMAIL_DELETE";
inline constexpr const char* POST_EMAIL_READ = "POST_EMAIL_READ";
inline constexpr const char* POST_EMAIL_DELETE_ALL = "POST_EMAIL_DELETE_ALL";
inline constexpr const char* POST_EMAIL_READ_ALL = "POST_EMAIL_READ_ALL";
inline constexpr const char* GET_LEADER_BOARD = "GET_LEADER_BOARD";
inline constexpr const char* MAVIX_NOTIFICATION = "MAVIX_NOTIFICATION";
inline constexpr const char* GET_PROMOTION = "GET_PROMOTION";
inline constexpr const char* GET_TRADE_CARD_TOKEN = "GET_TRADE_CARD_TOKEN";

// Server pushes handled on the screens and at the tables.
inline constexpr const char* PLAYER_CHANGE_CASH = "PLAYER_CHANGE_CASH";
inline constexpr const char* CHANGE_USER_AVATAR = "CHANGE_USER_AVATAR";
inline constexpr const char* PLAYER_CHANGE_STATE = "PLAYER_CHANGE_STATE";
inline constexpr const char* FRIEND_REQUEST_NOTIFY = "FRIEND_REQUEST_NOTIFY";
inline constexpr const char* USER_RELATIONSHIP_UPDATE = "USER_RELATIONSHIP_UPDATE";

// Table core and every table.
inline constexpr const char* GET_USER_INFO = "GET_USER_INFO";
inline constexpr const char* KICK_USER = "KICK_USER";
inline constexpr const char* ONLINE_GIFT_RECEIVE = "ONLINE_GIFT_RECEIVE";
inline constexpr const char* MAVIX_MESSAGE = "MAVIX_MESSAGE";

// Shared by several tables.
inline constexpr const char* GAME_FINISH = "GAME_FINISH";
inline constexpr const char* GAME_PICK_FIRST = "GAME_PICK_FIRST";
inline constexpr const char* GAME_PLAYING = "GAME_PLAYING";
inline constexpr const char* GAME_START = "GAME_START";
// The fields of the same name are Params::GAME_STATE, "gameState", and Params::GAME_STOP,
// "gameStop". Leaving out the qualifier where a field is meant still compiles, but then looks for
// a key called "GAME_STATE".
inline constexpr const char* GAME_STATE = "GAME_STATE";
inline constexpr const char* GAME_STOP = "GAME_STOP";
inline constexpr const char* GAME_WAIT_PLAYER = "GAME_WAIT_PLAYER";
inline constexpr const char* GAME_WAITING = "GAME_WAITING";
inline constexpr const char* PLAYER_DAT_CUOC = "PLAYER_DAT_CUOC";
inline constexpr const char* PLAYER_EARN_EXP = "PLAYER_EARN_EXP";
inline constexpr const char* PLAYER_EAT_CARD = "PLAYER_EAT_CARD";
inline constexpr const char* PLAYER_ENTER_ROOM = "PLAYER_ENTER_ROOM";
inline constexpr const char* PLAYER_FLIP_CARD = "PLAYER_FLIP_CARD";
inline constexpr const char* PLAYER_HUY_LAM_CAI = "PLAYER_HUY_LAM_CAI";
inline constexpr const char* PLAYER_READY = "PLAYER_READY";
inline constexpr const char* PLAYER_THROW_CARD = "PLAYER_THROW_CARD";
inline constexpr const char* ONLINE_GIFT_START = "ONLINE_GIFT_START";

// Shedding tables.
inline constexpr const char* GET_PLAYER_INFO = "GET_PLAYER_INFO";
// The digit is part of the name and not an argument. The field Params::BAO_1 is "bao1", without
// the underscore.
inline constexpr const char* PLAYER_BAO_1 = "PLAYER_BAO_1";
inline constexpr const char* PLAYER_BAO_SAM = "PLAYER_BAO_SAM";
inline constexpr const char* PLAYER_BO_LUOT = "PLAYER_BO_LUOT";
inline constexpr const char* PLAYER_DANH_BAI = "PLAYER_DANH_BAI";
inline constexpr const char* PLAYER_KHONG_SAM = "PLAYER_KHONG_SAM";

// Betting card tables.
inline constexpr const char* GAME_ADD_CARD = "GAME_ADD_CARD";
// Some names differ from another table's in the first word alone: GAME_COMPARE and PLAYER_COMPARE,
// GAME_ADD_CARD and PLAYER_ADD_CARD. Matching on the ending would mix them up.
inline constexpr const char* GAME_COMPARE = "GAME_COMPARE";
inline constexpr const char* GET_PLAYER_BET_LIST = "GET_PLAYER_BET_LIST";
inline constexpr const char* PLAYER_BOC_CAI = "PLAYER_BOC_CAI";
inline constexpr const char* CHOI_TOI_BEN = "CHOI_TOI_BEN";
inline constexpr const char* PLAYER_CUOC_BIEN_CONFIRM = "PLAYER_CUOC_BIEN_CONFIRM";
inline constexpr const char* PLAYER_CUOC_BIEN_REQUEST = "PLAYER_CUOC_BIEN_REQUEST";
inline constexpr const char* PLAYER_KE_CUA = "PLAYER_KE_CUA";
inline constexpr const char* PLAYER_NGUA_BAI = "PLAYER_NGUA_BAI";
inline constexpr const char* PLAYER_NHUONG_TO = "PLAYER_NHUONG_TO";
inline constexpr const char* PLAYER_SELECT_CARD = "PLAYER_SELECT_CARD";
inline constexpr const char* PLAYER_THEO = "PLAYER_THEO";
inline constexpr const char* PLAYER_TO = "PLAYER_TO";
inline constexpr const char* PLAYER_UP_BO = "PLAYER_UP_BO";
inline constexpr const char* PLAYER_VAO_GA = "PLAYER_VAO_GA";

// Mau Binh table.
inline constexpr const char* GET_INVITE_LIST = "GET_INVITE_LIST";
inline constexpr const char* PLAYER_BINH_LUNG = "PLAYER_BINH_LUNG";
inline constexpr const char* PLAYER_COMPARE = "PLAYER_COMPARE";
inline constexpr const char* PLAYER_CONFIRM = "PLAYER_CONFIRM";
inline constexpr const char* PLAYER_MAU_BINH = "PLAYER_MAU_BINH";
inline constexpr const char* PLAYER_UNCONFIRM = "PLAYER_UNCONFIRM";

// Ta La table.
inline constexpr const char* PLAYER_ADD_CARD = "PLAYER_ADD_CARD";
inline constexpr const char* PLAYER_FULL_WIN = "PLAYER_FULL_WIN";
inline constexpr const char* PLAYER_HUY_CUOC = "PLAYER_HUY_CUOC";
inline constexpr const char* PLAYER_SEND_CARD = "PLAYER_SEND_CARD";

// Chess tables.
inline constexpr const char* KeepConnection = "KeepConnection";
// KeepConnection, just above, is the one command whose value isn't upper case. Turning received
// names into upper case before comparing would still find the other commands but lose that one.
inline constexpr const char* PLAYER_DONG_Y_HOA = "PLAYER_DONG_Y_HOA";
inline constexpr const char* PLAYER_MOVE = "PLAYER_MOVE";
inline constexpr const char* PLAYER_TU_CHOI_HOA = "PLAYER_TU_CHOI_HOA";
inline constexpr const char* PLAYER_XIN_HOA = "PLAYER_XIN_HOA";
inline constexpr const char* PLAYER_XIN_THUA = "PLAYER_XIN_THUA";

// Xoc Dia table.
inline constexpr const char* GAME_CAI_LUA_CHON = "GAME_CAI_LUA_CHON";
inline constexpr const char* PLAYER_DAT_GAP_DOI = "PLAYER_DAT_GAP_DOI";
inline constexpr const char* PLAYER_DAT_LAI_CUOC = "PLAYER_DAT_LAI_CUOC";
inline constexpr const char* PLAYER_LAM_CAI = "PLAYER_LAM_CAI";
inline constexpr const char* CAI_MO_BAT = "CAI_MO_BAT";
inline constexpr const char* CAI_BAN_CUA = "CAI_BAN_CUA";
inline constexpr const char* CAI_THUA_CUA = "CAI_THUA_CUA";
// CAI_CAN_CUA and CAI_BAN_CUA differ in a single letter. A slip in typing picks the other valid
// constant, so the compiler gives no warning and the wrong command is used.
inline constexpr const char* CAI_CAN_CUA = "CAI_CAN_CUA";
inline constexpr const char* PLAYER_MUA_CUA = "PLAYER_MUA_CUA";
inline constexpr const char* PLAYER_THEM_CUA = "PLAYER_THEM_CUA";

// Names the server knows that nothing here sends or compares.
inline constexpr const char* GAME_GOLD_BAG = "GAME_GOLD_BAG";
inline constexpr const char* GET_USER_CAN_BET = "GET_USER_CAN_BET";
inline constexpr const char* GET_HISTORY_DETAIL = "GET_HISTORY_DETAIL";
inline constexpr const char* GET_TOP_WINNER = "GET_TOP_WINNER";
inline constexpr const char* PLAYER_THANG_TRANG = "PLAYER_THANG_TRANG";
inline constexpr const char* SEND_INVITE_REQUEST = "SEND_INVITE_REQUEST";
// These names contain the shared table commands: "TAIXIU_GAME_START" holds "GAME_START", and the
// same goes for WAITING, STOP, FINISH and STATE. Searching for a shared name inside a received
// command would therefore take these for the table's own.
inline constexpr const char* TAIXIU_GAME_WAITING = "TAIXIU_GAME_WAITING";
inline constexpr const char* TAIXIU_GAME_STOP = "TAIXIU_GAME_STOP";
inline constexpr const char* TAIXIU_GAME_START = "TAIXIU_GAME_START";
inline constexpr const char* TAIXIU_GAME_FINISH = "TAIXIU_GAME_FINISH";
inline constexpr const char* TAIXIU_ACTIVED = "TAIXIU_ACTIVED";
// The counterpart of TAIXIU_ACTIVED is formed with DIS, while chat has CHAT_DEACTIVED. Neither
// name can be built from the other by swapping the first word.
inline constexpr const char* TAIXIU_DISACTIVED = "TAIXIU_DISACTIVED";
inline constexpr const char* TAIXIU_GAME_STATE = "TAIXIU_GAME_STATE";
inline constexpr const char* TAIXIU_GAME_GOLD_BAG = "TAIXIU_GAME_GOLD_BAG";
inline constexpr const char* TAIXIU_DAT_CUOC = "TAIXIU_DAT_CUOC";
inline constexpr const char* TAIXIU_HISTORY_DETAIL = "TAIXIU_HISTORY_DETAIL";
inline constexpr const char* TAIXIU_TOP_WINNER = "TAIXIU_TOP_WINNER";
inline constexpr const char* QUAY_SO_CONFIG = "QUAY_SO_CONFIG";
inline constexpr const char* QUAY_SO_ROLL = "QUAY_SO_ROLL";
inline constexpr const char* QUAY_SO_RECENT_AWARD = "QUAY_SO_RECENT_AWARD";
inline constexpr const char* CO_TUONG_AUTO = "CO_TUONG_AUTO";
// Written as two words here, while Params::JACKPOT_CONFIG and Vars::JACKPOT_JOINED use one. Their
// values, "jackPotConfig" and "jackPotJoined", follow a third form, so look the constant up
// instead of deriving its text.
inline constexpr const char* JACK_POT_JOIN = "JACK_POT_JOIN";
inline constexpr const char* JACK_POT_AWARD = "JACK_POT_AWARD";
inline constexpr const char* JACK_POT_INFO = "JACK_POT_INFO";
inline constexpr const char* GUI_GOP_Y = "GUI_GOP_Y";
inline constexpr const char* NHAN_TIEN_QUA_TANG = "NHAN_TIEN_QUA_TANG";
inline constexpr const char* GET_AWARD_ITEMS = "GET_AWARD_ITEMS";
inline constexpr const char* AWARD_ITEMS = "AWARD_ITEMS";
inline constexpr const char* POST_EMAIL_REPLY = "POST_EMAIL_REPLY";
inline constexpr const char* GET_SU_KIEN = "GET_SU_KIEN";
inline constexpr const char* GET_SU_HOP_THU_DEN = "GET_SU_HOP_THU_DEN";
inline constexpr const char* ROOM_TAIXIU_CONFIG = "ROOM_TAIXIU_CONFIG";

// Keys of the server's list answers and requests.

// game list (GET_GAME_TYPES)
inline constexpr const char* KEY_GAME_TYPE_ID = "gameTypeID";
inline constexpr const char* KEY_GAME_TYPE_NAME = "gameTypeName";
// "gameServerId" ends in "Id" while "gameTypeID" ends in "ID". As text the two endings differ, so
// carrying one over to the other makes a new key.
inline constexpr const char* KEY_GAME_SERVER_ID = "gameServerId";
inline constexpr const char* KEY_GAME_HOST = "gameHost";
// The game list has host and port keys of its own, apart from the entry zone's address given by
// DefaultServerHost and DefaultServerPort. Vars holds another pair, "UserGameHost" and
// "UserGamePort", for the user variables.
inline constexpr const char* KEY_GAME_PORT = "gamePort";
inline constexpr const char* KEY_GAME_TYPE_ICON = "gameTypeIcon";

// room types (GET_ROOM_TYPES)
inline constexpr const char* KEY_ROOM_TYPE_ID = "roomTypeID";
inline constexpr const char* KEY_ROOM_TYPE_NAME = "roomTypeName";
inline constexpr const char* KEY_ROOM_TYPE_CURRENCY = "roomTypeCurrency";

// table creation (CREATE_TABLE_PREPARE)
inline constexpr const char* KEY_ROOM_MONEY_CASH = "roomMoneyCash";
// "roomName" belongs to table creation, while Params::ROOM_NAME is "room_name". The two are not
// interchangeable, and since both are plain char pointers the compiler accepts either one.
inline constexpr const char* KEY_ROOM_NAME = "roomName";
inline constexpr const char* KEY_ROOM_MAX_USER = "roomMaxUser";
inline constexpr const char* KEY_ROOM_PARA_EXT_NAME = "roomParaExtName";
inline constexpr const char* KEY_ROOM_PARA_EXT_KEY = "roomParaExtKey";

// shop rates
inline constexpr const char* KEY_ARR_LOAI_THE = "arrLoaiThe";
inline constexpr const char* KEY_ARR_TY_GIA = "arrTyGia";
inline constexpr const char* KEY_ARR_MENH_GIA_THE = "arrMenhGiaThe";
inline constexpr const char* KEY_ARR_DON_VI_TIEN = "arrDonViTien";
inline constexpr const char* KEY_ARR_DON_VI_TIEN_GAME = "arrDonViTienGame";
inline constexpr const char* KEY_ARR_MA_CODE_VT = "arrMaCodeVT";
inline constexpr const char* KEY_ARR_MA_CODE_VI = "arrMaCodeVI";
inline constexpr const char* KEY_ARR_MA_CODE_MO = "arrMaCodeMO";

// news
inline constexpr const char* KEY_ARR_NEWS_ID = "arrNewsId";
inline constexpr const char* KEY_ARR_NEWS_TITLE = "arrNewsTitle";
inline constexpr const char* KEY_ARR_NEWS_DES = "arrNewsDes";
inline constexpr const char* KEY_ARR_NEWS_DATE = "arrNewsDate";
// The type and priority keys lack the "arr" that the four news keys above carry. Building a news
// key by putting "arr" before a field name would miss these two.
inline constexpr const char* KEY_NEWS_TYPE = "newsType";
inline constexpr const char* KEY_NEWS_PRIORITY = "newsPriority";

// mail
inline constexpr const char* KEY_ARR_CREATED_TIME = "arrCreatedTime";
inline constexpr const char* KEY_ARR_FROM_USER_NAME = "arrFromUserName";
inline constexpr const char* KEY_ARR_FROM_USER_ID = "arrFromUserID";
inline constexpr const char* KEY_ARR_TITLE = "arrTitle";
inline constexpr const char* KEY_ARR_CONTENT = "arrContent";
inline constexpr const char* KEY_ARR_EMAIL_RELATE_ID = "arrEmailRelateID";
inline constexpr const char* KEY_ARR_EMAIL_ID = "arrEmailID";
inline constexpr const char* KEY_ARR_EMAIL_STATUS = "arrEmailStatus";

// transactions (GET_GIAO_DICH)
inline constexpr const char* KEY_TRANS_TYPE = "transType";
inline constexpr const char* KEY_TRANS_DATE = "transDate";
inline constexpr const char* KEY_TRANS_CASH = "transCash";
inline constexpr const char* KEY_TRANS_CC = "transCC";
inline constexpr const char* KEY_TRANS_REASON = "transReason";
inline constexpr const char* KEY_TRANS_USER_ID = "transUserID";
inline constexpr const char* KEY_TRANS_GAME = "transGame";
inline constexpr const char* KEY_TRANS_LIST = "transList";

// leaderboards
inline constexpr const char* KEY_LEADERBOARD_TYPE = "leaderboardType";
inline constexpr const char* KEY_LEADERBOARD_GAME = "leaderboardGame";
inline constexpr const char* KEY_LEADERBOARD_USER_NAME = "leaderboardUserName";
inline constexpr const char* KEY_LEADERBOARD_VIP_NAME = "leaderboardVipName";
inline constexpr const char* KEY_LEADERBOARD_AVATAR = "leaderboardAvatar";
// These two keys keep an underscore and a capital inside an otherwise camel-case name:
// "leaderboardAmt_K" and "leaderboardAmt_S". A rule that turned the constant's name into camel
// case would give "leaderboardAmtK" and miss the field.
inline constexpr const char* KEY_LEADERBOARD_AMT_K = "leaderboardAmt_K";
inline constexpr const char* KEY_LEADERBOARD_AMT_S = "leaderboardAmt_S";
inline constexpr const char* KEY_LEADERBOARD_STAR = "leaderboardStar";
inline constexpr const char* KEY_LEADERBOARD_TOTAL_GAME = "leaderboardTotalGame";
inline constexpr const char* KEY_LEADERBOARD_WIN_GAME = "leaderboardWinGame";

// configuration groups (GET_CONFIG)
inline constexpr const char* KEY_ARR_CONFIG_KEY = "arrConfigKey";
inline constexpr const char* KEY_ARR_CONFIG_VALUE = "arrConfigValue";

// promotion
inline constexpr const char* KEY_PROMOTION_CODE = "promotionCode";
inline constexpr const char* KEY_PROMOTION_COUNT = "promotionCount";

// ready request (PLAYER_READY)
inline constexpr const char* KEY_IS_READY = "isReady";

// Named by the server, read by no answer handler here.
inline constexpr const char* KEY_SETTING = "setting";
inline constexpr const char* KEY_ARR_ITEM_ID = "arrItemId";
inline constexpr const char* KEY_ARR_TO_USER_NAME = "arrToUserName";
inline constexpr const char* KEY_ARR_TO_USER_ID = "arrToUserID";
inline constexpr const char* KEY_GIAODICH_PAGE = "giaodichPage";
inline constexpr const char* KEY_AWARD_PRICE = "awardPrice";
inline constexpr const char* KEY_AWARD_PICTURE = "awardPicture";
inline constexpr const char* KEY_AWARD_COMMODITY_CODE = "awardCommodityCode";

// Zone ids. Which of them open a table, and their display names, live with the stage switch.
inline constexpr const char* ZONE_INIT = "InitZone";
// From here on the zone ids start with "Mavix_", which ZONE_INIT does not. "Mavix_XocDia" is also
// the beginning of "Mavix_XocDiaNew", so telling these two zones apart needs a whole-string
// comparison; a prefix test for the first would accept the second.
inline constexpr const char* ZONE_XOC_DIA = "Mavix_XocDia";
inline constexpr const char* ZONE_XOC_DIA_NEW = "Mavix_XocDiaNew";
inline constexpr const char* ZONE_TA_LA = "Mavix_TaLa";
inline constexpr const char* ZONE_TLMN = "Mavix_TLMN";
inline constexpr const char* ZONE_BA_CAY = "Mavix_BaCay";
inline constexpr const char* ZONE_CHAN = "Mavix_Chan";
inline constexpr const char* ZONE_CO_TUONG = "Mavix_CoTuong";
inline constexpr const char* ZONE_CO_UP = "Mavix_CoUp";
inline constexpr const char* ZONE_LIENG = "Mavix_Lieng";
inline constexpr const char* ZONE_MAU_BINH = "Mavix_MauBinh";
inline constexpr const char* ZONE_POKER = "Mavix_Poker";
// The value is "Mavix_SamLoc", longer than the constant's name, so a zone id can't be made by
// joining "Mavix_" to that name.
inline constexpr const char* ZONE_SAM = "Mavix_SamLoc";
inline constexpr const char* ZONE_XI_TO = "Mavix_XiTo";
inline constexpr const char* ZONE_XI_ZACH = "Mavix_XiZach";
inline constexpr const char* ZONE_TAI_XIU = "Mavix_TaiXiu";

// Web-request tags: a tag travels with a web request and selects the handler of its answer.
inline constexpr const char* TAG_FRIEND_LIST = "0";
// Tags are text that consists of a digit, so compare them with the string "1" and not with the
// integer 1. Each value has to stay unique: two requests with equal tags would have their answers
// sent to the same handler.
inline constexpr const char* TAG_USER_INFO = "1";
// Keeps "2" occupied between "1" and "3". A new tag should take a value after "6", because reusing
// "2" would make it equal to this constant.
inline constexpr const char* TAG_UNUSED = "2";
inline constexpr const char* TAG_CHANGE_RELATION = "3";
inline constexpr const char* TAG_FRIEND_REQUEST = "4";
inline constexpr const char* TAG_ONLINE_STATE = "5";
inline constexpr const char* TAG_SAVE_PICTURE = "6";

// Sound effects of the tables.
inline constexpr const char* SOUND_AN_BAI = "an_bai";
// A name holds neither folder nor extension: "boc_bai" becomes "sound/boc_bai.ogg", and writing
// "boc_bai.ogg" here would give "sound/boc_bai.ogg.ogg".
inline constexpr const char* SOUND_BOC_BAI = "boc_bai";
inline constexpr const char* SOUND_CHIA_BAI = "chia_bai";
inline constexpr const char* SOUND_DAT_TIEN = "dat_tien";
inline constexpr const char* SOUND_HA_BAI = "ha_bai";
inline constexpr const char* SOUND_LOSE = "lose";
inline constexpr const char* SOUND_MO_BAT = "mo_bat";
inline constexpr const char* SOUND_TICK_TOCK_LOOP = "tick_tock_loop";
// Leads to the file "sound/winer.ogg", so the value and the file can only be renamed together.
inline constexpr const char* SOUND_WINER = "winer";
inline constexpr const char* SOUND_XEP_BAI = "xep_bai";
// A new sound has to be added to TABLE_SOUNDS below as well. The array lists its eleven names by
// hand, and code that walks it would not see a constant that was left out.
inline constexpr const char* SOUND_XOC_DIA = "xoc_dia";
// Every table sound above; each is played from "sound/" + name + ".ogg" (assets::SoundFile).
inline constexpr const char* const TABLE_SOUNDS[] = {
    SOUND_AN_BAI, SOUND_BOC_BAI,        SOUND_CHIA_BAI, SOUND_DAT_TIEN, SOUND_HA_BAI, SOUND_LOSE,
    SOUND_MO_BAT, SOUND_TICK_TOCK_LOOP, SOUND_WINER,    SOUND_XEP_BAI,  SOUND_XOC_DIA};

// Parameter-object keys shared by the screens and the tables.
namespace Params {
// Four names in this namespace also exist as commands outside it: GAME_STATE, GAME_STOP,
// TRADE_CASH and USER_SUBSCRIBE_GROUP_ID. Write Params:: in full for a field, because commands and
// keys have the same type and the compiler can't tell which was meant.
inline constexpr const char* ACTION_TYPE = "actionType";
inline constexpr const char* ALL_PLAYER_BET_LIST = "allPlayerBetList";
inline constexpr const char* BAN_CO = "banCo";
inline constexpr const char* BAO_1 = "bao1";
inline constexpr const char* BET_CASH = "betCash";
inline constexpr const char* BET_CASH_LIST = "betCashList";
inline constexpr const char* BET_INFO = "betInfo";
inline constexpr const char* BET_RATE = "betRate";
inline constexpr const char* BET_RATE_INDEX = "betRateIndex";
inline constexpr const char* BIEN_AFFECT = "bienAffect";
inline constexpr const char* BIEN_CASH = "bienCash";
inline constexpr const char* BO_LUOT = "boLuot";
inline constexpr const char* CARD_EAT = "cardEat";
inline constexpr const char* CARD_FLIP = "cardFlip";
inline constexpr const char* CARD_FLIP_PHOM = "cardFlipPhom";
inline constexpr const char* CARD_IN_ACTION = "cardInAction";
inline constexpr const char* CARD_IN_HAND = "cardInHand";
inline constexpr const char* CARD_INDEX = "cardIndex";
inline constexpr const char* CARD_NUMBER = "cardNumber";
inline constexpr const char* CARD_SEND = "cardSend";
inline constexpr const char* CARD_THROW = "cardThrow";
inline constexpr const char* CARD_THROW_LIST = "cardThrowList";
inline constexpr const char* CARD_TO_SEND = "cardToSend";
inline constexpr const char* CARDS_REMAIN = "cardsRemain";
inline constexpr const char* CHAN_TOTAL = "chanTotal";
inline constexpr const char* CHIEU_TUONG = "chieuTuong";
inline constexpr const char* CHUONG_AFFECT = "chuongAffect";
inline constexpr const char* COT = "cot";
inline constexpr const char* CURRENT_NO_PLAYER = "curNoPlayer";
inline constexpr const char* CURRENT_PHE = "curPhe";
inline constexpr const char* CURRENCY_CODE = "currencyCode";
// USER_DISPLAY_NAME further down has the same value, "displayName", so both constants reach the
// same field and have to change together. Vars::USER_DISPLAY_NAME is "DisplayName", with a
// capital, and names a server variable instead.
inline constexpr const char* DISPLAY_NAME = "displayName";
inline constexpr const char* EMAIL = "email";
inline constexpr const char* EXP_EARN = "expEarn";
inline constexpr const char* FOLLOW_CASH = "followCash";
inline constexpr const char* FROM_CASH = "fromCash";
inline constexpr const char* GA_AFFECT = "gaAffect";
inline constexpr const char* GAME_BET_RATE_LIST = "gameBetRateList";
inline constexpr const char* GAME_CASH = "gameCash";
inline constexpr const char* GAME_NAME = "gameName";
inline constexpr const char* GAME_STATE = "gameState";
inline constexpr const char* GAME_STOP = "gameStop";
inline constexpr const char* GOLD_BAG = "goldBag";
inline constexpr const char* HANG = "hang";
inline constexpr const char* HISTORY_LIST = "historyList";
inline constexpr const char* ID = "id";
inline constexpr const char* INDEX_OF_PHOM = "indexOfPhom";
inline constexpr const char* INVITE_LIST = "inviteList";
inline constexpr const char* INVITE_PARAM = "inviteParam";
// "invitedList" and "inviteList" differ by one letter and are separate keys. Each constant
// compiles in the other's place, so a mix-up shows only at run time.
inline constexpr const char* INVITED_LIST = "invitedList";
inline constexpr const char* IS_BINH_LUNG = "isBinhLung";
inline constexpr const char* IS_CHUONG = "isChuong";
inline constexpr const char* IS_CONFIRM = "isConfirm";
inline constexpr const char* IS_CUOC_BIEN = "isCuocBien";
inline constexpr const char* IS_LEVEL_UP = "isLevelUp";
// Equal in text to KEY_IS_READY, the key of the ready request, yet a literal of its own: a rename
// of one has to be repeated in the other.
inline constexpr const char* IS_READY = "isReady";
inline constexpr const char* IS_UP = "isUp";
inline constexpr const char* IS_UPDATED_DISPLAY_NAME = "isUpdatedDisplayName";
inline constexpr const char* IS_VAO_GA = "isVaoGa";
inline constexpr const char* IS_JOINED = "isJoined";
inline constexpr const char* KE_CASH = "keCash";
inline constexpr const char* KIEU_CUOC = "kieuCuoc";
inline constexpr const char* LE_TOTAL = "leTotal";
inline constexpr const char* LEVEL = "level";
inline constexpr const char* MESSAGE = "message";
inline constexpr const char* MOBILE = "mobile";
inline constexpr const char* MUC_CUOC = "mucCuoc";
inline constexpr const char* NEW_PASS = "newPass";
inline constexpr const char* NEW_PASS_CONFIRM = "newPassConfirm";
inline constexpr const char* NO_FROM_PLAYER = "noFromPlayer";
inline constexpr const char* NO_PLAYER = "noPlayer";
inline constexpr const char* NO_PLAYER_BOC_CAI = "noPlayerBocCai";
inline constexpr const char* NO_PLAYER_CHUONG = "noPlayerChuong";
inline constexpr const char* NO_PLAYER_LIST = "noPlayerList";
// Word order matters: this is "noToPlayer", while SEND_TO_NO_PLAYER below is "sendToNoPlayer".
// Neither text is found inside the other, and both are separate from "noPlayer" and
// "noFromPlayer".
inline constexpr const char* NO_TO_PLAYER = "noToPlayer";
inline constexpr const char* OLD_BET_CASH = "oldBetCash";
inline constexpr const char* OLD_PASS = "oldPass";
inline constexpr const char* OWNER_NAME = "ownerName";
inline constexpr const char* PHE = "phe";
inline constexpr const char* PLAYER_BET_LIST = "playerBetList";
inline constexpr const char* PLAYER_FINISH_CASH = "playerFinishCash";
inline constexpr const char* PLAYER_ID = "playerID";
inline constexpr const char* PLAYER_IN_GAME = "playerInGame";
inline constexpr const char* PLAYER_LAM_CAI_ID = "playerLamCaiID";
inline constexpr const char* PLAYER_LEAVE = "playerLeave";
inline constexpr const char* PLAYER_LIST = "playerList";
inline constexpr const char* PLAYER_SELECTED = "playerSelected";
inline constexpr const char* PLAYER_STATE = "playerState";
inline constexpr const char* PHIEN_ID = "phienID";
inline constexpr const char* QUAN_BI_AN_LIST = "quanBiAnList";
inline constexpr const char* QUAN_CO = "quanCo";
inline constexpr const char* QUAN_CO_BI_AN = "quanCoBiAn";
inline constexpr const char* QUICK_CHAT_LIST = "quickChatList";
inline constexpr const char* RESULT = "result";
// From here to ROOM_NAME the values are in snake case, unlike the camel case around them;
// ZONE_NAME, MESSAGE_LIST and DATE_TIME do the same further down. Making the style uniform would
// change the keys themselves, not just their looks.
inline constexpr const char* ROOM_LIST = "room_list";
inline constexpr const char* ROOM_ID = "room_id";
inline constexpr const char* ROOM_ICON = "room_icon";
inline constexpr const char* ROOM_ICON_ACTIVE = "room_icon_active";
inline constexpr const char* ROOM_ENABLE = "room_enable";
inline constexpr const char* ROOM_ACTIVE = "room_active";
inline constexpr const char* ROOM_NAME = "room_name";
inline constexpr const char* SEND_TO_NO_PLAYER = "sendToNoPlayer";
inline constexpr const char* SMS_CONTENT = "smsContent";
inline constexpr const char* SMS_NUMBER = "smsNumber";
inline constexpr const char* STATUS = "status";
// The next eight keys form four TAI and XIU pairs, and in the pair of bet lists XIU comes first.
// Copying the constants by position and not by name would therefore swap the two lists.
inline constexpr const char* TAI_TOTAL_CASH = "taiTotalCash";
inline constexpr const char* XIU_TOTAL_CASH = "xiuTotalCash";
inline constexpr const char* TAI_TOTAL_USER = "taiTotalUser";
inline constexpr const char* XIU_TOTAL_USER = "xiuTotalUser";
inline constexpr const char* TAI_BET_CASH = "taiBetCash";
inline constexpr const char* XIU_BET_CASH = "xiuBetCash";
inline constexpr const char* XIU_BET_LIST = "xiuBetList";
inline constexpr const char* TAI_BET_LIST = "taiBetList";
inline constexpr const char* REFUND_CASH = "refundCash";
inline constexpr const char* TEN_CHI = "tenChi";
inline constexpr const char* TEN_MAU_BINH = "tenMauBinh";
inline constexpr const char* THANG_TRANG_TYPE = "thangTrangType";
inline constexpr const char* THOI_GIAN = "thoiGian";
inline constexpr const char* THU_TU = "thuTu";
inline constexpr const char* TIME_REMAIN = "timeRemain";
inline constexpr const char* TIME_REMAIN_DEN = "timeRemainDen";
inline constexpr const char* TIME_REMAIN_DO = "timeRemainDo";
// The key is "timeSeLect", with a capital L in the middle. A lookup of "timeSelect" asks for a
// different key, so copy the letters exactly or use the constant.
inline constexpr const char* TIME_SELECT = "timeSeLect";
inline constexpr const char* TIME_WAITING = "timeWaiting";
inline constexpr const char* TO_CASH = "toCash";
inline constexpr const char* TO_COT = "toCot";
inline constexpr const char* TO_HANG = "toHang";
inline constexpr const char* TOKEN = "token";
inline constexpr const char* TOTAL_BET = "totalBet";
inline constexpr const char* TOTAL_CASH = "totalCash";
inline constexpr const char* TOTAL_GA = "totalGa";
inline constexpr const char* TOTAL_PLAY = "totalPlay";
inline constexpr const char* TOTAL_PLAYER = "totalPlayer";
inline constexpr const char* TOTAL_WAITER = "totalWaiter";
inline constexpr const char* TOTAL_WIN = "totalWin";
inline constexpr const char* TRADE_CASH = "tradeCash";
inline constexpr const char* TRADE_PASS = "tradePass";
inline constexpr const char* TRADE_REASON = "tradeReason";
inline constexpr const char* USER_AFFECT = "userAffect";
// Several user keys differ from the Vars entry of the same name by case alone: "userAvatar" and
// "UserAvatar", "userCash" and "UserCash", "userID" and "UserID". Choose the namespace by where
// the value sits, in a parameter object or in a server variable.
inline constexpr const char* USER_AVATAR = "userAvatar";
inline constexpr const char* USER_CASH = "userCash";
inline constexpr const char* USER_CASH_S = "userCash_S";
inline constexpr const char* USER_CASH_AFFECT = "userCashAffect";
inline constexpr const char* USER_EXP_IN_GAME = "userEXPInGame";
// The value drops the USER_ prefix, as it does for USER_SEX, USER_STAR and USER_STAR_IN_GAME,
// which are "sex", "star" and "starInGame". The key can't be worked out from the constant's name.
inline constexpr const char* USER_HAS_TRADE_PASS = "hasTradePass";
inline constexpr const char* USER_ID = "userID";
inline constexpr const char* USER_MESSAGE_AFFECT = "userMessageAffect";
inline constexpr const char* USER_NAME = "userName";
inline constexpr const char* USER_SEX = "sex";
inline constexpr const char* USER_STAR = "star";
inline constexpr const char* USER_STAR_IN_GAME = "starInGame";
// Starts with a capital, unlike the keys around it, and equals Vars::USER_SUBSCRIBE_GROUP_ID in
// text. The two literals are independent, so changing one leaves the other behind.
inline constexpr const char* USER_SUBSCRIBE_GROUP_ID = "UserSubscribeGroupId";
inline constexpr const char* USER_DISPLAY_NAME = "displayName";
inline constexpr const char* VIP_ID = "vipID";
inline constexpr const char* VIP_NAME = "vipName";
inline constexpr const char* ZONE_NAME = "zone_name";
inline constexpr const char* ONLINE_GIFT_INFO = "onlineGiftInfo";
inline constexpr const char* ONLINE_GIFT_CONFIG_LIST = "onlineGiftConfigList";
inline constexpr const char* ONLINE_GIFT_TIME = "onlineGiftTime";
inline constexpr const char* ONLINE_GIFT_CASH = "onlineGiftCash";
inline constexpr const char* ONLINE_GIFT_TIME_COUNT = "onlineGiftTimeCount";
inline constexpr const char* ONLINE_GIFT_RECEIVED_COUNT = "onlineGiftReceivedCount";
inline constexpr const char* MESSAGE_LIST = "message_list";
inline constexpr const char* DATE_TIME = "date_time";
inline constexpr const char* CONFIG_GROUP_KEY = "configGroupKey";
inline constexpr const char* CONFIG_KEY = "configKey";
inline constexpr const char* TITLE = "title";
inline constexpr const char* GIFT_CODE = "giftCode";
inline constexpr const char* CASH = "cash";
inline constexpr const char* GIFT_LIST = "giftList";
inline constexpr const char* EXPIRED_DATE = "expiredDate";
inline constexpr const char* QUAY_SO_TYPE = "quaySoType";
inline constexpr const char* QUAY_SO_1_LAN_CASH = "quaySo1LanCash";
inline constexpr const char* QUAY_SO_10_LAN_CASH = "quaySo10LanCash";
inline constexpr const char* QUAY_SO_AWARD_LIST = "quaySoAwardList";
inline constexpr const char* QUAY_SO_CONFIG_LIST = "quaySoConfigList";
inline constexpr const char* QUAY_SO_ITEM_ICON = "quaySoItemIcon";
inline constexpr const char* QUAY_SO_ITEM_TITLE = "quaySoItemTitle";
inline constexpr const char* QUAY_SO_ITEM_ID = "quaySoItemID";
inline constexpr const char* QUAY_SO_ITEM_IMPORTANT_LEVEL = "quaySoItemILevel";
inline constexpr const char* QUAY_SO_RECENT_AWARD_LIST = "quaySoRecentAwardList";
inline constexpr const char* QUAY_SO_RECENT_NAME = "quaySoRecentName";
inline constexpr const char* QUAY_SO_RECENT_TEXT = "quaySoRecentText";
inline constexpr const char* QUAY_SO_RESULT_LIST = "quaySoResultList";
inline constexpr const char* JACKPOT_CONFIG = "jackPotConfig";
inline constexpr const char* PLAYER_LAM_CAI_NAME = "playerLamCaiName";
inline constexpr const char* CO_THE_CAN_CUA = "coTheCanCua";
inline constexpr const char* LE_COULD_SOLD_CASH = "leCouldSoldCash";
inline constexpr const char* CHAN_COULD_SOLD_CASH = "chanCouldSoldCash";
inline constexpr const char* CUA_CAN_BAN = "cuaCanBan";
inline constexpr const char* CUA_CAN_THUA = "cuaCanThua";
inline constexpr const char* CASH_CO_THE_THUA = "cashCoTheThua";
inline constexpr const char* CASH_CO_THE_MUA = "cashCoTheMua";
inline constexpr const char* MIN_CASH_TO_HOST = "minCashToHost";
inline constexpr const char* CUA_TRA_LAI = "cuaTraLai";
inline constexpr const char* CASH_TRA_LAI = "cashTraLai";
inline constexpr const char* LY_DO_TRA_LAI = "lyDoTraLai";
}  // namespace Params

// The server's user and room variables.
namespace Vars {
// "ForceLeave" is the start of "ForceLeaveReason", and the two are separate variables. Most names
// here begin with a capital, but "token", "message", "currencyCode", "roomMinCash" and
// "jackPotJoined" do not, so the first letter can't be used to tell a variable from a parameter
// key.
inline constexpr const char* FORCE_LEAVE = "ForceLeave";
inline constexpr const char* FORCE_LEAVE_REASON = "ForceLeaveReason";
inline constexpr const char* USER_AVATAR = "UserAvatar";
inline constexpr const char* USER_AVATAR_TYPE = "UserAvatarType";
// Reads as a value for USER_AVATAR_TYPE and not as one more variable name, so leave it out when
// listing or subscribing to the variables by name.
inline constexpr const char* USER_AVATAR_TYPE_DEFAULT = "RES";
inline constexpr const char* USER_CASH = "UserCash";
inline constexpr const char* USER_CASH_S = "UserCash_S";
inline constexpr const char* USER_COMMISION = "PromBonusCommission";
inline constexpr const char* USER_DISPLAY_NAME = "DisplayName";
// USER_ELO and USER_EXP_IN_GAME are two names for one variable, "ExpInGame": reading either gives
// the same variable, and changing one literal alone would part them. Params::USER_EXP_IN_GAME is
// "userEXPInGame", a different text.
inline constexpr const char* USER_ELO = "ExpInGame";
inline constexpr const char* USER_EXP_IN_GAME = "ExpInGame";
inline constexpr const char* USER_ID = "UserID";
inline constexpr const char* USER_OWNER = "Owner";
inline constexpr const char* USER_SEX = "Sex";
inline constexpr const char* USER_STAR = "Star";
inline constexpr const char* USER_TOKEN = "token";
inline constexpr const char* USER_VIP_ID = "UserVipID";
// MESSAGE and CURRENCY_CODE have the same text here as in Params. They are still separate
// constants, so code that opens both namespaces with using-directives finds the plain name
// ambiguous, even though the values are equal.
inline constexpr const char* MESSAGE = "message";
inline constexpr const char* CURRENCY_CODE = "currencyCode";
inline constexpr const char* ROOM_MIN_CASH = "roomMinCash";
// The values leave out CURRENT: "UserGameHost" and "UserGamePort". Read the two together, since a
// port taken with another source's host, such as DefaultServerHost, would point at a different
// address.
inline constexpr const char* USER_CURRENT_GAME_HOST = "UserGameHost";
inline constexpr const char* USER_CURRENT_GAME_PORT = "UserGamePort";
inline constexpr const char* ROLL_FREE_S = "RollFreeS";
inline constexpr const char* ROLL_FREE_K = "RollFreeK";
inline constexpr const char* JACKPOT_JOINED = "jackPotJoined";
// The lobby room group that the server keeps for the user.
inline constexpr const char* USER_SUBSCRIBE_GROUP_ID = "UserSubscribeGroupId";
}  // namespace Vars
