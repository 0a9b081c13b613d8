/*
 * Encodes object and array trees into big-endian bytes and decodes them again. The public entry
 * points start a Writer or a Reader at depth 1, and both then recurse through the tree, passing
 * the depth down and adding one for each nested container. Writer appends to the caller's vector
 * and checks a limit before it narrows a size to its length field. Reader moves a cursor through
 * the caller's buffer and builds values in the slots of their parent container. Limits and
 * malformed input raise SFSCodecError, which writing passes on to the caller and ReadRoot turns
 * into an empty pointer with an error text.
 */
#include "platform/sfs2x/Protocol/SFSDataSerializer.h"

// Index: Writer (encoding with limit checks), Reader (bounds-checked decoding), the public entry points.

#include <boost/make_shared.hpp>
#include <cstring>

#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Exceptions/SFSError.h"

namespace Sfs2X {
namespace Protocol {

using namespace Entities::Data;
using Exceptions::SFSCodecError;

namespace {

// Gives Put one 64-bit form for all number types. Floating-point values are copied bit by bit,
// since a cast would convert 1.5 to 1. Integers pass through the unsigned type of their own width,
// so a 16-bit -2 becomes 0xFFFE without sign bits above it.
template <typename T>
std::uint64_t BitsOf(T value) {
    if constexpr (std::is_same_v<T, float>) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    } else if constexpr (std::is_same_v<T, double>) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    } else {
        return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
    }
}

class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    // Layout: type byte, 2-byte entry count, then per entry a 2-byte key length, the key bytes and
    // the tagged value. The depth check comes first, so an object that contains itself ends in an
    // exception and not in endless recursion. After a throw, the bytes appended so far stay in the
    // output vector.
    void WriteObject(const ISFSObject& object, int depth) {
        CheckDepth(depth);
        CheckCount(object.Size(), "object entry count");
        Byte(static_cast<std::uint8_t>(SFSDataType::SFSObject));
        U16(static_cast<std::uint16_t>(object.Size()));
        for (const ISFSObject::Entry& entry : object.Entries()) {
            // The length field could hold more than 255, so this limit has to be checked by hand.
            // The error quotes only the first 32 bytes of the key.
            if (entry.key.size() > SFSDataSerializer::kMaxKeyLength) {
                throw SFSCodecError("key longer than 255 bytes: " + entry.key.substr(0, 32) + "...");
            }
            U16(static_cast<std::uint16_t>(entry.key.size()));
            Raw(entry.key.data(), entry.key.size());
            // The depth goes on unchanged, because a plain value adds no level; Nested adds one
            // when the value is itself a container.
            WriteValue(entry.value, depth);
        }
    }

