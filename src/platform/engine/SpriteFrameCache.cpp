#include "platform/engine/SpriteFrameCache.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/PropertyList.h"
#include "platform/engine/ResourcePath.h"
#include "platform/engine/TextureCache.h"

namespace engine {
namespace {

struct FrameData {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

bool ReadFormat0(const PropertyList& entry, FrameData& out) {
    for (const char* key : {"x", "y", "width", "height"}) {
        if (entry.Find(key) == nullptr) {
            return false;
        }
    }
    out.rect =
        Rect(static_cast<float>(entry.GetNumber("x")), static_cast<float>(entry.GetNumber("y")),
             static_cast<float>(entry.GetNumber("width")), static_cast<float>(entry.GetNumber("height")));
    out.offset =
        Vec2(static_cast<float>(entry.GetNumber("offsetX")), static_cast<float>(entry.GetNumber("offsetY")));
    const double width = entry.GetNumber("originalWidth", out.rect.size.width);
    const double height = entry.GetNumber("originalHeight", out.rect.size.height);
    out.originalSize = Size(static_cast<float>(std::abs(width)), static_cast<float>(std::abs(height)));
    return true;
}

bool ReadStringForm(const PropertyList& entry, const char* rectKey, const char* offsetKey,
                    const char* rotatedKey, const char* sourceKey, FrameData& out) {
    double r[4] = {0, 0, 0, 0};
    if (!ParsePlistNumbers(entry.GetString(rectKey), 4, r)) {
        return false;
    }
    out.rect = Rect(static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2]),
                    static_cast<float>(r[3]));
    double o[2] = {0, 0};
    if (entry.Find(offsetKey) != nullptr && !ParsePlistNumbers(entry.GetString(offsetKey), 2, o)) {
        return false;
    }
    out.offset = Vec2(static_cast<float>(o[0]), static_cast<float>(o[1]));
    out.rotated = entry.GetBool(rotatedKey, false);
    double s[2] = {r[2], r[3]};
    if (entry.Find(sourceKey) != nullptr && !ParsePlistNumbers(entry.GetString(sourceKey), 2, s)) {
        return false;
    }
    out.originalSize = Size(static_cast<float>(s[0]), static_cast<float>(s[1]));
    return true;
}

bool ReadFrame(const PropertyList& entry, int format, FrameData& out) {
    if (!entry.IsDict()) {
        return false;
    }
    bool ok = false;
    if (format == 0) {
        ok = ReadFormat0(entry, out);
    } else if (format == 3) {
        ok = ReadStringForm(entry, "textureRect", "spriteOffset", "textureRotated", "spriteSourceSize", out);
    } else {
        ok = ReadStringForm(entry, "frame", "offset", "rotated", "sourceSize", out);
    }
    return ok && out.rect.size.width >= 0 && out.rect.size.height >= 0 && out.rect.origin.x >= 0 &&
           out.rect.origin.y >= 0;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ChooseTexture(const std::string& plistFile, const std::string& textureFile,
                          const PropertyList& root) {
    if (!textureFile.empty()) {
        return textureFile;
    }
    const PropertyList* metadata = root.Find("metadata");
    if (metadata != nullptr) {
        std::string name = metadata->GetString("textureFileName");
        if (name.empty()) {
            name = metadata->GetString("realTextureFileName");
        }
        if (!name.empty()) {
            return FolderOf(plistFile) + name;
        }
    }
    const size_t dot = plistFile.find_last_of('.');
    return (dot == std::string::npos ? plistFile : plistFile.substr(0, dot)) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::Instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::AddSpriteFramesWithFile(const std::string& plistFile, const std::string& textureFile) {
    const std::string path = ResolveResourcePath(plistFile);
    PropertyList root;
    std::string error;
    if (!PropertyList::LoadFile(path, root, error)) {
        Log("SpriteFrameCache::AddSpriteFramesWithFile - %s: %s", path.c_str(), error.c_str());
        return false;
    }
    const PropertyList* frames = root.Find("frames");
    if (frames == nullptr || !frames->IsDict()) {
        Log("SpriteFrameCache::AddSpriteFramesWithFile - %s: no \"frames\" dictionary", path.c_str());
        return false;
    }
    const std::string textureName = ChooseTexture(plistFile, textureFile, root);
    const RefPtr<Texture> texture = TextureCache::Instance().AddImage(textureName);
    if (!texture) {
        Log("SpriteFrameCache::AddSpriteFramesWithFile - %s: texture %s not loaded", path.c_str(),
            textureName.c_str());
        return false;
    }
    const PropertyList* metadata = root.Find("metadata");
    // Read as a number so that any text fits; only the formats known here pick a reading, every
    // other value (including one beyond the int range) reads the frames as format 2 does.
    const double formatNumber = metadata != nullptr ? metadata->GetNumber("format", 2) : 2;
    const int format = formatNumber >= 0 && formatNumber <= 3 ? static_cast<int>(formatNumber) : 2;
    size_t loaded = 0;
    for (const auto& entry : frames->entries) {
        FrameData data;
        if (!ReadFrame(entry.second, format, data)) {
            Log("SpriteFrameCache::AddSpriteFramesWithFile - %s: frame \"%s\" is malformed, skipped",
                path.c_str(), entry.first.c_str());
            continue;
        }
        frames_[entry.first] =
            SpriteFrame::Create(texture, data.rect, data.rotated, data.offset, data.originalSize);
        ++loaded;
    }
    return loaded > 0 || frames->entries.empty();
}

void SpriteFrameCache::AddSpriteFrame(const RefPtr<SpriteFrame>& frame, const std::string& name) {
    if (frame) {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::GetSpriteFrameByName(const std::string& name) const {
    const auto found = frames_.find(name);
    if (found == frames_.end()) {
        Log("SpriteFrameCache::GetSpriteFrameByName - no frame \"%s\"", name.c_str());
        return nullptr;
    }
    return found->second.get();
}

}  // namespace engine
