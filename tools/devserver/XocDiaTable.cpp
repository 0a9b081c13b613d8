/*
 * Runs one table's rounds from a clock and from what people send. Tick moves state_ from waiting
 * through shaking, betting and the banker's choice to the result, and each phase sets the
 * deadline_ that ends it; without a banker the choice is skipped. A stake leaves the player's cash
 * when it is placed and sits in bets until Finish draws the coins, pays the winners and hands the
 * net changes to the payer. The bets, onOffer_, surplus_ and chosen_ belong to one round and are
 * reset by StartRound. News for the whole table is sent with user id 0.
 */
#include "XocDiaTable.h"

// Index: messages and players, what people send (join, leave, bets, the bank, the banker's choice,
// purchases), the clock, then the round itself: start, betting, choice, payment and computer players.

#include <algorithm>
#include <cmath>

#include "games/xocdia/rules/XocDiaRules.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

namespace {

constexpr double kComputerCash = 10000000;
const std::vector<std::string> kQuickChat = {"Chẵn đi!", "Lẻ rồi!", "Ván nữa nhé!"};

}  // namespace

// Computer players are seated first and people are appended behind them, so indexes 0 to
// kComputerPlayers - 1 are the computer players; Wait picks a computer banker by that index. A
// stake of zero or less becomes 1, because the fmod checks by stake_ would give NaN for a stake of
// 0 and refuse every amount. bankerMinimum_ is built from the corrected stake_: a stake of 500
// asks 50000 of a banker, a stake of 0 asks 100.
XocDiaTable::XocDiaTable(std::int32_t roomId, double stake, std::uint32_t seed, Sink sink, Payer payer,
                         Timing timing)
    : roomId_(roomId),
      stake_(stake > 0 ? stake : 1),
      random_(seed),
      sink_(std::move(sink)),
      payer_(std::move(payer)),
      timing_(timing),
      bankerMinimum_(stake_ * 100) {
    for (int i = 1; i <= kComputerPlayers; ++i) {
        Player bot;
        bot.person.userName = "may" + std::to_string(i);
        bot.person.displayName = "Máy " + std::to_string(i);
        bot.person.avatar = std::to_string(i + 4);
        bot.person.cash = kComputerCash;
        players_.push_back(bot);
    }
    // The lambda holds this, so a copied or moved table would still draw through the old object.
    // It shares random_ with the computer players' choices, so even with a fixed seed the coins
    // depend on how many numbers those choices have used up.
    coinDraw_ = [this] {
        std::uniform_int_distribution<int> face(0, 1);
        std::vector<int> coins;
        for (int i = 0; i < ConstantXocDia::COIN_COUNT; ++i) {
            coins.push_back(face(random_));
        }
        return coins;
    };
}

// --- Messages and players

void XocDiaTable::Send(std::int32_t userId, const std::string& command, ObjectPtr params) {
    // A table without a sink still plays its rounds; the messages are dropped.
    if (sink_) {
        sink_(userId, command, std::move(params));
    }
}

void XocDiaTable::Refuse(std::int32_t userId, const std::string& command, const std::string& message) {
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", false);
    answer->PutUtfString("message", message);
    Send(userId, command, answer);
}

// The bet list comes from roundBets, which holds chip levels, so door shares bought or added
// during the banker's choice do not appear in it. Each amount is worked out again as level times
// stake_: level 5 at a stake of 100 gives 500.
ObjectPtr XocDiaTable::PlayerObject(const Player& player, bool withBets) const {
    ObjectPtr object = SFSObject::NewInstance();
    // The prefix keeps a computer player's id from being read as an account number.
    object->PutUtfString("userID", player.IsBot() ? "bot-" + player.person.userName
                                                  : std::to_string(player.person.accountId));
    object->PutUtfString("userName", player.person.userName);
    object->PutUtfString("displayName", player.person.displayName);
    object->PutDouble("userCash", player.person.cash);
    object->PutUtfString("userAvatar", player.person.avatar);
    object->PutInt("sex", 0);
    object->PutInt("vipID", 0);
    if (withBets) {
        auto bets = SFSArray::NewInstance();
        for (const auto& bet : player.roundBets) {
            ObjectPtr b = SFSObject::NewInstance();
            b->PutInt("kieuCuoc", bet.first);
            b->PutInt("mucCuoc", bet.second);
            b->PutDouble("betCash", bet.second * stake_);
            bets->AddSFSObject(b);
        }
        object->PutSFSArray("playerBetList", bets);
    }
    return object;
}

