/*
 * Wraps the one global connection: listeners are added, requests built and sent, and answers
 * unpacked here. An incoming event goes through Command and Params, and the object Params gives
 * can then be passed to the typed readers. These test each pointer before following it, so an
 * empty event, object or user leads to the fallback. Params and Child give an object in every
 * case, which lets reads be chained without a test in between.
 */
#include "screens/ServerTalk.h"

#include <boost/make_shared.hpp>

#include <cstdint>
#include <limits>
#include <utility>

#include "app/CGlobal.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/EntityRead.h"
#include "platform/sfs2x/Requests/Requests.h"

namespace talk {

namespace {

CNetwork& Net() {
    return CGlobal::Network;
}

}  // namespace

void Listen(const boost::shared_ptr<std::string>& type, std::function<void(Event)> handler) {
    // The handler is moved into a shared delegate, so whatever it captures lives at least as long
    // as that delegate. A handler that captures a screen's pointer needs that screen to outlive
    // it.
    Net().AddEventListener(type, boost::make_shared<Sfs2X::Util::EventListenerDelegate>(std::move(handler)));
}

Object NewObject() {
    return boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
}

// An empty `params` is replaced by a new object, so a command without arguments can be sent with
// Object().
void SendZone(const std::string& command, Object params, bool showBusy) {
    Net().SendRequest(
        boost::make_shared<Sfs2X::Requests::ExtensionRequest>(command, params ? params : NewObject()),
        showBusy);
}

void SendLogin(const std::string& user, const std::string& password, const std::string& zone, Object params,
               bool showBusy) {
    // Unlike in SendZone, an empty `params` is passed on as it is.
    Net().SendRequest(boost::make_shared<Sfs2X::Requests::LoginRequest>(user, password, zone, params),
                      showBusy);
}

void SendUserInfo(bool withGameServer) {
    // The values are read at the moment of the call, so the token, user id, host and port must be
    // stored before it.
    CGameUserData& data = CGlobal::GameUserData;
    Object params = NewObject();
    params->PutUtfString("token", data.GetUserToken());
    params->PutUtfString("UserID", data.GetUserID());
    if (withGameServer) {
        params->PutUtfString("gameHost", data.GetSfsHost());
        params->PutInt("gamePort", data.GetSfsPort());
    }
    SendZone(GET_USER_INFO, params);
}

void SendJoinTaiXiu() {
    Object params = NewObject();
    // The zone is taken from the connection when this runs, so the request names whichever zone is
    // current then.
    params->PutUtfString("zonename", Net().CurrentZone());
    params->PutInt("roomid", -1);
    params->PutUtfString("taiXiuRoomName", TAI_XIU_ROOM_NAME);
    params->PutUtfString("currencyCode", CURRENCY_QXV);
    SendZone(USER_JOIN_ROOM, params);
}

std::string Command(const Event& event) {
    // A missing command reads as "", so a handler can compare the result with command names
    // without testing it first.
    const auto cmd = event ? event->GetString("cmd") : nullptr;
    return cmd ? *cmd : std::string();
}

Object Params(const Event& event) {
    Object params = event ? event->GetSFSObject("params") : nullptr;
    return params ? params : NewObject();
}

bool Succeeded(const Event& event) {
    const auto success = event ? event->GetBool("success") : nullptr;
    // An absent flag counts as failure, the same as false.
    return success && *success;
}

std::string Text(const Object& object, const std::string& key, const std::string& fallback) {
    const auto value = object ? object->GetUtfString(key) : nullptr;
    // A value found here is returned even when it is "": the fallback stands for a missing value,
    // not an empty one.
    if (value) {
        return *value;
    }
    const auto text = object ? object->GetText(key) : nullptr;
    return text ? *text : fallback;
}

int Int(const Object& object, const std::string& key, int fallback) {
    std::int32_t value = 0;
    // The object is tested before it is dereferenced, and `value` is used only if the read
    // succeeds, so the 0 above never replaces the fallback.
    return object && Sfs2X::Entities::ReadInteger(*object, key, value) ? value : fallback;
}

bool Flag(const Object& object, const std::string& key, bool fallback) {
    const auto value = object ? object->GetBool(key) : nullptr;
    return value ? *value : fallback;
}

double Amount(const Object& object, const std::string& key, double fallback) {
    if (!object) {
        return fallback;
    }
    // Double, then float, then integer: the first getter that finds a value decides. The getters
    // give pointers, so a stored 0 is still found and is not taken for a missing value.
    if (const auto d = object->GetDouble(key)) {
        return *d;
    }
    if (const auto f = object->GetFloat(key)) {
        return *f;
    }
    std::int64_t wide = 0;
    const auto* raw = object->Find(key);
    // A double holds whole numbers exactly up to 2^53, about 9 * 10^15; larger integers may be
    // rounded.
    return raw != nullptr && raw->GetInteger(wide) ? static_cast<double>(wide) : fallback;
}

std::vector<std::string> Texts(const Object& object, const std::string& key) {
    const auto values = object ? object->GetUtfStringArray(key) : nullptr;
    return values ? *values : std::vector<std::string>();
}

std::vector<int> Ints(const Object& object, const std::string& key) {
    const auto values = object ? object->GetIntArray(key) : nullptr;
    // The values are copied, so the result does not depend on the object staying alive. Only an
    // int array is asked for, while Amounts tries three element types.
    return values ? std::vector<int>(values->begin(), values->end()) : std::vector<int>();
}

std::vector<double> Amounts(const Object& object, const std::string& key) {
    if (!object) {
        return {};
    }
    // The first array type found is used, even with no elements. Long and int elements are
    // converted one by one, so [100, 500] becomes 100.0 and 500.0.
    if (const auto d = object->GetDoubleArray(key)) {
        return *d;
    }
    if (const auto l = object->GetLongArray(key)) {
        return std::vector<double>(l->begin(), l->end());
    }
    if (const auto i = object->GetIntArray(key)) {
        return std::vector<double>(i->begin(), i->end());
    }
    return {};
}

Object Child(const Object& object, const std::string& key) {
    Object child = object ? object->GetSFSObject(key) : nullptr;
    return child ? child : NewObject();
}

bool Has(const Object& object, const std::string& key) {
    return object && object->ContainsKey(key);
}

std::string UserText(const User& user, const std::string& name) {
    // Variable and value are tested separately: the variable may exist and still hold no string,
    // which also reads as "".
    const auto variable = user ? user->GetVariable(name) : nullptr;
    const auto value = variable ? variable->GetStringValue() : nullptr;
    return value ? *value : std::string();
}

double UserAmount(const User& user, const std::string& name) {
    const auto variable = user ? user->GetVariable(name) : nullptr;
    const auto value = variable ? variable->GetDoubleValue() : nullptr;
    return value ? *value : 0.0;
}

bool UserHas(const User& user, const std::string& name) {
    // Tells a variable that is absent from one that holds 0 or "", which UserAmount and UserText
    // cannot do.
    return user && user->ContainsVariable(name);
}

}  // namespace talk
