#pragma once
// The platform's credential storage: the one secret key with which the program protects what it must
// remember but never keep in the clear (the remembered password, the login token).
//
// A phone keeps such a key in its keystore. The desktop stand-in keeps 32 random bytes in a file
// readable only by the user (mode 0600) in the configuration folder: the setting LUMO24_CONFIG_DIR,
// else $XDG_CONFIG_HOME/lumo24, else ~/.config/lumo24. The key never enters the key-value store or
// the log. It is read from the file on every use, so a key removed or replaced on disk takes effect
// at once.

#include <cstddef>
#include <mutex>
#include <string>

namespace engine {

class CredentialStore {
public:
    static constexpr size_t kKeyBytes = 32;
    static constexpr const char* kKeyFileName = "credential.key";

    static CredentialStore& Instance();

    // The key, when the file holds exactly kKeyBytes bytes. False (key emptied) when it is missing,
    // unreadable or of another size: whatever it protected can then no longer be read.
    bool GetKey(std::string& key) const;
    // The key, made and saved first when there is no valid one. False when it cannot be saved.
    bool GetOrCreateKey(std::string& key);

    // The configuration folder without a trailing '/'.
    std::string GetFolder() const;
    std::string GetKeyFilePath() const;
    // Tests point the folder elsewhere; an empty value restores the settings.
    void SetFolder(const std::string& folder);

private:
    CredentialStore() = default;

    mutable std::mutex mutex_;
    std::string folder_;  // empty: taken from the settings
};

}  // namespace engine
