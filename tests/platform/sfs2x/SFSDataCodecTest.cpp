// The binary form of objects and arrays: the protocol's worked examples byte for byte, a round trip
// of every type at its limits, and every way a decoder can be fed bad bytes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Exceptions/SFSError.h"
#include "support/HexBytes.h"

using namespace Sfs2X::Entities::Data;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Hex(const std::string& text) {
    return support::HexBytes(text);
}

boost::shared_ptr<ISFSObject> Decode(const Bytes& bytes, std::string* error = nullptr) {
    return SFSObject::NewFromBinaryData(bytes.data(), bytes.size(), error);
}

boost::shared_ptr<ISFSObject> RoundTrip(const ISFSObject& object) {
    const Bytes bytes = object.ToBinary();
    std::string error;
    auto decoded = Decode(bytes, &error);
    EXPECT_TRUE(decoded) << error;
    return decoded;
}

}  // namespace

TEST(SFSDataCodec, WritesTheProtocolExamplesByteForByte) {
    auto example1 = SFSObject::NewInstance();
    example1->PutUtfString("name", "Bob");
    example1->PutInt("age", 30);
    example1->PutBool("vip", true);
    EXPECT_EQ(example1->ToBinary(),
              Hex("12 00 03 00 04 6e 61 6d 65 08 00 03 42 6f 62 00 03 61 67 65 04 00 00 00 "
                  "1e 00 03 76 69 70 01 01"));

    auto example2 = SFSObject::NewInstance();
    auto pos = SFSArray::NewInstance();
    pos->AddShort(10);
    pos->AddShort(-5);
    example2->PutSFSArray("pos", pos);
    example2->PutUtfStringArray("tags", {"a", "b"});
    auto data = SFSObject::NewInstance();
    data->PutDouble("d", 0.5);
    example2->PutSFSObject("data", data);
    EXPECT_EQ(
        example2->ToBinary(),
        Hex("12 00 03 00 03 70 6f 73 11 00 02 03 00 0a 03 ff fb 00 04 74 61 67 73 10 00 02 00 01 61 00 01 62 "
            "00 04 64 61 74 61 12 00 01 00 01 64 07 3f e0 00 00 00 00 00 00"));

    auto example3 = SFSArray::NewInstance();
    example3->AddNull();
    example3->AddByte(255);
    example3->AddLong(-1);
    example3->AddFloat(2.5f);
    example3->AddByteArray({0xde, 0xad});
    example3->AddText("\xc3\xa9");
    example3->AddIntArray({1, 2});
    const Bytes bytes3 =
        Hex("11 00 07 00 02 ff 05 ff ff ff ff ff ff ff ff 06 40 20 00 00 0a 00 00 00 02 de ad "
            "14 00 00 00 02 c3 a9 0c 00 02 00 00 00 01 00 00 00 02");
    EXPECT_EQ(example3->ToBinary(), bytes3);
    auto decoded3 = SFSArray::NewFromBinaryData(bytes3.data(), bytes3.size());
    ASSERT_TRUE(decoded3);
    EXPECT_TRUE(decoded3->IsNull(0));
    EXPECT_EQ(*decoded3->GetByte(1), 255);
    EXPECT_EQ(*decoded3->GetLong(2), -1);
    EXPECT_EQ(*decoded3->GetText(5), "\xc3\xa9");
    EXPECT_FALSE(decoded3->GetUtfString(5)) << "TEXT is not a UTF_STRING";
}

TEST(SFSDataCodec, WritesSingleValuesAsTheProtocolShowsThem) {
    struct Case {
        const char* name;
        void (*put)(ISFSObject&);
        const char* hex;
    };
    const Case cases[] = {
        {"long", [](ISFSObject& o) { o.PutLong("k", 0x123456789A); }, "05 00 00 00 12 34 56 78 9a"},
        {"float", [](ISFSObject& o) { o.PutFloat("k", 1.5f); }, "06 3f c0 00 00"},
        {"bool array",
         [](ISFSObject& o) {
             o.PutBoolArray("k", {true, false, true});
         },
         "09 00 03 01 00 01"},
        {"byte array",
         [](ISFSObject& o) {
             o.PutByteArray("k", {1, 2, 255});
         },
         "0a 00 00 00 03 01 02 ff"},
        {"utf", [](ISFSObject& o) { o.PutUtfString("k", "h\xc3\xa9"); }, "08 00 03 68 c3 a9"},
        {"null", [](ISFSObject& o) { o.PutNull("k"); }, "00"},
        {"empty object", [](ISFSObject& o) { o.PutSFSObject("k", SFSObject::NewInstance()); }, "12 00 00"},
        {"null object", [](ISFSObject& o) { o.PutSFSObject("k", nullptr); }, "00"},
    };
    for (const Case& c : cases) {
        SFSObject object;
        c.put(object);
        EXPECT_EQ(object.ToBinary(), Hex(std::string("12 00 01 00 01 6b ") + c.hex)) << c.name;
        EXPECT_TRUE(RoundTrip(object)) << c.name;
    }
}

