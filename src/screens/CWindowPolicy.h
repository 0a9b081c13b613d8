#pragma once
// The terms of use and game-rules window. A permanent window of the screen manager:
// built once by Create, captioned by InitLang, then only shown and hidden.

#include <boost/shared_ptr.hpp>
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "ui/CWindow.h"

class CWindowPolicy : public CWindow {
public:
    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // Opens the terms of use.
    void ShowPolicy();
    // Opens the rules of the game whose lobby is open.
    void ShowGameRule();
    void BindGameType(boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> params);
    void BindConfig(boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> params);
};
