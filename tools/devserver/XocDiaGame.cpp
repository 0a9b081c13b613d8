/*
 * Runs rounds of betting on tossed coins, paid by a member who holds the bank or, without one, by
 * the house. The clock drives state_ from Deal's waiting through shaking and betting to the
 * banker's choice and Finish; a round without a banker skips the choice. Money stays with the
 * players until Finish: bets and purchases only gather in bets_, each checked against cash less
 * what is already staked, and Finish turns them into debts for the table to settle. A purchase or
 * addition is stored as one more bet, so door totals and payment need no special case for it.
 */
#include "XocDiaGame.h"

// Index: shape and snapshot, what people send (bets, the bank, the banker's choice, purchases), the
// clock and computer players, then the round: waiting, start, betting, choice and payment.

#include <algorithm>
#include <cmath>

#include "games/xocdia/rules/XocDiaRules.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using Sfs2X::Entities::Data::ISFSObject;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

namespace {

// Also the whole time in which people can take or give up the bank, since both are refused outside
// the waiting state.
constexpr double kWaitSeconds = 3;
// Compared with > after the count goes up in Deal, so the bank is held for three rounds: the count
// reads 1 and 2 at the next two deals and the bank is given up at 3.
constexpr int kComputerBankRounds = 2;

int IntOf(const ObjectPtr& params, const char* key) {
    const auto value = params->GetInt(key);
    return value ? *value : -1;
}

// Missing, infinite and not-a-number values all become 0, which the callers refuse with their test
// for cash above 0; past here sums and fmod see finite amounts only.
double DoubleOf(const ObjectPtr& params, const char* key) {
    const auto value = params->GetDouble(key);
    return value && std::isfinite(*value) ? *value : 0;
}

}  // namespace

std::unique_ptr<TableGame> MakeXocDia(const TableSetup& setup) {
    return std::make_unique<XocDiaGame>(setup);
}

// A bank needs a hundred stakes, and a stake below 1 counts as 1: 50 gives 5000, while 0.5 gives
// 100.
XocDiaGame::XocDiaGame(const TableSetup& setup)
    : setup_(setup), bankerMinimum_(std::max(setup.stake, 1.0) * 100) {}

double XocDiaGame::Bets::Staked() const {
    double total = 0;
    for (const auto& bet : placed) {
        total += bet.second;
    }
    return total;
}

// --- Shape and snapshot

TableShape XocDiaGame::Shape() const {
    TableShape shape;
    shape.seats = 5;  // four computer players and a free seat; everybody beyond watches and bets
    shape.minPlayers = 2;
    shape.watchers = std::max(8, setup_.seats);
    shape.watchersPlay = true;
    shape.readyPhase = false;
    return shape;
}

int XocDiaGame::StateNumber(bool result) const {
    return result ? kFinished : state_;
}

ObjectPtr XocDiaGame::PlayerObject(const TableRunner& table, const TableMember& member, bool withBets) const {
    ObjectPtr object = table.MemberObject(member);
    if (withBets) {
        auto list = SFSArray::NewInstance();
        const auto bets = bets_.find(member.id);
        if (bets != bets_.end()) {
            // Lists chips, not placed, so a purchase made during the banker's choice does not
            // show. Chip sizes are in stakes: size 5 at a stake of 100 is a bet of 500.
            for (const auto& chip : bets->second.chips) {
                ObjectPtr b = SFSObject::NewInstance();
                b->PutInt("kieuCuoc", chip.first);
                b->PutInt("mucCuoc", chip.second);
                b->PutDouble("betCash", chip.second * setup_.stake);
                list->AddSFSObject(b);
            }
        }
        object->PutSFSArray("playerBetList", list);
    }
    return object;
}

// The viewer plays no part: everyone's bets are open, so each receiver gets the same state.
void XocDiaGame::Snapshot(const TableRunner& table, const TableMember&, ISFSObject& state) const {
    state.PutFloatArray("gameBetRateList", rates_);
    state.PutDouble("minCashToHost", bankerMinimum_);
    state.PutIntArray("historyList", std::vector<std::int32_t>(history_.begin(), history_.end()));
    state.PutInt("chanTotal", evenRounds_);
    state.PutInt("leTotal", oddRounds_);
    state.PutUtfString("playerLamCaiName", bankerName_);
    state.PutIntArray("betCashList", std::vector<std::int32_t>(chips_.begin(), chips_.end()));
    auto list = SFSArray::NewInstance();
    for (const TableMember& member : table.Members()) {
        if (member.present) {
            list->AddSFSObject(PlayerObject(table, member, true));
        }
    }
    state.PutSFSArray("playerList", list);
}

