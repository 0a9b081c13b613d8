/*
 * Makes a uniquely named folder in the constructor and deletes the whole tree in the destructor,
 * so the folder lives exactly as long as the object.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace support {

TempFolder::TempFolder() {
    const char* output = std::getenv("LUMO24_TEST_OUTPUT");
    std::filesystem::path base = output != nullptr && *output != '\0'
                                     ? std::filesystem::path(output)
                                     : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(base);
    std::string pattern = (base / "lumo24-test-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so it needs a writable, null-terminated copy of the
    // pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder below " + base.string());
    }
    path_ = buffer.data();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
