/*
 * Shows one long text that is filled along two paths. The terms arrive complete through
 * SetPolicyText. The rules need a chain: showing the window sends GET_GAME_TYPES, BindGameType
 * follows with GET_CONFIG, and BindConfig passes the first value to SetPolicyText.
 */
#include "screens/CWindowPolicy.h"

#include <algorithm>

#include "net/CGameUserData.h"
#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "screens/ServerTalk.h"
#include "util/Helpers.h"
#include "util/Layout.h"

void CWindowPolicy::Create() {
    const int w = c::Scaled(1700);
    const int h = c::Scaled(900);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    scroll_.Create(w - c::Scaled(50), h - c::Scaled(180), false);
    scroll_.Move(c::Scaled(25), c::Scaled(150));
    AddChild(&scroll_);
    text_.Create(c::Scaled(40), 1, 1, 0, 2, 0xffffff);
    text_.SetWidth(scroll_.GetWidth() - c::Scaled(10), true);
    text_.Move(c::Scaled(5), 0);
    scroll_.AddChild(&text_);
}

void CWindowPolicy::InitLang() {
    SetTitle(TERMS_TITLE);
}

void CWindowPolicy::ShowPolicy() {
    SetTitle(TERMS_TITLE);
    rulesMode_ = false;
    Show();
}

void CWindowPolicy::ShowGameRule() {
    SetTitle(std::string(RULES_TITLE) + Gui.currentGameName);
    // Must be set before Show, because SetVisible reads it to decide whether to send the request.
    rulesMode_ = true;
    Show();
}

void CWindowPolicy::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
    if (!visible || !rulesMode_) {
        return;
    }
    // Clears the previous text so that it is not taken for the current game's rules while the
    // answer is on its way.
    text_.SetText(std::string());
    talk::Object params = talk::NewObject();
    params->PutUtfString("token", GameUserData.GetUserToken());
    params->PutUtfString("PartnerId", PARTNER_ID);
    params->PutInt("version", 6);
    talk::SendZone(GET_GAME_TYPES, params);
}

void CWindowPolicy::BindGameType(boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> params) {
    const std::vector<std::string> names = talk::Texts(params, "gameTypeName");
    const std::vector<std::string> ids = talk::Texts(params, "gameTypeID");
    const std::string zone = GameUserData.GetLastJoinZone();
    // The two lists may differ in length; with 5 names and 4 ids only 4 entries are looked at. The
    // names serve for this count alone.
    const size_t count = std::min(names.size(), ids.size());
    for (size_t i = 0; i < count; ++i) {
        // Only the first id equal to the zone sends a request. If none matches, nothing is sent
        // and the text stays as it was.
        if (ids[i] == zone) {
            talk::Object request = talk::NewObject();
            request->PutUtfString("configKey", ids[i]);
            talk::SendZone(GET_CONFIG, request);
            return;
        }
    }
}

void CWindowPolicy::BindConfig(boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> params) {
    const std::vector<std::string> keys = talk::Texts(params, "arrConfigKey");
    const std::vector<std::string> values = talk::Texts(params, "arrConfigValue");
    // Both lists must have an entry, although only the value is used; otherwise the present text
    // is kept.
    if (keys.empty() || values.empty()) {
        return;
    }
    SetPolicyText(e::FindAndReplace(values[0], "\t", ""));
}

void CWindowPolicy::SetPolicyText(const std::string& text) {
    text_.SetText(text);
    scroll_.InitSizeAndPosition();
}