TableMember* XocDiaGame::Banker(TableRunner& table) {
    for (TableMember* member : table.Players()) {
        if (IsBanker(*member)) {
            return member;
        }
    }
    // Watchers can hold the bank too, so the search goes on past the players. This loop reads
    // members as const, hence the second lookup by id for one that can be changed.
    for (const TableMember& member : table.Members()) {
        if (IsBanker(member)) {
            return table.MemberById(member.id);
        }
    }
    return nullptr;
}

double XocDiaGame::DoorTotal(int door) const {
    double total = 0;
    for (const auto& entry : bets_) {
        for (const auto& bet : entry.second.placed) {
            total += bet.first == door ? bet.second : 0;
        }
    }
    return total;
}

// --- What people send

bool XocDiaGame::Command(TableRunner& table, TableMember& member, const std::string& command,
                         const ObjectPtr& params) {
    if (command == "PLAYER_DAT_CUOC") {
        Bet(table, member, params);
    } else if (command == "PLAYER_DAT_LAI_CUOC" || command == "PLAYER_DAT_GAP_DOI") {
        RepeatBets(table, member, command == "PLAYER_DAT_GAP_DOI");
    } else if (command == "PLAYER_LAM_CAI") {
        TakeBank(table, member);
    } else if (command == "PLAYER_HUY_LAM_CAI") {
        QuitBank(table, member);
    } else if (command == "PLAYER_MUA_CUA" || command == "PLAYER_THEM_CUA") {
        Trade(table, member, command, DoubleOf(params, "cash"));
    } else {
        return BankerChoice(table, member, command, params);
    }
    return true;
}

// Returns the refusal to show, or an empty string once the bet stands. No cash is taken here, so
// what the member has already staked is subtracted: with 1000 in cash and 700 staked, 300 more is
// accepted and 400 refused.
std::string XocDiaGame::PlaceBet(TableRunner& table, TableMember& member, int door, int mucCuoc,
                                 double amount, bool broadcast) {
    if (state_ != kBetting) {
        return "Chưa đến lúc đặt cược";
    }
    if (!ConstantXocDia::IsDoor(door)) {
        return "Cửa đặt không hợp lệ";
    }
    if (IsBanker(member)) {
        return "Nhà cái không đặt cược";
    }
    if (bankerName_.empty() && !ConstantXocDia::IsParityDoor(door)) {
        return "Hệ thống làm cái, chỉ được đặt cược chẵn lẻ!";
    }
    Bets& bets = bets_[member.id];
    if (bets.placed.size() >= static_cast<size_t>(ConstantXocDia::MAX_OWN_BETS)) {
        return "Tối đa được 10 lần đặt trong 1 ván";
    }
    // Written as a negation so that a NaN amount is refused as well.
    if (!(amount > 0) || amount > member.person.cash - bets.Staked()) {
        return "Bạn không đủ tiền để đặt cược";
    }
    // The two lists serve different ends: placed is what gets paid, chips is what the next round
    // can repeat.
    bets.placed.emplace_back(door, amount);
    bets.chips.emplace_back(door, mucCuoc);
    if (broadcast) {
        ObjectPtr bet = TableRunner::Answer();
        bet->PutUtfString("userName", member.person.userName);
        bet->PutInt("kieuCuoc", door);
        bet->PutInt("mucCuoc", mucCuoc);
        bet->PutDouble("betCash", amount);
        table.SendToRoom("PLAYER_DAT_CUOC", bet);
    }
    return std::string();
}

