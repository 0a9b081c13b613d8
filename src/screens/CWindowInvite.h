#pragma once
// The invitation window: the players a seated player can invite to the table. A permanent window of the
// screen manager: built once by Create, captioned by InitLang, then only shown and hidden.

#include <boost/shared_ptr.hpp>
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "ui/CWindow.h"

class CWindowInvite : public CWindow {
public:
    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // Rebuilds the rows from a "GET_INVITE_LIST" answer, visible or not.
    void LoadInviteList(boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> params);
};
