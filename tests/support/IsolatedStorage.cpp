/*
 * Points three engine singletons at places inside a temporary folder for as long as the object
 * lives, and moves them off it on destruction.
 */
#include "support/IsolatedStorage.h"

#include "platform/engine/CredentialStore.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"

namespace support {

IsolatedStorage::IsolatedStorage() {
    engine::FileUtils::Instance().SetWritablePath(WritablePath());
    engine::KeyValueStore::Instance().Open(StoreFile());
    engine::CredentialStore::Instance().SetFolder(ConfigPath());
}

IsolatedStorage::~IsolatedStorage() {
    // `folder_` is destroyed after this body, so the flush still finds its folder, and the store
    // has left its file before that goes.
    engine::KeyValueStore::Instance().Flush();
    engine::KeyValueStore::Instance().Open(StoreFile() + ".closed");
    engine::FileUtils::Instance().SetWritablePath("");
    engine::CredentialStore::Instance().SetFolder("");
}

std::string IsolatedStorage::ConfigPath() const {
    return folder_.Path() + "/config";
}

std::string IsolatedStorage::StoreFile() const {
    return WritablePath() + engine::KeyValueStore::kFileName;
}

}  // namespace support
