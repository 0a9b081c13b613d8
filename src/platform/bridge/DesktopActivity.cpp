#include "platform/bridge/DesktopActivity.h"

#include <jansson.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <fstream>
#include <memory>

#include "platform/engine/Log.h"

namespace bridge {
namespace {

// Our own namespace for name-based ids, so the digest of a machine id is unlike any other program's.
constexpr boost::uuids::uuid kDeviceNamespace = {
    {0x6c, 0x75, 0x6d, 0x6f, 0x32, 0x34, 0x4d, 0x8a, 0x9b, 0x10, 0x4e, 0x5a, 0x71, 0x2c, 0x3d, 0x90}};

std::string ReadFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    return line;
}

std::string StringMember(json_t* object, const char* key) {
    const char* value = json_string_value(json_object_get(object, key));
    return value != nullptr ? value : std::string();
}

}  // namespace

DesktopActivity& DesktopActivity::Instance() {
    static DesktopActivity activity;
    return activity;
}

DesktopActivity::DesktopActivity(std::string machineIdPath) : machineIdPath_(std::move(machineIdPath)) {}

void DesktopActivity::SetEntryPoints(DeviceInfoEntry deviceInfo, NetworkEntry network) {
    deviceInfo_ = std::move(deviceInfo);
    network_ = std::move(network);
}

void DesktopActivity::Receive(const std::string& json) {
    json_error_t error;
    std::unique_ptr<json_t, decltype(&json_decref)> root(json_loadb(json.data(), json.size(), 0, &error),
                                                         &json_decref);
    if (!root || !json_is_object(root.get())) {
        engine::Log("DesktopActivity::Receive - not a message: %s", error.text);
        return;
    }
    json_t* params = json_object_get(root.get(), "calling_method_params");
    Dispatch(StringMember(root.get(), "calling_method_name"), StringMember(params, "Number"),
             StringMember(params, "Message"));
}

void DesktopActivity::Dispatch(const std::string& method, const std::string& number,
                               const std::string& message) {
    if (method == "JavaGetDeviceInfo") {
        pending_.push_back([this, os = OperatingSystem(), model = Model(), id = DeviceId()] {
            if (deviceInfo_) {
                deviceInfo_(os, model, id, std::string(), std::string());
            }
        });
    } else if (method == "JavaCheckNetworkConnection") {
        pending_.push_back([this] {
            if (network_) {
                network_(1);
            }
        });
    } else if (method == "JavaOpenSms") {
        engine::Log("DesktopActivity: no phone here; SMS to %s: %s", number.c_str(), message.c_str());
    } else if (method == "JavaOpenDial") {
        engine::Log("DesktopActivity: no phone here; dial %s", number.c_str());
    } else {
        engine::Log("DesktopActivity: %s is not handled here", method.c_str());
    }
}

void DesktopActivity::DeliverPending() {
    // An answer may trigger another request; that one waits for the next call.
    std::deque<std::function<void()>> due;
    due.swap(pending_);
    for (auto& answer : due) {
        answer();
    }
}

std::string DesktopActivity::OperatingSystem() const {
    utsname host{};
    if (uname(&host) != 0) {
        return "Linux";
    }
    return std::string(host.sysname) + " " + host.release;
}

std::string DesktopActivity::Model() const {
    const std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (!product.empty()) {
        return product;
    }
    utsname host{};
    return uname(&host) == 0 ? std::string("Desktop ") + host.machine : std::string("Desktop");
}

std::string DesktopActivity::DeviceId() const {
    std::string source = ReadFirstLine(machineIdPath_);
    if (source.empty()) {
        // Without a machine id the host name is the most stable fact left.
        char name[256] = {};
        if (gethostname(name, sizeof name - 1) == 0) {
            source = std::string("host:") + name;
        }
    }
    if (source.empty()) {
        return std::string();
    }
    boost::uuids::name_generator_sha1 generate(kDeviceNamespace);
    return boost::uuids::to_string(generate(source));
}

}  // namespace bridge
