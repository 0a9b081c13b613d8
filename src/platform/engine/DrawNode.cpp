/*
 * Records shapes in one growing list and paints nothing itself; a shape stays there until Clear.
 */
#include "platform/engine/DrawNode.h"

namespace engine {

RefPtr<DrawNode> DrawNode::Create(float defaultLineWidth) {
    return Make<DrawNode>(defaultLineWidth);
}

void DrawNode::DrawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    primitives_.push_back({PrimitiveType::Segment, {from, to}, radius, color});
}

void DrawNode::DrawSolidCircle(const Vec2& center, float radius, const Color4F& color) {
    primitives_.push_back({PrimitiveType::SolidCircle, {center}, radius, color});
}

void DrawNode::DrawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // The corners are kept as given, unsorted, and the radius has no meaning here.
    primitives_.push_back({PrimitiveType::SolidRect, {origin, destination}, 0, color});
}

void DrawNode::DrawSolidPolygon(const std::vector<Vec2>& vertices, const Color4F& color) {
    // Fewer than three vertices enclose no area, so the call adds nothing and reports nothing.
    if (vertices.size() >= 3) {
        primitives_.push_back({PrimitiveType::SolidPolygon, vertices, 0, color});
    }
}

}  // namespace engine