// The pointer leads into players_, so it holds only until somebody is seated or removed. Zero
// finds nobody, since that id stands for the whole table in Send.
XocDiaTable::Player* XocDiaTable::PlayerOf(std::int32_t userId) {
    for (Player& player : players_) {
        if (userId != 0 && player.person.userId == userId) {
            return &player;
        }
    }
    return nullptr;
}

// The bank is held by user name, not by pointer or index, because seats shift when somebody
// leaves. The first match wins, so names at one table have to differ.
XocDiaTable::Player* XocDiaTable::PlayerNamed(const std::string& name) {
    for (Player& player : players_) {
        if (player.person.userName == name) {
            return &player;
        }
    }
    return nullptr;
}

int XocDiaTable::People() const {
    return static_cast<int>(
        std::count_if(players_.begin(), players_.end(), [](const Player& p) { return !p.IsBot(); }));
}

// Sums bets rather than roundBets, so purchases and additions made during the choice count towards
// the door as well.
double XocDiaTable::DoorTotal(int door) const {
    double total = 0;
    for (const Player& player : players_) {
        for (const auto& bet : player.bets) {
            total += bet.first == door ? bet.second : 0;
        }
    }
    return total;
}

// --- What people send

void XocDiaTable::Join(const TablePerson& person, double now) {
    now_ = now;
    // Joining twice keeps the first seat, along with its cash and bets.
    if (PlayerOf(person.userId) != nullptr) {
        return;
    }
    Player player;
    player.person = person;
    players_.push_back(player);
    // One seat more than the computer players means that the first person has just come. Tick
    // stands still without people, so the waiting deadline may be long past; starting the wait
    // again gives this person the full time before the round.
    if (players_.size() == static_cast<size_t>(kComputerPlayers) + 1 && state_ == kWaiting) {
        Wait(now);
    }
}

void XocDiaTable::Leave(std::int32_t userId, double now) {
    now_ = now;
    const auto it = std::find_if(players_.begin(), players_.end(),
                                 [userId](const Player& p) { return userId != 0 && p.person.userId == userId; });
    if (it == players_.end()) {
        return;
    }
    // Bets placed stay with the house: the person is gone before the payment.
    const bool banker = IsBanker(*it);
    // The erase invalidates the iterator and shifts the later seats, so the banker test has to be
    // done before it. The bank is freed in any phase, while state_ and deadline_ stay as they are:
    // the round runs on, and no player takes the banker's side in Finish.
    players_.erase(it);
    if (banker) {
        BankerQuit();
    }
}

void XocDiaTable::CashChanged(std::int32_t userId, double cash) {
    if (Player* player = PlayerOf(userId)) {
        player->person.cash = cash;
    }
}

void XocDiaTable::SendSnapshot(std::int32_t userId) {
    ObjectPtr snapshot = SFSObject::NewInstance();
    snapshot->PutBool("status", true);
    snapshot->PutInt("gameState", state_);
    // now_ is the time of the last Tick, Join or Leave and can already have reached the deadline,
    // so the remainder is held at zero.
    snapshot->PutFloat("timeRemain", static_cast<float>(std::max(0.0, deadline_ - now_)));
    snapshot->PutDouble("gameCash", stake_);
    snapshot->PutFloatArray("gameBetRateList", rates_);
    snapshot->PutDouble("minCashToHost", bankerMinimum_);
    snapshot->PutIntArray("historyList", std::vector<std::int32_t>(history_.begin(), history_.end()));
    snapshot->PutInt("chanTotal", evenRounds_);
    snapshot->PutInt("leTotal", oddRounds_);
    snapshot->PutUtfString("playerLamCaiName", bankerName_);
    snapshot->PutIntArray("betCashList", std::vector<std::int32_t>(chips_.begin(), chips_.end()));
    auto list = SFSArray::NewInstance();
    for (const Player& player : players_) {
        list->AddSFSObject(PlayerObject(player, true));
    }
    snapshot->PutSFSArray("playerList", list);
    snapshot->PutUtfStringArray("quickChatList", kQuickChat);
    Send(userId, "GAME_STATE", snapshot);
}