    // Same shape as an object but without keys: the type byte, a 2-byte count, then the tagged
    // elements in order.
    void WriteArray(const ISFSArray& array, int depth) {
        CheckDepth(depth);
        CheckCount(array.Size(), "array element count");
        Byte(static_cast<std::uint8_t>(SFSDataType::SFSArray));
        U16(static_cast<std::uint16_t>(array.Size()));
        for (const SFSDataWrapper& value : array.Elements()) {
            WriteValue(value, depth);
        }
    }

private:
    // Picks the encoding from the stored type. The widths given here are the wire sizes in bytes
    // and must match what Reader consumes for the same type, or every value after it would be read
    // from the wrong position.
    void WriteValue(const SFSDataWrapper& value, int depth) {
        switch (value.Type()) {
            case SFSDataType::Null:
                // NULL is the type byte alone, with no payload.
                return Byte(0);
            case SFSDataType::Bool:
                return Tagged(value.Type(), *value.Get<SFSDataType::Bool>() ? 1 : 0, 1);
            case SFSDataType::Byte:
                return Tagged(value.Type(), *value.Get<SFSDataType::Byte>(), 1);
            case SFSDataType::Short:
                return Tagged(value.Type(), BitsOf(*value.Get<SFSDataType::Short>()), 2);
            case SFSDataType::Int:
                return Tagged(value.Type(), BitsOf(*value.Get<SFSDataType::Int>()), 4);
            case SFSDataType::Long:
                return Tagged(value.Type(), BitsOf(*value.Get<SFSDataType::Long>()), 8);
            case SFSDataType::Float:
                return Tagged(value.Type(), BitsOf(*value.Get<SFSDataType::Float>()), 4);
            case SFSDataType::Double:
                return Tagged(value.Type(), BitsOf(*value.Get<SFSDataType::Double>()), 8);
            case SFSDataType::UtfString:
                return String(value.Type(), *value.Get<SFSDataType::UtfString>(), false);
            case SFSDataType::Text:
                return String(value.Type(), *value.Get<SFSDataType::Text>(), true);
            case SFSDataType::BoolArray:
                return BoolArray(*value.Get<SFSDataType::BoolArray>());
            case SFSDataType::ByteArray:
                return Bytes(*value.Get<SFSDataType::ByteArray>());
            case SFSDataType::ShortArray:
                return Numbers(value.Type(), *value.Get<SFSDataType::ShortArray>(), 2);
            case SFSDataType::IntArray:
                return Numbers(value.Type(), *value.Get<SFSDataType::IntArray>(), 4);
            case SFSDataType::LongArray:
                return Numbers(value.Type(), *value.Get<SFSDataType::LongArray>(), 8);
            case SFSDataType::FloatArray:
                return Numbers(value.Type(), *value.Get<SFSDataType::FloatArray>(), 4);
            case SFSDataType::DoubleArray:
                return Numbers(value.Type(), *value.Get<SFSDataType::DoubleArray>(), 8);
            case SFSDataType::UtfStringArray:
                return Strings(*value.Get<SFSDataType::UtfStringArray>());
            case SFSDataType::SFSArray:
                return Nested(*value.Get<SFSDataType::SFSArray>(), depth);
            case SFSDataType::SFSObject:
                return Nested(*value.Get<SFSDataType::SFSObject>(), depth);
        }
        // Reached only when the stored type matches none of the cases. Without a default label,
        // compilers can warn when an enum value has no case.
        throw SFSCodecError("value of unknown type");
    }

    template <typename Container>
    void Nested(const Container& nested, int depth) {
        // A value put as an empty pointer is NULL on the wire.
        if (!nested) {
            return Byte(0);
        }
        // Needs a compile-time branch: both bodies would otherwise be compiled for both pointer
        // types, and WriteArray does not take an object.
        if constexpr (std::is_same_v<Container, boost::shared_ptr<ISFSArray>>) {
            WriteArray(*nested, depth + 1);
        } else {
            WriteObject(*nested, depth + 1);
        }
    }

    // Writes the type byte and a fixed-width value with a single growth of the buffer. An Int of
    // 258 gives the type byte followed by 00 00 01 02.
    void Tagged(SFSDataType type, std::uint64_t bits, int width) {
        std::uint8_t* p = Grow(1 + static_cast<std::size_t>(width));
        p[0] = static_cast<std::uint8_t>(type);
        Put(p + 1, bits, width);
    }

    // Chooses a 4-byte length for TEXT and a 2-byte one for UTF_STRING. Lengths count bytes, not
    // characters, so accented letters in UTF-8 use up the limit faster. No terminator is written.
    void String(SFSDataType type, const std::string& text, bool wide) {
        Byte(static_cast<std::uint8_t>(type));
        if (wide) {
            CheckLong(text.size(), "TEXT length");
            U32(static_cast<std::uint32_t>(text.size()));
        } else {
            CheckCount(text.size(), "UTF_STRING length (use TEXT for longer strings)");
            U16(static_cast<std::uint16_t>(text.size()));
        }
        Raw(text.data(), text.size());
    }