void XocDiaGame::Bet(TableRunner& table, TableMember& member, const ObjectPtr& params) {
    const int muc = IntOf(params, "mucCuoc");
    // The amount is worked out here from the chip size; a sum in the message is not read. Only
    // sizes in chips_ pass, a check that PlaceBet does not make.
    if (std::find(chips_.begin(), chips_.end(), muc) == chips_.end()) {
        return table.Refuse(member.person.userId, "PLAYER_DAT_CUOC", "Mức cược không hợp lệ");
    }
    const std::string refusal =
        PlaceBet(table, member, IntOf(params, "kieuCuoc"), muc, muc * setup_.stake, true);
    if (!refusal.empty()) {
        table.Refuse(member.person.userId, "PLAYER_DAT_CUOC", refusal);
    }
}

// Works only as the first bet of a round, and only from the round just before: Deal overwrites
// lastChips with what was bet, even if that was nothing.
void XocDiaGame::RepeatBets(TableRunner& table, TableMember& member, bool doubled) {
    Bets& bets = bets_[member.id];
    const char* command = doubled ? "PLAYER_DAT_GAP_DOI" : "PLAYER_DAT_LAI_CUOC";
    if (state_ != kBetting || !bets.placed.empty() || bets.lastChips.empty()) {
        return table.Refuse(member.person.userId, command, "Không có cược để đặt lại");
    }
    const std::vector<std::pair<int, int>> last = bets.lastChips;
    auto placed = SFSArray::NewInstance();
    for (const auto& chip : last) {
        // A doubled set is what the following round repeats, so doubling compounds: 5, then 10,
        // then 20. These sizes need not be in chips_, since only Bet checks that.
        const int muc = doubled ? chip.second * 2 : chip.second;
        // A repeat comes back bet by bet; a doubled set as one list.
        if (!PlaceBet(table, member, chip.first, muc, muc * setup_.stake, !doubled).empty()) {
            // The first bet that is turned down ends the run, and those before it stand. With 800
            // in cash and three bets of 300, two are placed.
            break;
        }
        ObjectPtr b = SFSObject::NewInstance();
        b->PutInt("kieuCuoc", chip.first);
        b->PutInt("mucCuoc", muc);
        b->PutDouble("betCash", muc * setup_.stake);
        placed->AddSFSObject(b);
    }
    if (doubled) {
        ObjectPtr list = TableRunner::Answer();
        list->PutUtfString("userName", member.person.userName);
        list->PutSFSArray("playerBetList", placed);
        table.SendToRoom(command, list);
    }
}

void XocDiaGame::TakeBank(TableRunner& table, TableMember& member) {
    if (state_ != kWaiting) {
        table.Refuse(member.person.userId, "PLAYER_LAM_CAI", "Chỉ được làm cái khi chờ ván mới");
    } else if (!bankerName_.empty()) {
        table.Refuse(member.person.userId, "PLAYER_LAM_CAI", "Bàn đã có người làm cái");
    } else if (member.person.cash < bankerMinimum_) {
        table.Refuse(member.person.userId, "PLAYER_LAM_CAI", "Bạn không đủ tiền để làm cái");
    } else {
        BankerAnnounced(table, member.person.userName);
    }
}

void XocDiaGame::QuitBank(TableRunner& table, TableMember& member) {
    if (!IsBanker(member) || state_ != kWaiting) {
        return table.Refuse(member.person.userId, "PLAYER_HUY_LAM_CAI",
                            "Chỉ được hủy làm cái khi chờ ván mới");
    }
    BankerQuit(table);
}

void XocDiaGame::BankerAnnounced(TableRunner& table, const std::string& name) {
    bankerName_ = name;
    bankerRounds_ = 0;
    ObjectPtr answer = TableRunner::Answer();
    answer->PutUtfString("playerLamCaiName", name);
    table.SendToRoom("PLAYER_LAM_CAI", answer);
}

void XocDiaGame::BankerQuit(TableRunner& table) {
    bankerName_.clear();
    table.SendToRoom("PLAYER_HUY_LAM_CAI", TableRunner::Answer());
}

// --- The banker's choice and the others' purchases

