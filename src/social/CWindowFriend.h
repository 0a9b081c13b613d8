#pragma once
// The friends window: tab 0 the friends, tab 1 the requests sent, tab 2 the requests received, at
// most 20 rows a tab, each with its action buttons; the actions go to the friend list through the
// controller. Nothing in the portal opens it yet; it is built and shown by whoever offers it.

#include <memory>
#include <string>
#include <vector>

#include "app/CGlobal.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CScrollView.h"
#include "ui/CTab.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CGameFriendController : public CGlobal {
public:
    void OnActiveTab(int /*tab*/) {}
    // Accepts a received request (relation 2).
    void ButtonAcceptClick(int relation, const std::string& userId);
    // Removes a friend (relation 0, action -1) or drops a request (action 0).
    void ButtonRemoveClick(int relation, const std::string& userId);

    int GetLastRelation() const { return relation_; }

private:
    int relation_ = 0;
};

class CWindowFriend : public CWindow {
public:
    enum Tab { TAB_FRIENDS = 0, TAB_SENT = 1, TAB_RECEIVED = 2 };
    static constexpr int MAX_ROWS = 20;

    struct FriendData {
        std::string userId;
        int relation = 0;
    };
    struct Row {
        FriendData data;
        std::unique_ptr<CFrame> frame;
        std::unique_ptr<CImage> shadow;
        std::unique_ptr<CImage> avatar;
        std::unique_ptr<CImage> online;
        std::unique_ptr<CText> name;
        std::unique_ptr<CButton> remove;  // "Xoá bạn" or "Từ chối"
        std::unique_ptr<CButton> accept;  // "Thêm bạn", received requests only
    };

    CGameFriendController controller;

    void Create();
    void InitLang();
    void SetVisible(bool visible) override;
    void OnActiveTab(int index) override;
    void OnClickButton(CButton* button) override;
    // Add a row to tab 0, 1 or 2 unless it holds 20 already.
    void CreateFriendObj(const std::string& name, const std::string& avatar, const std::string& userId,
                         int number, int relation, bool online);
    void CreateFriendRequestObj(const std::string& name, const std::string& avatar, const std::string& userId,
                                int number, int relation, bool online);
    void CreateFriendAcceptObj(const std::string& name, const std::string& avatar, const std::string& userId,
                               int number, int relation, bool online);
    void ClearChildOfAllTab();

    CTab& GetTabs() { return *tabs_; }
    const std::vector<Row>& GetRows(int tab) const { return rows_[tab]; }

private:
    void AddRow(int tab, const std::string& name, const std::string& avatar, const std::string& userId,
                int relation, bool online);

    std::unique_ptr<CTab> tabs_ = std::make_unique<CTab>();
    std::vector<Row> rows_[3];
};
