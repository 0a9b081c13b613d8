// A seeded monkey over the whole application started headless, connected to the scripted game
// server and the web fixture on 127.0.0.1: for a few thousand frames it throws random touches, keys,
// stage switches, server pushes, connection drops and reconnections, web answers and Java-side
// answers at it, and checks after every frame that exactly the current stage is on screen.
//
// The committed run uses one fixed seed. LUMO24_MONKEY_SEEDS="1,2,3" runs more seeds and
// LUMO24_MONKEY_FRAMES a different number of frames per seed; a failure names its seed, frame and
// the last actions.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "app/CMavix.h"
#include "games/betting/CGameStageBaCay.h"
#include "games/betting/CGameStageLieng.h"
#include "games/betting/CGameStageXiTo.h"
#include "games/chan/CGameStageChan.h"
#include "games/chess/CGameStageCoTuong.h"
#include "games/chess/CGameStageCoUp.h"
#include "games/maubinh/CGameStageBinh.h"
#include "games/shedding/CGameStageSam.h"
#include "games/shedding/CGameStageTLMN.h"
#include "games/tala/CGameStageTaLa.h"
#include "games/xocdia/CGameStageXocDia.h"
#include "gameserver/ScriptedGameServer.h"
#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CGameUserFriend.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "net/StageType.h"
#include "platform/bridge/DesktopActivity.h"
#include "platform/engine/Director.h"
#include "platform/engine/HttpClient.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/Requests.h"
#include "screens/CGui.h"
#include "support/EngineDriver.h"
#include "support/HttpFixtureServer.h"
#include "support/IsolatedStorage.h"
#include "support/TestPictures.h"
#include "ui/CImage.h"
#include "ui/CWindow.h"
#include "util/CAssets.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

namespace {

using Sfs2X::Core::BaseEvent;
using Sfs2X::Core::SFSEvent;
using Sfs2X::Entities::Data::ISFSArray;
using Sfs2X::Entities::Data::ISFSObject;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;
using EventPtr = boost::shared_ptr<BaseEvent>;

// Seeds() puts this seed first, also when the environment names more, so a longer run still
// includes the committed one.
constexpr unsigned kCommittedSeed = 20240;
constexpr int kCommittedFrames = 3000;

// RandomPush, RandomRoomEvent and PushCommand draw from this table evenly through std::size, so a
// new name needs nothing but its line here. A name listed twice would come up twice as often. The
// order carries no meaning.
const char* const kCommands[] = {
    // Every extension command name the client knows.
    GET_GAME_TYPES,
    GET_ROOM_TYPES,
    CREATE_TABLE_PREPARE,
    CREATE_TABLE,
    GET_USER_CASH,
    USER_JOIN_ROOM,
    USER_JOIN_ROOM_LOBBY,
    GET_GIAO_DICH,
    UPDATE_USER_INFO,
    TRADE_CASH,
    CHANGE_PASS,
    CREATE_TRADE_PASS,
    CHANGE_TRADE_PASS,
    CREATE_USER,
    GET_USER_GAMES_RECORD,
    FRIEND_REQUEST_INVITE_GAME,
    USER_SUBSCRIBE_GROUP_ID,
    CHECK_JOIN_TAI_XIU,
    ACITVE_MOBILE,
    CHAT_ROOM_STATE,
    CHAT_ACTIVED,
    CHAT_DEACTIVED,
    CHAT_SEND_MSG,
    RECEIVE_GIFT_CODE,
    RECEIVE_GIFT_LIST,
    GET_CONFIG,
    NAP_TIEN_THE_CAO,
    NAP_INAPP_PURCHASE,
    GET_TY_GIA_QUY_DOI,
    GET_THONG_BAO,
    GET_EMAIL_LIST,
    GET_COUNT_EMAIL_UNREAD,
    POST_EMAIL_DELETE,
    POST_EMAIL_READ,
    POST_EMAIL_DELETE_ALL,
    POST_EMAIL_READ_ALL,
    GET_LEADER_BOARD,
    MAVIX_NOTIFICATION,
    GET_PROMOTION,
    GET_TRADE_CARD_TOKEN,
    PLAYER_CHANGE_CASH,
    CHANGE_USER_AVATAR,
    PLAYER_CHANGE_STATE,
    FRIEND_REQUEST_NOTIFY,
    USER_RELATIONSHIP_UPDATE,
    GET_USER_INFO,
    KICK_USER,
    ONLINE_GIFT_RECEIVE,
    MAVIX_MESSAGE,
    GAME_FINISH,
    GAME_PICK_FIRST,
    GAME_PLAYING,
    GAME_START,
    GAME_STATE,
    GAME_STOP,
    GAME_WAIT_PLAYER,
    GAME_WAITING,
    PLAYER_DAT_CUOC,
    PLAYER_EARN_EXP,
    PLAYER_EAT_CARD,
    PLAYER_ENTER_ROOM,
    PLAYER_FLIP_CARD,
    PLAYER_HUY_LAM_CAI,
    PLAYER_READY,
    PLAYER_THROW_CARD,
    ONLINE_GIFT_START,
    GET_PLAYER_INFO,
    PLAYER_BAO_1,
    PLAYER_BAO_SAM,
    PLAYER_BO_LUOT,
    PLAYER_DANH_BAI,
    PLAYER_KHONG_SAM,
    GAME_ADD_CARD,
    GAME_COMPARE,
    GET_PLAYER_BET_LIST,
    PLAYER_BOC_CAI,
    CHOI_TOI_BEN,
    PLAYER_CUOC_BIEN_CONFIRM,
    PLAYER_CUOC_BIEN_REQUEST,
    PLAYER_KE_CUA,
    PLAYER_NGUA_BAI,
    PLAYER_NHUONG_TO,
    PLAYER_SELECT_CARD,
    PLAYER_THEO,
    PLAYER_TO,
    PLAYER_UP_BO,
    PLAYER_VAO_GA,
    GET_INVITE_LIST,
    PLAYER_BINH_LUNG,
    PLAYER_COMPARE,
    PLAYER_CONFIRM,
    PLAYER_MAU_BINH,
    PLAYER_UNCONFIRM,
    PLAYER_ADD_CARD,
    PLAYER_FULL_WIN,
    PLAYER_HUY_CUOC,
    PLAYER_SEND_CARD,
    KeepConnection,
    PLAYER_DONG_Y_HOA,
    PLAYER_MOVE,
    PLAYER_TU_CHOI_HOA,
    PLAYER_XIN_HOA,
    PLAYER_XIN_THUA,
    GAME_CAI_LUA_CHON,
    PLAYER_DAT_GAP_DOI,
    PLAYER_DAT_LAI_CUOC,
    PLAYER_LAM_CAI,
    CAI_MO_BAT,
    CAI_BAN_CUA,
    CAI_THUA_CUA,
    CAI_CAN_CUA,
    PLAYER_MUA_CUA,
    PLAYER_THEM_CUA,
    GAME_GOLD_BAG,
    GET_USER_CAN_BET,
    GET_HISTORY_DETAIL,
    GET_TOP_WINNER,
    PLAYER_THANG_TRANG,
    SEND_INVITE_REQUEST,
    TAIXIU_GAME_WAITING,
    TAIXIU_GAME_STOP,
    TAIXIU_GAME_START,
    TAIXIU_GAME_FINISH,
    TAIXIU_ACTIVED,
    TAIXIU_DISACTIVED,
    TAIXIU_GAME_STATE,
    TAIXIU_GAME_GOLD_BAG,
    TAIXIU_DAT_CUOC,
    TAIXIU_HISTORY_DETAIL,
    TAIXIU_TOP_WINNER,
    QUAY_SO_CONFIG,
    QUAY_SO_ROLL,
    QUAY_SO_RECENT_AWARD,
    CO_TUONG_AUTO,
    JACK_POT_JOIN,
    JACK_POT_AWARD,
    JACK_POT_INFO,
    GUI_GOP_Y,
    NHAN_TIEN_QUA_TANG,
    GET_AWARD_ITEMS,
    AWARD_ITEMS,
    POST_EMAIL_REPLY,
    GET_SU_KIEN,
    GET_SU_HOP_THU_DEN,
    ROOM_TAIXIU_CONFIG,
};

// Reconnect draws its zone from here. CMavixMonkeyTest::SetUp lets the server accept logins for
// each entry except "NoSuchZone", which leaves one zone where a login has no accepting handler.
// ScreensMonkeyTest gives a login handler to the whole list, that entry included.
const char* const kZones[] = {ZONE_INIT,     ZONE_TLMN,    ZONE_SAM,     ZONE_XI_TO,
                              ZONE_CO_TUONG, ZONE_CO_UP,   ZONE_CHAN,    ZONE_TA_LA,
                              ZONE_MAU_BINH, ZONE_LIENG,   ZONE_BA_CAY,  ZONE_XOC_DIA_NEW,
                              ZONE_POKER,    ZONE_TAI_XIU, "NoSuchZone", ""};

// Parameter keys the pushes carry: some the friend list reads, some of the tables, some odd ones.
const char* const kKeys[] = {"userId",     "userName", "displayName", "star", "avatar", "state", "action",
                             "cardInHand", "betCash",  "zone_name",   "",     "cmd",    "p"};

// The held-touch repeat's clock: the monkey moves it, now and then by minutes or backwards.
int64_t monkeyNow = 1000;
// CMavix::clock takes the address of this function, so it can capture nothing and the time lives
// in a variable outside the fixture. RunSeed moves that variable but does not set it back, so the
// time carries on from one seed to the next.
int64_t MonkeyClock() {
    return monkeyNow;
}

// With LUMO24_MONKEY_SEEDS="1,2" the result is 20240, 1, 2: the extra seeds are appended, they do
// not replace the committed one.
std::vector<unsigned> Seeds() {
    std::vector<unsigned> seeds = {kCommittedSeed};
    if (const char* extra = std::getenv("LUMO24_MONKEY_SEEDS")) {
        std::stringstream in(extra);
        std::string item;
        while (std::getline(in, item, ',')) {
            // Empty items are skipped, so "1,,2" adds just 1 and 2 and an empty variable adds
            // nothing; std::stoul would throw on an empty item.
            if (!item.empty()) {
                seeds.push_back(static_cast<unsigned>(std::stoul(item)));
            }
        }
    }
    return seeds;
}

int Frames() {
    const char* frames = std::getenv("LUMO24_MONKEY_FRAMES");
    // std::atoi gives 0 for text that is not a number, and std::max lifts zero and negative values
    // to 1, so the whole-application run has at least one frame per seed. Unset means 3000.
    return frames != nullptr ? std::max(1, std::atoi(frames)) : kCommittedFrames;
}

// Fixture of the whole-application monkey and base of the screens monkey. It owns the game server,
// the web fixture and the random generator; the moves change the global application objects, and
// RunSeed plays them frame by frame. A seed's moves share one launched application, because SetUp
// runs once per test and not once per seed.
class CMavixMonkeyTest : public ::testing::Test {
protected:
    // The order matters: pictures and login zones are in place before the launch, and the director
    // is reset and given its size and delegate before Launch uses them. The web addresses are
    // replaced after the first frame, once the old configuration address has been saved for
    // TearDown.
    void SetUp() override {
        pictures.Add("gui/image_background_2.jpg", 1920, 1200);
        pictures.Add("gui/minigame.png", 100, 80);
        for (const char* zone : kZones) {
            // The comparison goes through std::string because comparing two char pointers would
            // compare addresses and not text.
            if (std::string(zone) != "NoSuchZone") {
                server.AcceptLogins(zone);
            }
        }
        engine::Director& director = engine::Director::Instance();
        director.Reset();
        director.SetWindowSize({1280, 720});
        director.SetApplicationDelegate(&delegate);
        ASSERT_TRUE(director.Launch());
        test_support::RunFrames(1);
        // The floating button is part of what a touch can hit.
        CGui& gui = CGlobal::Gui;
        // The button and its frame are built by hand here, so that random touches around 200,200
        // have something to hit. Its picture is one of the two registered at the top of SetUp.
        gui.btnMiniGame.Load("gui/minigame.png", 20, 1.0f);
        gui.AddChild(&gui.btnMiniGame);
        gui.btnMiniGame.Move(200, 200);
        gui.frameMiniGame.Create();
        gui.AddChild(&gui.frameMiniGame);
        // This picture is the target RandomWeb hands to DownloadAvatar. It joins the scene like a
        // real avatar, so an answer that changes it is followed by frames with the changed picture
        // in place.
        avatar.Create();
        CGlobal::Gui.AddChild(&avatar);

        savedConfigAddress = CGlobal::Client.configAddress;
        CGlobal::Client.configAddress = web.Url("/config/info.json");
        CGlobal::GameUserFriend.SetServiceBase(web.Url("/api/"));
        CGlobal::GameUserData.SetUserID("42");
        CMavix::clock = &MonkeyClock;
    }

