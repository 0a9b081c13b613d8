#pragma once
// A node that draws simple shapes in its own space: segments with round ends, solid circles, solid
// rectangles and polygons. The renderer reads the primitives in the order they were added.

#include <vector>

#include "platform/engine/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    enum class PrimitiveType { Segment, SolidCircle, SolidRect, SolidPolygon };

    struct Primitive {
        PrimitiveType type = PrimitiveType::Segment;
        std::vector<Vec2> points;  // segment: from, to; circle: centre; rect: two corners; polygon: vertices
        float radius = 0;          // segment half-width, circle radius
        Color4F color;
    };

    static RefPtr<DrawNode> Create(float defaultLineWidth = 2);

    NodeKind GetKind() const override { return NodeKind::Drawing; }

    void DrawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void DrawSolidCircle(const Vec2& center, float radius, const Color4F& color);
    void DrawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void DrawSolidPolygon(const std::vector<Vec2>& vertices, const Color4F& color);
    void Clear() { primitives_.clear(); }

    const std::vector<Primitive>& GetPrimitives() const { return primitives_; }
    float GetDefaultLineWidth() const { return defaultLineWidth_; }
    void SetDefaultLineWidth(float width) { defaultLineWidth_ = width; }

    explicit DrawNode(float defaultLineWidth) : defaultLineWidth_(defaultLineWidth) {}

private:
    std::vector<Primitive> primitives_;
    float defaultLineWidth_ = 2;
};

}  // namespace engine
