/*
 * Turns resource names into real paths, reads whole files under a size cap and replaces files
 * through a temporary file and a rename. Relative names given to ReadFile and IsFileExist go
 * through FullPathForFilename, while the writing, removing and folder methods use their path
 * exactly as given. The folder settings are looked up on first use and cached behind one mutex.
 * That mutex is not recursive, so FullPathForFilename calls the root getters without holding it.
 */
#include "platform/engine/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace engine {
namespace {

// Strips trailing slashes but keeps a lone one, so "/" stays the root folder instead of becoming
// an empty string; "/data//" becomes "/data".
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string WithTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') {
        path.push_back('/');
    }
    return path;
}

// The writable folder from the settings: LUMO24_DATA_DIR, then the XDG data folder, then the
// home folder's default data folder, then (no home at all) a folder beside the working directory.
std::string DefaultWritablePath() {
    const std::string configured = GetSetting("LUMO24_DATA_DIR");
    if (!configured.empty()) {
        return configured;
    }
    const std::string xdg = GetSetting("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') {
        return xdg + "/lumo24";
    }
    const std::string home = GetSetting("HOME");
    if (!home.empty()) {
        return home + "/.local/share/lumo24";
    }
    return "./lumo24-data";
}

// The result can be opened as a folder in all three cases: "save.bin" gives ".", "/save.bin" gives
// "/" and "/data/save.bin" gives "/data".
std::string ParentFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

// write may take only part of the buffer, so the loop moves past what was taken and goes on with
// the rest: of 100 bytes with 60 written, 40 remain. A call interrupted by a signal is repeated
// from the same place. On failure errno still holds the reason for the caller.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A rename is durable only once the folder entry itself reaches the disk.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// `name` in the folder of the running program's executable; empty when it cannot be told.
std::string FolderBesideProgram(const char* name) {
    char buffer[4096];
    // readlink adds no terminating NUL, so the string is built from the returned length. With the
    // program at /opt/game/bin/app and the name "resources" the result is /opt/game/bin/resources.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) {
        return std::string();
    }
    const std::string program(buffer, static_cast<size_t>(length));
    const size_t slash = program.find_last_of('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash + 1) + name;
}

}  // namespace

FileUtils& FileUtils::Instance() {
    static FileUtils instance;
    return instance;
}

bool FileUtils::IsSafeRelativePath(const std::string& name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    for (const char c : name) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there,
        // count as below 0x20 and be refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    size_t start = 0;
    // The condition lets start equal the size, which catches a trailing slash: "gui/" gives "gui"
    // and then an empty part at 4, so it is refused. For "a/b" start goes from 0 to 2 to 4 and the
    // loop ends.
    while (start <= name.size()) {
        const size_t slash = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

std::string FileUtils::FullPathForFilename(const std::string& filename) const {
    if (!filename.empty() && filename.front() == '/') {
        return filename;
    }
    if (!IsSafeRelativePath(filename)) {
        Log("files: refused resource name \"%s\"", filename.c_str());
        return std::string();
    }
    const std::string own = GetResourceRoot() + "/" + filename;
    if (IsRegularFile(own)) {
        return own;
    }
    const std::string fallback = GetDefaultResourceRoot();
    if (!fallback.empty() && IsRegularFile(fallback + "/" + filename)) {
        return fallback + "/" + filename;
    }
    // With the file in neither place the path below the main root is returned, so the error
    // ReadFile logs names that path.
    return own;
}

std::string FileUtils::GetWritablePath() const {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (writablePath_.empty()) {
            writablePath_ = WithTrailingSlash(DefaultWritablePath());
        }
        path = writablePath_;
    }
    // Checked and created after the lock is released, so disk calls do not hold up other users of
    // the path settings. A failure is only logged: the caller still gets the path and finds out
    // when it tries to use it.
    if (!IsDirectoryExist(path) && !CreateDirectory(path)) {
        Log("files: cannot create the writable folder %s", path.c_str());
    }
    return path;
}

std::string FileUtils::GetResourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (resourceRoot_.empty()) {
        resourceRoot_ = WithoutTrailingSlash(GetSetting("LUMO24_RESOURCES", "./resources"));
    }
    return resourceRoot_;
}

std::string FileUtils::GetDefaultResourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A separate flag is needed because an empty defaultRoot_ is a valid answer, meaning no
    // default folder; testing for empty would repeat the lookup and undo
    // SetDefaultResourceRoot("").
    if (!defaultRootKnown_) {
        defaultRoot_ = FolderBesideProgram("resources");
        defaultRootKnown_ = true;
    }
    return defaultRoot_;
}

void FileUtils::SetDefaultResourceRoot(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    defaultRoot_ = path.empty() ? std::string() : WithoutTrailingSlash(path);
    defaultRootKnown_ = true;
}