// Every check comes before the first change, so a refused bet leaves cash and bet lists untouched
// and the returned text is the only effect. People's bets, repeated bets and the computer players'
// bets all pass through here; the chip level itself is checked in Bet.
std::string XocDiaTable::PlaceBet(Player& player, int door, int mucCuoc, double amount, bool broadcast) {
    if (state_ != kBetting && !(state_ == kChoosing && broadcast)) {
        return "Chưa đến lúc đặt cược";
    }
    if (!ConstantXocDia::IsDoor(door)) {
        return "Cửa đặt không hợp lệ";
    }
    if (IsBanker(player)) {
        return "Nhà cái không đặt cược";
    }
    if (bankerName_.empty() && !ConstantXocDia::IsParityDoor(door)) {
        return "Hệ thống làm cái, chỉ được đặt cược chẵn lẻ!";
    }
    if (player.bets.size() >= static_cast<size_t>(ConstantXocDia::MAX_OWN_BETS)) {
        return "Tối đa được 10 lần đặt trong 1 ván";
    }
    // Written as a negation so that NaN is refused along with zero and negative amounts. A bet of
    // the player's whole cash is allowed.
    if (!(amount > 0) || amount > player.person.cash) {
        return "Bạn không đủ tiền để đặt cược";
    }
    player.person.cash -= amount;
    // The two lists serve different ends: bets holds money and is what Finish pays, while
    // roundBets holds chip levels for display and for repeating the bet next round.
    player.bets.emplace_back(door, amount);
    player.roundBets.emplace_back(door, mucCuoc);
    if (broadcast) {
        ObjectPtr bet = SFSObject::NewInstance();
        bet->PutBool("status", true);
        bet->PutUtfString("userName", player.person.userName);
        bet->PutInt("kieuCuoc", door);
        bet->PutInt("mucCuoc", mucCuoc);
        bet->PutDouble("betCash", amount);
        Send(0, "PLAYER_DAT_CUOC", bet);
    }
    return std::string();
}

void XocDiaTable::Bet(std::int32_t userId, int door, int mucCuoc) {
    Player* player = PlayerOf(userId);
    if (player == nullptr) {
        return;
    }
    // Only the table's own chips are accepted, which also shuts out zero and negative levels.
    if (std::find(chips_.begin(), chips_.end(), mucCuoc) == chips_.end()) {
        Refuse(userId, "PLAYER_DAT_CUOC", "Mức cược không hợp lệ");
        return;
    }
    const std::string refusal = PlaceBet(*player, door, mucCuoc, mucCuoc * stake_, true);
    if (!refusal.empty()) {
        Refuse(userId, "PLAYER_DAT_CUOC", refusal);
    }
}

// Places last round's bets again, at the same or at twice the level. Twice level 5 is 10, and
// since the doubled level is stored in roundBets, doubling again next round gives 20.
void XocDiaTable::RepeatBets(std::int32_t userId, bool doubled) {
    Player* player = PlayerOf(userId);
    const char* command = doubled ? "PLAYER_DAT_GAP_DOI" : "PLAYER_DAT_LAI_CUOC";
    // Repeating is possible only as the first bet of a round, so it cannot be stacked on other
    // bets. lastBets is replaced at every Finish, so after a round without bets there is nothing
    // to repeat.
    if (player == nullptr || state_ != kBetting || !player->bets.empty() || player->lastBets.empty()) {
        Refuse(userId, command, "Không có cược để đặt lại");
        return;
    }
    const std::vector<std::pair<int, int>> last = player->lastBets;
    auto placed = SFSArray::NewInstance();
    for (const auto& bet : last) {
        const int muc = doubled ? bet.second * 2 : bet.second;
        // The first refusal ends the loop, and the bets placed before it stand. With bets of 500
        // and 1000 and cash of 1200, the first is placed and the second is not. Plain repeats are
        // announced one by one by PlaceBet; doubled ones are kept quiet here and go out as one
        // list below.
        if (!PlaceBet(*player, bet.first, muc, muc * stake_, !doubled).empty()) {
            break;
        }
        ObjectPtr b = SFSObject::NewInstance();
        b->PutInt("kieuCuoc", bet.first);
        b->PutInt("mucCuoc", muc);
        b->PutDouble("betCash", muc * stake_);
        placed->AddSFSObject(b);
    }
    if (doubled) {
        ObjectPtr list = SFSObject::NewInstance();
        list->PutBool("status", true);
        list->PutUtfString("userName", player->person.userName);
        list->PutSFSArray("playerBetList", placed);
        Send(0, command, list);
    }
}

