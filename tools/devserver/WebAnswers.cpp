#include "WebAnswers.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

namespace devserver {

namespace {

constexpr const char* kJson = "application/json";
constexpr const char* kText = "text/plain; charset=utf-8";

// Every feature switch the client reads, set for a development machine: the store review is marked
// finished (so the profile, mail and shop buttons show), the shop's card and SMS tabs show their
// rates, the reward exchange's button shows (its addresses come from the game server), and the other
// paid features stay off.
constexpr const char* kConfig = R"({
  "hotline": "",
  "maxroom": "48",
  "app_review_finished": "1",
  "quick_sms_active": "0",
  "active_naptien_sms": "1",
  "active_naptien_card": "1",
  "active_naptien_inapp": "0",
  "online_gift_enable": "0",
  "mini_enable": "0",
  "popup_chat_enable": "0",
  "web_doi_thuong": "/doithuong",
  "forgot_password_guide": "Máy chủ thử không gửi tin nhắn lấy lại mật khẩu.",
  "register_limit_account": "100"
})";

constexpr const char* kNotification =
    R"({"status": "1", "message": "Chào mừng bạn đến với máy chủ thử của Lumo 24."})";

constexpr const char* kTerms =
    "Máy chủ thử của Lumo 24 chỉ dùng để phát triển và kiểm thử. Tiền trong game không có giá trị thật.";

}  // namespace

std::string WebAnswers::ConfigPath() {
    return "config/info_android_LUMO24_v1.0.json";
}

WebAnswers::WebAnswers(unsigned short port, const std::function<void(httplib::Server&)>& routes)
    : server_(std::make_unique<httplib::Server>()) {
    httplib::Server& web = *server_;
    if (routes) {
        routes(web);
    }
    web.Get("/static/" + ConfigPath(),
            [](const httplib::Request&, httplib::Response& r) { r.set_content(kConfig, kJson); });
    web.Get("/static/notification",
            [](const httplib::Request&, httplib::Response& r) { r.set_content(kNotification, kJson); });
    for (const char* path : {"/static/config/policy_LUMO24.txt", "/config/policy_LUMO24.txt"}) {
        web.Get(path, [](const httplib::Request&, httplib::Response& r) { r.set_content(kTerms, kText); });
    }
    web.Get("/ping", [](const httplib::Request&, httplib::Response& r) { r.set_content("ok", kText); });
    web.Get("/api/list-friend", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(R"({"buddies": [], "await1": [], "await2": []})", kJson);
    });
    web.Post(
        R"(/api/(update-user-state|change-rel-state|add-friend))",
        [](const httplib::Request&, httplib::Response& r) { r.set_content(R"({"status": true})", kJson); });
    // A client that sends half a request, or never reads, is cut off; idle connections close soon.
    web.set_read_timeout(1, 0);
    web.set_write_timeout(2, 0);
    web.set_keep_alive_timeout(2);
    web.set_keep_alive_max_count(20);
    // SO_REUSEADDR alone (the library's default sets only SO_REUSEPORT): a restart binds the port
    // while the last run's connections are in TIME-WAIT, and no second server can share it.
    web.set_socket_options([](int socket) {
        int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    web.new_task_queue = [] { return new httplib::ThreadPool(32); };
    const int bound =
        port == 0 ? web.bind_to_any_port("127.0.0.1") : (web.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    port_ = static_cast<unsigned short>(bound);
    thread_ = std::thread([this, &web] {
        web.listen_after_bind();
        listening_ = false;
    });
}

WebAnswers::~WebAnswers() {
    // A stop before the listening loop began would be lost and the loop would never end.
    while (listening_ && !server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server_->stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace devserver
