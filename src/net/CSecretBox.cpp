/*
 * Seals a text with AES-256-GCM and writes it as prefixed hex, and reverses this on reading. Seal
 * lays out one buffer as nonce, cipher text and tag; Open decodes the hex and cuts the bytes at
 * the same offsets, so both must agree on the order and the two sizes. Both go through RunGcm,
 * which differs between the directions only in its calls and in whether the tag is written or
 * read. The key comes from the credential store at each call and is not kept here.
 */
#include "net/CSecretBox.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

#include "platform/engine/CredentialStore.h"
#include "platform/engine/Log.h"

namespace {

// Marks the stored layout. Changing this text or the sizes below makes values that are already
// stored unreadable to Open.
constexpr const char* kPrefix = "gcm1:";
// Twelve bytes is the default nonce length of GCM in OpenSSL, so RunGcm sets no length. Another
// size here would need an explicit call for it.
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
// A remembered password or a token is short; anything far longer is not ours.
constexpr size_t kMaxSealedChars = 64 * 1024;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Writes the high half of each byte first, in lower case: the byte 0x3a becomes "3a". HexDigit
// accepts only this lower-case form.
std::string ToHex(const unsigned char* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0x0f];
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The start index must not lie beyond the end of the text, or the unsigned subtraction wraps
// around. Open guarantees this by matching the prefix first. On false the output may hold the
// bytes decoded so far.
bool FromHex(const std::string& text, size_t from, std::vector<unsigned char>& out) {
    // An even count guarantees that each high digit has its partner, so the read at i + 1 stays
    // inside the text.
    if ((text.size() - from) % 2 != 0) {
        return false;
    }
    out.clear();
    for (size_t i = from; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        out.push_back(static_cast<unsigned char>(high << 4 | low));
    }
    return true;
}

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Runs the GCM cipher over `input` with `label` as additional data. Encrypting appends nothing but
// the cipher text; the caller handles nonce and tag.
bool RunGcm(bool encrypt, const std::string& key, const unsigned char* nonce, const std::string& label,
            const unsigned char* input, int inputSize, unsigned char* output, unsigned char* tag) {
    // The smart pointer frees the context on every return path below.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) {
        return false;
    }
    EVP_CIPHER_CTX* ctx = context.get();
    int length = 0;
    // The cipher reads 32 key bytes and 12 nonce bytes through bare pointers, with no length check
    // here, so the key must be at least that long.
    const int init = encrypt ? EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, Bytes(key), nonce)
                             : EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, Bytes(key), nonce);
    if (init != 1) {
        return false;
    }
    const auto labelSize = static_cast<int>(label.size());
    const auto update = encrypt ? &EVP_EncryptUpdate : &EVP_DecryptUpdate;
    // A null output marks the label as additional data: it is authenticated but not encrypted. It
    // has to go in before the text. An empty text skips the second update.
    if (update(ctx, nullptr, &length, Bytes(label), labelSize) != 1 ||
        (inputSize > 0 && update(ctx, output, &length, input, inputSize) != 1)) {
        return false;
    }
    if (encrypt) {
        // The tag exists only after the final step, hence this order. GCM does not pad, so the
        // cipher text is as long as the input and the final step adds no bytes.
        return EVP_EncryptFinal_ex(ctx, output + inputSize, &length) == 1 &&
               EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) == 1;
    }
    // The tag is checked by the final step: any change to nonce, text, tag or label fails here.
    return EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag) == 1 &&
           EVP_DecryptFinal_ex(ctx, output + inputSize, &length) == 1;
}

}  // namespace

std::string CSecretBox::Seal(const std::string& plain, const std::string& label) {
    std::string key;
    if (!engine::CredentialStore::Instance().GetOrCreateKey(key)) {
        engine::Log("secrets: no credential key; \"%s\" is not stored", label.c_str());
        return std::string();
    }
    // Five characters of text give 12 + 5 + 16 = 33 bytes, so 66 hex digits and 71 characters with
    // the prefix.
    std::vector<unsigned char> sealed(kNonceBytes + plain.size() + kTagBytes);
    unsigned char* nonce = sealed.data();
    unsigned char* text = nonce + kNonceBytes;
    unsigned char* tag = text + plain.size();
    // The nonce is drawn anew for each call, because reusing one with the same key breaks GCM.
    // Sealing the same text twice therefore gives different results.
    if (RAND_bytes(nonce, kNonceBytes) != 1 ||
        !RunGcm(true, key, nonce, label, Bytes(plain), static_cast<int>(plain.size()), text, tag)) {
        engine::Log("secrets: cannot seal \"%s\"", label.c_str());
        return std::string();
    }
    return kPrefix + ToHex(sealed.data(), sealed.size());
}

// The output is cleared before the input is read, so the two arguments must not be the same
// string.
bool CSecretBox::Open(const std::string& sealed, const std::string& label, std::string& plain) {
    plain.clear();
    const std::string prefix = kPrefix;
    std::vector<unsigned char> bytes;
    // The checks run from cheap to costly, and each one protects the next: the size cap keeps the
    // later casts to int in range, and the last test keeps the text size from going negative.
    if (sealed.size() > kMaxSealedChars || sealed.compare(0, prefix.size(), prefix) != 0 ||
        !FromHex(sealed, prefix.size(), bytes) ||
        bytes.size() < static_cast<size_t>(kNonceBytes + kTagBytes)) {
        return false;
    }
    std::string key;
    // Only asks for an existing key: a newly made one could not open anything sealed earlier.
    if (!engine::CredentialStore::Instance().GetKey(key)) {
        return false;
    }
    const int textSize = static_cast<int>(bytes.size()) - kNonceBytes - kTagBytes;
    unsigned char* nonce = bytes.data();
    unsigned char* text = nonce + kNonceBytes;
    unsigned char* tag = text + textSize;
    // One spare byte so the output pointer is valid for an empty text.
    std::vector<unsigned char> out(static_cast<size_t>(textSize) + 1);
    // Decryption writes to the buffer before the tag is checked, so the bytes are copied to the
    // caller only after success.
    if (!RunGcm(false, key, nonce, label, text, textSize, out.data(), tag)) {
        return false;
    }
    plain.assign(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(textSize));
    return true;
}