void XocDiaTable::TakeBank(std::int32_t userId) {
    Player* player = PlayerOf(userId);
    if (player == nullptr) {
        return;
    }
    // The bank changes hands by request only between rounds, so that nobody becomes banker while
    // holding bets in a running round.
    if (state_ != kWaiting) {
        Refuse(userId, "PLAYER_LAM_CAI", "Chỉ được làm cái khi chờ ván mới");
    } else if (!bankerName_.empty()) {
        Refuse(userId, "PLAYER_LAM_CAI", "Bàn đã có người làm cái");
    } else if (player->person.cash < bankerMinimum_) {
        Refuse(userId, "PLAYER_LAM_CAI", "Bạn không đủ tiền để làm cái");
    } else {
        BankerAnnounced(player->person.userName);
    }
}

void XocDiaTable::QuitBank(std::int32_t userId) {
    Player* player = PlayerOf(userId);
    if (player == nullptr || !IsBanker(*player) || state_ != kWaiting) {
        Refuse(userId, "PLAYER_HUY_LAM_CAI", "Chỉ được hủy làm cái khi chờ ván mới");
        return;
    }
    BankerQuit();
}

void XocDiaTable::BankerAnnounced(const std::string& name) {
    bankerName_ = name;
    // The count starts again with each new banker; Wait uses it to limit a computer banker's stay.
    bankerRounds_ = 0;
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", true);
    answer->PutUtfString("playerLamCaiName", name);
    Send(0, "PLAYER_LAM_CAI", answer);
}

void XocDiaTable::BankerQuit() {
    bankerName_.clear();
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", true);
    Send(0, "PLAYER_HUY_LAM_CAI", answer);
}

// --- The banker's choice

void XocDiaTable::OpenBowl(std::int32_t userId, double now) {
    Player* player = PlayerOf(userId);
    if (player == nullptr || !IsBanker(*player) || state_ != kChoosing) {
        Refuse(userId, "CAI_MO_BAT", "Không phải lúc mở bát");
        return;
    }
    // Opening the bowl ends the choice early. Finish sets its own deadline, so the rest of the
    // choice time is dropped.
    Finish(now);
}

// Puts the whole difference between the parity doors up for sale. With 500 on door 0 and 300 on
// door 1, 200 of door 0 is offered; once all of it is bought, the purchases stand as bets on door
// 1 and both doors hold 500.
void XocDiaTable::Balance(std::int32_t userId) {
    Player* player = PlayerOf(userId);
    const double difference = std::fabs(DoorTotal(0) - DoorTotal(1));
    if (player == nullptr || !IsBanker(*player) || state_ != kChoosing || chosen_ || !(difference > 0)) {
        Refuse(userId, "CAI_CAN_CUA", "Không thể cân cửa");
        return;
    }
    // Balance and Sell both refuse once this is set, so a round has at most one offer. Buy relies
    // on that when it takes the first door with something on offer.
    chosen_ = true;
    const int bigger = DoorTotal(0) > DoorTotal(1) ? 0 : 1;
    onOffer_[bigger] = difference;
    // The choice clock starts afresh so that players have the full time to answer the offer.
    deadline_ = now_ + timing_.choiceSeconds;
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", true);
    answer->PutInt("cuaCanBan", bigger);
    answer->PutDouble("cash", difference);
    answer->PutFloat("timeRemain", static_cast<float>(timing_.choiceSeconds));
    Send(0, "CAI_CAN_CUA", answer);
}

