#include "support/LayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneWalker.h"
#include "platform/engine/Sprite.h"

namespace support {
namespace {

// Pixels two texts may share, and a text may reach past its box, before it counts: glyph boxes of
// neighbouring lines touch by design.
constexpr float kSlack = 3.0f;

struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;  // window pixels, y up
    bool Empty() const { return right <= left || top <= bottom; }
    Box Intersect(const Box& o) const {
        return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
    }
    bool Inside(const Box& o) const {
        return left >= o.left - kSlack && right <= o.right + kSlack && bottom >= o.bottom - kSlack &&
               top <= o.top + kSlack;
    }
};

Box Transformed(const engine::AffineTransform& m, float x, float y, float w, float h) {
    const engine::Vec2 corners[] = {m.Apply({x, y}), m.Apply({x + w, y}), m.Apply({x, y + h}),
                                    m.Apply({x + w, y + h})};
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Vec2& c : corners) {
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y);
        b.top = std::max(b.top, c.y);
    }
    return b;
}

bool HasSize(const engine::Node& node) {
    return node.GetContentSize().width > 1 && node.GetContentSize().height > 1;
}

// Whether the node is a box a text can belong to: a picture, a fill, a list, an edit field, or a
// sized frame of the toolkit (a window, a seat, a panel).
bool IsBox(const engine::Node& node) {
    switch (node.GetKind()) {
        case engine::NodeKind::Sprite:
        case engine::NodeKind::NineSlice:
        case engine::NodeKind::LayerColor:
        case engine::NodeKind::ScrollView:
        case engine::NodeKind::EditBox:
        case engine::NodeKind::Node:
            return HasSize(node);
        default:
            return false;
    }
}

// The box's area in its own space. Pictures, fills and containers cover their content rectangle; the
// toolkit's frames (empty sprites: windows, seats) lay their children out downward from their origin,
// so their area hangs below it.
engine::Rect AreaOf(const engine::Node& node) {
    const engine::Size& size = node.GetContentSize();
    if (node.GetKind() == engine::NodeKind::Sprite) {
        const auto& sprite = static_cast<const engine::Sprite&>(node);
        if (sprite.GetTexture()) {
            return sprite.GetQuadRect();
        }
        return engine::Rect(0, -size.height, size.width, size.height);
    }
    return engine::Rect(0, 0, size.width, size.height);
}

struct Text {
    std::string text;
    Box shown;                               // the line's glyph box, as far as its list lets it show
    const engine::Node* owner = nullptr;     // the node of the box it belongs to; none: the window
    Box ownerBox;
    std::string ownerName;
};

class TextCollector : public engine::NodeVisitor {
public:
    // The first clip is no clip at all: a text may run past the window, and that is a fault.
    explicit TextCollector(Box window) : window_(window) { clips_.push_back({-1e9f, -1e9f, 1e9f, 1e9f}); }

    void VisitNode(engine::Node& node, const engine::DrawContext& context) override {
        if (context.inStencil) {
            return;
        }
        if (IsBox(node)) {
            const engine::Rect area = AreaOf(node);
            boxes_[&node] =
                Transformed(context.world, area.origin.x, area.origin.y, area.size.width, area.size.height);
        }
        if (node.GetKind() != engine::NodeKind::Label || context.opacity == 0) {
            return;
        }
        auto& label = static_cast<engine::Label&>(node);
        for (const engine::LabelLine& line : label.GetLines()) {
            if (line.text.find_first_not_of(' ') == std::string::npos || line.width <= 0) {
                continue;
            }
            const Box glyphs = Transformed(context.world, line.x, line.top - line.height, line.width, line.height);
            const Box shown = glyphs.Intersect(clips_.back());
            if (shown.Empty()) {
                continue;
            }
            texts_.push_back({line.text, shown, OwnerNode(label), window_, "the window"});
        }
    }
    void BeginBoundsClip(engine::Node& node, const engine::DrawContext& context) override {
        const engine::Size& size = node.GetContentSize();
        clips_.push_back(Transformed(context.world, 0, 0, size.width, size.height).Intersect(clips_.back()));
    }
    void EndBoundsClip(engine::Node& /*node*/, const engine::DrawContext& /*context*/) override {
        if (clips_.size() > 1) {
            clips_.pop_back();
        }
    }

    // The texts with their boxes, once the walk has placed every box.
    std::vector<Text> Texts() const {
        std::vector<Text> texts = texts_;
        for (Text& t : texts) {
            const auto found = t.owner != nullptr ? boxes_.find(t.owner) : boxes_.end();
            if (found != boxes_.end()) {
                t.ownerBox = found->second;
                char name[96];
                std::snprintf(name, sizeof name, "its box (kind %d, %.0f x %.0f)", static_cast<int>(t.owner->GetKind()), t.owner->GetContentSize().width,
                              t.owner->GetContentSize().height);
                t.ownerName = name;
            }
        }
        return texts;
    }

private:
    const engine::Node* OwnerNode(const engine::Node& label) const {
        for (const engine::Node* n = label.GetParent(); n != nullptr; n = n->GetParent()) {
            if (IsBox(*n)) {
                return n;
            }
        }
        return nullptr;
    }

    Box window_;
    std::vector<Box> clips_;
    std::vector<Text> texts_;
    std::map<const engine::Node*, Box> boxes_;
};

std::string Where(const Box& b, float windowHeight) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f x %.0f)", b.left, windowHeight - b.top,
                  b.right - b.left, b.top - b.bottom);
    return text;
}

bool Allowed(const std::vector<LayoutAllowance>& allowed, const std::string& a, const std::string& b) {
    for (const LayoutAllowance& rule : allowed) {
        const bool ab = (rule.first == "*" || rule.first == a) && (rule.second == "*" || rule.second == b);
        const bool ba = (rule.first == "*" || rule.first == b) && (rule.second == "*" || rule.second == a);
        if (ab || ba) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> LayoutFaults(const std::vector<LayoutAllowance>& allowed) {
    std::vector<std::string> faults;
    engine::Director& director = engine::Director::Instance();
    engine::Scene* scene = director.GetRunningScene();
    if (scene == nullptr) {
        return {"no scene is running"};
    }
    const engine::Size size = director.GetWindowSize();
    const Box window{0, 0, size.width, size.height};
    TextCollector collector(window);
    engine::WalkScene(*scene, collector);
    const std::vector<Text> texts = collector.Texts();
    for (const Text& t : texts) {
        if (!t.shown.Inside(window)) {
            faults.push_back("\"" + t.text + "\" " + Where(t.shown, size.height) + " runs outside the window");
        } else if (!t.shown.Inside(t.ownerBox) && !Allowed(allowed, t.text, "<box>")) {
            faults.push_back("\"" + t.text + "\" " + Where(t.shown, size.height) + " runs outside " + t.ownerName +
                             " " + Where(t.ownerBox, size.height));
        }
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Box common = texts[i].shown.Intersect(texts[j].shown);
            if (common.right - common.left <= kSlack || common.top - common.bottom <= kSlack) {
                continue;
            }
            if (Allowed(allowed, texts[i].text, texts[j].text)) {
                continue;
            }
            faults.push_back("\"" + texts[i].text + "\" " + Where(texts[i].shown, size.height) + " overlaps \"" +
                             texts[j].text + "\" " + Where(texts[j].shown, size.height));
        }
    }
    return faults;
}

}  // namespace support
