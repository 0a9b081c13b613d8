#pragma once
// Protects a short secret text for storage: AES-256-GCM under the platform credential store's key
// (engine::CredentialStore), with a fresh random nonce per sealing. The stored form is
// "gcm1:" followed by the hex of nonce, cipher text and tag. The label (the setting's key) is
// authenticated with the text, so a value moved to another key does not open there.

#include <string>

class CSecretBox {
public:
    // The stored form of `plain`, or "" when there is no key and none can be made (logged).
    static std::string Seal(const std::string& plain, const std::string& label);
    // The text that was sealed, or false (and `plain` emptied) when `sealed` is not in the stored
    // form, was changed, belongs to another label, or the key is missing or another one.
    static bool Open(const std::string& sealed, const std::string& label, std::string& plain);
};
