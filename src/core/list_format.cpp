/*
 * Turns a list of texts into a binary stream of records, in the layout of .NET's binary
 * serialization, and back. The stream holds a header, the list object with a reference to its
 * array, the array with its texts and a filling of nulls up to its capacity, and an end record.
 * `write` emits one fixed form of this, while `read` also accepts variants such as library classes
 * and shared texts. A failed check anywhere in the Reader's path throws Malformed, which `read`
 * turns into an empty result, so a caller gets the whole list or nothing.
 */
#include "core/list_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>

namespace list_format {
namespace {

// The byte that opens a record and decides how the bytes after it are read. The values belong to
// the stored format and can't be renumbered.
enum Record : std::uint8_t {
    kHeader = 0x00,
    kSystemClass = 0x04,
    kLibraryClass = 0x05,
    kText = 0x06,
    kReference = 0x09,
    kNull = 0x0A,
    kMessageEnd = 0x0B,
    kLibrary = 0x0C,
    kFewNulls = 0x0D,
    kManyNulls = 0x0E,
    kTextArray = 0x11,
};

// Only written; readClass passes over whatever name it finds.
constexpr std::string_view kClassName = "List`1[String]";
constexpr std::array<std::string_view, 3> kMembers = {"_items", "_size", "_version"};
/// The members' kinds (text array, primitive, primitive), then the two primitives' type (32-bit integer).
constexpr std::array<std::uint8_t, 5> kMemberTypes = {0x06, 0x00, 0x00, 0x08, 0x08};

constexpr std::int32_t kListId = 1;
constexpr std::int32_t kArrayId = 2;
constexpr std::int32_t kNoHeaders = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

constexpr std::size_t kFirstBufferSize = 256;
constexpr std::size_t kFirstCapacity = 4;
/// A text's length is written seven bits to a byte; the eighth says that another byte follows.
constexpr std::uint8_t kMoreLength = 0x80;
constexpr int kLengthBits = 7;
constexpr int kMostLengthBytes = 5;
// Limits the texts' total size to 16 times the input left where they begin: 100 bytes left allow
// 1600.
constexpr std::size_t kMostGrowth = 16;

class Writer {
public:
    // Here bufferSize_ is just a number that grows as a buffer would, to double its size or to
    // what is needed, whichever is more. With 250 bytes written, 10 more make it 512; a first
    // write of 600 makes it 600. Joining or splitting writes can therefore change how many zeros
    // `buffer` appends.
    void bytes(std::string_view data) {
        const std::size_t needed = written_.size() + data.size();
        if (needed > bufferSize_) bufferSize_ = std::max(needed, 2 * bufferSize_);
        written_ += data;
    }

    void byte(std::size_t value) { bytes(std::string(1, static_cast<char>(value))); }

    // Four bytes, lowest first: 258 becomes 02 01 00 00.
    void integer(std::int64_t value) {
        for (int shift = 0; shift < 32; shift += 8) byte(static_cast<std::uint8_t>(value >> shift));
    }

    // The length counts bytes, not characters. 300 is written as AC 02: the low seven bits with
    // the marker, then the remaining 2. The cast in `byte` drops the higher bits.
    void text(std::string_view value) {
        std::size_t length = value.size();
        for (; length >= kMoreLength; length >>= kLengthBits) byte(length | kMoreLength);
        byte(length);
        bytes(value);
    }

    // Picks the shortest record: one byte for a single null, two for 2 to 255, five for more, and
    // nothing for 0.
    void nulls(std::int64_t count) {
        if (count == 1) {
            byte(kNull);
        } else if (count > UINT8_MAX) {
            byte(kManyNulls);
            integer(count);
        } else if (count > 1) {
            byte(kFewNulls);
            byte(static_cast<std::size_t>(count));
        }
    }

    std::string buffer() const { return written_ + std::string(bufferSize_ - written_.size(), '\0'); }

private:
    std::string written_;
    std::size_t bufferSize_ = kFirstBufferSize;
};

struct Malformed {};

void require(bool condition) {
    if (!condition) throw Malformed{};
}

class Reader {
public:
    explicit Reader(std::string_view input) : rest_(input) {}

    std::size_t remaining() const { return rest_.size(); }

    // The other reads all come down to this one, so its check keeps them within the input. The
    // result points into the caller's bytes and must not outlive them.
    std::string_view bytes(std::uint64_t count) {
        require(count <= rest_.size());
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(bytes(1)[0]); }

    std::int32_t integer() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{byte()} << shift;
        return static_cast<std::int32_t>(value);
    }

