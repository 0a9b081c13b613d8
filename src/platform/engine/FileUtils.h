#pragma once
// The engine's file utilities: where resources and the writable folder are, and reading and writing
// whole files there.
//
// Resources live below a root folder (the setting LUMO24_RESOURCES, default "./resources"); a resource
// name such as "gui/avatar/avatar.png" resolves below it. A file the root does not have is looked up in
// the default folder next: the "resources" folder beside the running program, where the build puts the
// generated placeholder art. So a user's own folder wins file by file, and what it lacks still shows. The
// writable folder holds what the program saves (the key-value store, downloaded pictures, screen captures):
// the setting LUMO24_DATA_DIR, else $XDG_DATA_HOME/lumo24, else ~/.local/share/lumo24. Every write replaces
// the file atomically, so a crash leaves either the old file or the new one, never a torn one.
//
// Used from the main thread; the path settings are guarded so tests may change them at any time.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    // Files larger than this are refused by the readers unless the caller passes its own cap.
    static constexpr size_t kDefaultMaxReadBytes = 64u * 1024u * 1024u;

    static FileUtils& Instance();

    // The full path of a resource: an absolute path is returned unchanged, a relative name is joined to
    // the resource root, or to the default folder when only that one has the file. A relative name that
    // climbs out of the root ("..") or is empty gives "".
    std::string FullPathForFilename(const std::string& filename) const;

    // True for a non-empty relative name with no "..", "." or empty component and no control
    // character: a name that cannot leave the folder it is joined to. Callers check names that come
    // from the network with it before joining them to the writable path.
    static bool IsSafeRelativePath(const std::string& name);

    // The writable folder with a trailing '/', created when missing.
    std::string GetWritablePath() const;

    // The resource root without a trailing '/'.
    std::string GetResourceRoot() const;

    // The default folder without a trailing '/': "resources" beside the running program; empty when
    // there is none.
    std::string GetDefaultResourceRoot() const;

    // Tests (and the desktop start-up) point the folders elsewhere; an empty value restores the setting.
    void SetWritablePath(const std::string& path);
    void SetResourceRoot(const std::string& path);
    // An empty value leaves no default folder; RestoreDefaultResourceRoot returns to the one beside the
    // program.
    void SetDefaultResourceRoot(const std::string& path);
    void RestoreDefaultResourceRoot();

    // Reads a whole file (a relative name is a resource). False, with `out` emptied and the reason
    // logged, when the file is missing, unreadable or larger than `maxBytes`.
    bool ReadFile(const std::string& path, std::string& out, size_t maxBytes = kDefaultMaxReadBytes) const;
    std::string GetStringFromFile(const std::string& path, size_t maxBytes = kDefaultMaxReadBytes) const;
    std::vector<char> GetDataFromFile(const std::string& path, size_t maxBytes = kDefaultMaxReadBytes) const;

    // Replaces the file at the full path `path` atomically (temporary file, fsync, rename, fsync of
    // the folder). The folder must exist. False, with the reason logged, on any failure; the old file
    // is then untouched.
    bool WriteFile(const std::string& path, const std::string& data) const;
    bool WriteFile(const std::string& path, const std::vector<char>& data) const;

    // Removes a file; true when it is gone afterwards (also when it never existed).
    bool RemoveFile(const std::string& path) const;

    // Whether a regular file exists (a relative name is a resource).
    bool IsFileExist(const std::string& path) const;
    bool IsDirectoryExist(const std::string& path) const;

    // Creates the folder and its missing parents; true when it exists afterwards.
    bool CreateDirectory(const std::string& path) const;

private:
    FileUtils() = default;

    mutable std::mutex mutex_;
    mutable std::string writablePath_;  // empty: taken from the settings on first use
    mutable std::string resourceRoot_;  // empty: taken from the settings on first use
    mutable std::string defaultRoot_;
    mutable bool defaultRootKnown_ = false;  // false: found beside the program on first use
};

// Writes `size` bytes to `path` through a temporary file beside it, fsyncs the file, renames it over
// `path` and fsyncs the folder. `mode` is the permission of a newly created file.
bool WriteFileAtomically(const std::string& path, const char* data, size_t size, unsigned mode = 0644);

}  // namespace engine