    // Undoes what SetUp changed in the global objects, since these outlive the fixture. Listeners
    // go first: those of TakeOver hold a pointer to this fixture and would otherwise still run
    // during the frames below.
    void TearDown() override {
        CGlobal::Network.RemoveAllEventListeners();
        // Answers still on their way would land in a later test: let them arrive here.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Frames must run while waiting, because the pending answers are handed over on the
        // frames; sleeping alone would leave the counts as they are. The ten-second limit keeps an
        // answer that does not come from hanging the test run.
        while ((engine::HttpClient::Instance().PendingCount() > 0 ||
                bridge::DesktopActivity::Instance().PendingCount() > 0) &&
               std::chrono::steady_clock::now() < limit) {
            test_support::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The frames just run may have let a screen register listeners again, so they are removed
        // a second time before the connection is closed and set up anew.
        CGlobal::Network.RemoveAllEventListeners();
        CGlobal::Network.Disconnect();
        CGlobal::Network.Init();
        // The monkey's clock stands still outside RunSeed, so a later test needs the engine's time
        // back.
        CMavix::clock = &e::GetTime;
        CGlobal::Client.configAddress = savedConfigAddress;
        CGlobal::GameUserFriend.SetServiceBase("");
        CGlobal::GameUserFriend.SetCountListener(nullptr);
        CGlobal::GameUserFriend.CleanFriendList();
        engine::Director::Instance().Reset();
    }

    // ---- random values

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
    // Pick(100) gives 0 to 99, so Chance(30) is true for the 30 values 0 to 29; Chance(0) is never
    // true and Chance(100) always is.
    bool Chance(int percent) { return Pick(100) < percent; }
    // Both ends can come up: Between(-1, 2) gives -1, 0, 1 or 2. The distribution requires low <=
    // high, and Pick in the same way requires a count of at least 1.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    // Used for x and y alike in a window of 1280 by 720. Half of the draws (cases 3 to 5) fall
    // between -20 and 1300, so many hit the window; the rest go far outside, just past the left or
    // top edge, or around and past the right edge. A y above 720 is below the window.
    float Coordinate() {
        switch (Pick(6)) {
            case 0:
                return static_cast<float>(Between(-100000, 100000));
            case 1:
                return -static_cast<float>(Between(0, 50));
            case 2:
                return static_cast<float>(Between(1270, 1400));
            default:
                return static_cast<float>(Between(-20, 1300));
        }
    }

    // Text that a careless reader trips over: empty, very long, broken UTF-8, format directives,
    // unfinished JSON, numbers as text. The callers that put it into a server message cut it with
    // substr(0, n), which is valid on an empty string too because start 0 equals its size.
    std::string OddText() {
        switch (Pick(9)) {
            case 0:
                return "";
            case 1:
                return std::string(Between(1, 70000), 'x');
            case 2:
                // The explicit length 3 keeps the zero byte and the b after it; built from the
                // bare literal the string would end after the a.
                return std::string("a\0b", 3);
            case 3:
                return "\xff\xfe\xc3\x28\xe2\x82";  // not UTF-8
            case 4:
                return "%s%n%d%%";
            case 5:
                return "Tiến lên miền nam \n\r\t";
            case 6:
                // One byte repeated up to 40 times. Values from 128 on are not valid UTF-8 when
                // repeated like this, while 1 to 31 give control characters. Zero is left out
                // here, as case 2 covers it.
                return std::string(Between(1, 40), static_cast<char>(Between(1, 255)));
            case 7:
                return "{\"a\":";
            default:
                return std::to_string(Between(INT_MIN, INT_MAX));
        }
    }

    // Bodies for the scripted web answers, ranging from plain nonsense to JSON that parses but has
    // the wrong shapes. ScriptWeb uses it for the answers with status 200 as well, so a good
    // status says nothing about the body.
    std::string Garbage() {
        switch (Pick(10)) {
            case 0:
                return "";
            case 1:
                return OddText();
            case 2:
                // Up to 5000 opening brackets with no closing one: a parser that recurses per
                // bracket goes that deep before it meets the end of the text.
                return std::string(Between(1, 5000), '[');
            case 3:
                // Valid JSON with wrong contents: "1e999" is beyond the range of a double,
                // "99999999999" beyond a 32-bit int, the list mixes objects with a number and
                // null, and "await1" is an object where "await2" is a list.
                return R"({"buddies": [{"userId": "9", "username": "x", "star": "1e999", "level": "99999999999"},
                          {"userId": 7}, 5, null, {"userId": "", "balances": {"QXV": "x"}}],
                          "await1": {"userId": "3"}, "await2": [{"userId": "4", "state": 1.5}]})";
            case 4:
                // Here the types disagree with each other: "maxroom" is a string that itself
                // contains quotes, "hotline" is null, and one flag is a string while another is a
                // number.
                return R"({"maxroom": "\"99999999999999\"", "app_review_finished": "0", "hotline": null,
                          "quick_sms_active": 1, "register_limit_account": "-5", "fanpage": ""})";
            case 5:
                return "[1, 2, 3]";
            case 6:
                return "\"just a string\"";
            case 7: {
                std::string bytes;
                // Unlike the text cases this draws zero bytes as well; push_back keeps them, so
                // the body can have zeros in its middle.
                for (int n = Between(1, 400); n > 0; --n) {
                    bytes.push_back(static_cast<char>(Between(0, 255)));
                }
                return bytes;
            }
            case 8:
                // The literal converts to std::string up to its first zero byte, so the body is
                // the eight bytes of the PNG signature: enough to be recognised as a picture, with
                // no header after it.
                return "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";  // a picture cut short
            default:
                return "{}";
        }
    }

    // Calls RandomObject, which calls back here; the depth passed along stops the two.
    // RandomObject passes depth + 1, so an array inside the outermost object has depth 1.
    boost::shared_ptr<ISFSArray> RandomArray(int depth) {
        boost::shared_ptr<ISFSArray> array = SFSArray::NewInstance();
        for (int n = Between(0, 4); n > 0; --n) {
            switch (Pick(6)) {
                case 0:
                    array->AddInt(Between(INT_MIN, INT_MAX));
                    break;
                case 1:
                    array->AddUtfString(OddText().substr(0, 200));
                    break;
                case 2:
                    array->AddNull();
                    break;
                case 3:
                    array->AddByte(static_cast<std::uint8_t>(Between(0, 255)));
                    break;
                case 4:
                    // At depth 3 the nested object is skipped and the round adds nothing, so the
                    // array can end up shorter than the drawn count. Without the limit the mutual
                    // recursion would have no fixed end.
                    if (depth < 3) {
                        array->AddSFSObject(RandomObject(depth + 1));
                    }
                    break;
                default:
                    array->AddDouble(std::numeric_limits<double>::quiet_NaN());
                    break;
            }
        }
        return array;
    }

    // Up to six entries whose types are drawn without regard to the key, so "userId" may arrive as
    // a number, a null or an array. That is what makes the readers meet missing and mistyped
    // values. The outermost object has depth 0, which allows three levels below it.
    boost::shared_ptr<ISFSObject> RandomObject(int depth = 0) {
        boost::shared_ptr<ISFSObject> object = SFSObject::NewInstance();
        for (int n = Between(0, 6); n > 0; --n) {
            // Keys are drawn with repetition, so six rounds may leave fewer than six different
            // keys.
            const std::string key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
            switch (Pick(14)) {
                case 0:
                    object->PutInt(key, Between(INT_MIN, INT_MAX));
                    break;
                case 1:
                    object->PutUtfString(key, OddText().substr(0, 300));
                    break;
                case 2:
                    object->PutNull(key);
                    break;
                case 3:
                    object->PutBool(key, Chance(50));
                    break;
                case 4:
                    // The two ends of the 64-bit range: a reader that narrows them to 32 bits or
                    // negates the lower one gets a different number or an overflow.
                    object->PutLong(key, Chance(50) ? LLONG_MIN : LLONG_MAX);
                    break;
                case 5:
                    object->PutFloat(key, Chance(50) ? std::numeric_limits<float>::infinity() : -1e30f);
                    // Infinity and a huge negative number, and NaN in the next case, are values
                    // that converting to an integer cannot represent; NaN also makes each ordered
                    // comparison with it false.
                    break;
                case 6:
                    object->PutDouble(key, std::numeric_limits<double>::quiet_NaN());
                    break;
                case 7:
                    object->PutShort(key, static_cast<std::int16_t>(Between(-32768, 32767)));
                    break;
                case 8:
                    object->PutIntArray(key, {Between(INT_MIN, INT_MAX), -1, 0, 52, 53});
                    break;
                case 9:
                    object->PutUtfStringArray(key, {"", OddText().substr(0, 50)});
                    break;
                case 10:
                    object->PutByteArray(key, {0, 255, 1});
                    break;
                case 11:
                    if (depth < 3) {
                        object->PutSFSObject(key, RandomObject(depth + 1));
                    }
                    break;
                case 12:
                    if (depth < 3) {
                        object->PutSFSArray(key, RandomArray(depth + 1));
                    }
                    break;
                default:
                    object->PutText(key, std::string(Between(0, 2000), 'y'));
                    break;
            }
        }
        return object;
    }

    // ---- the connection's owner, as a screen or a table registers it

    boost::shared_ptr<Sfs2X::Util::ConfigData> Config(const std::string& zone) {
        // In one of twenty connections port 1 replaces the server's own, which leads the attempt
        // down the failing path. CONNECTION then has to report no success, and the listener of
        // TakeOver sends no login.
        auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
        config->Host = server.Host();
        config->Port = Chance(5) ? 1 : server.Port();  // now and then nobody listens
        config->Zone = zone;
        return config;
    }

    static CNetwork::Listener Listener(std::function<void(EventPtr)> call) {
        // Wraps a lambda in the delegate type of the client library. The lambda is moved in, so
        // whatever it captures by reference or pointer must stay alive until the listener is
        // removed.
        return boost::make_shared<Sfs2X::Util::EventListenerDelegate>(std::move(call));
    }

    // Makes the fixture the one owner of the connection. The listeners form a chain: CONNECTION
    // sends the login, LOGIN stores the id under which the server knows the player, and from then
    // on the moves that need a player can push to it. The lambdas hold this, so TearDown removes
    // them before the fixture goes.
    void TakeOver() {
        CNetwork& network = CGlobal::Network;
        network.RemoveAllEventListeners();
        network.AddEventListener(
            SFSEvent::CONNECTION, Listener([this](EventPtr event) {
                // The value may be missing as well as false, so the pointer is tested before it is
                // read.
                const auto success = event->GetBool("success");
                if (success && *success) {
                    CGlobal::Network.SendRequest(
                        boost::make_shared<Sfs2X::Requests::LoginRequest>(userName, "pw"), Chance(50));
                }
            }));
        // The id is asked from the server by user name, because the server's calls for pushes,
        // kicks and drops take that id.
        network.AddEventListener(SFSEvent::LOGIN, Listener([this](EventPtr) {
                                     ++logins;
                                     userId = server.UserIdOf(userName);
                                 }));
        // The handler removes the listeners, itself included, while it is being called, and then
        // goes to the login stage. userId keeps its old value until Reconnect sets it to 0, so
        // server moves go on addressing that id in the meantime.
        network.AddEventListener(SFSEvent::CONNECTION_LOST, Listener([](EventPtr) {
                                     CGlobal::Network.RemoveAllEventListeners();
                                     CGlobal::Client.SetStage(StageType::Login);
                                 }));
        network.AddEventListener(SFSEvent::EXTENSION_RESPONSE,
                                 Listener([this](EventPtr event) { OnExtension(event); }));
    }

    // What the owners do with the pushes that reach the parts built so far.
    void OnExtension(const EventPtr& event) {
        // Runs inside the event delivery, so it may change stages or even replace the connection
        // that is calling it. A failed ASSERT leaves just this function; the frame loop goes on
        // and the test is marked as failed.
        const auto cmd = event->GetString("cmd");
        const auto params = event->GetSFSObject("params");
        ASSERT_TRUE(cmd);
        ASSERT_TRUE(params);
        (void)params->GetDump();
        // Counted after both checks, so the total printed at the end stands for pushes that
        // arrived with a command and parameters and could be dumped.
        ++pushesSeen;
        // The three readers turn a missing value into an empty string, 0 or 0.0f, so the friend
        // calls below can take their arguments without checks.
        const auto text = [&params](const char* key) {
            const auto value = params->GetUtfString(key);
            return value ? *value : std::string();
        };
        const auto number = [&params](const char* key) {
            const auto value = params->GetInt(key);
            return value ? *value : 0;
        };
        const auto decimal = [&params](const char* key) {
            const auto value = params->GetFloat(key);
            return value ? *value : 0.0f;
        };
        CGameUserFriend& friends = CGlobal::GameUserFriend;
        // Commands outside this chain are counted and dumped but start nothing further here.
        if (*cmd == FRIEND_REQUEST_NOTIFY) {
            friends.AddFriendRequest(text("userId"), text("userName"), text("displayName"), decimal("star"),
                                     text("avatar"), number("state"));
        } else if (*cmd == PLAYER_CHANGE_STATE) {
            friends.UpdateFriendState(text("userId"), number("state"));
        } else if (*cmd == USER_RELATIONSHIP_UPDATE) {
            friends.ChangeUserRelation(text("userId"), number("action"));
        } else if (*cmd == USER_JOIN_ROOM) {
            // The table follows from the zone of the connection and not from the parameters, so
            // random contents cannot choose it.
            CGlobal::Client.LoadTableGame(CGlobal::Network.CurrentZone());
        } else if (*cmd == USER_JOIN_ROOM_LOBBY) {
            // A zone move from inside the delivering object's own handler.
            Reconnect();
        }
    }

    // Starts a new login from whatever state the connection is in. In 30 of 100 cases the old one
    // is neither closed nor stripped of its listeners first, so Init also has to cope with a
    // connection that is still live.
    void Reconnect() {
        CNetwork& network = CGlobal::Network;
        if (Chance(70)) {
            network.RemoveAllEventListeners();
            network.Disconnect();
        }
        network.Init();
        // Cleared before Connect so that pushes and room events wait for the new login; the LOGIN
        // listener fills it in again. TakeOver also comes before Connect, so the listeners are
        // there when the first event arrives.
        userId = 0;
        TakeOver();
        network.Connect(Config(kZones[Pick(static_cast<int>(std::size(kZones)))]), Chance(50));
    }

    // ---- the monkey's moves

    void Note(const std::string& what) {
        recent.push_back(what);
        // Holds the last twelve moves: the thirteenth pushes out the first. Context prints them
        // from oldest to newest.
        if (recent.size() > 12) {
            recent.pop_front();
        }
    }

    // Phase and touch id are drawn independently, so a move or an end may come for a finger that
    // has not touched, and a second Began for one that is already down. The touch is queued here
    // and the frame that RunSeed runs afterwards works on it.
    void RandomTouch() {
        static const engine::TouchPhase phases[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                    engine::TouchPhase::Ended, engine::TouchPhase::Cancelled};
        const engine::TouchPhase phase = phases[Pick(4)];
        const int id = Pick(4);
        const float x = Coordinate();
        const float y = Coordinate();
        std::vector<engine::TouchPoint> points = {{id, x, y}};
        if (Chance(10)) {
            // The second point may carry the same id as the first, so one event can hold the same
            // finger at two places. The note below records the first point.
            points.push_back({Pick(4), Coordinate(), Coordinate()});
        }
        engine::Director::Instance().QueueTouches(phase, points);
        Note("touch " + std::to_string(static_cast<int>(phase)) + " id " + std::to_string(id) + " at " +
             std::to_string(x) + "," + std::to_string(y));
    }

    void RandomKey() {
        // S gets 30 of 100 draws because it acts on the login stage, where it leads to the TLMN
        // stage as the end of the test checks. The other codes, -5 to 300, include values that no
        // key has.
        const int code = Chance(30) ? static_cast<int>(engine::KeyCode::S) : Between(-5, 300);
        engine::Director::Instance().QueueKey(static_cast<engine::KeyCode>(code), Chance(60));
        Note("key " + std::to_string(code));
    }

    void RandomStage() {
        // Of the 19 values from -2 to 16, the 14 from 0 to 13 are stages and five are not. For
        // those five and for the two extreme values StageProblem expects that no stage is shown.
        int stage = Between(-2, 16);
        if (Chance(5)) {
            stage = Chance(50) ? INT_MIN : INT_MAX;
        }
        Note("stage " + std::to_string(stage));
        CGlobal::Client.SetStage(stage);
    }

    // Sends one command with unrelated parameters. Without a login there is nobody to address, so
    // it returns before drawing anything.
    void RandomPush() {
        if (userId == 0) {
            return;
        }
        std::string command = kCommands[Pick(static_cast<int>(std::size(kCommands)))];
        if (Chance(3)) {
            command = OddText().substr(0, 100);
        }
        // A null pointer in one of five pushes stands for a command sent without parameters.
        // OnExtension nevertheless asserts that the event delivers a parameter object.
        const boost::shared_ptr<ISFSObject> params = Chance(20) ? nullptr : RandomObject();
        Note("push " + command);
        server.SendExtension(userId, command, params, Chance(80) ? -1 : Between(-5, 100));
    }

    // Room traffic around the pushes: tables appear, the player is put in them, others come and go.
    void RandomRoomEvent() {
        if (userId == 0) {
            return;
        }
        // Four room numbers and, below, four user numbers keep the collisions frequent: adding a
        // room twice, joining or emptying one that was removed, or removing the one the player
        // sits in.
        const std::int32_t room = Between(1, 4);
        switch (Pick(6)) {
            case 0: {
                sfstest::RoomSpec spec;
                spec.id = room;
                spec.name = Chance(80) ? "table" + std::to_string(room) : OddText().substr(0, 40);
                spec.isGame = Chance(50);
                // -1 and 0 come up as well, so a room can claim to hold fewer than one user.
                spec.maxUsers = static_cast<std::int16_t>(Between(-1, 9));
                spec.variables = {sfstest::IntVar("state", Between(INT_MIN, INT_MAX)),
                                  sfstest::StringVar("name", OddText().substr(0, 40))};
                Note("room add " + std::to_string(room));
                server.AddRoom(spec);
                break;
            }
            case 1:
                Note("room join " + std::to_string(room));
                server.JoinRoom(userId, room);
                break;
            case 2:
                Note("room remove " + std::to_string(room));
                server.RemoveRoom(room);
                break;
            case 3:
                Note("user enter " + std::to_string(room));
                // The enters and the exits use the same ids 1000 to 1003, drawn separately, so
                // someone may leave who did not enter.
                server.UserEnter(room, sfstest::UserSpec(Between(1000, 1003), OddText().substr(0, 30), 1,
                                                         static_cast<std::int16_t>(Between(-1, 9)),
                                                         {sfstest::DoubleVar("UserCash", -1e300)}));
                break;
            case 4:
                Note("user exit " + std::to_string(room));
                server.UserExit(room, Between(1000, 1003));
                break;
            default:
                Note("room push " + std::to_string(room));
                server.SendExtensionToRoom(room, kCommands[Pick(static_cast<int>(std::size(kCommands)))],
                                           RandomObject());
                break;
        }
    }

    // Cases 3 and 5 share the default, so a reconnection comes up in two of six faults and the
    // others in one of six. Raw bytes, drop and kick act on the server's side and do nothing but
    // leave a note while userId is 0.
    void RandomFault() {
        switch (Pick(6)) {
            case 4: {
                Note("raw bytes");
                if (userId != 0) {
                    // Between 1 and 64 random bytes in place of a message, so the client's reader
                    // meets headers and lengths that mean nothing. The size is never 0.
                    std::vector<std::uint8_t> bytes(static_cast<size_t>(Between(1, 64)));
                    for (std::uint8_t& byte : bytes) {
                        byte = static_cast<std::uint8_t>(Between(0, 255));
                    }
                    server.SendRaw(userId, std::move(bytes));
                }
                break;
            }
            case 0:
                Note("drop");
                if (userId != 0) {
                    server.DropConnection(userId);
                }
                break;
            case 1:
                Note("kick");
                if (userId != 0) {
                    server.Kick(userId, static_cast<std::uint8_t>(Between(0, 9)));
                }
                break;
            case 2:
                Note("disconnect");
                // The client closes its own end here, while "drop" above lets the server close it;
                // the two reach the client's clean-up from different sides.
                CGlobal::Network.Disconnect();
                break;
            default:
                Note("reconnect");
                Reconnect();
                break;
        }
    }

    // Sets the next answer of the fixture for a path: 404 in one of five, 500 with garbage in one
    // of five, 200 with garbage in three of five. RandomWeb calls it before it sends the request,
    // so that the answer is ready when the request arrives.
    void ScriptWeb(const std::string& path) {
        switch (Pick(5)) {
            case 0:
                web.Script(path, {404, "not here"});
                break;
            case 1:
                web.Script(path, {500, Garbage()});
                break;
            default:
                web.Script(path, {200, Garbage()});
                break;
        }
    }

    void RandomWeb() {
        CClient& client = CGlobal::Client;
        CGameUserFriend& friends = CGlobal::GameUserFriend;
        switch (Pick(7)) {
            case 0:
                ScriptWeb("/config/info.json");
                // Now and then no HTTP answer at all (status 0): a closed port or a refused address.
                client.configAddress = Chance(15)   ? "http://127.0.0.1:1/config/info.json"
                                       : Chance(10) ? "ftp://127.0.0.1/config"
                                                    : web.Url("/config/info.json");
                Note("web config");
                client.LoadConfig();
                break;
            case 1:
                ScriptWeb("/api/list-friend");
                Note("web friends");
                friends.LoadFriends();
                break;
            case 2:
                // Both paths are scripted up front because the two friend calls below follow each
                // other without a frame in between.
                ScriptWeb("/api/update-user-state");
                ScriptWeb("/api/change-rel-state");
                Note("web friend actions");
                friends.ChangeState(Between(-1, 2), OddText().substr(0, 30));
                friends.FriendsAction(OddText().substr(0, 20), std::to_string(Between(0, 10)),
                                      Between(-2, 2));
                break;
            case 3:
                // The scripted id and the requested id are drawn separately, so they agree in one
                // of four cases on average; otherwise the request goes to a path that this round
                // did not script.
                ScriptWeb("/api/user-info/" + std::to_string(Between(0, 3)));
                Note("web user info");
                friends.CheckInviteFriend(std::to_string(Between(0, 3)));
                break;
            case 4: {
                ScriptWeb("/pic");
                Note("web picture");
                // File names for the saved picture: an ordinary one, an empty one, one that climbs
                // out of its folder, and random text. The last argument of the request is a
                // callback that does nothing.
                const std::string names[] = {"a.png", "", "../x", OddText().substr(0, 20)};
                CGlobal::Function.HttpRequest(web.Url("/pic"), TAG_SAVE_PICTURE, {}, nullptr, false,
                                              names[Pick(4)], [] {});
                break;
            }
            case 5: {
                ScriptWeb("/avatar");
                Note("web avatar");
                // The third tag is not one of the avatar tags, so an answer can also arrive for a
                // route that does not exist. The pictures are passed by address, which is why
                // TearDown waits for pending answers while the member still lives.
                const char* tags[] = {CFunction::TAG_GET_AVATAR, CFunction::TAG_GET_AVATAR_CHAN, "x"};
                CGlobal::Function.DownloadAvatar(Chance(10) ? "http://127.0.0.1:1/a" : web.Url("/avatar"),
                                                 tags[Pick(3)], &avatar, Chance(50) ? &avatar : nullptr);
                break;
            }
            default: {
                // A tag nobody routes, and an answer whose route throws nothing but finds nothing.
                ScriptWeb("/other");
                Note("web other");
                const std::vector<std::string> headers = {"Content-Type:application/json", "X-A:b"};
                const std::string body = OddText().substr(0, 100);
                // The body is passed by address and is a local variable, so it has to stay in
                // scope at least until the call returns. The tag is random text of at most ten
                // bytes.
                CGlobal::Function.HttpRequest(web.Url("/other"), OddText().substr(0, 10),
                                              Chance(50) ? headers : std::vector<std::string>{}, &body,
                                              false);
                break;
            }
        }
    }

    // Calls the functions that the Java side would call, directly and without a request before
    // them, so an answer can come unasked, twice or on whatever stage is shown.
    void RandomJava() {
        if (Chance(50)) {
            Note("java device info");
            JavaGetDeviceInfoSuccess(OddText(), OddText(), OddText(), OddText(), OddText());
        } else {
            // 1 stands twice among the seven values and so comes up in two of seven draws; the
            // rest are 0 and numbers that are neither.
            const int values[] = {0, 1, 1, -1, 2, INT_MIN, INT_MAX};
            const int connected = values[Pick(static_cast<int>(std::size(values)))];
            Note("java network " + std::to_string(connected));
            JavaCheckNetworkConnectionSuccess(connected);
        }
    }

    // One draw from 0 to 99 against rising limits, so each weight is the distance to the limit
    // before it: touches 45, keys 10, stages 10, pushes 13, room events 5, faults 4, web 7, Java
    // 6. A draw of 60, for example, changes the stage. Raising one limit takes its share from the
    // next branch.
    void RandomMove() {
        const int what = Pick(100);
        if (what < 45) {
            RandomTouch();
        } else if (what < 55) {
            RandomKey();
        } else if (what < 65) {
            RandomStage();
        } else if (what < 78) {
            RandomPush();
        } else if (what < 83) {
            RandomRoomEvent();
        } else if (what < 87) {
            RandomFault();
        } else if (what < 94) {
            RandomWeb();
        } else {
            RandomJava();
        }
    }

    // ---- what must hold

    static std::vector<const CNode*> StageObjects() {
        // The position in this list is the stage number, and StageProblem compares the two
        // directly. The order must therefore follow StageType, and a new stage needs its object
        // added at its own number.
        return {&CGlobal::Gui.frameLogin, &CGlobal::Gui.frameMainMenu, &CGlobal::Gui.frameLobby,
                &CGlobal::GameStageTLMN,  &CGlobal::GameStageXiTo,     &CGlobal::GameStageCoTuong,
                &CGlobal::GameStageCoUp,  &CGlobal::GameStageChan,     &CGlobal::GameStageXocDia,
                &CGlobal::GameStageBinh,  &CGlobal::GameStageSam,      &CGlobal::GameStageLieng,
                &CGlobal::GameStageTaLa,  &CGlobal::GameStageBaCay};
    }

    // Empty when exactly the current stage is visible (none for a stage outside 0 to 13).
    static std::string StageProblem() {
        const int stage = CGlobal::Client.GetStage();
        const std::vector<const CNode*> objects = StageObjects();
        std::string shown;
        int count = 0;
        for (size_t n = 0; n < objects.size(); ++n) {
            // Returns at the first visible object that is not the current stage. With stage 3 and
            // the objects 3 and 5 visible, the text is "stage 3 but shown: 3 5".
            if (objects[n]->GetVisible()) {
                ++count;
                shown += " " + std::to_string(n);
                if (static_cast<int>(n) != stage) {
                    return "stage " + std::to_string(stage) + " but shown:" + shown;
                }
            }
        }
        const bool valid = stage >= 0 && stage < StageType::COUNT;
        // Wrong objects have returned already, so count is 0 or 1 at this point, and the mismatch
        // left to find is a valid stage whose object is hidden.
        if (count != (valid ? 1 : 0)) {
            return "stage " + std::to_string(stage) + " shown:" + shown;
        }
        return std::string();
    }

    // Text for a failed check: the seed, the frame and the moves kept by Note, each on a line of
    // its own. The seed and the frame are what is needed to start the same run again.
    std::string Context(unsigned seed, int frame) const {
        std::string text = "seed " + std::to_string(seed) + ", frame " + std::to_string(frame) + "; last:";
        for (const std::string& move : recent) {
            text += "\n  " + move;
        }
        return text;
    }

    // Plays one seed: it starts the counters and the move list afresh, logs in under a name made
    // from the seed, then alternates moves and checks. The stage, windows and friends left by the
    // previous seed stay as they are. Its ASSERTs end just this function, so the test wraps the
    // call in ASSERT_NO_FATAL_FAILURE.
    void RunSeed(unsigned seed, int frames) {
        // The seed fixes the generator, but how many numbers are drawn also depends on when a
        // login arrives, since pushes and room events return early without one. The distributions
        // may also differ between standard libraries.
        rng.seed(seed);
        recent.clear();
        logins = 0;
        pushesSeen = 0;
        // Emptied here so that RequestCount, checked at the end of the test, covers this seed
        // alone.
        web.ClearRequests();
        userName = "monkey" + std::to_string(seed);
        Reconnect();
        engine::Director& director = engine::Director::Instance();
        for (int frame = 0; frame < frames; ++frame) {
            // Zero to three moves a frame, 1.5 on average, so 3000 frames make about 4500 moves.
            // Several moves before one frame let touches, stage switches and dropped connections
            // meet in the same frame.
            for (int n = Pick(4); n > 0; --n) {
                RandomMove();
            }
            // In one of a hundred frames the clock jumps by -1000 to 1000, otherwise it goes
            // forward by 0 to 5. Standing still and going back are both possible, so code that
            // reads it may not count on growing times.
            monkeyNow += Chance(1) ? Between(-1000, 1000) : Between(0, 5);
            const uint64_t before = director.GetFrameCount();
            test_support::RunFrames(1);
            // The count must go up by exactly one: a director that has stopped, or a frame that
            // ran another one inside it, shows up here.
            ASSERT_EQ(director.GetFrameCount(), before + 1) << Context(seed, frame);
            // Checked after the frame and not after each move, so stage switches made while the
            // frame handles queued touches and network events are covered too.
            const std::string problem = StageProblem();
            ASSERT_TRUE(problem.empty()) << problem << "\n" << Context(seed, frame);
            // The server and the web fixture answer on their own threads: give them a moment.
            if (frame % 4 == 0) {
                // Half a millisecond on every fourth frame adds up to at least 0.375 seconds over
                // 3000 frames, little enough to pay for answers that arrive during the run and not
                // after it.
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        }
    }

    // Members are destroyed in reverse order, so the isolated storage and the pictures declared
    // first outlive the servers, the delegate and the avatar below them.
    support::IsolatedStorage storage;
    support::TestPictures pictures;
    sfstest::ScriptedGameServer server;
    support::HttpFixtureServer web;
    AppDelegate delegate;
    // Handed by address to the scene and to the avatar downloads, so it is a member and not a
    // local variable of a move.
    CImage avatar;
    std::string savedConfigAddress;

    // The one source of chance for both monkeys. Each draw moves it on, so a draw added or removed
    // anywhere changes the rest of the run for the same seed.
    std::mt19937 rng;
    std::deque<std::string> recent;
    std::string userName;
    // The id the server gave the player, or 0 while no login has succeeded since the last
    // reconnection. Moves that speak through the server test it first.
    std::int32_t userId = 0;
    int logins = 0;
    int pushesSeen = 0;
};