void XocDiaTable::Sell(std::int32_t userId, int door, double cash) {
    Player* player = PlayerOf(userId);
    // The amount has to be a whole multiple of the stake and no more than the difference: at a
    // stake of 100 and a difference of 300, 200 passes while 250 and 400 do not.
    const bool valid = ConstantXocDia::IsParityDoor(door) && cash > 0 &&
                       cash <= std::fabs(DoorTotal(0) - DoorTotal(1)) && std::fmod(cash, stake_) == 0;
    if (player == nullptr || !IsBanker(*player) || state_ != kChoosing || chosen_ || !valid) {
        Refuse(userId, "CAI_BAN_CUA", "Không thể bán cửa");
        return;
    }
    chosen_ = true;
    onOffer_[door] = cash;
    deadline_ = now_ + timing_.choiceSeconds;
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", true);
    answer->PutInt("cuaCanBan", door);
    answer->PutDouble("cash", cash);
    answer->PutFloat("timeRemain", static_cast<float>(timing_.choiceSeconds));
    Send(0, "CAI_BAN_CUA", answer);
}

void XocDiaTable::GiveUp(std::int32_t userId, int door, double cash) {
    Player* player = PlayerOf(userId);
    const bool valid = ConstantXocDia::IsParityDoor(door) && cash > 0 && std::fmod(cash, stake_) == 0;
    if (player == nullptr || !IsBanker(*player) || state_ != kChoosing || !valid) {
        Refuse(userId, "CAI_THUA_CUA", "Không thể thừa cửa");
        return;
    }
    // After a surplus has been given up, Balance and Sell are refused for the rest of the round.
    chosen_ = true;
    surplus_[door] = cash;
    deadline_ = now_ + timing_.choiceSeconds;
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", true);
    answer->PutInt("cuaCanThua", door);
    answer->PutDouble("cash", cash);
    Send(0, "CAI_THUA_CUA", answer);
}

// Several buyers can share an offer, each taking part of what is left. The purchase goes straight
// into bets, past PlaceBet, so the limit on the number of bets does not apply and the purchase is
// not repeated next round.
void XocDiaTable::Buy(std::int32_t userId, double cash) {
    Player* player = PlayerOf(userId);
    const int door = onOffer_[0] > 0 ? 0 : onOffer_[1] > 0 ? 1 : -1;
    if (player == nullptr || state_ != kChoosing || IsBanker(*player) || door < 0 || !(cash > 0) ||
        cash > onOffer_[door] || cash > player->person.cash) {
        Refuse(userId, "PLAYER_MUA_CUA", "Không thể mua cửa");
        return;
    }
    // The buyer takes the banker's side of the sold door: a bet on the other parity door.
    player->person.cash -= cash;
    player->bets.emplace_back(1 - door, cash);
    onOffer_[door] -= cash;
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", true);
    answer->PutUtfString("userName", player->person.userName);
    answer->PutDouble("cash", cash);
    // The door and the remainder are sent only while something is left; an answer without them
    // tells that the offer is sold out.
    if (onOffer_[door] > 0) {
        answer->PutInt("cuaCanBan", door);
        answer->PutDouble("cashCoTheMua", onOffer_[door]);
    }
    Send(0, "PLAYER_MUA_CUA", answer);
}

// Unlike a purchase, this bets on the offered door itself. Of a surplus of 300 a player may add
// 100, and the other 200 can then no longer be added by anybody.
void XocDiaTable::Add(std::int32_t userId, double cash) {
    Player* player = PlayerOf(userId);
    const int door = surplus_[0] > 0 ? 0 : surplus_[1] > 0 ? 1 : -1;
    if (player == nullptr || state_ != kChoosing || IsBanker(*player) || door < 0 || !(cash > 0) ||
        cash > surplus_[door] || cash > player->person.cash) {
        Refuse(userId, "PLAYER_THEM_CUA", "Không thể thêm cửa");
        return;
    }
    player->person.cash -= cash;
    player->bets.emplace_back(door, cash);
    // One addition takes the whole surplus: what is left stays with the banker.
    surplus_[door] = 0;
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", true);
    answer->PutUtfString("userName", player->person.userName);
    answer->PutDouble("cash", cash);
    Send(0, "PLAYER_THEM_CUA", answer);
}

// --- The clock

