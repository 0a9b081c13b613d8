/*
 * Wraps a CMarqueeNode and hands texts to it. Both creating functions call SetData before the
 * first message, because the node has no label until then and drops texts that arrive without one.
 */
#include "ui/CMarquee.h"

void CMarquee::Create(const std::string& text, int w, int h, int textSize, float scale) {
    engine::RefPtr<CMarqueeNode> node = CMarqueeNode::create();
    node->SetData(w, h, false, static_cast<int>(textSize * scale));
    SetEngineNode(node);
    node->addMessage(text);
    Move(0, 0);
    SetSize(w, h);
}

void CMarquee::CreateRunner(const std::string& text, int w, int h, int textSize, float scale) {
    engine::RefPtr<CMarqueeNode> node = CMarqueeNode::create();
    node->SetData(w, h, true, static_cast<int>(textSize * scale));
    SetEngineNode(node);
    node->addMessage(text);
}

CMarqueeNode* CMarquee::GetMarqueeNode() const {
    return dynamic_cast<CMarqueeNode*>(GetEngineNode());
}

// In ticker mode the text may have to queue, so GetText can go on returning the earlier one for a
// while.
void CMarquee::SetText(const std::string& text) {
    if (CMarqueeNode* node = GetMarqueeNode()) {
        node->addMessage(text);
    }
}

std::string CMarquee::GetText() const {
    CMarqueeNode* node = GetMarqueeNode();
    return node != nullptr ? node->getMessage() : std::string();
}