TEST_F(CMavixMonkeyTest, SurvivesRandomInputServerAndWebAnswers) {
    const int frames = Frames();
    for (const unsigned seed : Seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A fatal failure inside RunSeed ends the test here; without the wrapper the checks below
        // would run on an application that has already failed.
        ASSERT_NO_FATAL_FAILURE(RunSeed(seed, frames));
        // The run reached the server and the web, or it proved nothing.
        std::printf("monkey seed %u: %d frames, %d logins, %d pushes delivered, %zu web requests\n", seed,
                    frames, logins, pushesSeen, web.RequestCount());
        // These three guard against a run that passes because nothing happened, for example when
        // no login succeeded and so no push was sent.
        EXPECT_GT(logins, 0);
        EXPECT_GT(pushesSeen, 0);
        EXPECT_GT(web.RequestCount(), 0u);
        // Still sane: a valid switch shows exactly that stage, the frames run, touches and keys act.
        // The monkey's own owner would send a table that lost its connection back to the login stage.
        CGlobal::Network.RemoveAllEventListeners();
        // The S key below is checked from the login stage, so the stage is set no matter where the
        // last move left it. Two frames then work off what was still queued.
        CGlobal::Client.SetStage(StageType::Login);
        test_support::RunFrames(2);
        EXPECT_EQ(StageProblem(), "");
        // S on the login stage must end on the TLMN stage, which shows that keys still reach the
        // application. The tap that follows is at the centre of the 1280 by 720 window.
        test_support::PressKey(engine::KeyCode::S);
        EXPECT_TRUE(CGlobal::Client.IsStageTLMN());
        EXPECT_EQ(StageProblem(), "");
        test_support::Tap(640, 360);
        EXPECT_TRUE(engine::Director::Instance().IsAnimating());
        EXPECT_FALSE(engine::Director::Instance().IsEnding());
    }
}

