// Fuzzes every reader of bytes that come from a file, the resource server or the web: sprite sheets,
// particle effects, bitmap fonts, picture headers and pictures, the key-value store's file, property
// lists, the remote configuration, the friend-list answer, sealed secrets, the bridge's messages and
// the text helpers that take server text apart. The first byte picks the reader, the rest is its input.
// Every input must end in a result or a logged refusal; where a reader has an inverse (store, secret,
// UTF-8), the round trip must give the input back.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CGlobal.h"
#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CGameUserFriend.h"
#include "net/CRemoteConfig.h"
#include "net/CSecretBox.h"
#include "platform/bridge/DesktopActivity.h"
#include "platform/engine/BitmapFont.h"
#include "platform/engine/CredentialStore.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Image.h"
#include "platform/engine/ImageHeader.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PropertyList.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/Utf8.h"
#include "util/Helpers.h"

namespace {

// Real files of every format are far smaller; larger inputs only slow the search down.
constexpr size_t kMaxInput = 64 * 1024;

enum Decoder : uint8_t {
    kPropertyList,
    kSpriteSheet,
    kParticleEffect,
    kBitmapFont,
    kImageHeader,
    kImageDecode,
    kKeyValueFile,
    kRemoteConfig,
    kFriendList,
    kSecretBox,
    kTextHelpers,
    kBridgeMessage,
    kDecoderCount
};

// A private folder for the files the readers need: resources, the store and the credential key.
struct Sandbox {
    std::string root;

    Sandbox() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/lumo24-fuzz-XXXXXX";
        if (mkdtemp(&pattern[0]) == nullptr) {
            std::abort();
        }
        root = pattern;
        engine::FileUtils::Instance().SetResourceRoot(root);
        engine::FileUtils::Instance().SetWritablePath(root + "/");
        engine::CredentialStore::Instance().SetFolder(root + "/config");
        engine::KeyValueStore::Instance().Open(StoreFile());
        std::string key;
        if (!engine::CredentialStore::Instance().GetOrCreateKey(key)) {
            std::abort();
        }
        // The smallest PNG header the texture cache accepts: signature and a 2x2 IHDR.
        const uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                               0,    0,   0,   2,   0,    0,    0,    2,    8, 6, 0, 0,  0,   0,   0,   0};
        Write("tex.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
    }

    std::string StoreFile() const { return root + "/" + engine::KeyValueStore::kFileName; }
    std::string Path(const std::string& name) const { return root + "/" + name; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream file(Path(name), std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::abort();
        }
    }

    // The store goes back to an empty, never written file, so one input never sees another's values.
    void ResetStore() const {
        std::remove(StoreFile().c_str());
        engine::KeyValueStore::Instance().Open(StoreFile());
    }
};

Sandbox* sandbox = nullptr;

void RemoveSandbox() {
    // Nothing unsaved is left for the store's flush at exit, and the folder goes away.
    engine::KeyValueStore::Instance().Open(sandbox->Path("closed/none.json"));
    std::error_code ignored;
    std::filesystem::remove_all(sandbox->root, ignored);
}

void Setup() {
    engine::SetLogSink([](const std::string&) {});
    engine::KeyValueStore::Instance();  // constructed first, so it is destroyed after RemoveSandbox runs
    engine::Director::Instance();
    static Sandbox box;
    sandbox = &box;
    std::atexit(RemoveSandbox);
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void FuzzPropertyList(const std::string& text) {
    engine::PropertyList list;
    std::string error;
    if (engine::PropertyList::Parse(text, list, error)) {
        list.GetString("frames");
        list.GetNumber("format");
        list.GetBool("rotated");
        double values[4];
        engine::ParsePlistNumbers(list.GetString("frame"), 4, values);
        engine::ParsePlistNumbers(list.GetString("offset"), 2, values);
    } else {
        Check(!error.empty());
    }
}

void FuzzSpriteSheet(uint8_t flags, const std::string& text) {
    sandbox->Write("sheet.plist", text);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::Instance();
    // Either the caller names the texture or the sheet's metadata does.
    cache.AddSpriteFramesWithFile("sheet.plist", (flags & 1) != 0 ? "tex.png" : "");
    cache.RemoveSpriteFrames();
}

void FuzzParticleEffect(const std::string& text) {
    sandbox->Write("effect.plist", text);
    const engine::RefPtr<engine::ParticleSystem> system = engine::ParticleSystem::Create("effect.plist");
    if (system) {
        Check(system->GetTotalParticles() >= 0);
        system->Update(0.5f);
        system->StopSystem();
        system->ResetSystem();
        system->Update(1e9f);
    }
}

void FuzzBitmapFont(const std::string& text) {
    const engine::RefPtr<engine::BitmapFont> font = engine::Make<engine::BitmapFont>();
    std::string error;
    if (engine::BitmapFont::Parse(text, "fonts/", *font, error)) {
        Check(font->GetLineHeight() > 0 && font->GetGlyphCount() > 0);
        // The label measures its text with the font's metrics; the font's own bytes make a hostile text.
        font->MeasureWidth(text, 1.5f);
        for (char32_t cp : engine::DecodeUtf8(text.substr(0, 256))) {
            font->FindGlyph(cp);
            font->GetKerning(cp, 'a');
        }
    } else {
        Check(!error.empty());
    }
}

void FuzzImageHeader(const std::string& text) {
    engine::ImageSize size;
    if (engine::ReadImageSize(std::vector<uint8_t>(text.begin(), text.end()), size)) {
        Check(size.width > 0 && size.height > 0);
    }
}

void FuzzImageDecode(const std::string& text) {
    engine::Image image;
    if (image.DecodeFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size())) {
        Check(image.GetPixels().size() ==
              static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight()) * 4);
    } else {
        Check(image.IsEmpty());
    }
}

