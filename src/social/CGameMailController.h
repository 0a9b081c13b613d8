#pragma once
// The mail window's controller: asks for the news and the mailbox, marks a message read, deletes one
// or all after a confirmation, and reloads the current tab when the server reports an action done.
// It acts on the screen manager's mail window; the routers hand it the answers while the window is
// visible. Main thread only.

#include "app/CGlobal.h"
#include "screens/ServerTalk.h"

class CGameMailController : public CGlobal {
public:
    static constexpr const char* NEWS_SENDER = "Hệ thống";
    static constexpr const char* DELETE_TEXT = "Bạn có chắc chắn muốn xóa thư này?";
    static constexpr const char* DELETE_ALL_TEXT = "Bạn có chắc chắn muốn xóa toàn bộ thư?";

    void RequestEmailInfo();
    void RequestEmailList();
    void BindThongBao(const talk::Object& p);
    void BindEmails(const talk::Object& p);
    // Back from a message: the news reload; a mailbox message is marked read.
    void ChangeMailStatus(int mailId);
    void ConfirmDeleteEmail(int mailId);
    void deleteOK_Click();
    void deleteCancel_Click() {}
    void ConfirmDeleteAllEmail();
    void deleteAllEmailOK_Click();
    void CallBackUpdateEmailCount();

private:
    void SendAction(const char* action, bool withId);

    int mailId_ = 0;
};