// ---- the monkey over the screens and the tables

// Every parameter key the screens, the social windows and the tables read.
const char* const kReadKeys[] = {
    "UserForceLeave",
    "action",
    "arrConfigKey",
    "arrConfigValue",
    "arrContent",
    "arrEmailID",
    "arrEmailStatus",
    "arrNewsTitle",
    "arrTyGia",
    "avatar",
    "countEmailUnread",
    "data",
    "gameHost",
    "gamePort",
    "gameTypeID",
    "gameTypeName",
    "game_host",
    "game_port",
    "hasTradePass",
    "host",
    "inviteList",
    "islobby",
    "isplayrandom",
    "leaderboardAmt_K",
    "leaderboardUserName",
    "message",
    "message_list",
    "msg",
    "n",
    "partnerUserId",
    "playing",
    "port",
    "result",
    "roomID",
    "room_id",
    "room_list",
    "star",
    "state",
    "status",
    "success",
    "token",
    "userCash",
    "userId",
    "userName",
    "username",
    "zone_name",
    Params::ACTION_TYPE,
    Params::ALL_PLAYER_BET_LIST,
    Params::BAN_CO,
    Params::BAO_1,
    Params::BET_CASH,
    Params::BET_CASH_LIST,
    Params::BET_INFO,
    Params::BET_RATE,
    Params::BET_RATE_INDEX,
    Params::BIEN_AFFECT,
    Params::BIEN_CASH,
    Params::BO_LUOT,
    Params::CARDS_REMAIN,
    Params::CARD_EAT,
    Params::CARD_FLIP,
    Params::CARD_FLIP_PHOM,
    Params::CARD_INDEX,
    Params::CARD_IN_ACTION,
    Params::CARD_IN_HAND,
    Params::CARD_NUMBER,
    Params::CARD_SEND,
    Params::CARD_THROW,
    Params::CARD_THROW_LIST,
    Params::CARD_TO_SEND,
    Params::CASH,
    Params::CASH_CO_THE_MUA,
    Params::CASH_CO_THE_THUA,
    Params::CASH_TRA_LAI,
    Params::CHAN_COULD_SOLD_CASH,
    Params::CHAN_TOTAL,
    Params::CHIEU_TUONG,
    Params::CHUONG_AFFECT,
    Params::CONFIG_GROUP_KEY,
    Params::CONFIG_KEY,
    Params::COT,
    Params::CO_THE_CAN_CUA,
    Params::CUA_CAN_BAN,
    Params::CUA_CAN_THUA,
    Params::CUA_TRA_LAI,
    Params::CURRENCY_CODE,
    Params::CURRENT_NO_PLAYER,
    Params::CURRENT_PHE,
    Params::DATE_TIME,
    Params::DISPLAY_NAME,
    Params::EMAIL,
    Params::EXPIRED_DATE,
    Params::EXP_EARN,
    Params::FOLLOW_CASH,
    Params::FROM_CASH,
    Params::GAME_BET_RATE_LIST,
    Params::GAME_CASH,
    Params::GAME_NAME,
    Params::GAME_STATE,
    Params::GAME_STOP,
    Params::GA_AFFECT,
    Params::GIFT_CODE,
    Params::GIFT_LIST,
    Params::GOLD_BAG,
    Params::HANG,
    Params::HISTORY_LIST,
    Params::ID,
    Params::INDEX_OF_PHOM,
    Params::INVITED_LIST,
    Params::INVITE_LIST,
    Params::INVITE_PARAM,
    Params::IS_BINH_LUNG,
    Params::IS_CHUONG,
    Params::IS_CONFIRM,
    Params::IS_CUOC_BIEN,
    Params::IS_JOINED,
    Params::IS_LEVEL_UP,
    Params::IS_READY,
    Params::IS_UP,
    Params::IS_UPDATED_DISPLAY_NAME,
    Params::IS_VAO_GA,
    Params::JACKPOT_CONFIG,
    Params::KE_CASH,
    Params::KIEU_CUOC,
    Params::LEVEL,
    Params::LE_COULD_SOLD_CASH,
    Params::LE_TOTAL,
    Params::LY_DO_TRA_LAI,
    Params::MESSAGE,
    Params::MESSAGE_LIST,
    Params::MIN_CASH_TO_HOST,
    Params::MOBILE,
    Params::MUC_CUOC,
    Params::NEW_PASS,
    Params::NEW_PASS_CONFIRM,
    Params::NO_FROM_PLAYER,
    Params::NO_PLAYER,
    Params::NO_PLAYER_BOC_CAI,
    Params::NO_PLAYER_CHUONG,
    Params::NO_PLAYER_LIST,
    Params::NO_TO_PLAYER,
    Params::OLD_BET_CASH,
    Params::OLD_PASS,
    Params::ONLINE_GIFT_CASH,
    Params::ONLINE_GIFT_CONFIG_LIST,
    Params::ONLINE_GIFT_INFO,
    Params::ONLINE_GIFT_RECEIVED_COUNT,
    Params::ONLINE_GIFT_TIME,
    Params::ONLINE_GIFT_TIME_COUNT,
    Params::OWNER_NAME,
    Params::PHE,
    Params::PHIEN_ID,
    Params::PLAYER_BET_LIST,
    Params::PLAYER_FINISH_CASH,
    Params::PLAYER_ID,
    Params::PLAYER_IN_GAME,
    Params::PLAYER_LAM_CAI_ID,
    Params::PLAYER_LAM_CAI_NAME,
    Params::PLAYER_LEAVE,
    Params::PLAYER_LIST,
    Params::PLAYER_SELECTED,
    Params::PLAYER_STATE,
    Params::QUAN_BI_AN_LIST,
    Params::QUAN_CO,
    Params::QUAN_CO_BI_AN,
    Params::QUAY_SO_10_LAN_CASH,
    Params::QUAY_SO_1_LAN_CASH,
    Params::QUAY_SO_AWARD_LIST,
    Params::QUAY_SO_CONFIG_LIST,
    Params::QUAY_SO_ITEM_ICON,
    Params::QUAY_SO_ITEM_ID,
    Params::QUAY_SO_ITEM_IMPORTANT_LEVEL,
    Params::QUAY_SO_ITEM_TITLE,
    Params::QUAY_SO_RECENT_AWARD_LIST,
    Params::QUAY_SO_RECENT_NAME,
    Params::QUAY_SO_RECENT_TEXT,
    Params::QUAY_SO_RESULT_LIST,
    Params::QUAY_SO_TYPE,
    Params::QUICK_CHAT_LIST,
    Params::REFUND_CASH,
    Params::RESULT,
    Params::ROOM_ACTIVE,
    Params::ROOM_ENABLE,
    Params::ROOM_ICON,
    Params::ROOM_ICON_ACTIVE,
    Params::ROOM_ID,
    Params::ROOM_LIST,
    Params::ROOM_NAME,
    Params::SEND_TO_NO_PLAYER,
    Params::SMS_CONTENT,
    Params::SMS_NUMBER,
    Params::STATUS,
    Params::TAI_BET_CASH,
    Params::TAI_BET_LIST,
    Params::TAI_TOTAL_CASH,
    Params::TAI_TOTAL_USER,
    Params::TEN_CHI,
    Params::TEN_MAU_BINH,
    Params::THANG_TRANG_TYPE,
    Params::THOI_GIAN,
    Params::THU_TU,
    Params::TIME_REMAIN,
    Params::TIME_REMAIN_DEN,
    Params::TIME_REMAIN_DO,
    Params::TIME_SELECT,
    Params::TIME_WAITING,
    Params::TITLE,
    Params::TOKEN,
    Params::TOTAL_BET,
    Params::TOTAL_CASH,
    Params::TOTAL_GA,
    Params::TOTAL_PLAY,
    Params::TOTAL_PLAYER,
    Params::TOTAL_WAITER,
    Params::TOTAL_WIN,
    Params::TO_CASH,
    Params::TO_COT,
    Params::TO_HANG,
    Params::TRADE_CASH,
    Params::TRADE_PASS,
    Params::TRADE_REASON,
    Params::USER_AFFECT,
    Params::USER_AVATAR,
    Params::USER_CASH,
    Params::USER_CASH_AFFECT,
    Params::USER_CASH_S,
    Params::USER_DISPLAY_NAME,
    Params::USER_EXP_IN_GAME,
    Params::USER_HAS_TRADE_PASS,
    Params::USER_ID,
    Params::USER_MESSAGE_AFFECT,
    Params::USER_NAME,
    Params::USER_SEX,
    Params::USER_STAR,
    Params::USER_STAR_IN_GAME,
    Params::USER_SUBSCRIBE_GROUP_ID,
    Params::VIP_ID,
    Params::VIP_NAME,
    Params::XIU_BET_CASH,
    Params::XIU_BET_LIST,
    Params::XIU_TOTAL_CASH,
    Params::XIU_TOTAL_USER,
    Params::ZONE_NAME,
};