void FuzzKeyValueFile(const std::string& text) {
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    sandbox->Write(engine::KeyValueStore::kFileName, text);
    store.Open(sandbox->StoreFile());
    for (const char* key : {"a", "mavix_sound", "mavix_user_id", ""}) {
        store.GetBool(key);
        store.GetInt(key);
        store.GetInt64(key);
        store.GetFloat(key);
        store.GetDouble(key);
        store.GetString(key);
    }
    // Whatever text a server sends into a setting must come back from the file unchanged.
    const std::string value = text.substr(0, 512);
    store.SetString("fuzz", value);
    Check(store.Flush());
    store.Open(sandbox->StoreFile());
    Check(store.GetString("fuzz", "<missing>") == value);
    sandbox->ResetStore();
}

void FuzzRemoteConfig(const std::string& text) {
    sandbox->ResetStore();
    CGlobal::Client.LoadConfigSuccess(text);
    CGameUserData data;
    CRemoteConfig::Apply(text, data);
    CRemoteConfig::ToNumber(text);
    sandbox->ResetStore();
}

void FuzzFriendList(const std::string& text) {
    sandbox->ResetStore();
    CGameUserFriend friends;
    int lastCount = -1;
    friends.SetCountListener([&lastCount](int count) { lastCount = count; });
    friends.BindFriends(text);
    size_t listed = 0;
    for (int relation = CGameUserFriend::FRIEND; relation <= CGameUserFriend::REQUEST_RECEIVED; ++relation) {
        for (const UserEntity& user : friends.GetFriendsByRelationType(relation)) {
            Check(!user.userId.empty() && friends.IsFriend(user.userId) == relation);
            ++listed;
        }
    }
    Check(listed == friends.Size());
    Check(text.empty() || lastCount == static_cast<int>(listed));
    friends.CleanFriendList();
}

void FuzzSecretBox(const std::string& text) {
    std::string plain;
    if (!CSecretBox::Open(text, "mavix_password", plain)) {
        Check(plain.empty());
    }
    const std::string secret = text.substr(0, 256);
    const std::string sealed = CSecretBox::Seal(secret, "mavix_password");
    Check(!sealed.empty());
    Check(CSecretBox::Open(sealed, "mavix_password", plain) && plain == secret);
    Check(!CSecretBox::Open(sealed, "mavix_token", plain));
}

void FuzzTextHelpers(const std::string& input) {
    if (input.size() < 2) {
        return;
    }
    const char delimiter = input[0];
    const auto limit = static_cast<uint8_t>(input[1]);
    const std::string text = input.substr(2);

    std::vector<std::string> pieces;
    e::SplitString(pieces, text, delimiter);
    size_t joined = 0;
    for (const std::string& piece : pieces) {
        Check(piece.find(delimiter) == std::string::npos);
        joined += piece.size();
    }
    Check(joined + pieces.size() >= text.size() && joined <= text.size());

    int a = 0, b = 0, c = 0, d = 0, f = 0;
    e::Parse5Int(pieces, a, b, c, d, f);
    long long big = 0;
    e::ParseBigInt(text, big);
    e::ToString(big);
    const double number = std::strtod(text.c_str(), nullptr);
    e::SeparateNumberWithDot(number);
    e::GetFrendlyNumber(number);
    CRemoteConfig::ToNumber(text);

    const std::string cut = e::CutUtf8(text, limit);
    Check(cut.size() <= limit && text.compare(0, cut.size(), cut) == 0);
    e::UTF8strlen(text);
    e::GetPreview(text, limit % 40);
    e::Trim(text);
    e::IsEmail(text);
    e::NormalizeFileName(text);
    e::NormalizeURL(text);
    e::Replace(text, std::string(1, delimiter), "..");
    e::FindAndReplace(text, std::string(1, delimiter), std::string(2, delimiter));
    e::SplitItem(text, pieces, delimiter);
    e::SplitArray(text, pieces);

    // Decoding keeps one code point per character or per invalid byte; valid text encodes back to itself.
    const std::vector<char32_t> points = engine::DecodeUtf8(text);
    Check(engine::CountUtf8(text) == points.size());
    const std::string again = engine::EncodeUtf8(points, 0, points.size());
    Check(engine::DecodeUtf8(again) == points);
}

void FuzzBridgeMessage(const std::string& text) {
    bridge::DesktopActivity activity("/nonexistent/machine-id");
    activity.Receive(text);
    activity.DeliverPending();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Setup();
        return true;
    }();
    (void)ready;
    if (size == 0 || size > kMaxInput) {
        return 0;
    }
    const uint8_t selector = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (selector % kDecoderCount) {
        case kPropertyList:
            FuzzPropertyList(text);
            break;
        case kSpriteSheet:
            FuzzSpriteSheet(static_cast<uint8_t>(selector / kDecoderCount), text);
            break;
        case kParticleEffect:
            FuzzParticleEffect(text);
            break;
        case kBitmapFont:
            FuzzBitmapFont(text);
            break;
        case kImageHeader:
            FuzzImageHeader(text);
            break;
        case kImageDecode:
            FuzzImageDecode(text);
            break;
        case kKeyValueFile:
            FuzzKeyValueFile(text);
            break;
        case kRemoteConfig:
            FuzzRemoteConfig(text);
            break;
        case kFriendList:
            FuzzFriendList(text);
            break;
        case kSecretBox:
            FuzzSecretBox(text);
            break;
        case kTextHelpers:
            FuzzTextHelpers(text);
            break;
        case kBridgeMessage:
            FuzzBridgeMessage(text);
            break;
        default:
            break;
    }
    return 0;
}
