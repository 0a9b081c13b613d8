/*
 * Carries out the device, sound, web and picture services, mostly by forwarding to engine
 * singletons or the message bridge. A web request passes from HttpRequest through the engine to
 * OnHttpRequestEngineCompleted, which reduces the status to success or failure, and then to
 * OnHttpRequestCompleted, which picks the route. Avatar downloads take their own path and touch
 * neither the routes nor the busy overlay. Callbacks handed to the engine capture a weak reference
 * to alive_ and test it before using the object. Init must run before sound or vibration can work,
 * since their switches start false.
 */
#include "util/CFunction.h"

#include <algorithm>

#include "app/CGlobal.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "platform/bridge/DesktopActivity.h"
#include "platform/bridge/MessageBridge.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Device.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/HttpClient.h"
#include "platform/engine/Image.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Log.h"
#include "screens/CGui.h"
#include "ui/CImage.h"
#include "util/Helpers.h"
#include "util/UtilAssets.h"

const char* const CFunction::DEFAULT_AVATAR = asset::IMG_DEFAULT_AVATAR;

namespace {

// The tag whose answer is saved as a picture file under "avatar/".
constexpr const char* kSavePictureTag = "6";
constexpr const char* kAvatarFolder = "avatar/";
// What GetSetting reads for a key that was never stored.
constexpr const char* kNoValue = "none_value";

}  // namespace

// ---- settings

bool CFunction::GetSetting(const std::string& key, std::string& value) {
    // The fallback doubles as the marker for a missing key, so a setting whose stored text is
    // exactly "none_value" also reads as absent. An empty stored text counts as found.
    const std::string stored = engine::KeyValueStore::Instance().GetString(key, kNoValue);
    if (stored == kNoValue) {
        value.clear();
        return false;
    }
    value = stored;
    return true;
}

void CFunction::SetSetting(const std::string& key, const std::string& value) {
    engine::KeyValueStore::Instance().SetString(key, value);
    engine::KeyValueStore::Instance().Flush();
}

// ---- the Java side

void CFunction::GetDeviceInfo() {
    bridge::MessageBridge::Send("JavaGetDeviceInfo");
}

void CFunction::SendSMS(const std::string& number, const std::string& message) {
    bridge::MessageBridge::Send("JavaOpenSms", {{"Number", number}, {"Message", message}});
}

void CFunction::MakeCall(const std::string& number) {
    bridge::MessageBridge::Send("JavaOpenDial", {{"Number", number}});
}

void CFunction::AddNotification(const std::string& id) {
    bridge::MessageBridge::Send("JavaAddNotification", {{"Id", id}});
}

void CFunction::CheckNetworkConnection() {
    bridge::MessageBridge::Send("JavaCheckNetworkConnection");
}

// ---- web requests

void CFunction::SetBusyOverlay(std::function<void()> show, std::function<void()> hide) {
    showBusy_ = std::move(show);
    hideBusy_ = std::move(hide);
}

// Does nothing until SetBusyOverlay has supplied a hook, so requests also work without a screen
// manager.
void CFunction::ShowBusy() {
    if (showBusy_) {
        showBusy_();
    }
}

void CFunction::HideBusy() {
    if (hideBusy_) {
        hideBusy_();
    }
}

void CFunction::SetWebRoute(const std::string& tag, TextRoute onSuccess, FailureRoute onFailure) {
    // Replaces the two text handlers in place and leaves a file route registered for the same tag
    // untouched; that file route would still take precedence on success.
    Route& route = routes_[tag];
    route.onSuccess = std::move(onSuccess);
    route.onFailure = std::move(onFailure);
}

void CFunction::SetWebFileRoute(const std::string& tag, FileRoute onFile) {
    routes_[tag].onFile = std::move(onFile);
}

void CFunction::ClearWebRoutes() {
    routes_.clear();
}

void CFunction::HttpRequest(const std::string& url, const std::string& tag,
                            const std::vector<std::string>& headers, const std::string* body, bool /*unused*/,
                            const std::string& userData, std::function<void()> callback) {
    ShowBusy();
    engine::HttpRequest request;
    request.method =
        headers.size() >= 2 ? engine::HttpRequest::Method::kPost : engine::HttpRequest::Method::kGet;
    request.url = url;
    request.headers = headers;
    // The body is copied into the request, so the caller's string need not outlive this call.
    if (body != nullptr) {
        request.body = *body;
    }
    request.tag = tag;
    request.userData = userData;
    request.callback = [this, alive = std::weak_ptr<bool>(alive_), userData,
                        callback = std::move(callback)](const engine::HttpResponse& response) {
        // The lock fails once the CFunction is destroyed, because alive_ is its member; the raw
        // this pointer must not be used before this test passes.
        if (alive.lock()) {
            OnHttpRequestEngineCompleted(response, userData, callback);
        }
    };
    engine::HttpClient::Instance().Send(std::move(request));
}

