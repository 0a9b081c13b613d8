/*
 * Answers questions about a game zone by its name: which stage it opens, which title and icon it
 * shows, whether it is closed, and whether it is counted. Stages and display texts sit in two
 * constant tables that are searched separately from top to bottom, so a zone added to one is not
 * thereby known to the other. An unknown zone gives NO_STAGE or an empty text, not an error.
 */
#include "net/CGameZones.h"

#include "net/ConstantCommon.h"
#include "net/StageType.h"

namespace {

struct ZoneStage {
    const char* zone;
    int stage;
};

// First match wins; the order is the one the client always compared in.
const ZoneStage kTables[] = {
    {ZONE_XOC_DIA_NEW, StageType::XocDia}, {ZONE_TA_LA, StageType::TaLa},  {ZONE_BA_CAY, StageType::BaCay},
    {ZONE_CHAN, StageType::Chan},          {ZONE_SAM, StageType::Sam},     {ZONE_TLMN, StageType::TLMN},
    {ZONE_MAU_BINH, StageType::MauBinh},   {ZONE_LIENG, StageType::Lieng}, {ZONE_XI_TO, StageType::XiTo},
    {ZONE_CO_TUONG, StageType::CoTuong},   {ZONE_CO_UP, StageType::CoUp},
};

struct ZoneText {
    const char* zone;
    const char* name;
    const char* icon;
};

const ZoneText kGames[] = {
    {ZONE_XOC_DIA, "Xóc đĩa", "icon_xocdia.png"},
    {ZONE_LIENG, "Liêng", "icon_lieng.png"},
    {ZONE_TA_LA, "Phỏm", "icon_tala.png"},
    {ZONE_SAM, "Sâm lốc", "icon_sam.png"},
    {ZONE_TLMN, "Tiến lên miền nam", "icon_tienlen.png"},
    {ZONE_BA_CAY, "Ba cây", "icon_bacay.png"},
    {ZONE_XI_TO, "Xì tố", "icon_xito.png"},
    {ZONE_CHAN, "Chắn", "icon_chan.png"},
    {ZONE_MAU_BINH, "Mậu binh", "icon_maubinh.png"},
    {ZONE_CO_TUONG, "Cờ tướng", "icon_cotuong.png"},
    {ZONE_CO_UP, "Cờ úp", "icon_coup.png"},
};

// Compares the characters, not the pointers, and needs an exact match. The result points into a
// constant table, so it stays valid; it is null for an unknown zone.
const ZoneText* FindGame(const std::string& zone) {
    for (const ZoneText& game : kGames) {
        if (zone == game.zone) {
            return &game;
        }
    }
    return nullptr;
}

}  // namespace

int CGameZones::StageOfZone(const std::string& zone) {
    for (const ZoneStage& table : kTables) {
        if (zone == table.zone) {
            return table.stage;
        }
    }
    return NO_STAGE;
}

// A fixed pair of zones, independent of the tables above.
bool CGameZones::IsNotOpen(const std::string& zone) {
    return zone == ZONE_POKER || zone == ZONE_TAI_XIU;
}

std::string CGameZones::GetGameName(const std::string& zone) {
    const ZoneText* game = FindGame(zone);
    // The null case must be caught here, since a std::string cannot be built from a null pointer.
    return game ? game->name : "";
}

std::string CGameZones::GetGameIcon(const std::string& zone) {
    const ZoneText* game = FindGame(zone);
    return game ? game->icon : "";
}

const std::vector<std::string>& CGameZones::CountedZones() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // ZONE_POKER is in the list even though IsNotOpen reports it.
    static const std::vector<std::string> zones = {
        ZONE_XOC_DIA,  ZONE_XOC_DIA_NEW, ZONE_TA_LA, ZONE_BA_CAY, ZONE_CHAN,     ZONE_SAM,   ZONE_TLMN,
        ZONE_MAU_BINH, ZONE_LIENG,       ZONE_XI_TO, ZONE_POKER,  ZONE_CO_TUONG, ZONE_CO_UP,
    };
    return zones;
}
