/*
 * Turns mailbox gestures into zone requests and hands the answers to the mail window. Listing,
 * reading and deleting all travel on GET_EMAIL_LIST and differ in the "emailAction" they carry. A
 * single message's id is parked in mailId_ first, and SendAction picks it up from there.
 */
#include "social/CGameMailController.h"

#include <algorithm>

#include "net/ConstantCommon.h"
#include "screens/CGui.h"

void CGameMailController::RequestEmailInfo() {
    talk::Object params = talk::NewObject();
    params->PutInt("newsType", 0);
    talk::SendZone(GET_THONG_BAO, params);
}

void CGameMailController::RequestEmailList() {
    talk::Object params = talk::NewObject();
    params->PutUtfString("emailAction", "list");
    params->PutInt("emailListType", 1);
    talk::SendZone(GET_EMAIL_LIST, params);
}

void CGameMailController::BindThongBao(const talk::Object& p) {
    Gui.HideLoading();
    Gui.windowMail.BindNews(talk::Texts(p, "arrNewsTitle"), talk::Texts(p, "arrNewsDes"));
}

void CGameMailController::BindEmails(const talk::Object& p) {
    // Status 0 counts as unread, so statuses {0, 1, 0} pass 2 to the main menu.
    const auto statuses = talk::Ints(p, "arrEmailStatus");
    const int unread = static_cast<int>(std::count(statuses.begin(), statuses.end(), 0));
    Gui.windowMail.BindMails(talk::Texts(p, "arrTitle"), talk::Texts(p, "arrContent"),
                             talk::Texts(p, "arrFromUserName"), talk::Texts(p, "arrCreatedTime"),
                             talk::Ints(p, "arrEmailID"), statuses);
    Gui.frameMainMenu.SetEmailUnread(unread);
}

void CGameMailController::ChangeMailStatus(int mailId) {
    // On tab 0, the news, nothing is sent for the message and mailId is ignored.
    if (Gui.windowMail.GetTabs().GetActive() == 0) {
        Gui.windowMail.GetTabs().ActiveTab(0, true);
        return;
    }
    mailId_ = mailId;
    SendAction("read", true);
}

void CGameMailController::SendAction(const char* action, bool withId) {
    talk::Object params = talk::NewObject();
    if (withId) {
        // "deleteAll" goes out without an id, because it concerns no single message.
        params->PutInt("id", mailId_);
    }
    params->PutUtfString("emailAction", action);
    talk::SendZone(GET_EMAIL_LIST, params);
}

void CGameMailController::ConfirmDeleteEmail(int mailId) {
    // Kept in the member because the confirmation callback takes no argument and runs only after
    // the user's answer.
    mailId_ = mailId;
    Gui.windowConfirm.SetMessage(
        DELETE_TEXT, [this] { deleteOK_Click(); }, [this] { deleteCancel_Click(); });
}

void CGameMailController::deleteOK_Click() {
    SendAction("delete", true);
    Gui.frameMainMenu.SetEmailUnread(0);
}

void CGameMailController::ConfirmDeleteAllEmail() {
    Gui.windowConfirm.SetMessage(
        DELETE_ALL_TEXT, [this] { deleteAllEmailOK_Click(); }, nullptr);
}

void CGameMailController::deleteAllEmailOK_Click() {
    SendAction("deleteAll", false);
}

void CGameMailController::CallBackUpdateEmailCount() {
    CTab& tabs = Gui.windowMail.GetTabs();
    // A negative active index, such as -1, falls back to tab 0.
    tabs.ActiveTab(std::max(0, tabs.GetActive()), true);
}
