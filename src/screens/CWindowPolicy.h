#pragma once
// One long scrolling text in one of two modes: the terms of use (the text of the terms file the login
// form fetches) and the rules of the current game (asked from the game server in two steps: the game
// types, then the configuration of the current zone).

#include <boost/shared_ptr.hpp>

#include <string>

#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "ui/CScrollView.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowPolicy : public CWindow {
public:
    static constexpr const char* TERMS_TITLE = "Điều Khoản";
    static constexpr const char* RULES_TITLE = "Luật chơi ";

    void Create();
    void InitLang();
    // Opens the terms of use.
    void ShowPolicy();
    // Opens the rules of the game whose lobby is open (its name as the main menu stored it).
    void ShowGameRule();
    // Showing in rules mode empties the text and asks the server for the game types.
    void SetVisible(bool visible) override;
    // The "GET_GAME_TYPES" answer: asks for the configuration of the zone last joined.
    void BindGameType(boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> params);
    // The "GET_CONFIG" answer: its first value, without tab characters, becomes the text.
    void BindConfig(boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> params);
    // The terms file's text (plain text), laid out again.
    void SetPolicyText(const std::string& text);

    bool IsRulesMode() const { return rulesMode_; }
    std::string GetText() const { return text_.GetText(); }

private:
    bool rulesMode_ = true;
    CText text_;
    CScrollView scroll_;
};
