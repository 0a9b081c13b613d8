#pragma once
// Where the engine finds the application's resource files (pictures, sheets, fonts, effects).

#include <string>

namespace engine {

// The full path of resource `relativePath` (FileUtils::FullPathForFilename): unchanged when it is
// already absolute, otherwise below the resource root (setting LUMO24_RESOURCES, default
// "./resources"); empty for a name that could leave the root.
std::string ResolveResourcePath(const std::string& relativePath);

}  // namespace engine
