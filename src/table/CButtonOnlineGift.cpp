#include "table/CButtonOnlineGift.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <limits>

#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Log.h"
#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "table/TableAssets.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseHalfSeconds = 0.5f;
}  // namespace

void CButtonOnlineGift::Load(const std::string& file, int /*unused*/, float scale) {
    const float g = c::GUI_SCALE;
    scale_ = scale;
    CButton::Load(file, 35, scale);
    SetText("00:00:00", 0, GetHeight() / 2 + static_cast<int>(10 * g));
    amount_.CreateWithBMFont(static_cast<int>(40 * g), 0, 2);
    amount_.Move(static_cast<int>(-10 * g), 0);
    amount_.SetText(std::string("0"));
    CNode::AddChild(&amount_);
    icon_.Load(asset::IMG_VESSA);
    icon_.CNode::SetScale(0.6f * g);
    icon_.SetAnchorPointCenter();
    CNode::AddChild(&icon_);
    PlaceIcon();
    CNode::SetVisible(false);
}

void CButtonOnlineGift::Start() {
    if (!GameUserData.IsOnlineGiftEnable()) {
        CNode::SetVisible(false);
        return;
    }
    running_ = false;
    partialSecond_ = 0.0f;
}

void CButtonOnlineGift::InitData(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& info) {
    CNode::SetVisible(true);
    cycle_.clear();
    if (info) {
        if (const auto list = info->GetSFSArray(Params::ONLINE_GIFT_CONFIG_LIST)) {
            for (size_t i = 0; i < list->Size(); ++i) {
                const auto step = list->GetSFSObject(i);
                if (step) {
                    cycle_.push_back({e::GetValueOfSmartPointer(step->GetInt(Params::ONLINE_GIFT_TIME)),
                                      e::GetValueOfSmartPointer(step->GetDouble(Params::ONLINE_GIFT_CASH))});
                }
            }
        }
    }
    // A cycle that ends at 0 seconds would repeat without time passing: no gift rather than a division
    // by zero.
    if (!cycle_.empty() && cycle_.back().time <= 0) {
        engine::Log("CButtonOnlineGift::InitData schedule ending at %d s ignored", cycle_.back().time);
        cycle_.clear();
    }
    SetOnlineTimeCount(info ? e::GetValueOfSmartPointer(info->GetInt(Params::ONLINE_GIFT_TIME_COUNT)) : 0);
    // A negative count would index before the first step: nothing claimed yet is 0.
    receivedCount_ =
        std::max(0, info ? e::GetValueOfSmartPointer(info->GetInt(Params::ONLINE_GIFT_RECEIVED_COUNT)) : 0);
    SetTotalCashNotReceive(0);
    CountReachedSteps();
    // The button pulses exactly while there is something to claim, also after a rebuild.
    if (unclaimed_ > 0) {
        StartEffect();
    } else {
        StopEffect();
    }
    running_ = true;
}

int64_t CButtonOnlineGift::StepTime(int64_t index) const {
    const int64_t n = static_cast<int64_t>(cycle_.size());
    return (index / n) * cycle_.back().time + cycle_[static_cast<size_t>(index % n)].time;
}

double CButtonOnlineGift::StepCash(int64_t index) const {
    return cycle_[static_cast<size_t>(index % static_cast<int64_t>(cycle_.size()))].cash;
}

int64_t CButtonOnlineGift::GetNextStepTime() const {
    return HasSchedule() ? StepTime(currentStep_ + 1) : -1;
}

