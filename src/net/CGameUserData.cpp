#include "net/CGameUserData.h"

#include "platform/engine/KeyValueStore.h"

bool CGameUserData::IsSoundOn() {
    return engine::KeyValueStore::Instance().GetInt("mavix_sound", 0) == 1;
}

bool CGameUserData::IsVibrateOn() {
    return engine::KeyValueStore::Instance().GetInt("mavix_vibrate", 0) == 1;
}

bool CGameUserData::IsBlockInvite() {
    return engine::KeyValueStore::Instance().GetInt("mavix_blockinvite", 0) == 1;
}
