/*
 * Serves a small shop over HTTP: lists of cards and items from one fixed catalogue, two drawn PNG
 * pictures, a history and two order routes. Lists and pictures need no token, while the history
 * and the orders have the store authorize the bearer token for a named purpose. An order fills its
 * record from the catalogue first, then authorizes and trades under one lock. Accounts that paid
 * are queued in changed_ under that same lock, and TakeChanged hands the queue over. The handlers
 * keep a pointer to the exchange, so it has to outlive the web server's use of them.
 */
#include "RewardExchange.h"

// Index: the catalogue, the items' picture, the JSON helpers, then the routes.

#include <httplib.h>
#include <openssl/rand.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <zlib.h>

#include <array>
#include <ctime>

namespace devserver {

namespace {

constexpr const char* kJson = "application/json";
// Both the key of a price in the lists and the currency that an order has to name.
constexpr const char* kCurrency = "QXV";

using Json = rapidjson::Writer<rapidjson::StringBuffer>;

void Put(Json& json, const char* key, const std::string& text) {
    json.Key(key);
    json.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
}

// The number must be finite: the writer refuses NaN and infinity, which would leave the key
// without a value.
void Put(Json& json, const char* key, double number) {
    json.Key(key);
    json.Double(number);
}

// Most significant byte first, as PNG wants its numbers: 120 becomes 00 00 00 78.
void Big32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

// The length counts the data alone, while the checksum covers the type and the data. The type must
// have four characters, since exactly four are read.
void Chunk(std::string& png, const char* type, const std::string& data) {
    Big32(png, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    png += body;
    Big32(png, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// A square picture of one colour with a lighter frame, as PNG: the stand-in of an item's photo.
std::string Picture(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    constexpr std::uint32_t kSide = 120;
    std::string pixels;
    for (std::uint32_t y = 0; y < kSide; ++y) {
        // PNG puts a filter byte before each row, so a row takes 1 + 120 * 3 = 361 bytes and the
        // whole picture 43320.
        pixels += '\0';  // no filter
        for (std::uint32_t x = 0; x < kSide; ++x) {
            // The frame is six pixels wide: columns and rows 0 to 5 and 114 to 119.
            const bool frame = x < 6 || y < 6 || x >= kSide - 6 || y >= kSide - 6;
            pixels += static_cast<char>(frame ? 255 : r);
            pixels += static_cast<char>(frame ? 255 : g);
            pixels += static_cast<char>(frame ? 255 : b);
        }
    }
    // The worst-case size goes in as the buffer's capacity; compress() overwrites it with the size
    // really used, hence the resize afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(pixels.size()));
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(&packed[0]), &packedSize,
                 reinterpret_cast<const Bytef*>(pixels.data()), static_cast<uLong>(pixels.size())) != Z_OK) {
        return {};
    }
    packed.resize(packedSize);
    std::string header;
    Big32(header, kSide);
    Big32(header, kSide);
    // The explicit length keeps the zero bytes, at the first of which a plain literal would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
    std::string png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", "");
    return png;
}

// Takes one random byte per digit and keeps its remainder by ten, so byte 137 gives '7'. The text
// is empty when the random generator fails.
std::string Digits(std::size_t count) {
    std::vector<unsigned char> random(count);
    if (RAND_bytes(random.data(), static_cast<int>(count)) != 1) {
        return {};
    }
    std::string digits;
    for (unsigned char byte : random) {
        digits += static_cast<char>('0' + byte % 10);
    }
    return digits;
}

// Empty when the header is missing or does not start with exactly "Bearer ", capital and blank
// included.
std::string Bearer(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    return header.compare(0, prefix.size(), prefix) == 0 ? header.substr(prefix.size()) : std::string();
}

// Answers with the status and {"error": message}. It returns nothing, which lets a handler leave
// with "return Refuse(...)".
void Refuse(httplib::Response& response, int status, const std::string& message) {
    rapidjson::StringBuffer text;
    Json json(text);
    json.StartObject();
    Put(json, "error", message);
    json.EndObject();
    response.status = status;
    response.set_content(text.GetString(), kJson);
}

// The text of a member that may be written as a string or a number.
std::string Member(const rapidjson::Document& body, const char* key) {
    // HasMember may be asked of an object alone. A body that failed to parse is still null here
    // and gives the empty text.
    if (!body.IsObject() || !body.HasMember(key)) {
        return {};
    }
    const auto& value = body[key];
    if (value.IsString()) {
        return value.GetString();
    }
    // Whole numbers only: 1 reads as "1", but 1.0 is stored as a double and reads as empty.
    return value.IsInt64() ? std::to_string(value.GetInt64()) : std::string();
}

}  // namespace

// Built on the first call and constant from then on, so the pointers that Find returns stay good
// and threads can read it without the mutex.
const std::vector<Reward>& RewardExchange::Catalogue() {
    static const std::vector<Reward> catalogue = [] {
        std::vector<Reward> rewards;
        for (const char* provider : {"MB", "VT", "VN", "BIT"}) {
            for (double value : {10000.0, 20000.0, 50000.0, 100000.0}) {
                const std::string code = std::string("CARD_") + provider + "_" + std::to_string(static_cast<int>(value));
                // A card costs a fifth more than its face value: CARD_MB_10000 is worth 10000 and
                // costs 12000.
                rewards.push_back({code, provider, value, value * 1.2, "", ""});
            }
        }
        // The empty provider is what marks an item; the lists and the orders tell the two kinds
        // apart by it.
        rewards.push_back({"ITEM_CAP", "", 0, 150000, "Mũ Lumo 24", "/images/cap.png"});
        rewards.push_back({"ITEM_SHIRT", "", 0, 300000, "Áo thun Lumo 24", "/images/shirt.png"});
        return rewards;
    }();
    return catalogue;
}

// Compares the whole code, case included, and gives null for an unknown or empty one.
const Reward* RewardExchange::Find(const std::string& commodity) {
    for (const Reward& reward : Catalogue()) {
        if (reward.commodity == commodity) {
            return &reward;
        }
    }
    return nullptr;
}

RewardExchange::RewardExchange(const std::string& storePath) : store_(storePath) {}

// Moving out of the vector leaves it empty, so a change is reported once. An account with two
// orders since the last call is listed twice.
std::vector<std::int64_t> RewardExchange::TakeChanged() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::move(changed_);
}

void RewardExchange::Register(httplib::Server& web) {
    const std::string base = kPath;
    // One list of the catalogue: the cards, or the items with their pictures' addresses.
    const auto list = [](bool cards) {
        // Captures the flag by value, because the handler lives on after this lambda has returned.
        return [cards](const httplib::Request& request, httplib::Response& response) {
            // The port the request came in on, so that the picture addresses fit whichever port
            // the server listens on.
            const std::string host = "http://127.0.0.1:" + std::to_string(request.local_port);
            rapidjson::StringBuffer text;
            Json json(text);
            json.StartArray();
            for (const Reward& reward : Catalogue()) {
                // Skips the other kind: an item has an empty provider, which equals true in the
                // card list, and a card's filled one equals false in the item list.
                if (reward.provider.empty() == cards) {
                    continue;
                }
                json.StartObject();
                json.Key("description");
                json.StartObject();
                if (cards) {
                    Put(json, "provider", reward.provider);
                } else {
                    Put(json, "title", reward.title);
                    Put(json, "url", host + kPath + reward.picture);
                }
                json.EndObject();
                if (cards) {
                    Put(json, "oriValue", reward.value);
                }
                json.Key("prices");
                json.StartObject();
                Put(json, kCurrency, reward.price);
                json.EndObject();
                Put(json, "commodityCode", reward.commodity);
                json.EndObject();
            }
            json.EndArray();
            response.set_content(text.GetString(), kJson);
        };
    };
    web.Get(base + "/cards", list(true));
    web.Get(base + "/items", list(false));
    // Drawn once, on the first Register; being static, they can be used by the handlers below
    // without a capture.
    static const std::string cap = Picture(200, 40, 40);
    static const std::string shirt = Picture(40, 90, 200);
    web.Get(base + "/images/cap.png",
            [](const httplib::Request&, httplib::Response& r) { r.set_content(cap, "image/png"); });
    web.Get(base + "/images/shirt.png",
            [](const httplib::Request&, httplib::Response& r) { r.set_content(shirt, "image/png"); });

    web.Get(base + "/history", [this](const httplib::Request& request, httplib::Response& response) {
        std::vector<TradeRecord> trades;
        {
            // The lock covers the store calls alone: the trades are copied out, and the JSON is
            // written after it is released.
            std::lock_guard<std::mutex> lock(mutex_);
            const std::int64_t account =
                store_.Authorize(Bearer(request), "TradeList", static_cast<std::int64_t>(std::time(nullptr)));
            // Account 0 stands for a token that was not accepted for "TradeList".
            if (account == 0) {
                return Refuse(response, 401, "Phiên giao dịch không hợp lệ");
            }
            trades = store_.Trades(account, true);
        }
        rapidjson::StringBuffer text;
        Json json(text);
        json.StartObject();
        json.Key("items");
        json.StartArray();
        for (const TradeRecord& trade : trades) {
            const std::time_t time = static_cast<std::time_t>(trade.time);
            std::tm parts{};
            // Handlers run on several threads, and localtime() would share one result between
            // them.
            localtime_r(&time, &parts);
            char when[32];
            const std::size_t size = std::strftime(when, sizeof when, "%d/%m/%Y %H:%M", &parts);
            json.StartObject();
            Put(json, "time", std::string(when, size));
            Put(json, "paidAmt", trade.paid);
            // The answer's format has a list of cards per trade; a trade fills it with a single
            // entry.
            json.Key("cards");
            json.StartArray();
            json.StartObject();
            Put(json, "cardValue", trade.value);
            Put(json, "provider", trade.provider);
            Put(json, "code", trade.code);
            Put(json, "serial", trade.serial);
            json.EndObject();
            json.EndArray();
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
        response.set_content(text.GetString(), kJson);
    });

    // Both orders: the token, the commodity of the right kind, the account the body names.
    const auto order = [this](bool card) {
        return [this, card](const httplib::Request& request, httplib::Response& response) {
            rapidjson::Document body;
            body.Parse(request.body.c_str(), request.body.size());
            // Looked up before the parse error is tested, which works because Member gives empty
            // text for a null body and Find then gives null.
            const Reward* reward = Find(Member(body, "commodityCode"));
            // The null test must stay ahead of the provider test. ITEM_CAP sent to the card route
            // has an empty provider, true against false, and is refused; a card sent to the item
            // route fails the same way.
            if (body.HasParseError() || !reward || reward->provider.empty() != !card ||
                (card && Member(body, "quantity") != "1") ||
                Member(body, card ? "paidCCY" : "payingCCY") != kCurrency) {
                return Refuse(response, 400, "Yêu cầu đổi thưởng không hợp lệ");
            }
            TradeRecord record;
            record.commodity = reward->commodity;
            record.provider = reward->provider;
            record.value = reward->value;
            // Price and value come from the catalogue; nothing in the body can set them.
            record.paid = reward->price;
            record.code = card ? Digits(12) : "LUMO-" + Digits(8);
            record.serial = card ? Digits(10) : std::string();
            if (card) {
                // Valid for 365 days of 86400 seconds, shown as a local date.
                const std::time_t until = std::time(nullptr) + 365 * 86400;
                std::tm parts{};
                localtime_r(&until, &parts);
                char when[16];
                // strftime fills the buffer while the arguments are evaluated, before the string
                // copies it; ten characters and the terminator fit in 16.
                record.expires = std::string(when, std::strftime(when, sizeof when, "%d/%m/%Y", &parts));
            }
            std::int64_t account = 0;
            TradeResult result = TradeResult::kStoreError;
            {
                // Held from the authorization to the queue entry, so no other order comes in
                // between, and TakeChanged sees the account only after its trade succeeded.
                std::lock_guard<std::mutex> lock(mutex_);
                const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
                // The body's user must be the token's: a token never pays for somebody else.
                const std::int64_t owner = store_.Authorize(Bearer(request), card ? "Trade" : "Trade_Product", now);
                // The test for 0 is needed on its own: otherwise a refused token with a userId of
                // 0 would match.
                if (owner == 0 || Member(body, "userId") != std::to_string(owner)) {
                    return Refuse(response, 401, "Phiên giao dịch không hợp lệ");
                }
                // The token goes in again because the trade can still refuse it; account receives
                // whose cash was changed.
                result = store_.Trade(Bearer(request), card ? "Trade" : "Trade_Product", record, kMinimumCash, now,
                                      &account);
                if (result == TradeResult::kOk) {
                    changed_.push_back(account);
                }
            }
            // The lock is already released here. 401 asks for a new token, 402 reports too little
            // cash, and other failures become 503.
            if (result == TradeResult::kBadToken) {
                return Refuse(response, 401, "Phiên giao dịch không hợp lệ");
            }
            if (result == TradeResult::kNotEnoughCash) {
                return Refuse(response, 402, "Bạn không đủ tiền để đổi thưởng này");
            }
            if (result != TradeResult::kOk) {
                return Refuse(response, 503, "Máy chủ đang bận, bạn vui lòng thử lại");
            }
            rapidjson::StringBuffer text;
            Json json(text);
            json.StartObject();
            // A card's details go out in a one-element list, while an item gives just its delivery
            // code.
            if (card) {
                json.Key("cards");
                json.StartArray();
                json.StartObject();
                Put(json, "amount", record.value);
                Put(json, "serial", record.serial);
                Put(json, "code", record.code);
                Put(json, "expired", record.expires);
                Put(json, "provider", record.provider);
                json.EndObject();
                json.EndArray();
            } else {
                Put(json, "deliveryCode", record.code);
            }
            json.EndObject();
            response.set_content(text.GetString(), kJson);
        };
    };
    web.Post(base + "/card-order", order(true));
    web.Post(base + "/item-order", order(false));
}

}  // namespace devserver