void CFunction::OnHttpRequestEngineCompleted(const engine::HttpResponse& response,
                                             const std::string& userData,
                                             const std::function<void()>& callback) {
    // Exactly 200 counts as success. Other statuses, 204 included, take the failure route, and
    // their body is not passed on.
    if (response.status == 200) {
        OnHttpRequestCompleted(true, response.tag, &response.body, userData, callback);
    } else {
        OnHttpRequestCompleted(false, response.tag, nullptr, userData, callback);
    }
}

void CFunction::OnHttpRequestCompleted(bool success, const std::string& tag, const std::vector<char>* body,
                                       const std::string& userData, const std::function<void()>& callback) {
    // The route is copied: it may register routes (or replace its own) while it runs.
    const auto found = routes_.find(tag);
    // An unknown tag yields an empty Route, whose handlers all test false, so control falls
    // through to HideBusy.
    const Route route = found != routes_.end() ? found->second : Route();
    if (!success) {
        engine::Log("CFunction::OnHttpRequestCompleted - %s failed", tag.c_str());
        if (route.onFailure) {
            route.onFailure();
        }
    } else if (tag == kSavePictureTag) {
        // The built-in tag is tested before the registered handlers, so a success or file route
        // set for "6" is not reached, though a failure route for it is.
        SavePicture(body, userData, callback);
    } else if (route.onFile) {
        RunFileRoute(route, body, userData);
    } else if (route.onSuccess) {
        // Copied by byte range, so zero bytes inside the body survive.
        route.onSuccess(body != nullptr ? std::string(body->begin(), body->end()) : std::string());
    }
    // Hidden on every answer: an answer nobody routes must not leave the overlay taking every touch.
    HideBusy();
}

void CFunction::SavePicture(const std::vector<char>* body, const std::string& userData,
                            const std::function<void()>& callback) {
    // The user data serves as the file name, so it is checked before it becomes part of a path.
    // Returning early here or below skips the callback but not HideBusy, which the caller runs
    // afterwards.
    if (!IsSafeFileName(userData) || body == nullptr) {
        engine::Log("CFunction::SavePicture - refused file name");
        return;
    }
    engine::FileUtils& files = engine::FileUtils::Instance();
    const std::string folder = files.GetWritablePath() + kAvatarFolder;
    // The order matters: the folder must exist before the file is written, and the short-circuit
    // skips the write when creating the folder fails.
    if (!files.CreateDirectory(folder) || !files.WriteFile(folder + userData, *body)) {
        return;  // the engine has logged why
    }
    if (callback) {
        callback();
    }
}

void CFunction::RunFileRoute(const Route& route, const std::vector<char>* body, const std::string& userData) {
    if (!IsSafeFileName(userData) || body == nullptr) {
        engine::Log("CFunction::RunFileRoute - refused file name");
        return;
    }
    engine::FileUtils& files = engine::FileUtils::Instance();
    const std::string path = files.GetWritablePath() + userData;
    if (!files.WriteFile(path, *body)) {
        return;
    }
    // The route runs synchronously and the file is removed right after it, so the handler must
    // finish reading the picture before it returns; keeping the path for later would leave it
    // pointing at nothing.
    route.onFile(path);
    files.RemoveFile(path);
}

bool CFunction::IsSafeFileName(const std::string& name) {
    // The empty test is needed because all_of is true for an empty range. The ".." test refuses
    // the pair anywhere, so "a..b" fails although each of its characters is allowed.
    if (name.empty() || name.find("..") != std::string::npos) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char ch) {
        // Explicit ASCII ranges keep the answer independent of the locale. Slashes, backslashes,
        // spaces and the bytes of accented letters are all refused, so a name cannot contain a
        // folder.
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == '_' || ch == '-' || ch == '.';
    });
}

// ---- start-up

void CFunction::Init() {
    // These are copies: a later change in GameUserData has no effect on PlaySound or Vibrate until
    // the matching field here is set too.
    soundOn = CGlobal::GameUserData.IsSoundOn();
    vibrateOn = CGlobal::GameUserData.IsVibrateOn();
    blockInvite = CGlobal::GameUserData.IsBlockInvite();
    bridge::DesktopActivity::Instance().SetEntryPoints(&JavaGetDeviceInfoSuccess,
                                                       &JavaCheckNetworkConnectionSuccess);
}

// ---- sound and vibration

void CFunction::PlaySound(const std::string& file, bool loop) {
    // Logged before the switch is tested, so muted sounds are recorded as well. The 65th entry
    // pushes out the oldest.
    soundLog_.push_back(file);
    if (soundLog_.size() > SOUND_LOG_SIZE) {
        soundLog_.pop_front();
    }
    if (soundOn) {
        engine::Audio::Instance().PlayEffect(file, loop, 1.0f, 0.0f, 1.0f);
    }
}

