// sfs2x-cli HOST PORT ZONE USER PASSWORD [CMD JSON-PARAMS]
//
// Connects to an SFS2X server, logs in, optionally sends one zone-level extension request, prints
// every event as one JSON line on standard output and exits 0 when the answer arrived (the login
// itself without CMD, the extension response named CMD with it), 1 otherwise or after 10 seconds.
// The library's own log goes to standard error.

#include <boost/make_shared.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "EventJson.h"
#include "JsonParams.h"
#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "platform/sfs2x/Requests/LoginRequest.h"
#include "platform/sfs2x/SmartFox.h"

namespace {

using Sfs2X::Core::SFSEvent;
using EventPtr = boost::shared_ptr<Sfs2X::Core::BaseEvent>;

// One budget for connecting, login and the extension answer together. The message main prints on
// expiry spells out the 10 seconds itself, so change both.
constexpr auto kAnswerTimeout = std::chrono::seconds(10);

// Leaves Waiting once and then stays put, because main stops calling React.
enum class Outcome { Waiting, Answered, Failed };

// In the short form command and params both stay empty, and React takes an empty command to mean
// that the login is the answer.
struct Arguments {
    std::string host;
    unsigned short port = 0;
    std::string zone;
    std::string user;
    std::string password;
    std::string command;
    boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> params;
};

bool Parse(int argc, char** argv, Arguments& args) {
    // argc counts the program name, so 6 is the short form and 8 the long one; CMD without its
    // JSON makes 7 and is refused.
    if (argc != 6 && argc != 8) {
        std::cerr << "usage: sfs2x-cli HOST PORT ZONE USER PASSWORD [CMD JSON-PARAMS]\n";
        return false;
    }
    args.host = argv[1];
    try {
        const int port = std::stoi(argv[2]);
        if (port <= 0 || port > 65535) {
            // Thrown to share the message below with std::stoi, which throws when the text does
            // not start with a number or the number overflows an int.
            throw std::out_of_range("port");
        }
        args.port = static_cast<unsigned short>(port);
    } catch (const std::exception&) {
        std::cerr << "sfs2x-cli: bad port: " << argv[2] << "\n";
        return false;
    }
    args.zone = argv[3];
    args.user = argv[4];
    args.password = argv[5];
    if (argc == 8) {
        args.command = argv[6];
        std::string error;
        args.params = sfscli::ParamsFromJson(argv[7], error);
        if (!args.params) {
            std::cerr << "sfs2x-cli: " << error << "\n";
            return false;
        }
    }
    return true;
}

// Reacts to one event: prints it, then moves the conversation on.
Outcome React(Sfs2X::SmartFox& client, const Arguments& args, const EventPtr& event) {
    // std::endl flushes, so a reader on a pipe gets each event as it happens.
    std::cout << sfscli::EventToJson(*event) << std::endl;
    const std::string& type = *event->Type();
    if (type == *SFSEvent::CONNECTION) {
        const auto success = event->GetBool("success");
        // A missing flag counts as a failed connection.
        if (!success || !*success) {
            return Outcome::Failed;
        }
        client.Send(boost::make_shared<Sfs2X::Requests::LoginRequest>(args.user, args.password, args.zone));
    } else if (type == *SFSEvent::LOGIN) {
        if (args.command.empty()) {
            return Outcome::Answered;
        }
        client.Send(boost::make_shared<Sfs2X::Requests::ExtensionRequest>(args.command, args.params));
    } else if (type == *SFSEvent::EXTENSION_RESPONSE) {
        const auto command = event->GetString("cmd");
        // Responses to other commands are printed but do not end the wait.
        if (command && *command == args.command) {
            return Outcome::Answered;
        }
    } else if (type == *SFSEvent::LOGIN_ERROR || type == *SFSEvent::CONNECTION_LOST) {
        return Outcome::Failed;
    }
    return Outcome::Waiting;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        return 1;
    }
    auto client = boost::make_shared<Sfs2X::SmartFox>();
    Outcome outcome = Outcome::Waiting;
    for (const auto& type : SFSEvent::AllTypes()) {
        // The same handler goes on every event type, so that each event is printed. It captures
        // main's locals by reference, the client pointer included, so it does not itself keep the
        // client alive.
        client->AddEventListener(type,
                                 boost::make_shared<Sfs2X::Util::EventListenerDelegate>([&](EventPtr event) {
                                     // Once the outcome is settled, later events are neither
                                     // printed nor acted on.
                                     if (outcome == Outcome::Waiting) {
                                         outcome = React(*client, args, event);
                                     }
                                 }));
    }
    auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
    config->Host = args.host;
    config->Port = args.port;
    config->Zone = args.zone;
    client->Connect(config);
    // The steady clock keeps the deadline right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
    while (outcome == Outcome::Waiting && std::chrono::steady_clock::now() < deadline) {
        client->ProcessEvents();
        // Keeps the polling loop from using a whole core, at the cost of up to about 5 ms more per
        // event.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (outcome == Outcome::Waiting) {
        std::cerr << "sfs2x-cli: no answer within 10 seconds\n";
    }
    // Done before Disconnect, so that events from the shutdown do not reach handlers that refer to
    // main's locals.
    client->RemoveAllEventListeners();
    client->Disconnect();
    return outcome == Outcome::Answered ? 0 : 1;
}
