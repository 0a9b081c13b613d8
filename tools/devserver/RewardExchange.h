#pragma once
// The reward exchange on the web port: the catalogue of phone cards and items (with the items'
// pictures), card and item orders and the card-exchange history. Orders and the history need the
// bearer token that the game server hands out ("GET_TRADE_CARD_TOKEN"): a random token kept only as
// its hash, good for one order of the one commodity it names (or, for the history, for a few
// minutes). An order debits the price from the account's cash with its history line and is refused
// past the balance less the minimum the exchange keeps.
//
// The cards handed out are made up for the development server: their codes top up nothing.
//
// Threads: the web server's threads; the store is guarded by a mutex.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "devserver/SocialStore.h"

namespace httplib {
class Server;
}

namespace devserver {

struct Reward {
    std::string commodity;
    std::string provider;  // a card's network ("MB", "VT", "VN", "BIT"); empty for an item
    double value = 0;      // a card's face value
    double price = 0;
    std::string title;    // an item's
    std::string picture;  // an item's picture, below the exchange's path
};

class RewardExchange {
public:
    static constexpr const char* kPath = "/doithuong";
    static constexpr double kMinimumCash = 10000;  // kept on the account after an exchange
    static constexpr std::int64_t kTokenSeconds = 300;

    static const std::vector<Reward>& Catalogue();
    static const Reward* Find(const std::string& commodity);

    explicit RewardExchange(const std::string& storePath);
    // Adds the exchange's routes below kPath.
    void Register(httplib::Server& web);
    // The accounts whose cash an order changed since the last call (for the game server's thread).
    std::vector<std::int64_t> TakeChanged();

private:
    std::mutex mutex_;
    SocialStore store_;
    std::vector<std::int64_t> changed_;
};

}  // namespace devserver