void CFunction::PauseSound() {
    if (soundOn) {
        engine::Audio::Instance().PauseAllEffects();
    }
}

// Obeys the same switch as PlaySound, so code that turns sound off must call this before it clears
// soundOn; afterwards the call does nothing and running effects go on.
void CFunction::StopSound() {
    if (soundOn) {
        engine::Audio::Instance().StopAllEffects();
    }
}

void CFunction::Vibrate() {
    Vibrate(VIBRATE_SECONDS);
}

void CFunction::Vibrate(float seconds) {
    if (vibrateOn) {
        engine::Device::Vibrate(seconds);
    }
}

// ---- other device services

void CFunction::OpenURL(const std::string& url) {
    // Only web addresses leave the program; the engine refuses (and logs) anything else too.
    if (!engine::Device::IsOpenableUrl(url)) {
        engine::Log("CFunction::OpenURL - refused: not an http or https address");
        return;
    }
    engine::Device::OpenUrl(url);
}

void CFunction::CaptureScreen() {
    // The name is fixed, so every capture goes to the same path in the writable folder.
    const std::string path = engine::FileUtils::Instance().GetWritablePath() + CAPTURE_FILE;
    engine::Director::Instance().CaptureScreen(
        path, [this, alive = std::weak_ptr<bool>(alive_)](bool ok, const std::string& file) {
            if (alive.lock()) {
                CaptureScreenCallback(ok, file);
            }
        });
}

void CFunction::CaptureScreenCallback(bool, const std::string&) {}

// ---- pictures

void CFunction::DownloadAvatar(const std::string& url, const std::string& tag, CImage* image, CNode* owner) {
    if (image == nullptr) {
        return;
    }
    // Sent straight to the client rather than through HttpRequest, which would show the busy
    // overlay and route the answer by tag.
    engine::HttpRequest request;
    request.url = url;
    request.tag = tag;
    // The ticket voids any earlier download into this image: only the latest may paint it.
    request.callback = [this, alive = std::weak_ptr<bool>(alive_), ticket = image->TakeDownloadTicket(),
                        image, owner](const engine::HttpResponse& response) {
        // Both tests come before the raw image pointer is used. An expired ticket means the image
        // is gone or has moved on to another picture, so the answer is dropped.
        if (alive.lock() && !ticket.expired()) {
            OnDownloadAvatarCompleted(response, image, owner);
        }
    };
    engine::HttpClient::Instance().Send(std::move(request));
}

void CFunction::OnDownloadAvatarCompleted(const engine::HttpResponse& response, CImage* image, CNode* owner) {
    if (response.status != 200) {
        // The scale is read first and put back after the texture change, so the default face
        // appears at whatever scale the image already had.
        const float sx = image->GetScaleX();
        const float sy = image->GetScaleY();
        image->SetTexture(DEFAULT_AVATAR);
        image->SetScale(sx, sy);
        return;
    }
    // The failure branch above has already returned, so the tag matters only for a good answer.
    // The owner is merely compared with null here, never dereferenced.
    const bool wanted =
        response.tag == TAG_GET_AVATAR || (response.tag == TAG_GET_AVATAR_CHAN && owner != nullptr);
    if (!wanted) {
        return;
    }
    engine::Image picture;
    if (!picture.DecodeFromMemory(reinterpret_cast<const uint8_t*>(response.body.data()),
                                  response.body.size()) ||
        picture.GetWidth() <= 0 || picture.GetHeight() <= 0) {
        return;  // the engine has logged why; the image keeps what it shows
    }
    image->SetTexture(engine::Texture::CreateWithImage(picture));
    // Each axis is scaled on its own to reach 185 pixels: a 370 by 185 picture gets 0.5 and 1.0,
    // which squeezes it into a square. The size test above keeps zero out of these divisions.
    image->SetScale(AVATAR_SIZE / picture.GetWidth(), AVATAR_SIZE / picture.GetHeight());
}

// ---- the Java side's answers

void JavaGetDeviceInfoSuccess(const std::string& os, const std::string& model, const std::string& deviceId,
                              const std::string& /*unused*/, const std::string& carrier) {
    // A free function, registered by Init as an entry point, has no object of its own and so
    // writes to the global one. The fourth argument is ignored.
    CFunction& function = CGlobal::Function;
    function.os = os;
    function.deviceModel = model;
    function.deviceId = deviceId;
    function.carrier = carrier;
}

void JavaCheckNetworkConnectionSuccess(int connected) {
    // Only the value 1 starts a connection; every other number, negative ones included, shows the
    // message.
    if (connected == 1) {
        CGlobal::Network.DoConnect();
    } else {
        CGlobal::Gui.ShowMessage(CFunction::NO_NETWORK_TEXT, 0, "");
    }
}
