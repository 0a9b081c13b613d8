#pragma once
// A game tile of the main menu: a plain picture button that carries the data of one game.

#include <string>

#include "ui/CButton.h"

class CButtonGame : public CButton {
public:
    std::string name;      // the game's display name
    std::string icon;      // the tile picture's name
    std::string zone;      // the game's zone id
    std::string serverId;  // the game server's id
    std::string host;      // the game server's host
    int port = 0;
};
