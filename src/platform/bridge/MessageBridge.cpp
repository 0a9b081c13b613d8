#include "platform/bridge/MessageBridge.h"

#include <jansson.h>

#include <memory>

#include "platform/bridge/DesktopActivity.h"
#include "platform/engine/Log.h"

namespace bridge {
namespace {

struct JsonDeleter {
    void operator()(json_t* value) const { json_decref(value); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

// json_object_set_new takes the reference even on failure, so a null value simply reports false.
bool SetString(json_t* object, const std::string& key, const std::string& value) {
    json_t* text = json_stringn(value.data(), value.size());
    return text != nullptr && json_object_setn_new(object, key.data(), key.size(), text) == 0;
}

}  // namespace

std::string MessageBridge::BuildMessage(const std::string& name, const MessageParams& params) {
    JsonPtr root(json_object());
    if (!root) {
        return std::string();
    }
    // The name goes first so that the text reads as the Java side expects it.
    bool ok = SetString(root.get(), "calling_method_name", name);
    json_t* inner = ok ? json_object() : nullptr;
    ok = inner != nullptr && json_object_set_new(root.get(), "calling_method_params", inner) == 0;
    for (auto it = params.begin(); ok && it != params.end(); ++it) {
        ok = SetString(inner, it->first, it->second);
    }
    if (!ok) {
        engine::Log("MessageBridge::BuildMessage - %s: a text is not valid UTF-8", name.c_str());
        return std::string();
    }
    std::unique_ptr<char, decltype(&free)> text(json_dumps(root.get(), JSON_COMPACT | JSON_ENSURE_ASCII),
                                                &free);
    return text ? std::string(text.get()) : std::string();
}

void MessageBridge::Send(const std::string& name, const MessageParams& params) {
    const std::string text = BuildMessage(name, params);
    if (text.empty()) {
        return;
    }
    DesktopActivity::Instance().Receive(text);
}

}  // namespace bridge
