/*
 * Holds a map from key to text in memory and moves it to and from a JSON object whose values are
 * strings. The typed getters fetch the text through Find and then parse it; the typed setters turn
 * their value into text and pass it to Store, which marks the map dirty on a real change. Methods
 * ending in Locked expect the caller to hold mutex_, which is not recursive, so they must not call
 * the public methods that take it. Loading only notes a file it cannot use, and Flush moves that
 * file aside before writing a new one.
 */
#include "platform/engine/KeyValueStore.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

// Integers parse only when the whole text is a number; "true" and "false" count as 1 and 0 so that
// a flag reads back through the integer getter.
bool ParseInt64(const std::string& text, int64_t& value) {
    if (text == "true" || text == "false") {
        value = text == "true" ? 1 : 0;
        return true;
    }
    const char* end = text.data() + text.size();
    // from_chars skips no leading space and stops at the first character that does not fit, so the
    // check against the end rejects "12 " and "12.5". A number too large for 64 bits is reported
    // in ec.
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

// The flag words are not accepted here, so a flag stored as "true" gives the fallback through the
// float and double getters. The range is that of Real: "1e300" parses as a double but fails as a
// float.
template <typename Real>
bool ParseReal(const std::string& text, Real& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

// Shortest text that reads back as exactly the same value, independent of the C locale.
template <typename Number>
std::string NumberText(Number value) {
    char buffer[64];
    // to_chars writes no terminating zero, so the length comes from result.ptr. Being the shortest
    // text for its own type, the float 0.1f is stored as "0.1" and reads back through GetDouble as
    // 0.1, without the float's rounding digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Serialize(const std::map<std::string, std::string>& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, text] : values) {
        // The sizes are passed explicitly so that a zero byte inside a key or text does not cut it
        // short.
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Reads the JSON object of texts; false when the text is not such an object.
bool Parse(const std::string& json, std::map<std::string, std::string>& values, std::string& error) {
    rapidjson::Document document;
    // The iterative parser: a corrupt file nested deeply must not exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (document.HasParseError()) {
        error = std::string(rapidjson::GetParseError_En(document.GetParseError())) + " at byte " +
                std::to_string(document.GetErrorOffset());
        return false;
    }
    if (!document.IsObject()) {
        error = "the top level is not an object";
        return false;
    }
    // Members are stored as they are met, so a value that is not a string leaves the earlier ones
    // in the map although the result is false. When a key occurs twice, the last one wins.
    for (const auto& member : document.GetObject()) {
        if (!member.value.IsString()) {
            error = "the value of \"" + std::string(member.name.GetString()) + "\" is not a string";
            return false;
        }
        values[std::string(member.name.GetString(), member.name.GetStringLength())] =
            std::string(member.value.GetString(), member.value.GetStringLength());
    }
    return true;
}

}  // namespace

KeyValueStore& KeyValueStore::Instance() {
    static KeyValueStore instance;
    return instance;
}

// A store that was never used, or not changed since its load, writes nothing here, because Flush
// returns early.
KeyValueStore::~KeyValueStore() {
    Flush();
}

void KeyValueStore::Open(const std::string& filePath) {
    std::lock_guard<std::mutex> lock(mutex_);
    filePath_ = filePath;
    // Set here too, so that the first access does not replace this path with the default one.
    opened_ = true;
    LoadLocked();
}

std::string KeyValueStore::FilePath() {
    std::lock_guard<std::mutex> lock(mutex_);
    EnsureOpenLocked();
    return filePath_;
}

void KeyValueStore::EnsureOpenLocked() {
    if (opened_) {
        return;
    }
    opened_ = true;
    filePath_ = FileUtils::Instance().GetWritablePath() + kFileName;
    LoadLocked();
}

// Needs filePath_ to be set. After a failed load the map is empty but not dirty, so a flush leaves
// the bad file where it is until some value changes.
void KeyValueStore::LoadLocked() {
    values_.clear();
    dirty_ = false;
    unreadable_ = false;
    keepFailureLogged_ = false;
    if (!FileUtils::Instance().IsFileExist(filePath_)) {
        return;
    }
    const std::string copy = filePath_ + kUnreadableSuffix;
    std::string json;
    if (!FileUtils::Instance().ReadFile(filePath_, json, kMaxFileBytes)) {
        Log("key-value store: cannot read %s; starting empty, the file is kept as %s", filePath_.c_str(),
            copy.c_str());
        unreadable_ = true;
        return;
    }
    // Parsed into a separate map, so values_ stays empty when the file turns out bad halfway
    // through.
    std::map<std::string, std::string> loaded;
    std::string error;
    if (!Parse(json, loaded, error)) {
        Log("key-value store: %s is corrupt (%s); starting empty, the file is kept as %s", filePath_.c_str(),
            error.c_str(), copy.c_str());
        unreadable_ = true;
        return;
    }
    values_ = std::move(loaded);
}

// True means that filePath_ may now be written. On false the bad file is still in place and Flush
// must not replace it; the failure is logged once per load, however often the flush is retried.
bool KeyValueStore::KeepUnreadableLocked() {
    if (!unreadable_) {
        return true;
    }
    const std::string copy = filePath_ + kUnreadableSuffix;
    // A file gone meanwhile has nothing left to keep.
    if (std::rename(filePath_.c_str(), copy.c_str()) != 0 && errno != ENOENT) {
        if (!keepFailureLogged_) {
            Log("key-value store: cannot keep %s as %s (%s); not writing over it", filePath_.c_str(),
                copy.c_str(), std::strerror(errno));
            keepFailureLogged_ = true;
        }
        return false;
    }
    // Cleared after the move, so that later flushes do not move the newly written file over the
    // kept copy.
    unreadable_ = false;
    return true;
}

// Copies the text out under the lock, so the getters parse it after the lock is released. A
// missing key leaves the output untouched.
bool KeyValueStore::Find(const std::string& key, std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    EnsureOpenLocked();
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return false;
    }
    text = found->second;
    return true;
}

