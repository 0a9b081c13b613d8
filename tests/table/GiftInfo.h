#pragma once
// The server's online-gift object ("onlineGiftInfo") as the table tests build it.

#include <boost/make_shared.hpp>

#include <vector>

#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

struct GiftStep {
    int time;
    double cash;
};

// The steps with their times and cash, the online time and the received count.
inline boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> GiftInfo(const std::vector<GiftStep>& steps,
                                                                     int online, int received) {
    using Sfs2X::Entities::Data::SFSObject;
    auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    for (const GiftStep& s : steps) {
        auto step = boost::make_shared<SFSObject>();
        step->PutInt(Params::ONLINE_GIFT_TIME, s.time);
        step->PutDouble(Params::ONLINE_GIFT_CASH, s.cash);
        list->AddSFSObject(step);
    }
    auto info = boost::make_shared<SFSObject>();
    info->PutSFSArray(Params::ONLINE_GIFT_CONFIG_LIST, list);
    info->PutInt(Params::ONLINE_GIFT_TIME_COUNT, online);
    info->PutInt(Params::ONLINE_GIFT_RECEIVED_COUNT, received);
    return info;
}
