#pragma once
// Sprite-sheet frames by name, loaded from XML property-list sheets.
//
// Sheet formats read: 0 (x, y, width, height, offsetX, offsetY, originalWidth, originalHeight),
// 1 and 2 (frame "{{x,y},{w,h}}", offset "{x,y}", rotated, sourceSize "{w,h}") and 3 (textureRect,
// spriteOffset, textureRotated, spriteSourceSize). A missing or malformed sheet is logged and loads
// nothing; a single malformed frame is logged and skipped.

#include <map>
#include <string>

#include "platform/engine/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& Instance();

    // Loads the frames of sheet `plistFile` (a resource path) over texture `textureFile`; with an empty
    // texture name the sheet's metadata names it (relative to the sheet's folder), else the sheet's name
    // with ".png". Returns false (and logs why) when nothing could be loaded.
    bool AddSpriteFramesWithFile(const std::string& plistFile,
                                 const std::string& textureFile = std::string());
    void AddSpriteFrame(const RefPtr<SpriteFrame>& frame, const std::string& name);
    // Null (logged) when no loaded sheet has the frame.
    SpriteFrame* GetSpriteFrameByName(const std::string& name) const;
    void RemoveSpriteFrames() { frames_.clear(); }
    size_t GetFrameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
