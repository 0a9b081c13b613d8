#include "platform/engine/Device.h"

#include <curl/curl.h>

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace engine {
namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    const size_t length = std::strlen(prefix);
    return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

bool IsExecutable(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The opener's full path: a name with a '/' is taken as it is, a bare name is looked up in PATH.
// The lookup happens before the fork, where the child could not safely do it.
std::string FindProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        return IsExecutable(name) ? name : std::string();
    }
    const std::string path = GetSetting("PATH", "/usr/local/bin:/usr/bin:/bin");
    size_t start = 0;
    while (start <= path.size()) {
        const size_t colon = std::min(path.find(':', start), path.size());
        const std::string folder = colon > start ? path.substr(start, colon - start) : ".";
        const std::string candidate = folder + "/" + name;
        if (IsExecutable(candidate)) {
            return candidate;
        }
        start = colon + 1;
    }
    return std::string();
}

// Starts `program` with one argument, detached: the intermediate child exits at once, so the
// opener is adopted by init and never lingers as a zombie of ours. Between fork and exec only
// async-signal-safe calls are made.
bool StartDetached(const std::string& program, const std::string& argument) {
    std::vector<char> file(program.begin(), program.end());
    file.push_back('\0');
    std::vector<char> arg(argument.begin(), argument.end());
    arg.push_back('\0');
    char* const argv[] = {file.data(), arg.data(), nullptr};

    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        if (::fork() == 0) {
            ::setsid();
            const int null = ::open("/dev/null", O_RDONLY);
            if (null >= 0) {
                ::dup2(null, STDIN_FILENO);
            }
            ::close_range(3, ~0U, 0);
            ::execv(file.data(), argv);
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// The desktop cannot vibrate: the first request is logged, later ones only counted, and the count is
// logged at each power of ten so a busy table does not fill the log.
void Device::Vibrate(float seconds) {
    static unsigned long requests = 0;
    ++requests;
    if (requests == 1) {
        Log("device: vibrate for %.2f s (no vibration on the desktop; further requests are counted)",
            static_cast<double>(seconds));
        return;
    }
    unsigned long power = 10;
    while (power < requests && power <= 1000000000UL) {
        power *= 10;
    }
    if (power == requests) {
        Log("device: %lu vibrate requests so far (no vibration on the desktop)", requests);
    }
}

bool Device::IsOpenableUrl(const std::string& url) {
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
        return false;
    }
    for (const char c : url) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    CURLU* parsed = curl_url();
    if (parsed == nullptr) {
        return false;
    }
    bool openable = false;
    char* host = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        openable = host != nullptr && host[0] != '\0';
    }
    curl_free(host);
    curl_url_cleanup(parsed);
    return openable;
}

bool Device::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log("device: refused to open an address that is not http or https");
        return false;
    }
    const std::string opener = GetSetting("LUMO24_URL_OPENER", "xdg-open");
    const std::string program = FindProgram(opener);
    if (program.empty()) {
        Log("device: cannot open the address: %s is not installed", opener.c_str());
        return false;
    }
    if (!StartDetached(program, url)) {
        Log("device: cannot start %s", program.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