    // std::vector<bool> offers no contiguous bool storage to copy from, so the elements are
    // written one by one, a whole byte for each.
    void BoolArray(const std::vector<bool>& values) {
        CheckCount(values.size(), "BOOL_ARRAY count");
        Byte(static_cast<std::uint8_t>(SFSDataType::BoolArray));
        U16(static_cast<std::uint16_t>(values.size()));
        std::uint8_t* p = Grow(values.size());
        for (bool v : values) {
            *p++ = v ? 1 : 0;
        }
    }

    void Bytes(const ByteArray& bytes) {
        CheckLong(bytes.size(), "BYTE_ARRAY length");
        Byte(static_cast<std::uint8_t>(SFSDataType::ByteArray));
        U32(static_cast<std::uint32_t>(bytes.size()));
        Raw(bytes.data(), bytes.size());
    }

    // Writes the element type once, then the bare values. `width` must equal the wire size of T,
    // as it sizes the buffer and also steps the pointer: three 4-byte values grow it by 12 bytes,
    // filled at offsets 0, 4 and 8.
    template <typename T>
    void Numbers(SFSDataType type, const std::vector<T>& values, int width) {
        CheckCount(values.size(), "typed array count");
        Byte(static_cast<std::uint8_t>(type));
        U16(static_cast<std::uint16_t>(values.size()));
        // This pointer holds only while the vector does not grow, so nothing in the loop may
        // append.
        std::uint8_t* p = Grow(values.size() * static_cast<std::size_t>(width));
        for (T v : values) {
            Put(p, BitsOf(v), width);
            p += width;
        }
    }

    // Elements carry a 2-byte length but no type byte of their own. The count and each element's
    // length are checked separately against the same limit.
    void Strings(const std::vector<std::string>& values) {
        CheckCount(values.size(), "UTF_STRING_ARRAY count");
        Byte(static_cast<std::uint8_t>(SFSDataType::UtfStringArray));
        U16(static_cast<std::uint16_t>(values.size()));
        for (const std::string& text : values) {
            CheckCount(text.size(), "UTF_STRING_ARRAY element length");
            U16(static_cast<std::uint16_t>(text.size()));
            Raw(text.data(), text.size());
        }
    }

    // The root is level 1, so level 32 still passes and level 33 throws.
    static void CheckDepth(int depth) {
        if (depth > SFSDataSerializer::kMaxDepth) {
            throw SFSCodecError("nesting deeper than 32 levels (or an object that contains itself)");
        }
    }
    // Takes the full size_t so that the check precedes the cast to 16 bits; 65536 would otherwise
    // be written as 0. A count of 32768 would fit the field, but a signed reader would see it as
    // -32768.
    static void CheckCount(std::size_t n, const char* what) {
        if (n > SFSDataSerializer::kMaxShortCount) {
            throw SFSCodecError(std::string(what) + " above 32767: " + std::to_string(n));
        }
    }
    static void CheckLong(std::size_t n, const char* what) {
        if (n > SFSDataSerializer::kMaxLongCount) {
            throw SFSCodecError(std::string(what) + " above 2^31-1");
        }
    }

    // Fills from the last byte backwards, so the lowest byte ends up last whatever the byte order
    // of the machine. For 0x0102 and width 2, p[1] gets 02 and then p[0] gets 01. Bits above the
    // width are dropped.
    static void Put(std::uint8_t* p, std::uint64_t bits, int width) {
        for (int i = width - 1; i >= 0; --i) {
            p[i] = static_cast<std::uint8_t>(bits);
            bits >>= 8;
        }
    }
    // Extends the output by `n` bytes and returns the start of the new part. The pointer becomes
    // invalid at the next growth, since resizing may move the storage.
    std::uint8_t* Grow(std::size_t n) {
        const std::size_t old = out_.size();
        out_.resize(old + n);
        return out_.data() + old;
    }
    void Byte(std::uint8_t b) { out_.push_back(b); }
    void U16(std::uint16_t v) { Put(Grow(2), v, 2); }
    void U32(std::uint32_t v) { Put(Grow(4), v, 4); }
    void Raw(const void* data, std::size_t n) {
        // An empty container may hand out a null pointer, which memcpy must not be given even for
        // zero bytes.
        if (n > 0) {
            std::memcpy(Grow(n), data, n);
        }
    }

