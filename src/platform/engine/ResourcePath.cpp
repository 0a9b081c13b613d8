#include "platform/engine/ResourcePath.h"

#include "platform/engine/Settings.h"

namespace engine {

std::string ResolveResourcePath(const std::string& relativePath) {
    if (!relativePath.empty() && relativePath.front() == '/') {
        return relativePath;
    }
    std::string root = GetSetting("LUMO24_RESOURCES", "./resources");
    if (!root.empty() && root.back() != '/') {
        root += '/';
    }
    return root + relativePath;
}

}  // namespace engine