void FileUtils::RestoreDefaultResourceRoot() {
    std::lock_guard<std::mutex> lock(mutex_);
    defaultRootKnown_ = false;
}

void FileUtils::SetWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = path.empty() ? std::string() : WithTrailingSlash(path);
}

void FileUtils::SetResourceRoot(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    // An empty path stays empty here, which makes GetResourceRoot read the setting again on its
    // next call.
    resourceRoot_ = WithoutTrailingSlash(path);
}

bool FileUtils::ReadFile(const std::string& path, std::string& out, size_t maxBytes) const {
    // Emptied first so that the early returns leave nothing of an earlier read in out.
    out.clear();
    const std::string full = FullPathForFilename(path);
    if (full.empty()) {
        return false;
    }
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log("files: cannot open %s: %s", full.c_str(), std::strerror(errno));
        return false;
    }
    struct stat info {};
    // fstat asks about the descriptor already open, so the check and the reading concern the same
    // file even if the path is replaced in between.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log("files: %s is not a regular file", full.c_str());
        ::close(fd);
        return false;
    }
    // The size is checked again while reading: the file may grow after fstat.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        Log("files: %s is larger than %zu bytes", full.c_str(), maxBytes);
        ::close(fd);
        return false;
    }
    out.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            Log("files: cannot read %s: %s", full.c_str(), std::strerror(errno));
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        // Tested before appending, so out never grows past the cap; a file of exactly maxBytes
        // bytes is accepted.
        if (out.size() + static_cast<size_t>(got) > maxBytes) {
            Log("files: %s is larger than %zu bytes", full.c_str(), maxBytes);
            ok = false;
            break;
        }
        out.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    if (!ok) {
        out.clear();
    }
    return ok;
}

// The result of ReadFile is dropped, so a missing file and an empty one look the same to the
// caller.
std::string FileUtils::GetStringFromFile(const std::string& path, size_t maxBytes) const {
    std::string text;
    ReadFile(path, text, maxBytes);
    return text;
}

std::vector<char> FileUtils::GetDataFromFile(const std::string& path, size_t maxBytes) const {
    std::string bytes;
    ReadFile(path, bytes, maxBytes);
    return std::vector<char>(bytes.begin(), bytes.end());
}

bool FileUtils::WriteFile(const std::string& path, const std::string& data) const {
    return WriteFileAtomically(path, data.data(), data.size());
}

bool FileUtils::WriteFile(const std::string& path, const std::vector<char>& data) const {
    return WriteFileAtomically(path, data.data(), data.size());
}

bool FileUtils::RemoveFile(const std::string& path) const {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
        return true;
    }
    Log("files: cannot remove %s: %s", path.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::IsFileExist(const std::string& path) const {
    const std::string full = FullPathForFilename(path);
    struct stat info {};
    return !full.empty() && ::stat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileUtils::IsDirectoryExist(const std::string& path) const {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtils::CreateDirectory(const std::string& path) const {
    const std::string target = WithoutTrailingSlash(path);
    if (target.empty()) {
        return false;
    }
    // Each prefix ending before a '/' is a parent that must exist first.
    for (size_t slash = target.find('/', 1);; slash = target.find('/', slash + 1)) {
        // For "a/b/c" the prefixes are "a", "a/b" and, once find returns npos, the whole path. The
        // search starts at 1 so that an absolute path does not yield an empty first prefix.
        const std::string prefix = target.substr(0, slash);
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) {
            Log("files: cannot create %s: %s", prefix.c_str(), std::strerror(errno));
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    // mkdir also reports EEXIST when a plain file has the name, so only this last check proves
    // that the target is a folder.
    return IsDirectoryExist(target);
}

bool WriteFileAtomically(const std::string& path, const char* data, size_t size, unsigned mode) {
    if (path.empty() || path.back() == '/') {
        Log("files: cannot write to \"%s\"", path.c_str());
        return false;
    }
    // One fixed temporary name per file: a write interrupted by a crash leaves at most one stray
    // temporary file, which the next write of the same file reuses.
    const std::string temporary = path + ".tmp";
    // The mode takes effect only when the temporary file is created, reduced by the umask. After
    // the rename the file carries the temporary file's permissions, not those of the file it
    // replaced.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        Log("files: cannot create %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    // The content must reach the disk before the rename; otherwise a power cut could leave the
    // final name on a file whose data was never stored.
    const bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    // Saved before close, which may change errno.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        Log("files: cannot write %s: %s", temporary.c_str(), std::strerror(written ? errno : writeError));
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Log("files: cannot replace %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (!SyncFolder(ParentFolder(path))) {
        // The new content is in place; only its durability across a power cut is in doubt.
        Log("files: cannot sync the folder of %s", path.c_str());
    }
    return true;
}

}  // namespace engine