    // Owned by the caller and must outlive the Writer. Existing content is kept, because writing
    // only appends.
    std::vector<std::uint8_t>& out_;
};

// Reads one value at a time; every read first checks that the bytes are there. A fault throws
// SFSCodecError, caught at the entry points below and turned into an error text.
class Reader {
public:
    // Keeps pointers into the caller's buffer and copies nothing, so the buffer must stay alive
    // and unchanged while reading.
    Reader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

    // Expects the type byte to be consumed already, by ExpectType for the root or by ValueInto for
    // a nested object. The count is read as unsigned.
    boost::shared_ptr<ISFSObject> Object(int depth) {
        CheckDepth(depth);
        const std::size_t count = U16();
        // Each entry needs at least a 2-byte key length and a type byte.
        Need(count * 3);
        auto object = boost::make_shared<SFSObject>();
        // Reserving is bounded by the check above: a claimed count of 1000 gets here only if at
        // least 3000 bytes are left.
        object->Reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t keyLength = U16();
            if (keyLength > SFSDataSerializer::kMaxKeyLength) {
                Fail("key longer than 255 bytes");
            }
            Need(keyLength);
            // The key points straight into the input and has no terminator, so its length has to
            // travel with it. The cursor moves past the key before ValueInto reads the value that
            // follows.
            const char* key = reinterpret_cast<const char*>(p_);
            p_ += keyLength;
            ValueInto(object->SlotForKey(key, keyLength), depth);
        }
        return object;
    }

    // Like Object, starts after the type byte.
    boost::shared_ptr<ISFSArray> Array(int depth) {
        CheckDepth(depth);
        const std::size_t count = SignedCount16("SFS_ARRAY count");
        // The smallest element is a lone NULL type byte, hence one byte per element.
        Need(count);
        auto array = boost::make_shared<SFSArray>();
        array->Reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            ValueInto(array->AppendSlot(), depth);
        }
        return array;
    }

    // Consumes the root's type byte, so it must run once before Object or Array. A valid array
    // handed to ReadObject is refused here.
    void ExpectType(SFSDataType type) {
        const std::uint8_t code = U8();
        if (code != static_cast<std::uint8_t>(type)) {
            Fail("expected type " + std::to_string(static_cast<int>(type)) + ", found " +
                 std::to_string(code));
        }
    }

