#pragma once
// The remote configuration: a JSON object of string values on the resource server, copied into the
// settings store each time the login screen starts. This is how the operator switches features and
// changes texts and numbers without a new build.
//
// Every double quote inside a value is removed first; a value is then used in one of four forms:
// text (unchanged), non-empty text (an empty value leaves the setting alone), number (the leading
// decimal digits; 0 when there are none or they do not fit an int) and switch (on exactly when the
// number is 1). A key that is absent leaves its setting as it was, except "maxroom" (48); a key
// whose value is not a string writes nothing.

#include <cstdint>
#include <string>

class CGameUserData;

class CRemoteConfig {
public:
    // The tag of the configuration request; its answer goes to CClient::LoadConfigSuccess.
    static constexpr const char* TAG = "GET_STATIC_CONFIG";

    // The document's address: the resource base, "config/info_android_", partner, "_", version, ".json".
    static std::string ConfigAddress();
    // `address` with "?v=" and the seconds since the epoch, so that no cache answers an old document.
    static std::string RequestAddress(const std::string& address, int64_t secondsSinceEpoch);

    // Applies one received document to `data`. False, with nothing written and a log line, when the
    // text is not a JSON object.
    static bool Apply(const std::string& text, CGameUserData& data);

    // The number form of a value: its leading decimal digits, or 0 when it starts with no digit or
    // the digits exceed the int range.
    static int ToNumber(const std::string& value);
};
