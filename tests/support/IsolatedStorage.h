#pragma once
// Gives a test its own writable folder with an empty key-value store in it, and its own configuration
// folder for the credential store's key, so that nothing a test saves reaches the real data or
// configuration folders or another test. On destruction the folder is removed and the file utilities
// and the credential store go back to the settings; the program's store is left open on an empty,
// missing file, so a later test never sees this one's values.
//
//     support::IsolatedStorage storage;
//     engine::KeyValueStore::Instance().SetInt("mavix_sound", 1);

#include <string>

#include "support/TempFolder.h"

namespace support {

class IsolatedStorage {
public:
    IsolatedStorage();
    ~IsolatedStorage();
    IsolatedStorage(const IsolatedStorage&) = delete;
    IsolatedStorage& operator=(const IsolatedStorage&) = delete;

    // The writable folder with a trailing '/'.
    std::string WritablePath() const { return folder_.Path() + "/"; }
    // The store's file.
    std::string StoreFile() const;
    // The credential store's folder (made when a key is first saved), without a trailing '/'.
    std::string ConfigPath() const;

private:
    TempFolder folder_;
};

}  // namespace support
