#pragma once
// Creates a new account from the login screen's registration form: checks the user name and the
// password locally, then connects to the entry zone and logs in with the login type "register", which
// makes the server create the account. After the login it stores the account as a first login does,
// asks for the user information and opens the main menu. It keeps no state of its own: everything is
// in the settings store and the login screen's three edit boxes.

#include <string>

#include "app/CGlobal.h"
#include "screens/ServerTalk.h"

class CGameRegisterController : public CGlobal {
public:
    static constexpr const char* CONNECT_FAILED_TEXT = "Kết nối tới server thất bại";

    // The first rule the three texts break, as the message the player is shown; empty when they pass.
    static std::string CheckForm(const std::string& user, const std::string& password,
                                 const std::string& repeat);

    // The registration form's submit button.
    void RegisterAccount();
    void RequestUserInfo();

private:
    void OnConnection(const talk::Event& event);
    void OnConnectionLost(const talk::Event& event);
    void OnExtensionResponse(const talk::Event& event);
    void OnUserVariablesUpdate(const talk::Event& event);
    void OnLogin(const talk::Event& event);
    void OnLoginError(const talk::Event& event);
};
