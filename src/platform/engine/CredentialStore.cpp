/*
 * Keeps the secret key in a file and makes one when none can be read. GetOrCreateKey first tries
 * GetKey and, on failure, draws random bytes, saves them and only then hands them out. Both build
 * the path through GetFolder, which takes the folder set by SetFolder or else looks it up in the
 * settings on each call. The mutex guards that folder name alone, not the file.
 */
#include "platform/engine/CredentialStore.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace engine {
namespace {

// Tries the settings in turn, so the first usable one wins. A relative XDG_CONFIG_HOME is skipped,
// while the last resort is relative to the working directory.
std::string DefaultFolder() {
    const std::string configured = GetSetting("LUMO24_CONFIG_DIR");
    if (!configured.empty()) {
        return configured;
    }
    const std::string xdg = GetSetting("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg.front() == '/') {
        return xdg + "/lumo24";
    }
    const std::string home = GetSetting("HOME");
    if (!home.empty()) {
        return home + "/.config/lumo24";
    }
    return "./lumo24-config";
}

bool FillRandom(std::string& out, size_t size) {
    out.assign(size, '\0');
    size_t filled = 0;
    while (filled < size) {
        // getrandom may be interrupted or return fewer bytes than asked, so the loop goes on from
        // what is filled. On failure errno is left for the caller's log line.
        const ssize_t got = ::getrandom(&out[filled], size - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            out.clear();
            return false;
        }
        filled += static_cast<size_t>(got);
    }
    return true;
}

// Reads exactly `size` bytes from a regular file that is not a link; false otherwise.
bool ReadExactly(const std::string& path, std::string& out, size_t size) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // The checks use the open descriptor, so they describe the very file that is read next.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<size_t>(info.st_size) == size;
    if (ok) {
        out.assign(size, '\0');
        size_t done = 0;
        while (done < size) {
            const ssize_t got = ::read(fd, &out[done], size - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            // Zero means the file ended before the size fstat reported; a partial key is never
            // returned.
            if (got <= 0) {
                ok = false;
                break;
            }
            done += static_cast<size_t>(got);
        }
    }
    ::close(fd);
    if (!ok) {
        out.clear();
    }
    return ok;
}

}  // namespace

CredentialStore& CredentialStore::Instance() {
    static CredentialStore store;
    return store;
}

std::string CredentialStore::GetFolder() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string folder = folder_.empty() ? DefaultFolder() : folder_;
    // "/a//" becomes "/a", but a lone "/" stays.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

// Takes no lock itself: GetFolder locks, and the mutex is not recursive.
std::string CredentialStore::GetKeyFilePath() const {
    return GetFolder() + "/" + kKeyFileName;
}

void CredentialStore::SetFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    folder_ = folder;
}

bool CredentialStore::GetKey(std::string& key) const {
    return ReadExactly(GetKeyFilePath(), key, kKeyBytes);
}

bool CredentialStore::GetOrCreateKey(std::string& key) {
    // A file of the wrong size counts as no key too, so a new one is written to the same path.
    if (GetKey(key)) {
        return true;
    }
    const std::string folder = GetFolder();
    const std::size_t slash = folder.find_last_of('/');
    // With "/x" or a bare name there is no parent to create.
    if (slash != std::string::npos && slash > 0) {
        FileUtils::Instance().CreateDirectory(folder.substr(0, slash));
    }
    // Only the user may list the folder that holds the key.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        Log("credentials: cannot create the configuration folder: %s", std::strerror(errno));
        return false;
    }
    std::string fresh;
    if (!FillRandom(fresh, kKeyBytes)) {
        Log("credentials: no random bytes for a new key: %s", std::strerror(errno));
        return false;
    }
    const std::string path = GetKeyFilePath();
    if (!WriteFileAtomically(path, fresh.data(), fresh.size(), 0600) || ::chmod(path.c_str(), 0600) != 0) {
        Log("credentials: cannot save a new key in the configuration folder");
        return false;
    }
    Log("credentials: made a new key");
    // Set only after the save; on every failure above, key stays empty because GetKey cleared it.
    key = std::move(fresh);
    return true;
}

}  // namespace engine