bool XocDiaGame::BankerChoice(TableRunner& table, TableMember& member, const std::string& command,
                              const ObjectPtr& params) {
    // False means the command is not one of this game's; a refused one still returns true, since
    // it has been answered.
    if (command != "CAI_MO_BAT" && command != "CAI_CAN_CUA" && command != "CAI_BAN_CUA" &&
        command != "CAI_THUA_CUA") {
        return false;
    }
    if (!IsBanker(member) || state_ != kChoosing) {
        table.Refuse(member.person.userId, command, "Bạn không phải nhà cái");
        return true;
    }
    // With equal doors `bigger` is 1, but the difference is 0 then, and that alone blocks both
    // kinds of sale.
    const double difference = std::fabs(DoorTotal(0) - DoorTotal(1));
    const int bigger = DoorTotal(0) > DoorTotal(1) ? 0 : 1;
    const double stake = setup_.stake;
    if (command == "CAI_MO_BAT") {
        Finish(table);
    } else if (command == "CAI_CAN_CUA") {
        if (chosen_ || !(difference > 0)) {
            table.Refuse(member.person.userId, command, "Không thể cân cửa");
        } else {
            // Sells the whole lead. With 500 on door 0 and 300 on door 1, 200 of door 0 goes on
            // offer.
            Offer(table, "CAI_CAN_CUA", bigger, difference, 0);
        }
    } else if (command == "CAI_BAN_CUA") {
        const int door = IntOf(params, "cuaCanBan");
        const double cash = DoubleOf(params, "cash");
        if (chosen_ || door != bigger || !(cash > 0) || cash > difference || std::fmod(cash, stake) != 0) {
            table.Refuse(member.person.userId, command, "Không thể bán cửa");
        } else {
            // Sells part of the lead: 150 of a lead of 200 leaves 50, which is sent along as the
            // surplus the banker may still open.
            Offer(table, "CAI_BAN_CUA", door, cash, difference - cash);
        }
    } else {
        const int door = IntOf(params, "cuaCanThua");
        const double cash = DoubleOf(params, "cash");
        if (!ConstantXocDia::IsParityDoor(door) || !(cash > 0) || std::fmod(cash, stake) != 0) {
            table.Refuse(member.person.userId, command, "Không thể thừa cửa");
            return true;
        }
        // chosen_ is not tested for a surplus, so one can follow a sale; setting it here rules out
        // a sale afterwards. The clock runs on unchanged.
        chosen_ = true;
        surplus_[door] = cash;
        ObjectPtr answer = TableRunner::Answer();
        answer->PutInt("cuaCanThua", door);
        answer->PutDouble("cash", cash);
        table.SendToRoom("CAI_THUA_CUA", answer);
    }
    return true;
}

void XocDiaGame::Offer(TableRunner& table, const char* command, int door, double cash, double surplus) {
    chosen_ = true;
    onOffer_[door] = cash;
    const double seconds = setup_.timing.declareSeconds;
    // The clock starts afresh, so buyers get the full time however late the banker decided.
    table.StartPhase(seconds);
    ObjectPtr answer = TableRunner::Answer();
    answer->PutInt("cuaCanBan", door);
    answer->PutDouble("cash", cash);
    answer->PutFloat("timeRemain", static_cast<float>(seconds));
    if (surplus > 0) {
        answer->PutInt("cuaCanThua", door);
        answer->PutDouble("cashCoTheThua", surplus);
    }
    table.SendToRoom(command, answer);
}

void XocDiaGame::Trade(TableRunner& table, TableMember& member, const std::string& command, double cash) {
    const bool buying = command == "PLAYER_MUA_CUA";
    double* amounts = buying ? onOffer_ : surplus_;
    // One door is served at a time, door 0 first; -1 means nothing is left. The test for it below
    // has to come before amounts[door] is read.
    const int door = amounts[0] > 0 ? 0 : amounts[1] > 0 ? 1 : -1;
    Bets& bets = bets_[member.id];
    if (state_ != kChoosing || IsBanker(member) || door < 0 || !(cash > 0) || cash > amounts[door] ||
        cash > member.person.cash - bets.Staked()) {
        return table.Refuse(member.person.userId, command,
                            buying ? "Không thể mua cửa" : "Không thể thêm cửa");
    }
    // A buyer takes the banker's side of the sold door; an addition is a bet on the surplus's door.
    bets.placed.emplace_back(buying ? 1 - door : door, cash);
    // With 200 of door 0 on offer, buying 150 adds a bet of 150 on door 1 and leaves 50. Once a
    // whole lead has been offered and bought, both doors total the same.
    amounts[door] -= cash;
    if (!buying) {
        amounts[door] = 0;  // one addition takes the surplus: what is left stays with the banker
    }
    ObjectPtr answer = TableRunner::Answer();
    answer->PutUtfString("userName", member.person.userName);
    answer->PutDouble("cash", cash);
    if (buying && amounts[door] > 0) {
        answer->PutInt("cuaCanBan", door);
        answer->PutDouble("cashCoTheMua", amounts[door]);
    }
    table.SendToRoom(command, answer);
}

