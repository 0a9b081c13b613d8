#pragma once
// The table-creation window: a password field, a stake slider, a player-count slider and one check
// box per option the server offers (they act as radio buttons). The lobby fills it from the server's
// table-creation answer; OK runs the lobby's callback, which reads the window and sends the request.
//
// The option widgets are rebuilt by every SetData; the old ones leave the window before their storage
// is replaced, so no frame keeps a pointer to a destroyed widget.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/CButton.h"
#include "ui/CEditbox.h"
#include "ui/CSlider.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowCreateGame : public CWindow {
public:
    static constexpr int PASSWORD_LENGTH = 21;

    void Create();
    void InitLang();
    // Fills the window from a table-creation answer and shows it; OK runs `onOk`. Names and keys are
    // read to the shorter list; a maximum under 2 offers no player count.
    void SetData(int maxPlayers, const std::vector<std::string>& names, const std::vector<std::string>& keys,
                 const std::vector<double>& stakes, std::function<void()> onOk);
    // Turns option `index` on and every other off; its key becomes the selected key.
    void ToggleButton(int index);
    void OnUpdate(float dt) { CWindow::OnUpdate(dt); }
    void OnClickButton(CButton* button) override;

    // What the lobby reads when OK is pressed.
    std::string GetPassword() const { return password_.GetText(); }
    CSlider& GetStakeSlider() { return stake_; }
    CSlider& GetPlayerSlider() { return players_; }
    int GetOptionCount() const { return optionCount_; }
    CButton& GetOption(int i) { return *toggles_.at(static_cast<size_t>(i)); }
    CText& GetOptionName(int i) { return names_.at(static_cast<size_t>(i)); }
    const std::string& GetSelectedKey() const { return selectedKey_; }
    CEditbox& GetPasswordField() { return password_; }
    CButton& GetOkButton() { return ok_; }
    CButton& GetCancelButton() { return cancel_; }

private:
    void ClearOptions();

    CText passwordLabel_;
    CText stakeLabel_;
    CText playerLabel_;
    CButton ok_;
    CButton cancel_;
    std::vector<std::unique_ptr<CButton>> toggles_;
    std::vector<CText> names_;
    std::vector<std::string> keys_;
    CEditbox password_;
    CSlider stake_;
    CSlider players_;
    int optionCount_ = 0;
    std::string selectedKey_;
    std::function<void()> onOk_;
};
