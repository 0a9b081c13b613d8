#pragma once
// The online-time gift button every table stage holds: a clock of the player's online time, counted
// once per second, and beside it the cash earned by staying online and not yet claimed. The server's
// schedule is a cycle of steps (an online time and a cash amount each) that repeats after its last
// step: step i of the endless schedule lies (i / n) whole cycles after step (i mod n) of the cycle,
// a cycle lasting the time of its last step. A tap claims the unclaimed cash with one request.
//
// The endless schedule is computed, not stored, so any online time the server reports costs the same.
// A schedule without steps, or whose last step is at 0 seconds or earlier, gives no gift: the clock
// still counts, nothing is ever reached.
//
// The button is hidden until the server's first object arrives (InitData) and stays shown afterwards.

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "app/CGlobal.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "ui/CButton.h"
#include "ui/CImage.h"
#include "ui/CText.h"

struct OnlineGiftConfig {
    int time = 0;       // online seconds at which the step is reached, from the start of its cycle
    double cash = 0.0;  // cash the step adds to the unclaimed amount
};

class CButtonOnlineGift : public CButton, public CGlobal {
public:
    // Builds the button from its picture, hidden (the int argument is not used).
    void Load(const std::string& file, int unused, float scale);
    // A table starts: hides the button when the feature is switched off, else stops the clock until
    // the server's object arrives.
    void Start();
    // Applies the server's "onlineGiftInfo" object; every call rebuilds from the server's values.
    void InitData(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& info);
    // The per-frame tick: at most one second of online time per frame; the rest carries over.
    void OnUpdate(float dt);
    // Claims the unclaimed cash; nothing happens while there is none.
    void GiftReceive_OnClick();

    void SetOnlineTimeCount(int seconds);
    int GetOnlineTimeCount() const { return onlineTime_; }
    void SetTotalCashNotReceive(double cash);
    double GetTotalCashNotReceive() const { return unclaimed_; }
    void StartEffect();
    void StopEffect();

    // For the table and its tests: the index of the last step reached, the received count, the online
    // time at which the next step is reached (-1 without a schedule) and whether the clock runs.
    int64_t GetCurrentStep() const { return currentStep_; }
    int64_t GetReceivedCount() const { return receivedCount_; }
    int64_t GetNextStepTime() const;
    bool IsRunning() const { return running_; }
    CText& GetAmountText() { return amount_; }

private:
    bool HasSchedule() const { return !cycle_.empty(); }
    int64_t StepTime(int64_t index) const;
    double StepCash(int64_t index) const;
    // Adds the cash of the steps reached from the received count on; sets the current step.
    void CountReachedSteps();
    void PlaceIcon();

    CImage icon_;
    CText amount_;
    float scale_ = 1.0f;
    std::vector<OnlineGiftConfig> cycle_;  // the steps as the server sent them
    int hours_ = 0;
    int minutes_ = 0;
    int seconds_ = 0;
    float partialSecond_ = 0.0f;
    int64_t receivedCount_ = 0;
    int onlineTime_ = 0;
    double unclaimed_ = 0.0;
    int64_t currentStep_ = -1;
    bool running_ = false;
};