private:
    // Decodes one value straight into its slot, so that strings and arrays are built once, in place.
    void ValueInto(SFSDataWrapper& out, int depth) {
        const std::uint8_t code = U8();
        // Checked before the cast, so that an arbitrary byte from the input is not treated as an
        // enum value.
        if (!IsValidSFSDataType(code)) {
            Fail("unknown type code " + std::to_string(code));
        }
        switch (static_cast<SFSDataType>(code)) {
            case SFSDataType::Null:
                return out.Reset();
            case SFSDataType::Bool:
                out.Emplace<SFSDataType::Bool>(BoolByte());
                return;
            case SFSDataType::Byte:
                out.Emplace<SFSDataType::Byte>(U8());
                return;
            case SFSDataType::Short:
                out.Emplace<SFSDataType::Short>(Num<std::int16_t>());
                return;
            case SFSDataType::Int:
                out.Emplace<SFSDataType::Int>(Num<std::int32_t>());
                return;
            case SFSDataType::Long:
                out.Emplace<SFSDataType::Long>(Num<std::int64_t>());
                return;
            case SFSDataType::Float:
                out.Emplace<SFSDataType::Float>(Num<float>());
                return;
            case SFSDataType::Double:
                out.Emplace<SFSDataType::Double>(Num<double>());
                return;
            case SFSDataType::UtfString: {
                const std::size_t n = SignedCount16("UTF_STRING length");
                out.Emplace<SFSDataType::UtfString>(Chars(n), n);
                return;
            }
            case SFSDataType::Text: {
                const std::size_t n = SignedCount32("TEXT length");
                out.Emplace<SFSDataType::Text>(Chars(n), n);
                return;
            }
            case SFSDataType::BoolArray:
                // Emplace yields the new container inside the slot, and the helper fills it there;
                // this also holds for the typed arrays below.
                return Bools(out.Emplace<SFSDataType::BoolArray>());
            case SFSDataType::ByteArray:
                return Bytes(out.Emplace<SFSDataType::ByteArray>());
            case SFSDataType::ShortArray:
                return Nums(out.Emplace<SFSDataType::ShortArray>());
            case SFSDataType::IntArray:
                return Nums(out.Emplace<SFSDataType::IntArray>());
            case SFSDataType::LongArray:
                return Nums(out.Emplace<SFSDataType::LongArray>());
            case SFSDataType::FloatArray:
                return Nums(out.Emplace<SFSDataType::FloatArray>());
            case SFSDataType::DoubleArray:
                return Nums(out.Emplace<SFSDataType::DoubleArray>());
            case SFSDataType::UtfStringArray:
                return Strings(out.Emplace<SFSDataType::UtfStringArray>());
            case SFSDataType::SFSArray:
                // The nested container is decoded in full before Emplace is called, so a fault
                // inside it leaves this slot as it was.
                out.Emplace<SFSDataType::SFSArray>(Array(depth + 1));
                return;
            case SFSDataType::SFSObject:
                out.Emplace<SFSDataType::SFSObject>(Object(depth + 1));
                return;
        }
        // Catches a code that IsValidSFSDataType accepts but the switch does not handle.
        Fail("unknown type code " + std::to_string(code));
    }

    bool BoolByte() {
        const std::uint8_t b = U8();
        if (b > 1) {
            Fail("BOOL value " + std::to_string(b) + " is neither 0 nor 1");
        }
        return b == 1;
    }

    // Goes through BoolByte for each element, so an array is as strict about 0 and 1 as a single
    // value.
    void Bools(std::vector<bool>& values) {
        const std::size_t count = U16();
        Need(count);
        values.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            values[i] = BoolByte();
        }
    }

    void Bytes(ByteArray& bytes) {
        const std::size_t count = SignedCount32("BYTE_ARRAY length");
        // The length can claim up to 2^31-1 bytes, so it is compared with the remaining input
        // before any memory is allocated.
        Need(count);
        bytes.assign(p_, p_ + count);
        p_ += count;
    }

    // The product cannot overflow: the count is at most 65535, which makes 524280 bytes for 8-byte
    // elements.
    template <typename T>
    void Nums(std::vector<T>& values) {
        const std::size_t count = U16();
        Need(count * sizeof(T));
        values.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            values[i] = Num<T>();
        }
    }

    void Strings(std::vector<std::string>& values) {
        const std::size_t count = U16();
        // Each element needs at least its 2-byte length.
        Need(count * 2);
        values.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t n = SignedCount16("UTF_STRING_ARRAY element length");
            values.emplace_back(Chars(n), n);
        }
    }

    // Shifts the bytes in from the highest, so the result does not depend on the machine's byte
    // order. For a 16-bit T, FF FE gives 0xFFFE, which the final casts turn into -2.
    template <typename T>
    T Num() {
        Need(sizeof(T));
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bits = (bits << 8) | p_[i];
        }
        p_ += sizeof(T);
        if constexpr (std::is_same_v<T, float>) {
            // Narrowed first, because copying four bytes out of the 64-bit value would take the
            // wrong half on a big-endian machine.
            const auto narrow = static_cast<std::uint32_t>(bits);
            float v = 0;
            std::memcpy(&v, &narrow, sizeof v);
            return v;
        } else if constexpr (std::is_same_v<T, double>) {
            double v = 0;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        } else {
            return static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
        }
    }

    // Returns a size only after refusing negatives; a raw cast of -1 to size_t would give an
    // enormous length.
    std::size_t SignedCount16(const char* what) {
        const std::int16_t n = Num<std::int16_t>();
        if (n < 0) {
            Fail(std::string(what) + " is negative");
        }
        return static_cast<std::size_t>(n);
    }
    std::size_t SignedCount32(const char* what) {
        const std::int32_t n = Num<std::int32_t>();
        if (n < 0) {
            Fail(std::string(what) + " is negative");
        }
        return static_cast<std::size_t>(n);
    }

    // The next `n` bytes as characters (checked to be there), consumed.
    const char* Chars(std::size_t n) {
        Need(n);
        const char* text = reinterpret_cast<const char*>(p_);
        p_ += n;
        return text;
    }
    std::uint8_t U8() {
        Need(1);
        return *p_++;
    }
    // The detour through the signed type loses nothing: 80 00 is read as -32768 and cast back to
    // 32768.
    std::uint16_t U16() { return static_cast<std::uint16_t>(Num<std::int16_t>()); }

    // Compares with the number of bytes left and does not compute p_ + n, which could run past the
    // buffer for a large `n`. The cursor therefore never passes end_.
    void Need(std::size_t n) const {
        if (n > static_cast<std::size_t>(end_ - p_)) {
            Fail("truncated data");
        }
    }
    static void CheckDepth(int depth) {
        if (depth > SFSDataSerializer::kMaxDepth) {
            Fail("nesting deeper than 32 levels");
        }
    }
    // Marked noreturn so that the compiler knows a failed check ends the read and callers need no
    // return after it.
    [[noreturn]] static void Fail(const std::string& why) { throw SFSCodecError(why); }

    // The next unread byte; moved forward only after Need has confirmed the bytes.
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