// --- The clock and computer players

void XocDiaGame::Clock(TableRunner& table) {
    // Time running out moves the round on one step. In the last case the banker has not opened,
    // and the coins are shown with whatever was sold so far.
    switch (state_) {
        case kWaiting:
            // A free bank goes to a computer player now and then, after the people had the waiting
            // time to take it.
            if (bankerName_.empty() && computersBank_ &&
                std::uniform_int_distribution<int>(0, 3)(table.Random()) == 0) {
                std::vector<const TableMember*> computers;
                for (const TableMember& member : table.Members()) {
                    if (member.seat != 0 && member.IsComputer() && member.present) {
                        computers.push_back(&member);
                    }
                }
                if (!computers.empty()) {
                    BankerAnnounced(table, computers[std::uniform_int_distribution<size_t>(
                                                         0, computers.size() - 1)(table.Random())]
                                               ->person.userName);
                }
            }
            return StartRound(table);
        case kShaking:
            return OpenBetting(table);
        case kBetting:
            return CloseBetting(table);
        default:
            return Finish(table);
    }
}

void XocDiaGame::ComputerTurn(TableRunner& table, TableMember& member) {
    std::mt19937& random = table.Random();
    if (state_ == kBetting && !IsBanker(member)) {
        const int count = std::uniform_int_distribution<int>(1, 3)(random);
        // Doors 0 and 1 are the two that PlaceBet accepts while the house holds the bank.
        const int lastDoor = bankerName_.empty() ? 1 : ConstantXocDia::CUA_COUNT - 1;
        for (int i = 0; i < count; ++i) {
            const int door = std::uniform_int_distribution<int>(0, lastDoor)(random);
            const int muc = chips_[std::uniform_int_distribution<size_t>(0, 2)(random)];
            // The answer is ignored: a refused bet, for lack of cash say, is simply not made.
            PlaceBet(table, member, door, muc, muc * setup_.stake, true);
        }
    } else if (state_ == kChoosing && IsBanker(member)) {
        // A computer banker sells nothing and opens at once.
        Finish(table);
    }
}

// --- The round

void XocDiaGame::Deal(TableRunner& table) {
    state_ = kWaiting;
    chosen_ = false;
    // Offers left from the last round go, or they could be bought in this one's choice.
    onOffer_[0] = onOffer_[1] = surplus_[0] = surplus_[1] = 0;
    for (auto& entry : bets_) {
        // Has to come before the clear below. Entries with no bets get an empty lastChips.
        entry.second.lastChips = entry.second.chips;
        entry.second.placed.clear();
        entry.second.chips.clear();
    }
    table.SendToRoom("GAME_WAITING", TableRunner::Answer());
    // A banker who left hands the bank back; a computer banker does after a few rounds.
    TableMember* banker = bankerName_.empty() ? nullptr : Banker(table);
    if (!bankerName_.empty() && (banker == nullptr || !banker->present ||
                                 (banker->IsComputer() && ++bankerRounds_ > kComputerBankRounds))) {
        BankerQuit(table);
    }
    table.StartPhase(kWaitSeconds);
}

void XocDiaGame::StartRound(TableRunner& table) {
    state_ = kShaking;
    ObjectPtr start = TableRunner::Answer();
    auto list = SFSArray::NewInstance();
    for (const TableMember& member : table.Members()) {
        if (member.present) {
            list->AddSFSObject(PlayerObject(table, member, false));
        }
    }
    start->PutSFSArray("playerList", list);
    table.SendToRoom("GAME_START", start);
    table.StartPhase(kShakeSeconds);
}

