// devserver [--data DIR] [--port N] [--web-port N] [--gift-code CODE:AMOUNT[:DAYS]]...
//
// The development server on loopback: the game server (default port 9933) and the web answers
// (default port 8080), with the accounts in DIR/accounts.db (default ./devserver-data). On the first
// start it makes the demo account named by LUMO24_DEMO_USER with the password LUMO24_DEMO_PASSWORD
// (see the README). It prints one "listening" line once both ports are open and runs until SIGINT or
// SIGTERM. Each --gift-code adds (or replaces) a gift code paying AMOUNT once per account, valid for
// DAYS days from now when given.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/WebAnswers.h"

namespace {

struct Arguments {
    std::string data = "devserver-data";
    unsigned short port = 9933;
    unsigned short webPort = 8080;
    std::vector<devserver::GiftCodeSpec> giftCodes;
};

bool ReadPort(const char* text, unsigned short& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 65535) {
        return false;
    }
    port = static_cast<unsigned short>(value);
    return true;
}

// CODE:AMOUNT or CODE:AMOUNT:DAYS; the code of 1 to 50 letters and digits.
bool ReadGiftCode(const std::string& text, std::vector<devserver::GiftCodeSpec>& codes) {
    const auto colon = text.find(':');
    if (colon == 0 || colon == std::string::npos || colon > 50) {
        return false;
    }
    devserver::GiftCodeSpec code;
    code.code = text.substr(0, colon);
    for (char c : code.code) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    const std::string rest = text.substr(colon + 1);
    char* end = nullptr;
    code.amount = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str() || !(code.amount > 0 && code.amount <= 1e12)) {
        return false;
    }
    if (*end == ':') {
        const char* daysText = end + 1;
        const long days = std::strtol(daysText, &end, 10);
        if (end == daysText || days <= 0 || days > 3650) {
            return false;
        }
        code.expires = static_cast<std::int64_t>(std::time(nullptr)) + days * 86400;
    }
    if (*end != '\0') {
        return false;
    }
    codes.push_back(code);
    return true;
}

bool Parse(int argc, char** argv, Arguments& args) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--data") {
            args.data = argv[i + 1];
        } else if (flag == "--port") {
            if (!ReadPort(argv[i + 1], args.port)) {
                return false;
            }
        } else if (flag == "--web-port") {
            if (!ReadPort(argv[i + 1], args.webPort)) {
                return false;
            }
        } else if (flag == "--gift-code") {
            if (!ReadGiftCode(argv[i + 1], args.giftCodes)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

// Every connection is a descriptor: the soft limit goes up to the hard one.
void RaiseFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
            std::cerr << "devserver: cannot raise the open-file limit: " << std::strerror(errno) << "\n";
        }
    }
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        std::cout << "devserver: up to " << limit.rlim_cur << " open files" << std::endl;
    }
}

std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        std::cerr << "usage: devserver [--data DIR] [--port N] [--web-port N] [--gift-code CODE:AMOUNT[:DAYS]]...\n";
        return 2;
    }
    umask(077);
    RaiseFileLimit();
    if (::mkdir(args.data.c_str(), 0700) != 0 && errno != EEXIST) {
        std::cerr << "devserver: cannot make " << args.data << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);  // every thread started below inherits the mask
    try {
        devserver::DevServerOptions options;
        options.dataFolder = args.data;
        options.gamePort = args.port;
        options.giftCodes = args.giftCodes;
        options.demoName = Setting("LUMO24_DEMO_USER", "demo01");
        options.demoPassword = Setting("LUMO24_DEMO_PASSWORD", "demo2424");
        // Connections beyond the descriptors left for the store and the web port are refused.
        rlimit files{};
        if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY &&
            files.rlim_cur < options.limits.maxConnections + 64) {
            options.limits.maxConnections = files.rlim_cur > 96 ? files.rlim_cur - 64 : files.rlim_cur / 2;
        }
        devserver::DevServer server(options);
        devserver::WebAnswers web(args.webPort, [&](httplib::Server& routes) { server.AddWebAnswers(routes); });
        server.UseWebPort(web.Port());
        std::cout << "devserver: listening on 127.0.0.1:" << server.GamePort()
                  << " (game) and 127.0.0.1:" << web.Port() << " (web)" << std::endl;
        int signal = 0;
        sigwait(&stop, &signal);
        std::cout << "devserver: stopping" << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "devserver: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