    // AC 02 gives 44 + 2 * 128 = 300. Five bytes can carry 35 bits, hence the 64-bit length. A
    // fifth byte that still announces another is malformed.
    std::string_view text() {
        std::uint64_t length = 0;
        for (int i = 0; i < kMostLengthBytes; ++i) {
            const std::uint8_t part = byte();
            length |= static_cast<std::uint64_t>(part % kMoreLength) << (i * kLengthBits);
            if (part < kMoreLength) return bytes(length);
        }
        throw Malformed{};
    }

private:
    std::string_view rest_;
};

void readHeader(Reader& in) {
    require(in.byte() == kHeader);
    in.integer();  // the root object
    in.integer();  // the header array
    require(in.integer() == kMajorVersion && in.integer() == kMinorVersion);
}

/// Any class will do, whatever its name and library, as long as it has the three members.
void readClass(Reader& in) {
    std::uint8_t record = in.byte();
    for (; record == kLibrary; record = in.byte()) {
        in.integer();
        in.text();
    }
    require(record == kSystemClass || record == kLibraryClass);
    in.integer();
    in.text();
    require(in.integer() == std::ssize(kMembers));
    for (const std::string_view member : kMembers) require(in.text() == member);
    for (const std::uint8_t type : kMemberTypes) require(in.byte() == type);
    // A library class ends with its library's id. Left unread, it would shift everything after it
    // by four bytes.
    if (record == kLibraryClass) in.integer();
}

/// A text that occurs twice may be stored once and referred to by its object id.
std::vector<std::string> readTexts(Reader& in, std::int32_t count) {
    std::vector<std::string> texts;
    std::map<std::int32_t, std::string_view> byId;
    // Many references to one long text would let a small stream ask for gigabytes.
    std::size_t room = kMostGrowth * in.remaining();
    // Nothing is reserved for `count`, which comes from the stream; one that is too large simply
    // runs into the end of the input.
    while (std::ssize(texts) < count) {
        const std::uint8_t record = in.byte();
        const std::int32_t id = in.integer();
        // A reference may only point back to a text already read. A null among the first `count`
        // entries is refused as well.
        require(record == kText || (record == kReference && byId.contains(id)));
        if (record == kText) byId[id] = in.text();
        // Compared before the subtraction, because `room` is unsigned and would wrap around.
        require(byId[id].size() <= room);
        room -= byId[id].size();
        texts.emplace_back(byId[id]);
    }
    return texts;
}

// Accepts any division into runs: three nulls may come as 1 and 2 or as 3. An empty, negative or
// overlong run fails, so each turn makes progress and the count ends at exactly 0.
void readNulls(Reader& in, std::int32_t count) {
    while (count > 0) {
        const std::uint8_t record = in.byte();
        require(record == kNull || record == kFewNulls || record == kManyNulls);
        const std::int32_t run = record == kNull ? 1 : record == kFewNulls ? in.byte() : in.integer();
        require(run > 0 && run <= count);
        count -= run;
    }
}

std::vector<std::string> readList(Reader& in) {
    readHeader(in);
    readClass(in);
    require(in.byte() == kReference);
    const std::int32_t arrayId = in.integer();
    const std::int32_t size = in.integer();
    in.integer();  // the change counter

    require(in.byte() == kTextArray && in.integer() == arrayId);
    const std::int32_t capacity = in.integer();
    // Also keeps capacity - size below from becoming negative.
    require(size >= 0 && size <= capacity);
    std::vector<std::string> list = readTexts(in, size);
    readNulls(in, capacity - size);
    // Reading stops here, so the zeros that `write` leaves after the end record do no harm.
    require(in.byte() == kMessageEnd);
    return list;
}

}  // namespace

std::string write(const std::vector<std::string>& list) {
    const std::int64_t size = std::ssize(list);
    // Rounds up to a power of two, at least 4 unless the list is empty: 3 entries give 4, and 5
    // give 8, with three nulls to fill the gap.
    const auto capacity =
        static_cast<std::int64_t>(list.empty() ? 0 : std::max(kFirstCapacity, std::bit_ceil(list.size())));

    Writer out;
    out.byte(kHeader);
    for (const std::int32_t field : {kListId, kNoHeaders, kMajorVersion, kMinorVersion}) out.integer(field);

    out.byte(kSystemClass);
    out.integer(kListId);
    out.text(kClassName);
    out.integer(std::ssize(kMembers));
    for (const std::string_view member : kMembers) out.text(member);
    for (const std::uint8_t type : kMemberTypes) out.byte(type);
    out.byte(kReference);
    out.integer(kArrayId);
    out.integer(size);
    out.integer(size);  // the change counter: one change for each entry added

    out.byte(kTextArray);
    out.integer(kArrayId);
    out.integer(capacity);
    std::int32_t id = kArrayId;
    for (const std::string& entry : list) {
        out.byte(kText);
        // Raised before use: the list and the array hold ids 1 and 2, so the first text gets 3.
        out.integer(++id);
        out.text(entry);
    }
    out.nulls(capacity - size);
    out.byte(kMessageEnd);
    return out.buffer();
}

std::optional<std::vector<std::string>> read(std::string_view bytes) {
    try {
        Reader in(bytes);
        return readList(in);
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace list_format