void XocDiaTable::Tick(double now) {
    now_ = now;
    // Without people the table stands still: no round starts and none is settled until somebody
    // joins.
    if (People() == 0) {
        return;
    }
    // One call moves at most one phase, and the next deadline is counted from now rather than from
    // the old deadline. A late tick therefore makes a round longer but never skips a phase.
    if (now >= deadline_) {
        switch (state_) {
            case kWaiting:
                StartRound(now);
                break;
            case kShaking:
                OpenBetting(now);
                break;
            case kBetting:
                CloseBetting(now);
                break;
            case kChoosing:
                Finish(now);
                break;
            case kFinished:
                Wait(now);
                break;
        }
    }
    // Runs after the phase change, so computer players act on the new state.
    if (now >= botAt_) {
        botAt_ = now + timing_.botStep;
        ActForBots(now);
    }
}

// --- The round

void XocDiaTable::Wait(double now) {
    state_ = kWaiting;
    deadline_ = now + timing_.waitSeconds;
    ObjectPtr waiting = SFSObject::NewInstance();
    waiting->PutBool("status", true);
    Send(0, "GAME_WAITING", waiting);
    // A computer banker hands the bank back after a few rounds; a free bank is taken now and then.
    Player* banker = PlayerNamed(bankerName_);
    // The count goes up only for a computer banker, once per call of Wait. One announced here
    // reaches 1, 2 and 3 at the following waits and leaves at the third. The branch below is then
    // not tried, so the bank stays free for people during this wait.
    if (banker != nullptr && banker->IsBot() && ++bankerRounds_ >= 3) {
        BankerQuit();
    } else if (bankerName_.empty() && botsBank_ && std::uniform_int_distribution<int>(0, 3)(random_) == 0) {
        BankerAnnounced(players_[std::uniform_int_distribution<size_t>(0, kComputerPlayers - 1)(random_)]
                            .person.userName);
    }
}

// Bets are cleared here and not in Finish, so a snapshot taken during the result or the wait still
// shows them. lastBets is kept for RepeatBets.
void XocDiaTable::StartRound(double now) {
    state_ = kShaking;
    deadline_ = now + timing_.shakeSeconds;
    chosen_ = false;
    onOffer_[0] = onOffer_[1] = surplus_[0] = surplus_[1] = 0;
    for (Player& player : players_) {
        player.bets.clear();
        player.roundBets.clear();
    }
    ObjectPtr start = SFSObject::NewInstance();
    start->PutBool("status", true);
    auto list = SFSArray::NewInstance();
    for (const Player& player : players_) {
        list->AddSFSObject(PlayerObject(player, false));
    }
    start->PutSFSArray("playerList", list);
    Send(0, "GAME_START", start);
}

void XocDiaTable::OpenBetting(double now) {
    state_ = kBetting;
    deadline_ = now + timing_.betSeconds;
    ObjectPtr playing = SFSObject::NewInstance();
    playing->PutBool("status", true);
    playing->PutFloat("timeRemain", static_cast<float>(timing_.betSeconds));
    Send(0, "GAME_PLAYING", playing);
}

void XocDiaTable::CloseBetting(double now) {
    // The choice exists only for a player banker; when the house banks, the round is settled at
    // once.
    if (bankerName_.empty()) {
        Finish(now);
        return;
    }
    state_ = kChoosing;
    deadline_ = now + timing_.choiceSeconds;
    const double even = DoorTotal(0);
    const double odd = DoorTotal(1);
    ObjectPtr choice = SFSObject::NewInstance();
    choice->PutBool("status", true);
    // Only the heavier door has something to sell: 500 even against 300 odd gives 200 for even and
    // 0 for odd. Equal doors give 0 for both and nothing to balance.
    choice->PutDouble("chanCouldSoldCash", even > odd ? even - odd : 0);
    choice->PutDouble("leCouldSoldCash", odd > even ? odd - even : 0);
    choice->PutBool("coTheCanCua", even != odd);
    choice->PutFloat("timeRemain", static_cast<float>(timing_.choiceSeconds));
    Send(0, "GAME_CAI_LUA_CHON", choice);
}

