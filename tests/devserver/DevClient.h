#pragma once
// A client of the development server for its tests: logs in with the password's digest, asks by
// command and waits for the answer or a push, and reads the own cash and account id.

#include <boost/make_shared.hpp>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/sfs2x/Requests/Requests.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "support/SfsEventRecorder.h"

namespace devclient {

using namespace Sfs2X;
using Core::SFSEvent;
using Entities::Data::SFSObject;
using sfstest::SfsEventRecorder;
using ObjectPtr = boost::shared_ptr<Entities::Data::ISFSObject>;
using EventPtr = SfsEventRecorder::EventPtr;

// A registered player of the entry zone, asking and listening by command.
struct Member {
    boost::shared_ptr<SmartFox> client = boost::make_shared<SmartFox>();
    SfsEventRecorder events{client};
    std::size_t asked = 0;  // events before the last request

    // A login with the password's digest (so a game zone's login is verified at once); the login
    // event, empty when refused.
    EventPtr Login(unsigned short port, const std::string& zone, const std::string& type, const std::string& name,
                   const std::string& password = "matkhau1") {
        if (!sfstest::ConnectClient(events, "127.0.0.1", port, zone)) {
            return {};
        }
        const std::string digest = Util::PasswordUtil::MD5Password(password);
        auto params = SFSObject::NewInstance();
        params->PutUtfString("type", type);
        params->PutUtfString("pass", digest);
        params->PutBool("createNewToken", true);
        client->Send(boost::make_shared<Requests::LoginRequest>(name, digest, zone, params));
        const EventPtr login = events.WaitFor(SFSEvent::LOGIN);
        if (!login ||
            !events.PumpUntil([&] { return client->MySelf() && client->MySelf()->GetVariable("UserCash"); })) {
            return {};
        }
        return login;
    }
    bool Register(unsigned short port, const std::string& name) {
        return Login(port, "InitZone", "register", name) != nullptr;
    }
    double Cash() const { return *client->MySelf()->GetVariable("UserCash")->GetDoubleValue(); }
    std::int64_t AccountId() const {
        return std::stoll(*client->MySelf()->GetVariable("UserID")->GetStringValue());
    }
    // The first push of `command` since the last request (waiting for it).
    ObjectPtr Next(const std::string& command) {
        ObjectPtr found;
        events.PumpUntil([&] {
            for (std::size_t i = asked; i < events.Events().size() && !found; ++i) {
                const auto& e = events.Events()[i];
                if (*e->Type() == *SFSEvent::EXTENSION_RESPONSE && *e->GetString("cmd") == command) {
                    found = e->GetSFSObject("params");
                }
            }
            return found != nullptr;
        });
        return found;
    }
    ObjectPtr Ask(const std::string& command, ObjectPtr params, const std::string& answer = "",
                  bool toRoom = false) {
        asked = events.Events().size();
        client->Send(boost::make_shared<Requests::ExtensionRequest>(command, params,
                                                                    toRoom ? client->LastJoinedRoom() : nullptr));
        return Next(answer.empty() ? command : answer);
    }
    ObjectPtr Ask(const std::string& command, std::initializer_list<std::pair<std::string, std::string>> texts,
                  const std::string& answer = "") {
        auto params = SFSObject::NewInstance();
        for (const auto& text : texts) {
            params->PutUtfString(text.first, text.second);
        }
        return Ask(command, params, answer);
    }
    // Every chat line heard so far, as "room:name:message".
    std::vector<std::string> Heard() const {
        std::vector<std::string> lines;
        for (const auto& e : events.Events()) {
            if (*e->Type() == *SFSEvent::EXTENSION_RESPONSE && *e->GetString("cmd") == "CHAT_SEND_MSG") {
                const auto p = e->GetSFSObject("params");
                if (p->GetUtfString("room_id")) {
                    lines.push_back(*p->GetUtfString("room_id") + ":" + *p->GetUtfString("displayName") + ":" +
                                    *p->GetUtfString("message"));
                }
            }
        }
        return lines;
    }
    bool Hears(const std::string& line) {
        return events.PumpUntil([&] {
            const auto lines = Heard();
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        });
    }
    // Waits until the own cash variable reads `cash`.
    bool CashBecomes(double cash) {
        return events.PumpUntil([&] { return Cash() == cash; });
    }
};

inline bool Ok(const ObjectPtr& answer) {
    return answer && answer->GetBool("status") && *answer->GetBool("status");
}

inline std::string Message(const ObjectPtr& answer) {
    const auto message = answer ? answer->GetUtfString("message") : nullptr;
    return message ? *message : std::string();
}

inline std::vector<std::string> Texts(const ObjectPtr& answer, const std::string& key) {
    const auto texts = answer ? answer->GetUtfStringArray(key) : nullptr;
    return texts ? *texts : std::vector<std::string>();
}

}  // namespace devclient