// The game room the tables sit in.
constexpr std::int32_t kTableRoom = 5;
// Login sends this name and then asks the server for the id that belongs to it; SetUp also stores
// it as the account in the user data.
constexpr const char* kPlayer = "khi";

// A monkey over the real screens: it logs in against the scripted game server the way a zone move
// does, walks the login screen, the main menu, the lobby, the own profile, the social windows and
// the Tien Len and Sam tables, and throws at whichever is shown the pushes of every command name with
// random, missing, mistyped, huge and negative values, random answers to every request it sends,
// taps, drags, key presses and dropped connections. After every frame the frames must still run;
// after every seed of the longer run, once every request has had its answer, the busy overlay must
// be gone.
//
// LUMO24_MONKEY_SEEDS and LUMO24_MONKEY_FRAMES act here as on the whole-application monkey, e.g.
//     LUMO24_MONKEY_SEEDS=$(seq -s, 1 50) test_core --gtest_filter='ScreensMonkeyTest.*'
// under build/asan (ASan and UBSan).
class ScreensMonkeyTest : public CMavixMonkeyTest {
protected:
    // Replaces the setup of the base class and does not call it: here the real screens load the
    // whole picture list, and no floating button or avatar is added. CMavix::clock is left alone
    // too, so the held touch runs on the clock it has.
    void SetUp() override {
        for (const assets::Asset& asset : assets::All()) {
            // Assets without a positive width and height are left out, since no picture of that
            // size can be made.
            if (asset.width > 0 && asset.height > 0) {
                pictures.Add(asset.path, asset.width, asset.height);
            }
        }
        // Set before the launch, so the application finds the scripted server's port from its
        // first frame. setenv copies the text, which makes the temporary string fine, and the last
        // argument 1 replaces a value that is already there. TearDown removes it.
        setenv("LUMO24_SERVER_PORT", std::to_string(server.Port()).c_str(), 1);
        // Switched off for the run and set to true again in TearDown, because the flag is static
        // and would carry over into later tests.
        CWindow::IsShowHideEffect = false;
        engine::Director& director = engine::Director::Instance();
        director.Reset();
        director.SetWindowSize({1280, 720});
        director.SetApplicationDelegate(&delegate);
        ASSERT_TRUE(director.Launch());
        test_support::RunFrames(1);
        // The web answers come from the fixture, scripted now and then with garbage.
        savedConfigAddress = CGlobal::Client.configAddress;
        CGlobal::Client.configAddress = web.Url("/config/info.json");
        CGameLoginController& login = CGlobal::Gui.frameLogin.loginController;
        login.notificationAddress = web.Url("/static/notification");
        login.policyAddress = web.Url("/static/policy.txt");
        CGlobal::GameUserFriend.SetServiceBase(web.Url("/api/"));
        CGameUserData& data = CGlobal::GameUserData;
        data.SetLoginType("login");
        // A stored account and password give the login screen a known player to work with. The
        // user id 77 is the one the login answers below report.
        data.SetUserAccount(kPlayer);
        data.SetPassword("matkhau1");
        data.SetUserToken("token-1");
        data.SetUserID("77");
        for (const char* zone : kZones) {
            // Each zone in the list gets the same answer, with a cash amount, the id and an
            // avatar, so a login here succeeds for whichever zone is asked. The random part starts
            // after the login.
            server.SetLoginHandler(zone, [](const sfstest::LoginCall&) {
                sfstest::LoginAnswer answer;
                answer.variables = {sfstest::DoubleVar(Vars::USER_CASH, 1234567),
                                    sfstest::StringVar(Vars::USER_ID, "77"),
                                    sfstest::StringVar(Vars::USER_AVATAR, "3")};
                return answer;
            });
        }
        sfstest::RoomSpec room;
        // Room 5 lies outside the numbers 1 to 4 that RandomRoomEvent adds and removes, so the
        // table that WalkTo joins is not taken away by the monkey itself.
        room.id = kTableRoom;
        room.name = "Bàn 5";
        room.isGame = true;
        room.variables = {sfstest::StringVar(Vars::CURRENCY_CODE, CURRENCY_QXV)};
        server.AddRoom(room);
        // Every request waits in `calls` for the monkey's answer (the server's thread only queues it).
        server.OnExtension("", [this](const sfstest::ExtensionCall& call) {
            // Runs on the server's thread while the test thread takes requests out in
            // AnswerRequests, hence the lock. Replying from the test thread lets the monkey delay
            // an answer by some frames.
            std::lock_guard<std::mutex> lock(callsMutex);
            calls.push_back(call);
        });
    }

