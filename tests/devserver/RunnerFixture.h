#pragma once
// Fixture of the development server's game tests: one table runner with a game, a sink that keeps
// every message in order and a payer that adds up the money moves by account, the table's clock in
// the test's hands, and the people who sit down.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/TableRunner.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace runner_test {

using devserver::ObjectPtr;
using devserver::TablePerson;
using devserver::TableRunner;

struct Message {
    std::int32_t userId;
    std::string command;
    ObjectPtr params;
};

inline int Int(const ObjectPtr& params, const std::string& key) {
    const auto value = params->GetInt(key);
    return value ? *value : -1;
}

// A person with account 100 + id, named "nguoi" + id, with a million.
inline TablePerson Person(std::int32_t userId) {
    TablePerson person;
    person.userId = userId;
    person.accountId = 100 + userId;
    person.userName = "nguoi" + std::to_string(userId);
    person.displayName = person.userName;
    person.cash = 1000000;
    return person;
}

struct RunnerFixture {
    RunnerFixture(std::unique_ptr<devserver::TableGame> game, const devserver::TableSetup& setup,
                  std::uint32_t seed)
        : table(
              std::move(game), setup, 5, seed,
              [this](std::int32_t user, const std::string& command, ObjectPtr params) {
                  messages.push_back({user, command, params});
              },
              [this](const std::vector<std::pair<std::int64_t, double>>& moves) {
                  for (const auto& move : moves) {
                      paid[move.first] += move.second;
                  }
                  return true;
              }) {}

    void Send(std::int32_t user, const std::string& command, ObjectPtr params = nullptr) {
        table.Command(user, command, params ? params : Sfs2X::Entities::Data::SFSObject::NewInstance(), now);
    }
    std::vector<Message> Take() {
        std::vector<Message> taken;
        taken.swap(messages);
        return taken;
    }
    const Message* Last(const std::string& command) const {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
            if (it->command == command) {
                return &*it;
            }
        }
        return nullptr;
    }
    size_t Count(const std::string& command) const {
        size_t n = 0;
        for (const Message& m : messages) {
            n += m.command == command ? 1 : 0;
        }
        return n;
    }

    TableRunner table;
    std::vector<Message> messages;
    std::map<std::int64_t, double> paid;
    double now = 0;
};

}  // namespace runner_test
