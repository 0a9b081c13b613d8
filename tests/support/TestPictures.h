#pragma once
// A resource folder of stand-in pictures for widget tests: each picture is a PNG header with the size a
// test needs, which is all the headless engine reads of a picture. The file utilities' resource root
// points at the folder while the object lives; a file the folder lacks still comes from the build's
// generated art (the default resource folder beside the test program).
//
//     support::TestPictures pictures;
//     pictures.Add("gui/button_close.png", 60, 40);

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace support {

// Where tests keep the pictures a person should look at: $LUMO24_TEST_ARTIFACTS, else the test
// output folder; created when missing, ends with '/'.
std::string ArtifactDir();

// The lines of an engine log that tell of a picture, sprite frame, bitmap font or font that was not
// found or could not be read: what the renderer draws as a missing-picture box or in a fallback face.
std::vector<std::string> MissingFileLines(const std::vector<std::string>& log);

class TestPictures {
public:
    TestPictures();
    ~TestPictures();
    TestPictures(const TestPictures&) = delete;
    TestPictures& operator=(const TestPictures&) = delete;

    // Writes the picture `name` (a resource path such as "gui/a.png") of w by h pixels.
    void Add(const std::string& name, int w, int h);
    // Writes a text file below the resource folder (descriptors, effect files).
    void AddText(const std::string& name, const std::string& text);
    const std::string& Root() const { return folder_.Path(); }

    // The bytes of a complete, decodable w by h PNG picture (opaque grey), as a web server sends it.
    static std::string PngBytes(int w, int h);

private:
    TempFolder folder_;
};

}  // namespace support
