#pragma once
// A fresh folder for one test, removed with everything in it when the object goes away. It is made
// below $LUMO24_TEST_OUTPUT when the test runner sets it, else below the system's temporary folder.

#include <string>

namespace support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path without a trailing '/'.
    const std::string& Path() const { return path_; }
    // `name` joined to the folder.
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace support
