#pragma once
// The table-creation window: password, stake, player count and options. A permanent window of the screen
// manager: built once by Create, captioned by InitLang, then only shown and hidden.

#include <functional>
#include <string>
#include <vector>
#include "ui/CWindow.h"

class CWindowCreateGame : public CWindow {
public:
    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // Fills the window from a table-creation answer and shows it; OK runs `onOk`.
    void SetData(int maxPlayers, const std::vector<std::string>& names, const std::vector<std::string>& keys,
                 const std::vector<double>& stakes, std::function<void()> onOk);

private:
    std::function<void()> onOk_;
};
