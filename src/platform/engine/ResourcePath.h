#pragma once
// Where the engine finds the application's resource files (pictures, sheets, fonts, effects).

#include <string>

namespace engine {

// The full path of resource `relativePath`: unchanged when it is already absolute, otherwise below the
// resource root, the setting LUMO24_RESOURCES (default "./resources", relative to the working folder).
std::string ResolveResourcePath(const std::string& relativePath);

}  // namespace engine