// Ends the round from the clock, from the banker opening the bowl or from a computer banker. The
// coins are drawn only now, after all bets and trades, so nothing held or sent earlier in the
// round can depend on them.
void XocDiaTable::Finish(double now) {
    state_ = kFinished;
    deadline_ = now + timing_.resultSeconds;
    result_ = coinDraw_();
    const XocDiaRules::RoundResult result = XocDiaRules::ReadResult(result_);
    if (result.valid) {
        (result.parity == ConstantXocDia::KET_QUA_LE ? oddRounds_ : evenRounds_)++;
        XocDiaRules::AppendHistory(history_, result.parity);
    }
    // Each bet wins its rate or goes to the banker (the house when nobody banks).
    Player* banker = PlayerNamed(bankerName_);
    std::vector<double> affect(players_.size(), 0.0);
    double bankerAffect = 0;
    for (size_t i = 0; i < players_.size(); ++i) {
        Player& player = players_[i];
        for (const auto& bet : player.bets) {
            const bool wins = bet.first == result.parityDoor || bet.first == result.patternDoor;
            // The change is the net result without the stake. At a rate of 1, a bet of 100 gives
            // 100 when it wins and -100 when it loses, and the banker gets the opposite.
            const double change = wins ? bet.second * rates_[static_cast<size_t>(bet.first)] : -bet.second;
            affect[i] += change;
            bankerAffect -= change;
            if (wins) {
                // The stake was taken when the bet was placed, so a win returns it together with
                // the gain: 200 for a bet of 100 at a rate of 1. A lost bet needs no further
                // deduction.
                player.person.cash += bet.second + change;
            }
        }
        player.lastBets = player.roundBets;
    }
    std::vector<std::pair<std::int64_t, double>> moves;
    ObjectPtr finish = SFSObject::NewInstance();
    finish->PutBool("status", true);
    finish->PutIntArray("result", std::vector<std::int32_t>(result_.begin(), result_.end()));
    auto cash = SFSArray::NewInstance();
    for (size_t i = 0; i < players_.size(); ++i) {
        Player& player = players_[i];
        double change = affect[i];
        if (banker == &player) {
            // The banker's side of all bets is added in one sum, so one winning bet of 100 and one
            // lost bet of 300 at a rate of 1 bring the banker 200.
            change += bankerAffect;
            player.person.cash += bankerAffect;
        }
        // Only those who took no part are left out. A player whose bets cancel out to 0 is still
        // listed, and so is the banker.
        if (change == 0 && player.bets.empty() && banker != &player) {
            continue;
        }
        // Computer players' cash lives only in players_, so they are never passed to the payer.
        if (!player.IsBot() && player.person.accountId != 0) {
            moves.emplace_back(player.person.accountId, change);
        }
        ObjectPtr entry = SFSObject::NewInstance();
        entry->PutUtfString("userName", player.person.userName);
        entry->PutDouble("userCash", player.person.cash);
        entry->PutDouble("userCashAffect", change);
        cash->AddSFSObject(entry);
    }
    finish->PutSFSArray("playerFinishCash", cash);
    // The payer gets all moves of the round in one call, before the result is announced.
    if (payer_ && !moves.empty()) {
        payer_(moves);
    }
    Send(0, "GAME_FINISH", finish);
}

void XocDiaTable::ActForBots(double now) {
    std::uniform_int_distribution<int> chance(0, 2);
    for (Player& player : players_) {
        if (!player.IsBot()) {
            continue;
        }
        // Up to three bets a round, each placed with a chance of one in three per step, which
        // spreads the bets over the betting time.
        if (state_ == kBetting && !IsBanker(player) && player.bets.size() < 3 && chance(random_) == 0) {
            // PlaceBet takes only doors 0 and 1 when the house banks, so the draw is narrowed to
            // match.
            const int maxDoor = bankerName_.empty() ? 1 : ConstantXocDia::CUA_COUNT - 1;
            const int door = std::uniform_int_distribution<int>(0, maxDoor)(random_);
            // Draws from the first three chips only, so chips_ needs at least three entries.
            const int muc = chips_[std::uniform_int_distribution<size_t>(0, 2)(random_)];
            PlaceBet(player, door, muc, muc * stake_, true);
        }
        // The deadline less the choice time is the moment the choice began. If it began at 100
        // with 15 seconds, the deadline is 115, and at 103 the sum gives 3 seconds elapsed. The
        // wait of at least one step leaves the choice on screen before the bowl is opened.
        if (state_ == kChoosing && IsBanker(player) && now + timing_.choiceSeconds - deadline_ >= timing_.botStep) {
            Finish(now);
            // The round is over, so no other computer player has anything to do in this step.
            return;
        }
    }
}

}  // namespace devserver
