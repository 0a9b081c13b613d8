#pragma once
// The engine's persisted key-value store: typed values by string key, kept in one JSON file in the
// writable folder ("settings.json").
//
// Every value is held as text, so a key written with one type reads back through another the way
// the text allows (an int written as 1 reads as the flag true). A typed getter answers its default
// when the key is missing or its text does not fit the type.
//
// Setters change the values in memory; `Flush` writes them. The file is replaced atomically, so a
// crash or a kill mid-write leaves the old file or the new one. A file that cannot be read or parsed
// is logged once and read as empty; it stays in place until the store is next written, and is then
// kept beside it under the name with kUnreadableSuffix (one copy: an older one is replaced), so the
// player's settings can still be recovered by hand. The store flushes itself when it is destroyed at
// exit.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace engine {

class KeyValueStore {
public:
    // The store's file name inside the writable folder.
    static constexpr const char* kFileName = "settings.json";
    // A store file larger than this is treated as corrupt.
    static constexpr size_t kMaxFileBytes = 16u * 1024u * 1024u;
    // Appended to the file's path for the copy of a file that could not be read.
    static constexpr const char* kUnreadableSuffix = ".unreadable";

    // The program's store, loaded from the writable folder on first use.
    static KeyValueStore& Instance();

    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Drops the values in memory (unflushed changes included) and loads `filePath`; a missing file
    // gives an empty store. Tests use it to point the store at a temporary folder and to reload.
    void Open(const std::string& filePath);
    std::string FilePath();

    bool GetBool(const std::string& key, bool fallback = false);
    int GetInt(const std::string& key, int fallback = 0);
    int64_t GetInt64(const std::string& key, int64_t fallback = 0);
    float GetFloat(const std::string& key, float fallback = 0.0f);
    double GetDouble(const std::string& key, double fallback = 0.0);
    std::string GetString(const std::string& key, const std::string& fallback = std::string());

    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int value);
    void SetInt64(const std::string& key, int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetDouble(const std::string& key, double value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key);
    void Remove(const std::string& key);

    // Writes the values when they changed since the last load or flush, first moving a file that
    // could not be read out of the way. False when the move or the write failed (the values stay in
    // memory and the next flush tries again).
    bool Flush();

private:
    bool Find(const std::string& key, std::string& text);
    void Store(const std::string& key, std::string text);
    void EnsureOpenLocked();
    void LoadLocked();
    bool KeepUnreadableLocked();

    mutable std::mutex mutex_;
    bool opened_ = false;  // false: the default file is loaded on first use
    std::string filePath_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
    bool unreadable_ = false;  // the loaded file could not be read and has not been kept yet
    bool keepFailureLogged_ = false;
};

}  // namespace engine
