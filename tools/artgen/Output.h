#pragma once
// Where the generator writes: files below the resource folder, each replaced only when its new content
// differs, so that a run over unchanged inputs leaves every file (and its time) as it was.

#include <string>

namespace artgen {

class Raster;

class Output {
public:
    explicit Output(std::string root) : root_(std::move(root)) {}

    // Each writes the resource `path` (relative to the root), creating its folders. False on failure.
    bool WriteText(const std::string& path, const std::string& bytes);
    bool WritePicture(const std::string& path, const Raster& picture);

    const std::string& Root() const { return root_; }
    int Written() const { return written_; }
    int Unchanged() const { return unchanged_; }

private:
    std::string Prepare(const std::string& path) const;  // the full path, its folder made
    bool Replace(const std::string& full,
                 const std::string& fresh);  // moves `fresh` over `full` if it differs

    std::string root_;
    int written_ = 0;
    int unchanged_ = 0;
};

bool ReadWhole(const std::string& path, std::string& bytes);

}  // namespace artgen
