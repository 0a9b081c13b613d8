#pragma once
// What the client knows of the game zones: which table a zone opens, the zones whose games are not
// open yet, their display names and icons, and the zones whose played-game counters are summed.

#include <string>
#include <vector>

class CGameZones {
public:
    // No table stage for the zone.
    static constexpr int NO_STAGE = -1;
    static constexpr const char* GAME_NOT_OPEN_TEXT = "Game chưa mở";

    // The table stage a joined table of `zone` opens, or NO_STAGE.
    static int StageOfZone(const std::string& zone);
    // The poker and tai-xiu zones: the player is told "Game chưa mở".
    static bool IsNotOpen(const std::string& zone);
    // The Vietnamese display name of a game zone; "" for any other id.
    static std::string GetGameName(const std::string& zone);
    // The icon file of a game zone; "" for any other id.
    static std::string GetGameIcon(const std::string& zone);
    // The thirteen zones whose played-game counters are summed.
    static const std::vector<std::string>& CountedZones();
};