void XocDiaGame::OpenBetting(TableRunner& table) {
    state_ = kBetting;
    const double seconds = setup_.timing.turnSeconds;
    ObjectPtr playing = TableRunner::Answer();
    playing->PutFloat("timeRemain", static_cast<float>(seconds));
    table.SendToRoom("GAME_PLAYING", playing);
    table.StartPhase(seconds);
}

void XocDiaGame::CloseBetting(TableRunner& table) {
    // The choice belongs to a banker; with the house there is nobody to ask.
    if (bankerName_.empty()) {
        return Finish(table);
    }
    state_ = kChoosing;
    const double seconds = setup_.timing.declareSeconds;
    // Only the leading door can be sold, by the amount it leads: 500 against 300 gives 200 for
    // door 0, 0 for door 1 and the option to balance; level doors give 0, 0 and no such option.
    const double even = DoorTotal(0);
    const double odd = DoorTotal(1);
    ObjectPtr choice = TableRunner::Answer();
    choice->PutDouble("chanCouldSoldCash", even > odd ? even - odd : 0);
    choice->PutDouble("leCouldSoldCash", odd > even ? odd - even : 0);
    choice->PutBool("coTheCanCua", even != odd);
    choice->PutFloat("timeRemain", static_cast<float>(seconds));
    table.SendToRoom("GAME_CAI_LUA_CHON", choice);
    table.StartPhase(seconds);
}

void XocDiaGame::Finish(TableRunner& table) {
    // From here bets, purchases and the banker's commands are refused, so bets_ holds still while
    // it is paid out.
    state_ = kFinished;
    std::uniform_int_distribution<int> face(0, 1);
    result_.clear();
    // The coins are tossed only now, after all betting and selling, so no earlier message could
    // hold the result.
    for (int i = 0; i < ConstantXocDia::COIN_COUNT; ++i) {
        result_.push_back(face(table.Random()));
    }
    const XocDiaRules::RoundResult result = XocDiaRules::ReadResult(result_);
    (result.parity == ConstantXocDia::KET_QUA_LE ? oddRounds_ : evenRounds_)++;
    XocDiaRules::AppendHistory(history_, result.parity);
    // Each bet wins its rate from the banker or goes to the banker; member 0 is the house.
    const TableMember* banker = Banker(table);
    const int bank = banker != nullptr ? banker->id : 0;
    std::vector<TableRunner::Debt> debts;
    for (const auto& entry : bets_) {
        for (const auto& bet : entry.second.placed) {
            const bool wins = bet.first == result.parityDoor || bet.first == result.patternDoor;
            if (wins) {
                // Debts read from, to, amount. The staked cash never left the player, so only the
                // winnings move: 100 on a door at rate 3, say, brings 300, and a lost 100 costs
                // 100.
                debts.push_back({bank, entry.first, bet.second * rates_[static_cast<size_t>(bet.first)]});
            } else {
                debts.push_back({entry.first, bank, bet.second});
            }
        }
    }
    const std::map<int, double> change = table.Settle(debts);
    ObjectPtr finish = TableRunner::Answer();
    finish->PutIntArray("result", std::vector<std::int32_t>(result_.begin(), result_.end()));
    auto cash = SFSArray::NewInstance();
    for (const auto& entry : change) {
        const TableMember* member = table.MemberById(entry.first);
        const auto bets = bets_.find(entry.first);
        // Someone who bet gets a line even when wins and losses cancel to 0; someone who did not
        // is listed only if money moved, as it can for a banker.
        const bool took = bets != bets_.end() && !bets->second.placed.empty();
        if (member == nullptr || (!took && entry.second == 0)) {
            continue;
        }
        ObjectPtr line = SFSObject::NewInstance();
        line->PutUtfString("userName", member->person.userName);
        line->PutDouble("userCash", member->person.cash);
        line->PutDouble("userCashAffect", entry.second);
        cash->AddSFSObject(line);
    }
    finish->PutSFSArray("playerFinishCash", cash);
    table.SendToRoom("GAME_FINISH", finish);
    // The table's own Finish comes last, once the result has been sent to the room.
    table.Finish();
}

}  // namespace devserver