void KeyValueStore::Store(const std::string& key, std::string text) {
    std::lock_guard<std::mutex> lock(mutex_);
    EnsureOpenLocked();
    const auto found = values_.find(key);
    // The comparison is by text: storing the int 1 over "true" counts as a change, while storing
    // the same text again causes no file write.
    if (found != values_.end() && found->second == text) {
        return;
    }
    values_[key] = std::move(text);
    dirty_ = true;
}

bool KeyValueStore::GetBool(const std::string& key, bool fallback) {
    std::string text;
    if (!Find(key, text)) {
        return fallback;
    }
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    // Other numbers are not taken as true: "2" gives the fallback.
    return fallback;
}

int KeyValueStore::GetInt(const std::string& key, int fallback) {
    std::string text;
    int64_t value = 0;
    // The value is parsed as 64 bits and range-checked before it is narrowed, so a stored
    // 3000000000 gives the fallback instead of a wrapped int.
    if (!Find(key, text) || !ParseInt64(text, value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(value);
}

int64_t KeyValueStore::GetInt64(const std::string& key, int64_t fallback) {
    std::string text;
    int64_t value = 0;
    return Find(key, text) && ParseInt64(text, value) ? value : fallback;
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) {
    std::string text;
    float value = 0.0f;
    return Find(key, text) && ParseReal(text, value) ? value : fallback;
}

double KeyValueStore::GetDouble(const std::string& key, double fallback) {
    std::string text;
    double value = 0.0;
    return Find(key, text) && ParseReal(text, value) ? value : fallback;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) {
    std::string text;
    return Find(key, text) ? text : fallback;
}

void KeyValueStore::SetBool(const std::string& key, bool value) {
    Store(key, value ? "true" : "false");
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Store(key, NumberText(value));
}

void KeyValueStore::SetInt64(const std::string& key, int64_t value) {
    Store(key, NumberText(value));
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    Store(key, NumberText(value));
}

void KeyValueStore::SetDouble(const std::string& key, double value) {
    Store(key, NumberText(value));
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}

bool KeyValueStore::HasKey(const std::string& key) {
    std::string text;
    return Find(key, text);
}

void KeyValueStore::Remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    EnsureOpenLocked();
    // Removing an absent key leaves the store unchanged, so it needs no write.
    if (values_.erase(key) > 0) {
        dirty_ = true;
    }
}

// The lock is held through the disk write, so no setter can slip a change in between Serialize and
// the clearing of dirty_, where it would be marked as saved.
bool KeyValueStore::Flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!opened_ || !dirty_) {
        return true;
    }
    if (!KeepUnreadableLocked()) {
        return false;
    }
    // The store may hold the player's login token: only the owner may read the file.
    const std::string json = Serialize(values_);
    if (!WriteFileAtomically(filePath_, json.data(), json.size(), 0600)) {
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
