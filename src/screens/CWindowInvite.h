#pragma once
// The invitation window: a seated player invites others to the table. Opening it asks the server for
// the players who can be invited; the table's manager hands the answer to LoadInviteList, which builds
// one row per player (round avatar, name, "Mời Chơi"). A row's button sends the invitation for that
// player and takes the row out of the list.
//
// The rows are rebuilt by every answer: the old widgets leave the list before their storage is
// replaced, and the storage is sized before the first widget is added, so nothing listed ever moves.

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ClippingNode.h"
#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CScrollView.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowInvite : public CWindow {
public:
    static constexpr int ROW_HEIGHT = 200;

    void Create();
    void InitLang();
    // Showing empties the list and asks for a fresh one.
    void SetVisible(bool visible) override;
    // Rebuilds the rows from a "GET_INVITE_LIST" answer, visible or not.
    void LoadInviteList(boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> params);
    void ClearChildOfAllTab();
    void OnClickButton(CButton* button) override;
    // Sends the invitation for the player of row `index` and takes the row out of the list.
    void DoUserInvite(boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> player, int index);

    // The picture an avatar reference names: an address is downloaded (empty here), a short reference
    // is a numbered face, a longer one a picture name; anything else the first face.
    static std::string AvatarPath(const std::string& reference);
    // The invitation's parameters for `player` at the table the own user sits at.
    static boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> InvitationParams(
        const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& player);

    // One player's row: its frame, the shading panel, the round avatar, the name and the button.
    struct Row {
        CFrame frame;
        CBox shading;
        CImage avatar;
        CText name;
        CButton button;
        engine::RefPtr<engine::ClippingNode> clip;
    };

    int GetRowCount() const { return rowCount_; }
    Row& GetRow(int i) { return *rows_.at(static_cast<size_t>(i)); }
    CScrollView& GetList() { return list_; }

private:
    void BuildRow(Row& row, size_t i, const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& player);

    CScrollView list_;
    std::vector<std::unique_ptr<Row>> rows_;
    int rowCount_ = 0;
    boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray> inviteList_;
};
