#pragma once
// Gives a test its own writable folder and an empty key-value store in it, so that nothing a test
// saves reaches the real data folder or another test. On destruction the folder is removed and the
// file utilities go back to the settings; the program's store is left open on an empty, missing
// file, so a later test never sees this one's values.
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

private:
    TempFolder folder_;
};

}  // namespace support