TEST(SFSDataCodec, RoundTripsEveryTypeAtItsLimits) {
    const std::string longKey(255, 'k');
    const std::string maxUtf(32767, 'x');
    const std::string utf8 = "Ti\xe1\xba\xbfn L\xc3\xaan Mi\xe1\xbb\x81n Nam";  // "Tiến Lên Miền Nam"
    SFSObject o;
    o.PutBool("f", false);
    o.PutByte("b0", 0);
    o.PutByte("b255", 255);
    o.PutShort("smin", std::numeric_limits<std::int16_t>::min());
    o.PutShort("smax", std::numeric_limits<std::int16_t>::max());
    o.PutInt("imin", std::numeric_limits<std::int32_t>::min());
    o.PutInt("ineg", -1);
    o.PutLong("lmin", std::numeric_limits<std::int64_t>::min());
    o.PutLong("lmax", std::numeric_limits<std::int64_t>::max());
    o.PutFloat("fl", -0.0f);
    o.PutDouble("dinf", -std::numeric_limits<double>::infinity());
    o.PutDouble("dmin", std::numeric_limits<double>::denorm_min());
    o.PutUtfString("empty", "");
    o.PutUtfString("max", maxUtf);
    o.PutUtfString("vi", utf8);
    o.PutText("text", std::string(70000, 'y'));
    o.PutUtfString("", "empty key");
    o.PutInt(longKey, 7);
    o.PutBoolArray("ba", {});
    o.PutByteArray("bytes", ByteArray(100000, 0xab));
    o.PutShortArray("sa", {-32768, 0, 32767});
    o.PutIntArray("ia", {std::numeric_limits<std::int32_t>::min(), 5});
    o.PutLongArray("la", {-2, std::numeric_limits<std::int64_t>::max()});
    o.PutFloatArray("fa", {1.25f, -3.5f});
    o.PutDoubleArray("da", {0.1, 1e300});
    o.PutUtfStringArray("usa", {"", utf8, maxUtf});
    auto inner = SFSArray::NewInstance();
    inner->AddSFSArray(SFSArray::NewInstance());
    inner->AddSFSObject(SFSObject::NewInstance());
    o.PutSFSArray("nested", inner);

    auto d = RoundTrip(o);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Size(), o.Size());
    EXPECT_EQ(*d->GetBool("f"), false);
    EXPECT_EQ(*d->GetByte("b255"), 255);
    EXPECT_EQ(*d->GetShort("smin"), -32768);
    EXPECT_EQ(*d->GetShort("smax"), 32767);
    EXPECT_EQ(*d->GetInt("imin"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(*d->GetInt("ineg"), -1);
    EXPECT_EQ(*d->GetLong("lmin"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(*d->GetLong("lmax"), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(std::signbit(*d->GetFloat("fl")));
    EXPECT_EQ(*d->GetDouble("dinf"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(*d->GetDouble("dmin"), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(*d->GetUtfString("empty"), "");
    EXPECT_EQ(*d->GetUtfString("max"), maxUtf);
    EXPECT_EQ(*d->GetUtfString("vi"), utf8);
    EXPECT_EQ(d->GetText("text")->size(), 70000u);
    EXPECT_EQ(*d->GetUtfString(""), "empty key");
    EXPECT_EQ(*d->GetInt(longKey), 7);
    EXPECT_TRUE(d->GetBoolArray("ba")->empty());
    EXPECT_EQ(*d->GetByteArray("bytes"), ByteArray(100000, 0xab));
    EXPECT_EQ(*d->GetShortArray("sa"), (std::vector<std::int16_t>{-32768, 0, 32767}));
    EXPECT_EQ(*d->GetIntArray("ia"),
              (std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(), 5}));
    EXPECT_EQ(*d->GetLongArray("la"),
              (std::vector<std::int64_t>{-2, std::numeric_limits<std::int64_t>::max()}));
    EXPECT_EQ(*d->GetFloatArray("fa"), (std::vector<float>{1.25f, -3.5f}));
    EXPECT_EQ(*d->GetDoubleArray("da"), (std::vector<double>{0.1, 1e300}));
    EXPECT_EQ(*d->GetUtfStringArray("usa"), (std::vector<std::string>{"", utf8, maxUtf}));
    ASSERT_TRUE(d->GetSFSArray("nested"));
    EXPECT_EQ(d->GetSFSArray("nested")->GetSFSArray(0)->Size(), 0u);
    EXPECT_EQ(d->GetSFSArray("nested")->GetSFSObject(1)->Size(), 0u);
    // Keys keep their insertion order through a round trip.
    EXPECT_EQ(*d->GetKeys(), *o.GetKeys());
}

TEST(SFSDataCodec, GettersAreStrictAboutTypeAndReportMissingKeys) {
    SFSObject o;
    o.PutShort("s", 3);
    o.PutUtfString("u", "x");
    EXPECT_FALSE(o.GetInt("s")) << "a SHORT does not read as INT";
    EXPECT_FALSE(o.GetText("u"));
    EXPECT_FALSE(o.GetInt("missing"));
    EXPECT_FALSE(o.GetSFSObject("u"));
    EXPECT_TRUE(o.ContainsKey("s"));
    EXPECT_FALSE(o.ContainsKey("missing"));
    o.PutInt("s", 4);  // replacing keeps one entry
    EXPECT_EQ(o.Size(), 2u);
    EXPECT_EQ(*o.GetInt("s"), 4);
    EXPECT_TRUE(o.RemoveElement("s"));
    EXPECT_FALSE(o.RemoveElement("s"));
    EXPECT_EQ(o.Size(), 1u);

    SFSArray a;
    a.AddInt(1);
    EXPECT_FALSE(a.GetInt(1)) << "out of range";
    EXPECT_FALSE(a.GetLong(0));
}

TEST(SFSDataCodec, LargeObjectsFindKeysAfterRemovalAndReplacement) {
    SFSObject o;
    for (int i = 0; i < 100; ++i) {
        o.PutInt("k" + std::to_string(i), i);
    }
    EXPECT_EQ(*o.GetInt("k77"), 77);
    o.RemoveElement("k10");
    o.PutInt("k99", -99);
    o.PutInt("new", 1);
    EXPECT_EQ(*o.GetInt("k77"), 77);
    EXPECT_EQ(*o.GetInt("k99"), -99);
    EXPECT_EQ(*o.GetInt("new"), 1);
    EXPECT_FALSE(o.GetInt("k10"));
    EXPECT_EQ(o.Size(), 100u);
}

TEST(SFSDataCodec, DuplicateKeysOnTheWireKeepTheLastValue) {
    auto d = Decode(Hex("12 00 02 00 01 6b 04 00 00 00 01 00 01 6b 04 00 00 00 02"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Size(), 1u);
    EXPECT_EQ(*d->GetInt("k"), 2);
}

TEST(SFSDataCodec, IgnoresBytesAfterTheRoot) {
    auto d = Decode(Hex("12 00 00 ff ff ff"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Size(), 0u);
}

TEST(SFSDataCodec, RefusesToWriteWhatAPeerCannotRead) {
    struct Case {
        const char* name;
        void (*put)(ISFSObject&);
    };
    const Case cases[] = {
        {"key of 256 bytes", [](ISFSObject& o) { o.PutInt(std::string(256, 'k'), 1); }},
        {"UTF string of 32768 bytes", [](ISFSObject& o) { o.PutUtfString("k", std::string(32768, 'x')); }},
        {"string array element of 32768 bytes",
         [](ISFSObject& o) { o.PutUtfStringArray("k", {std::string(32768, 'x')}); }},
        {"int array of 32768 elements",
         [](ISFSObject& o) { o.PutIntArray("k", std::vector<std::int32_t>(32768)); }},
        {"object that contains itself",
         [](ISFSObject& o) {
             auto loop = SFSObject::NewInstance();
             loop->PutSFSObject("self", loop);
             o.PutSFSObject("k", loop);
             // Break the cycle after the check so that the test does not leak.
             try {
                 o.ToBinary();
             } catch (...) {
                 loop->RemoveElement("self");
                 throw;
             }
         }},
    };
    for (const Case& c : cases) {
        SFSObject object;
        EXPECT_THROW(
            {
                c.put(object);
                object.ToBinary();
            },
            Sfs2X::Exceptions::SFSCodecError)
            << c.name;
    }
}

namespace {

// An object nested `levels` deep (the root is level 1).
Bytes NestedObjects(int levels) {
    Bytes bytes;
    for (int i = 1; i < levels; ++i) {
        Bytes head = Hex("12 00 01 00 01 6b");
        bytes.insert(bytes.end(), head.begin(), head.end());
    }
    bytes.insert(bytes.end(), {0x12, 0x00, 0x00});
    return bytes;
}

}  // namespace

TEST(SFSDataCodec, NestingStopsAtThirtyTwoLevels) {
    EXPECT_TRUE(Decode(NestedObjects(32)));
    std::string error;
    EXPECT_FALSE(Decode(NestedObjects(33), &error));
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;
    // Deep input far beyond the cap must not exhaust the stack either.
    EXPECT_FALSE(Decode(NestedObjects(100000)));
}

TEST(SFSDataCodec, RejectsMalformedBytes) {
    struct Case {
        const char* name;
        const char* hex;
    };
    const Case cases[] = {
        {"empty", ""},
        {"root is an array", "11 00 00"},
        {"truncated count", "12 00"},
        {"count larger than data", "12 00 05 00 01 6b 00"},
        {"truncated key", "12 00 01 00 05 6b"},
        {"key longer than 255", "12 00 01 01 00"},
        {"missing value", "12 00 01 00 01 6b"},
        {"type 19", "12 00 01 00 01 6b 13"},
        {"type 21", "12 00 01 00 01 6b 15"},
        {"type 255", "12 00 01 00 01 6b ff"},
        {"bool 2", "12 00 01 00 01 6b 01 02"},
        {"bool array with 7", "12 00 01 00 01 6b 09 00 02 01 07"},
        {"truncated int", "12 00 01 00 01 6b 04 00 00 00"},
        {"truncated long", "12 00 01 00 01 6b 05 00 00 00 00 00 00 00"},
        {"truncated double", "12 00 01 00 01 6b 07 3f e0"},
        {"string longer than data", "12 00 01 00 01 6b 08 00 10 41"},
        {"negative string length", "12 00 01 00 01 6b 08 80 00"},
        {"negative text length", "12 00 01 00 01 6b 14 ff ff ff ff"},
        {"text longer than data", "12 00 01 00 01 6b 14 00 00 10 00 41"},
        {"negative byte array length", "12 00 01 00 01 6b 0a 80 00 00 00"},
        {"byte array longer than data", "12 00 01 00 01 6b 0a 7f ff ff ff 00"},
        {"int array longer than data", "12 00 01 00 01 6b 0c ff ff 00 00 00 01"},
        {"string array element negative", "12 00 01 00 01 6b 10 00 01 ff ff"},
        {"string array count larger than data", "12 00 01 00 01 6b 10 7f ff 00 00"},
        {"negative SFS array count", "12 00 01 00 01 6b 11 80 00"},
        {"SFS array count larger than data", "12 00 01 00 01 6b 11 00 03 00 00"},
        {"nested object truncated", "12 00 01 00 01 6b 12 00 01 00 01"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Decode(Hex(c.hex), &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(SFSDataCodec, DumpMasksSecretsAndShowsTypes) {
    SFSObject o;
    o.PutUtfString("pw", "596aa6921415336933ed5c21ed8b115e");
    o.PutUtfString("pass", "hunter2");
    o.PutUtfString("fbToken", "EAAB");
    o.PutUtfString("maTheCao", "712345678901");
    o.PutUtfString("serialTheCao", "SR99887766");
    o.PutInt("n", 5);
    const std::string dump = o.GetDump();
    EXPECT_EQ(dump.find("596aa"), std::string::npos);
    EXPECT_EQ(dump.find("hunter2"), std::string::npos);
    EXPECT_EQ(dump.find("EAAB"), std::string::npos);
    EXPECT_EQ(dump.find("712345678901"), std::string::npos);
    EXPECT_EQ(dump.find("SR99887766"), std::string::npos);
    EXPECT_NE(dump.find("n:(INT)5"), std::string::npos) << dump;
}
