#pragma once
// Where to connect: made fresh by the caller for each connect and handed over by shared pointer.

#include <string>

namespace Sfs2X {
namespace Util {

class ConfigData {
public:
    std::string Host = "127.0.0.1";
    unsigned short Port = 9933;
    // The zone a LoginRequest with an empty zone name logs in to.
    std::string Zone;
    // A connect that has not opened the socket after this many seconds fails.
    int ConnectTimeoutSeconds = 10;
};

}  // namespace Util
}  // namespace Sfs2X
