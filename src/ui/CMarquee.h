#pragma once
// Text that moves inside a clipped strip (see CMarqueeNode): the main menu's news ticker, and the
// one-line runners of seat and header names. It takes no touches.

#include <string>

#include "ui/CMarqueeNode.h"
#include "ui/CNode.h"

class CMarquee : public CNode {
public:
    // A ticker with a w by h strip that starts with `text`.
    void Create(const std::string& text, int w, int h, int textSize, float scale);
    // A one-line runner of w by h.
    void CreateRunner(const std::string& text, int w, int h, int textSize, float scale);
    void SetText(const std::string& text);
    // The text the label shows now.
    std::string GetText() const;
    CMarqueeNode* GetMarqueeNode() const;
};
