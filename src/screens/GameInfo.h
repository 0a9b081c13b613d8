#pragma once
// One game of the server's game list, as the main menu keeps it and its tiles carry it.

#include <string>

struct GameInfo {
    std::string gameTypeID;    // the game's zone id, such as "Mavix_TLMN"
    std::string gameTypeName;  // display name
    std::string gameTypeIcon;  // picture name
    std::string gameServerId;
    std::string gameHost;
    int gamePort = 0;
};
