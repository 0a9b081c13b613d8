#include "platform/engine/ResourcePath.h"

#include "platform/engine/FileUtils.h"

namespace engine {

// One resource root for the whole engine: the file utilities own it (setting, command line, tests).
std::string ResolveResourcePath(const std::string& relativePath) {
    return FileUtils::Instance().FullPathForFilename(relativePath);
}

}  // namespace engine