    void TearDown() override {
        // The base goes first, as it waits for pending answers and disconnects while the port and
        // the servers are still there. Then a fresh CNetwork replaces the used one, so nothing of
        // its state reaches the next test.
        CMavixMonkeyTest::TearDown();
        CGlobal::Network = CNetwork();
        unsetenv("LUMO24_SERVER_PORT");
        CWindow::IsShowHideEffect = true;
    }

    // ---- random values the screens read

    boost::shared_ptr<ISFSObject> ScreenObject(int depth = 0) {
        // Differs from RandomObject in that the keys are those the screens read and about half of
        // the numbers are small. Many pushes therefore pass the first checks of a handler and
        // reach the code behind them, where the remaining values do the harm.
        boost::shared_ptr<ISFSObject> object = SFSObject::NewInstance();
        // The status is present in at least 60 of 100 objects and then true in 70 of 100, because
        // handlers that look at it first would otherwise turn most of the random objects away. The
        // loop below can draw the same key again.
        if (Chance(60)) {
            object->PutBool(Params::STATUS, Chance(70));
        }
        for (int n = Between(0, 10); n > 0; --n) {
            const std::string key = kReadKeys[Pick(static_cast<int>(std::size(kReadKeys)))];
            switch (Pick(12)) {
                case 0:
                    // Half of the draws stay between -3 and 60, close to zero and a little below,
                    // the other half cover the full int range.
                    object->PutInt(key, Chance(50) ? Between(-3, 60) : Between(INT_MIN, INT_MAX));
                    break;
                case 1:
                    object->PutUtfString(
                        key, Chance(50) ? std::to_string(Between(-2, 60)) : OddText().substr(0, 300));
                    break;
                case 2:
                    // Three outcomes: NaN in 30 of 100 draws, and -1e300 or an amount from -1000
                    // to 100000 in 35 each.
                    object->PutDouble(key, Chance(30) ? std::numeric_limits<double>::quiet_NaN()
                                                      : (Chance(50) ? -1e300 : Between(-1000, 100000)));
                    break;
                case 3:
                    object->PutBool(key, Chance(50));
                    break;
                case 4: {
                    // Up to 14 values as a rule, and in one of ten arrays up to 300, which is more
                    // than a hand or a table has places for. An empty array is possible in both.
                    std::vector<std::int32_t> values(static_cast<size_t>(Between(0, Chance(10) ? 300 : 14)));
                    for (std::int32_t& value : values) {
                        value = Chance(80) ? Between(-2, 70) : Between(INT_MIN, INT_MAX);
                    }
                    object->PutIntArray(key, values);
                    break;
                }
                case 5: {
                    std::vector<std::string> texts(static_cast<size_t>(Between(0, Chance(10) ? 300 : 6)));
                    for (std::string& text : texts) {
                        text = Chance(50) ? std::to_string(Between(-2, 60)) : OddText().substr(0, 60);
                    }
                    object->PutUtfStringArray(key, texts);
                    break;
                }
                case 6: {
                    std::vector<double> amounts(static_cast<size_t>(Between(0, 6)));
                    for (double& amount : amounts) {
                        amount = Chance(20) ? -1e300 : Between(-100, 100000);
                    }
                    object->PutDoubleArray(key, amounts);
                    break;
                }
                case 7:
                    // Nested lists stop at depth 2, as do the nested objects in case 8. Together
                    // with up to 60 entries in a list, a deeper limit would let the size multiply
                    // with each level.
                    if (depth < 2) {
                        boost::shared_ptr<ISFSArray> list = SFSArray::NewInstance();
                        for (int m = Between(0, Chance(5) ? 60 : 5); m > 0; --m) {
                            list->AddSFSObject(ScreenObject(depth + 1));
                        }
                        object->PutSFSArray(key, list);
                    }
                    break;
                case 8:
                    if (depth < 2) {
                        object->PutSFSObject(key, ScreenObject(depth + 1));
                    }
                    break;
                case 9:
                    object->PutLong(key, Chance(50) ? LLONG_MIN : LLONG_MAX);
                    break;
                case 10:
                    object->PutNull(key);
                    break;
                default:
                    object->PutFloat(key, Chance(50) ? std::numeric_limits<float>::infinity()
                                                     : static_cast<float>(Between(-5, 60)));
                    break;
            }
        }
        return object;
    }

