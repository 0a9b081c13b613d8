#pragma once
// The device-services object (the single object CGlobal::Function): sound effects and vibration as
// the player's settings allow, the messages to the Java side (device information, SMS composer,
// dialler, network check), opening a URL, screen capture, every web request and every picture
// download. It also keeps the device information the Java side reports at start-up.
//
// Web requests carry a tag; when the answer arrives, OnHttpRequestCompleted routes it by that tag.
// The consumers of the answers (the settings loader, the friend list, the login controller, the
// reward exchange, the terms window) register their route when they are built, with SetWebRoute:
//   "0"                 friend list          CGameUserFriend::BindFriends
//   "GET_STATIC_CONFIG" remote configuration CClient::LoadConfigSuccess
//   "LOAD_NOTIFICATION" login controller     LoadNotificationSuccess; on failure, while the login
//                                            screen is current, StartLoginProcess
//   "REQUEST_POLICY"    terms window         its text, then its scroll view laid out again
//   "DOI_THUONG_CARD", "DOI_THUONG_ITEM", "GET_PRODUCT_LIST", "GET_CARD_LIST", "GET_TRADE_LIST"
//                       reward exchange      its binders; the two orders show the transaction error
//                                            on failure
//   "GET_ITEM_IMAGE"    reward exchange      SetWebFileRoute: CWindowChangeGift::CreateItem(path)
// Built in: "6" saves the body as "avatar/<user data>" in the writable folder and runs the request's
// callback. Every answer, routed or not, success or failure, hides the busy overlay after its route.
//
// Index: device information · settings · sound and vibration · Java side · web requests · pictures.

#include <functional>
#include <map>
#include <memory>
#include <deque>
#include <string>
#include <vector>

namespace engine {
struct HttpResponse;
}

class CImage;
class CNode;

class CFunction {
public:
    using TextRoute = std::function<void(const std::string& text)>;
    using FileRoute = std::function<void(const std::string& path)>;
    using FailureRoute = std::function<void()>;

    // The text of a failed reward-exchange order, shown by its failure route.
    static constexpr const char* TRADE_ERROR_TEXT =
        "Có lỗi trong quá trình giao dịch. Mời bạn thử lại sau!!!";
    static constexpr const char* NO_NETWORK_TEXT = "Không có kết nối mạng";
    static constexpr const char* TAG_GET_AVATAR = "GET_AVATAR";
    static constexpr const char* TAG_GET_AVATAR_CHAN = "GET_AVATAR_CHAN";
    static constexpr const char* CAPTURE_FILE = "capture.png";
    static constexpr float VIBRATE_SECONDS = 0.1f;
    // The picture a failed avatar download shows.
    static const char* const DEFAULT_AVATAR;  // util/UtilAssets.def
    // Downloaded avatars are shown at this size in pixels.
    static constexpr float AVATAR_SIZE = 185.0f;

    // ---- device state (filled by Init and by the Java side's answer)
    bool soundOn = false;
    bool vibrateOn = false;
    bool blockInvite = false;
    std::string os;
    std::string deviceId;
    std::string deviceModel;
    std::string carrier;

    CFunction() = default;
    CFunction(const CFunction&) = delete;
    CFunction& operator=(const CFunction&) = delete;

    // Loads the three switches from the settings store and wires the Java side's answers.
    void Init();

    // ---- settings (the engine's key-value store; nothing in the system uses these two)
    bool GetSetting(const std::string& key, std::string& value);
    void SetSetting(const std::string& key, const std::string& value);

    // ---- sound and vibration (each does nothing while switched off)
    void PlaySound(const std::string& file, bool loop = false);
    // The last SOUND_LOG_SIZE sounds asked for (played or not, with the sound switched off too), the
    // newest last: what a table said, for its tests.
    static constexpr size_t SOUND_LOG_SIZE = 64;
    const std::deque<std::string>& GetSoundLog() const { return soundLog_; }
    void ClearSoundLog() { soundLog_.clear(); }
    void PauseSound();
    void StopSound();
    void Vibrate();
    void Vibrate(float seconds);

    // ---- the Java side
    void GetDeviceInfo();
    void SendSMS(const std::string& number, const std::string& message);
    void MakeCall(const std::string& number);
    void AddNotification(const std::string& id);
    void CheckNetworkConnection();

    // ---- other device services
    // Opens http and https addresses in the system browser; anything else is refused and logged.
    void OpenURL(const std::string& url);
    void CaptureScreen();
    void CaptureScreenCallback(bool ok, const std::string& file);
    void OnAppFocus() {}
    void OnAppLostFocus() {}
    void OnLowMemoryWarning() {}
    void OnGetRefCode(const std::string&) {}

    // ---- web requests
    // The busy overlay that every web request shows while it is open (the screen manager's).
    void SetBusyOverlay(std::function<void()> show, std::function<void()> hide);
    void ShowBusy();
    void HideBusy();
    // Routes the answers of `tag`: onSuccess gets the body text of a 200 answer, onFailure runs for
    // any other answer. Registering a tag again replaces its route.
    void SetWebRoute(const std::string& tag, TextRoute onSuccess, FailureRoute onFailure = nullptr);
    // For tags whose answer is a file: the body is saved under the request's user data in the
    // writable folder, the route gets the full path, and the file is deleted when the route returns.
    void SetWebFileRoute(const std::string& tag, FileRoute onFile);
    void ClearWebRoutes();

    // Shows the busy overlay and sends the request: a POST with two or more header lines, else a GET.
    // The user data and the callback travel to the completion (the callback runs only for tag "6").
    void HttpRequest(const std::string& url, const std::string& tag, const std::vector<std::string>& headers,
                     const std::string* body, bool unused, const std::string& userData = std::string(),
                     std::function<void()> callback = nullptr);
    void OnHttpRequestEngineCompleted(const engine::HttpResponse& response, const std::string& userData,
                                      const std::function<void()>& callback);
    void OnHttpRequestCompleted(bool success, const std::string& tag, const std::vector<char>* body,
                                const std::string& userData, const std::function<void()>& callback);

    // ---- pictures
    // Downloads a picture into `image` (no busy overlay). "GET_AVATAR" shows it at 185 by 185 pixels;
    // "GET_AVATAR_CHAN" likewise, and only for an owner seat. A later request for the same image,
    // or a new picture set on it, drops the answer of an earlier one; so does destroying the image.
    void DownloadAvatar(const std::string& url, const std::string& tag, CImage* image, CNode* owner);
    void OnDownloadAvatarCompleted(const engine::HttpResponse& response, CImage* image, CNode* owner);

    // True for a file name of letters, digits, '_', '-' and '.' without "..": the only names a
    // downloaded picture is saved under.
    static bool IsSafeFileName(const std::string& name);

private:
    std::deque<std::string> soundLog_;
    struct Route {
        TextRoute onSuccess;
        FailureRoute onFailure;
        FileRoute onFile;
    };

    void SavePicture(const std::vector<char>* body, const std::string& userData,
                     const std::function<void()>& callback);
    void RunFileRoute(const Route& route, const std::vector<char>* body, const std::string& userData);

    // Completions of requests still open hold a weak view of this, so none runs on a destroyed object.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::function<void()> showBusy_;
    std::function<void()> hideBusy_;
    std::map<std::string, Route> routes_;
};

// The Java activity's answers (native entry points): the device information of the start-up
// request, and the network check (1 connected; otherwise "Không có kết nối mạng").
void JavaGetDeviceInfoSuccess(const std::string& os, const std::string& model, const std::string& deviceId,
                              const std::string& unused, const std::string& carrier);
void JavaCheckNetworkConnectionSuccess(int connected);