// Shared frame of both read functions: refuses empty input, checks the root type, runs `read` and
// translates faults. `error` is written only on failure, so a caller should judge success by the
// returned pointer.
template <typename Result, typename Read>
Result ReadRoot(const std::uint8_t* data, std::size_t size, std::string* error, SFSDataType rootType,
                Read read) {
    if (data == nullptr || size == 0) {
        if (error) {
            *error = "empty data";
        }
        return Result();
    }
    try {
        Reader reader(data, size);
        reader.ExpectType(rootType);
        // If a fault is thrown midway, unwinding releases the partly built tree, so the caller
        // gets a complete root or an empty pointer.
        return read(reader);
    } catch (const SFSCodecError& fault) {
        if (error) {
            *error = fault.what();
        }
    } catch (const std::bad_alloc&) {
        if (error) {
            *error = "out of memory";
        }
    }
    return Result();
}

}  // namespace

void SFSDataSerializer::WriteObject(const ISFSObject& object, std::vector<std::uint8_t>& out) {
    Writer(out).WriteObject(object, 1);
}

void SFSDataSerializer::WriteArray(const ISFSArray& array, std::vector<std::uint8_t>& out) {
    Writer(out).WriteArray(array, 1);
}

boost::shared_ptr<ISFSObject> SFSDataSerializer::ReadObject(const std::uint8_t* data, std::size_t size,
                                                            std::string* error) {
    // ReadRoot has consumed the type byte by the time the lambda runs; it starts at level 1, as
    // the Writer does.
    return ReadRoot<boost::shared_ptr<ISFSObject>>(data, size, error, SFSDataType::SFSObject,
                                                   [](Reader& r) { return r.Object(1); });
}

boost::shared_ptr<ISFSArray> SFSDataSerializer::ReadArray(const std::uint8_t* data, std::size_t size,
                                                          std::string* error) {
    return ReadRoot<boost::shared_ptr<ISFSArray>>(data, size, error, SFSDataType::SFSArray,
                                                  [](Reader& r) { return r.Array(1); });
}

}  // namespace Protocol
}  // namespace Sfs2X