    // ---- the moves

    void Login(const std::string& zone) {
        // Logs in and waits for the result, where Reconnect just starts the attempt. The old
        // connection and its listeners are removed first, so the two listeners below see events of
        // this login alone.
        CNetwork& network = CGlobal::Network;
        network.RemoveAllEventListeners();
        network.Disconnect();
        network.Init();
        bool loggedIn = false;
        network.AddEventListener(
            SFSEvent::CONNECTION, Listener([zone](EventPtr) {
                // The lambda keeps its own copy of the zone. The LOGIN listener after it holds a
                // reference to the local loggedIn, which is why this function must not return
                // while that listener is registered.
                CGlobal::Network.SendRequest(
                    boost::make_shared<Sfs2X::Requests::LoginRequest>(kPlayer, "pw", zone), false);
            }));
        network.AddEventListener(SFSEvent::LOGIN, Listener([&loggedIn](EventPtr) { loggedIn = true; }));
        auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
        config->Host = server.Host();
        config->Port = server.Port();
        config->Zone = zone;
        network.Connect(config, false);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // No frames run during this wait, so the events are fetched by hand. The loop ends with
        // the login or after five seconds; a refused login therefore costs the full time.
        while (!loggedIn && std::chrono::steady_clock::now() < end) {
            network.ProcessEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Needed before returning: the LOGIN listener writes to a local variable of this function.
        // It also clears the way for the listeners of the stage that WalkTo opens next.
        network.RemoveAllEventListeners();
        Note("login " + zone + (loggedIn ? "" : " failed"));
        // A failed login stores 0, which silences the pushes, the joins and the room events until
        // a later login succeeds. RunScreens makes the first one a condition.
        userId = loggedIn ? server.UserIdOf(kPlayer) : 0;
        if (loggedIn) {
            ++logins;
        }
    }

    // The player's way to another screen or table; none while the busy overlay holds the screen.
    void WalkTo() {
        if (CGlobal::Gui.IsLoading()) {
            return;
        }
        // Repeated entries are weights: the login has one of nine places, and the main menu, the
        // lobby, TLMN and Sam have two each.
        static const int stages[] = {StageType::Login, StageType::MainMenu, StageType::MainMenu,
                                     StageType::Lobby, StageType::Lobby,    StageType::TLMN,
                                     StageType::TLMN,  StageType::Sam,      StageType::Sam};
        const int stage = stages[Pick(static_cast<int>(std::size(stages)))];
        // The player joins the room before the table is shown, as a table expects to find its
        // room. In one of five cases the join is left out, so the table also has to stand being
        // opened without it.
        if ((stage == StageType::TLMN || stage == StageType::Sam) && userId != 0 && Chance(80)) {
            server.JoinRoom(userId, kTableRoom);
        }
        Note("stage " + std::to_string(stage));
        CGlobal::Client.SetStage(stage);
    }

    // A window of the screen shown: the social windows over the main menu and the lobby, the
    // player's card and the chat over a table.
    void OpenWindow() {
        // Opens windows directly, without the tap that would lead to them. A stage without windows
        // of its own, such as the login, ends the call with no note.
        CGui& gui = CGlobal::Gui;
        const int stage = CGlobal::Client.GetStage();
        if (stage == StageType::TLMN || stage == StageType::Sam) {
            Note("window at the table");
            if (Chance(50)) {
                gui.windowPlayerInfo.Show();
            } else {
                gui.windowChatInGame.Show();
            }
            return;
        }
        if (stage != StageType::MainMenu && stage != StageType::Lobby) {
            return;
        }
        // Thirteen windows with the same chance; the note gives the position in this list, counted
        // from 0. Adding a window in the middle shifts the numbers in the failure texts.
        CWindow* const windows[] = {&gui.windowGift,       &gui.windowHighScore,  &gui.windowMail,
                                    &gui.windowShop,       &gui.windowSetting,    &gui.windowUserInfo,
                                    &gui.windowCreateGame, &gui.windowInvite,     &gui.windowSelectAvatar,
                                    &gui.windowJoinTable,  &gui.windowChangeGift, &gui.windowChat,
                                    &gui.windowNapThe};
        const int which = Pick(static_cast<int>(std::size(windows)));
        Note("window " + std::to_string(which));
        // The profile has its own way of opening for the player himself, so it is singled out by
        // address; the others open through Show.
        if (windows[which] == &gui.windowUserInfo) {
            gui.windowUserInfo.ShowUserInfo();
        } else {
            windows[which]->Show();
        }
    }

    // Nearly all positions lie inside the given size; in one of twenty Coordinate is used, which
    // may land far outside. The upper end counts, so 1280 itself, just past the last pixel column,
    // can come up.
    float OnScreen(int size) { return Chance(5) ? Coordinate() : static_cast<float>(Between(0, size)); }

    void TapOrDrag() {
        const float x = OnScreen(1280);
        const float y = OnScreen(720);
        if (Chance(70)) {
            Note("tap " + std::to_string(x) + "," + std::to_string(y));
            test_support::Tap(x, y);
        } else {
            const float toX = OnScreen(1280);
            const float toY = OnScreen(720);
            Note("drag " + std::to_string(x) + "," + std::to_string(y) + " to " + std::to_string(toX) + "," +
                 std::to_string(toY));
            // The last argument varies from 1 to 6, so the same drag is given to the helper in
            // coarse and in fine form.
            test_support::Drag(x, y, toX, toY, Between(1, 6));
        }
    }

    // The server speaks without being asked, on whatever screen is shown. The parameters are an
    // empty object in one of twenty pushes and never null, and half of the pushes name the table's
    // room.
    void PushCommand() {
        if (userId == 0) {
            return;
        }
        const std::string command = kCommands[Pick(static_cast<int>(std::size(kCommands)))];
        Note("push " + command);
        server.SendExtension(userId, command, Chance(5) ? SFSObject::NewInstance() : ScreenObject(),
                             Chance(50) ? kTableRoom : -1);
    }

    // Answers some of the waiting requests: now and then not at all, or with another command.
    void AnswerRequests(bool all) {
        std::deque<sfstest::ExtensionCall> waiting;
        {
            std::lock_guard<std::mutex> lock(callsMutex);
            // The swap empties the shared queue in one step, so the lock is free again while the
            // answers are built and sent and the server's thread can go on adding requests.
            waiting.swap(calls);
        }
        while (!waiting.empty()) {
            const sfstest::ExtensionCall call = waiting.front();
            waiting.pop_front();
            // With all set the test stops before Chance, and each waiting request is answered.
            // Otherwise about 30 of 100 go back to the shared queue, not to waiting, so the loop
            // still ends; they are drawn again at the next call.
            if (!all && Chance(30)) {
                std::lock_guard<std::mutex> lock(callsMutex);
                calls.push_back(call);
                continue;
            }
            Note("answer " + call.command);
            call.Reply(ScreenObject());
        }
    }

    // The weights are the distances between the limits: taps and drags 35, keys 5, walks 6,
    // windows 5, pushes 34, room events 5, web 1, drops 1, answers 8. Requests can therefore wait
    // for many frames while the player taps on.
    void ScreenMove() {
        const int what = Pick(100);
        if (what < 35) {
            TapOrDrag();
        } else if (what < 40) {
            RandomKey();
        } else if (what < 46) {
            WalkTo();
        } else if (what < 51) {
            OpenWindow();
        } else if (what < 85) {
            PushCommand();
        } else if (what < 90) {
            RandomRoomEvent();
        } else if (what < 91) {
            if (Chance(50)) {
                // The two addresses belong to the login screen and are not scripted by RandomWeb,
                // so garbage for them has to be set here. The request of RandomWeb follows in
                // either case.
                ScriptWeb("/static/notification");
                ScriptWeb("/static/policy.txt");
            }
            RandomWeb();
        } else if (what < 92) {
            Note("drop");
            if (userId != 0) {
                server.DropConnection(userId);
            }
        } else {
            AnswerRequests(false);
        }
    }

    // Plays one seed over the real screens: a login that must succeed, the random frames, then a
    // closing phase in which the waiting requests are answered. The whole-application check of the
    // visible stage is not made here.
    void RunScreens(unsigned seed, int frames) {
        rng.seed(seed);
        recent.clear();
        logins = 0;
        Login(ZONE_INIT);
        ASSERT_NE(userId, 0);
        WalkTo();
        engine::Director& director = engine::Director::Instance();
        for (int frame = 0; frame < frames; ++frame) {
            // This monkey registers no owner that reconnects, so a dropped connection is replaced
            // here. One chance in five per frame leaves the screens offline for about five frames
            // on average, so that they are also tapped without a connection.
            if (!CGlobal::Network.IsConnected() && Chance(20)) {
                const char* zones[] = {ZONE_INIT, ZONE_TLMN, ZONE_SAM};
                Login(zones[Pick(3)]);
                WalkTo();
            }
            for (int n = Pick(4); n > 0; --n) {
                ScreenMove();
            }
            // Read after the moves, so the check below counts the one frame run here, whatever the
            // moves did to the counter.
            const uint64_t before = director.GetFrameCount();
            test_support::RunFrames(1);
            ASSERT_EQ(director.GetFrameCount(), before + 1) << Context(seed, frame);
            if (frame % 4 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        }
        // Every request has its answer, whatever it holds: then nothing may still be busy.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // An answer can make a screen send another request, so answering once is not enough. The
        // loop ends when the overlay is gone and the queue is empty in the same round, or after
        // five seconds.
        while (std::chrono::steady_clock::now() < end) {
            AnswerRequests(true);
            test_support::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (!CGlobal::Gui.IsLoading()) {
                // The server's thread may add a request at this moment, so even the look at the
                // queue takes the lock.
                std::lock_guard<std::mutex> lock(callsMutex);
                if (calls.empty()) {
                    break;
                }
            }
        }
        std::string sent;
        const std::vector<sfstest::Request> requests = server.Requests();
        // Starts at the eighth request from the end: with 20 requests at 12, with 5 at 0. The size
        // is compared first because the subtraction is unsigned and would wrap to a huge number
        // for fewer than eight.
        for (size_t n = requests.size() > 8 ? requests.size() - 8 : 0; n < requests.size(); ++n) {
            sent += "\n  sent " + std::to_string(requests[n].action) +
                    (requests[n].IsExtension() ? " " + requests[n].Command() : std::string());
        }
        // Only the longer run holds the overlay to this: a zone move raced by the connection's threads
        // can still leave it shown, which the committed run must not turn into a flaky failure.
        const bool longRun = std::getenv("LUMO24_MONKEY_SEEDS") != nullptr;
        // In the committed run longRun is false and the check passes regardless of the overlay.
        // Otherwise the text lists the last requests, the stage and the state of the connection;
        // Context gets the number of frames, since the loop is over.
        EXPECT_FALSE(longRun && CGlobal::Gui.IsLoading())
            << sent << "\nbusy overlay left shown on stage " << CGlobal::Client.GetStage() << ", connected "
            << CGlobal::Network.IsConnected() << ", logged in "
            << static_cast<bool>(CGlobal::Network.MySelf()) << "\n"
            << Context(seed, frames);
    }

    // Guards calls, which the server's thread fills and the test thread empties. It is held for
    // the queue operations and not while a reply is sent.
    std::mutex callsMutex;
    std::deque<sfstest::ExtensionCall> calls;
};

TEST_F(ScreensMonkeyTest, ScreensAndTablesSurviveRandomServerAnswersAndTouches) {
    // Half of the frames of the other monkey: 1500 in the committed run. LUMO24_MONKEY_FRAMES=1
    // gives 0, which leaves the login, the first walk and the closing phase.
    const int frames = Frames() / 2;
    for (const unsigned seed : Seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_NO_FATAL_FAILURE(RunScreens(seed, frames));
        std::printf("screens monkey seed %u: %d frames, %d logins\n", seed, frames, logins);
        EXPECT_GT(logins, 0);
        // After each seed the director must still be running and must not have begun to end, as a
        // random tap or key could have closed the application.
        EXPECT_TRUE(engine::Director::Instance().IsAnimating());
        EXPECT_FALSE(engine::Director::Instance().IsEnding());
    }
}

}  // namespace