void CButtonOnlineGift::CountReachedSteps() {
    int64_t index = receivedCount_;
    currentStep_ = receivedCount_ - 1;
    if (!HasSchedule()) {
        return;
    }
    const int64_t n = static_cast<int64_t>(cycle_.size());
    const int64_t period = cycle_.back().time;
    double cycleCash = 0;
    int64_t latest = cycle_.front().time;  // the latest step of a cycle, from the cycle's start
    for (const OnlineGiftConfig& step : cycle_) {
        cycleCash += step.cash;
        latest = std::max<int64_t>(latest, step.time);
    }
    double cash = 0;
    // The steps are reached in order up to the first one not reached yet. The rest of the cycle the
    // count stops in is walked (at most n steps), whole cycles are counted at once, then the cycle the
    // walk ends in (at most n steps): the same cost for any online time.
    while (index % n != 0 && StepTime(index) <= onlineTime_) {
        cash += StepCash(index);
        ++index;
    }
    if (index % n == 0 && onlineTime_ >= latest) {
        // Cycle k is reached whole when its latest step is: k * period + latest <= online time.
        const int64_t lastWhole = (onlineTime_ - latest) / period;
        const int64_t cycles = lastWhole - index / n + 1;
        if (cycles > 0) {
            cash += static_cast<double>(cycles) * cycleCash;
            index += cycles * n;
        }
    }
    for (int64_t walked = 0; walked < n && StepTime(index) <= onlineTime_; ++walked) {
        cash += StepCash(index);
        ++index;
    }
    if (index > receivedCount_) {
        currentStep_ = index - 1;
    }
    SetTotalCashNotReceive(unclaimed_ + cash);
}

void CButtonOnlineGift::OnUpdate(float dt) {
    if (!running_) {
        return;
    }
    partialSecond_ += dt;
    if (partialSecond_ < 1.0f) {
        return;
    }
    partialSecond_ -= 1.0f;
    if (onlineTime_ < std::numeric_limits<int>::max()) {
        SetOnlineTimeCount(onlineTime_ + 1);
    }
    if (HasSchedule() && onlineTime_ >= StepTime(currentStep_ + 1)) {
        ++currentStep_;
        SetTotalCashNotReceive(unclaimed_ + StepCash(currentStep_));
        if (unclaimed_ > 0) {
            StartEffect();
        }
    }
}

void CButtonOnlineGift::GiftReceive_OnClick() {
    if (unclaimed_ <= 0) {
        return;
    }
    // A zone request: the gift belongs to the player, not to the table.
    Network.SendRequest(boost::make_shared<Sfs2X::Requests::ExtensionRequest>(
                            ONLINE_GIFT_RECEIVE, boost::make_shared<Sfs2X::Entities::Data::SFSObject>()),
                        true);
    Function.HideBusy();
    StopEffect();
    SetTotalCashNotReceive(0);
    receivedCount_ = currentStep_ + 1;
}

void CButtonOnlineGift::SetOnlineTimeCount(int seconds) {
    onlineTime_ = std::max(seconds, 0);
    hours_ = onlineTime_ / 3600;
    minutes_ = (onlineTime_ % 3600) / 60;
    seconds_ = onlineTime_ % 60;
    if (IsCreated()) {
        SetText(e::Format("%02d:%02d:%02d", hours_, minutes_, seconds_));
    }
}

void CButtonOnlineGift::SetTotalCashNotReceive(double cash) {
    unclaimed_ = cash;
    if (amount_.IsCreated()) {
        amount_.SetText(e::GetFrendlyNumber(cash));
        PlaceIcon();
    }
}

void CButtonOnlineGift::PlaceIcon() {
    icon_.Move(amount_.GetWidth() / 2 + static_cast<int>(15 * c::GUI_SCALE), 0);
}

void CButtonOnlineGift::StartEffect() {
    StopEffect();
    CImage& picture = GetNormalImage();
    if (!picture.IsCreated()) {
        return;
    }
    picture.RunAction(engine::RepeatForever::Create(
        engine::Sequence::Create({engine::ScaleTo::Create(kPulseHalfSeconds, kPulseScale * scale_),
                                  engine::ScaleTo::Create(kPulseHalfSeconds, scale_)})));
}

void CButtonOnlineGift::StopEffect() {
    CImage& picture = GetNormalImage();
    if (picture.IsCreated()) {
        picture.StopAllAction();
        picture.CNode::SetScale(scale_);
    }
}
