/*
 * Moves a label behind a clipping node whose stencil has the strip's size. init builds the
 * clipping pair and SetData the label, so both must run before addMessage has an effect. In ticker
 * mode each run ends in a callback to ShowNext, which starts the next queued text or clears
 * running_. Runner mode leaves running_ false, so its texts never queue.
 */
#include "ui/CMarqueeNode.h"

#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "ui/UiAssets.h"

const char* const CMarqueeNode::FONT = asset::FONT_NORMAL;

engine::RefPtr<CMarqueeNode> CMarqueeNode::create() {
    engine::RefPtr<CMarqueeNode> node = engine::Make<CMarqueeNode>();
    node->init();
    return node;
}

bool CMarqueeNode::init() {
    stencil_ = engine::Sprite::Create();
    stencil_->SetOpacity(0);
    AddChild(stencil_.get(), -1);
    clipping_ = engine::ClippingNode::Create(stencil_.get());
    clipping_->SetInverted(false);
    AddChild(clipping_.get());
    return true;
}

// May be called again: the old label is replaced, and running_ is cleared so that the next message
// starts at once.
void CMarqueeNode::SetData(int w, int h, bool runner, int fontSize) {
    runner_ = runner;
    running_ = false;
    strip_ = engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    stencil_->SetTextureRect(strip_);
    if (label_) {
        label_->RemoveFromParent();
    }
    fontSize_ = static_cast<float>(fontSize);
    label_ = engine::Label::CreateWithTTF("", fontName_, fontSize_);
    label_->SetAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    // With the anchor on the left edge, a label's x is where its text begins; the strip reaches
    // from -width / 2 to width / 2.
    label_->SetAnchorPoint(engine::Vec2(0.0f, 0.5f));
    clipping_->AddChild(label_.get());
}

void CMarqueeNode::addMessage(const std::string& text) {
    if (text.empty() || !label_) {
        return;
    }
    if (!running_) {
        show(text);
    } else {
        queue_.push_back(text);
    }
}

void CMarqueeNode::show(const std::string& text) {
    if (!label_) {
        return;
    }
    if (runner_) {
        ShowRunner(text);
    } else {
        ShowTicker(text);
    }
}

void CMarqueeNode::ShowTicker(const std::string& text) {
    label_->SetString(text);
    running_ = true;
    const float width = strip_.size.width;
    label_->SetPosition(width * 0.5f, 0);
    // A 300 pixel text in a 700 pixel strip starts at x 350 and travels 1000 pixels in 5 seconds.
    // It stops at -650, where its right end has just passed the strip's left edge at -350.
    const float travel = label_->GetContentSize().width + width;
    label_->RunAction(engine::Sequence::Create(
        {engine::Show::Create(), engine::MoveBy::Create(travel / TICKER_SPEED, engine::Vec2(-travel, 0)),
         engine::Hide::Create(), engine::CallFunc::Create([this] { ShowNext(); })}));
}

// running_ stays true while texts are waiting, so a new message joins the end of the queue and the
// order of arrival is kept.
void CMarqueeNode::ShowNext() {
    if (queue_.empty()) {
        running_ = false;
        return;
    }
    const std::string next = queue_.front();
    queue_.pop_front();
    show(next);
}

void CMarqueeNode::ShowRunner(const std::string& text) {
    label_->SetString(text);
    // The endless slide of the previous text would otherwise go on moving the new one.
    label_->StopAllActions();
    const float width = strip_.size.width;
    const float textWidth = label_->GetContentSize().width;
    if (textWidth <= width) {
        label_->SetPosition(-textWidth * 0.5f, 0);
        return;
    }
    label_->SetPosition(-width * 0.5f, 0);
    // A 500 pixel text in a 300 pixel strip gives d = 200: 2 seconds each way, 6 seconds a round
    // with the rests. Both moves use the same whole d, so the label returns to its start and
    // repeats do not drift.
    const int d = static_cast<int>(textWidth - width);
    const float slide = d / RUNNER_SPEED;
    label_->RunAction(engine::RepeatForever::Create(
        engine::Sequence::Create({engine::MoveBy::Create(slide, engine::Vec2(static_cast<float>(-d), 0)),
                                  engine::DelayTime::Create(RUNNER_REST),
                                  engine::MoveBy::Create(slide, engine::Vec2(static_cast<float>(d), 0)),
                                  engine::DelayTime::Create(RUNNER_REST)})));
}

std::string CMarqueeNode::getMessage() const {
    return label_ ? label_->GetString() : std::string();
}
