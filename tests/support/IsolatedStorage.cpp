#include "support/IsolatedStorage.h"

#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"

namespace support {

IsolatedStorage::IsolatedStorage() {
    engine::FileUtils::Instance().SetWritablePath(WritablePath());
    engine::KeyValueStore::Instance().Open(StoreFile());
}

IsolatedStorage::~IsolatedStorage() {
    engine::KeyValueStore::Instance().Flush();
    engine::KeyValueStore::Instance().Open(StoreFile() + ".closed");
    engine::FileUtils::Instance().SetWritablePath("");
}

std::string IsolatedStorage::StoreFile() const {
    return WritablePath() + engine::KeyValueStore::kFileName;
}

}  // namespace support
