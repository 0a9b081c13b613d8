#pragma once
// The engine node behind CMarquee: a label that moves inside a clipped strip centred on the node.
//   ticker mode  messages cross the strip from right to left at 200 pixels per second, one after
//                another; messages that arrive while one runs wait in a queue.
//   runner mode  a text too wide for the strip slides back and forth (100 pixels per second, a second's
//                rest at each end); a text that fits stays centred. A new text replaces the old at once.

#include <deque>
#include <string>

#include "platform/engine/ClippingNode.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

class CMarqueeNode : public engine::Node {
public:
    static constexpr float TICKER_SPEED = 200.0f;
    static constexpr float RUNNER_SPEED = 100.0f;
    static constexpr float RUNNER_REST = 1.0f;
    static const char* const FONT;  // ui/UiAssets.def

    static engine::RefPtr<CMarqueeNode> create();
    bool init();
    bool Init() override { return init(); }

    // The strip's size, the mode and the label's font size.
    void SetData(int w, int h, bool runner, int fontSize);
    // An empty text is ignored; in ticker mode a text waits while another one runs.
    void addMessage(const std::string& text);
    void show(const std::string& text);
    std::string getMessage() const;

    bool IsRunning() const { return running_; }
    size_t GetQueueSize() const { return queue_.size(); }
    engine::Label* GetLabel() const { return label_.get(); }

private:
    void ShowTicker(const std::string& text);
    void ShowRunner(const std::string& text);
    void ShowNext();

    bool running_ = false;
    engine::RefPtr<engine::Sprite> stencil_;
    engine::RefPtr<engine::ClippingNode> clipping_;
    std::string fontName_ = FONT;
    float fontSize_ = 24;
    engine::Rect strip_{0, 0, 700, 30};
    engine::RefPtr<engine::Label> label_;
    std::deque<std::string> queue_;
    bool runner_ = false;
};
