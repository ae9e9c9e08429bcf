/*
 * Checks how lists of texts are stored: as a binary stream in a padded buffer, turned into base64
 * and kept in the preferences. The constants hold one known stream in pieces, which the tests
 * compare with what is written, put together in other ways, cut short or garble. The rest is about
 * input that cannot be trusted to be whole: reading must give nothing rather than too much, and an
 * unreadable text must be kept under another name.
 */
#include "core/stash.h"

#include <gmock/gmock.h>

#include "core/base64.h"
#include "core/list_format.h"
#include "platform/prefs.h"
#include "support/console_capture.h"

namespace {

using namespace std::string_literals;
using List = std::vector<std::string>;

// The list {"p_a", "鍵"}, record by record.
const std::string kHeader = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"s;
// A piece of its own because the class of another library, tried further down, has the same
// members.
const std::string kMembers = "\x03\0\0\0\x06_items\x05_size\x08_version\x06\0\0\x08\x08"s;
const std::string kClass = "\x04\x01\0\0\0\x0EList`1[String]"s + kMembers;
const std::string kValues = "\x09\x02\0\0\0\x02\0\0\0\x02\0\0\0"s;
const std::string kArray = "\x11\x02\0\0\0\x04\0\0\0\x06\x03\0\0\0\x03p_a"s;
// Built from the strings above, which are initialised in the order they stand in, so it has to
// come after them. The s on each literal keeps the zero bytes, at which a plain C string would
// end.
const std::string kStream = kHeader + kClass + kValues + kArray + "\x06\x04\0\0\0\x03鍵\x0D\x02\x0B"s;

// The stream is shorter than the smallest buffer of 256 bytes, and the rest of the buffer is
// stored as zeros along with it.
TEST(Stash, AListIsTheFormatsOwnBytesInAWholeBuffer) {
    EXPECT_EQ(base64::decode(StashUtility::Serialize({"p_a", "鍵"})),
              kStream + std::string(256 - kStream.size(), '\0'));
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF~", "+/9+"}}) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    EXPECT_EQ(base64::decode("KKn="), std::nullopt) << "its last letter has bits that belong to no byte";
}

TEST(Stash, TheBufferDoublesAndEveryListComesBack) {
    // The size starts at 256 and doubles until the stream fits: 200 letters with their
    // surroundings need 512, and 600 short texts go past 4096 to 8192.
    const std::pair<List, std::size_t> cases[] = {
        {{}, 256}, {{"", "b", "c"}, 256}, {{std::string(200, 'x')}, 512}, {List(600, "y"), 8192}};
    for (const auto& [list, bufferSize] : cases) {
        EXPECT_EQ(list_format::write(list).size(), bufferSize);
        // The same key each time, so every save must replace the list before it.
        StashUtility::SaveList("list", list);
        EXPECT_EQ(StashUtility::LoadList("list"), list);
    }
}

TEST(Stash, ReadsAClassOfAnyLibraryAndATextStoredOnce) {
    const std::string library = "\x0C\x07\0\0\0\x03lib\x05\x01\0\0\0\x01L"s + kMembers + "\x07\0\0\0"s;
    // The stream holds "p_a" once and refers to it a second time, so the list has it twice.
    EXPECT_EQ(list_format::read(kHeader + library + kValues + kArray + "\x09\x03\0\0\0\x0A\x0A\x0B"s),
              (List{"p_a", "p_a"}));
}

TEST(Stash, TruncatedAndGarbledStreamsNeverGiveMoreThanTheyHold) {
    for (std::size_t at = 0; at < kStream.size(); ++at) {
        // A stream cut at any point before its end gives no list at all.
        EXPECT_EQ(list_format::read(kStream.substr(0, at)), std::nullopt) << at;
        for (const char byte : "\x00\x01\x09\x0E\x7F\x80\xFF"s) {
            std::string garbled = kStream;
            garbled[at] = byte;
            // A garbled byte may still leave a readable list, for instance with another letter in
            // a text, but not one with more than the two members. No list counts as zero.
            EXPECT_LE(list_format::read(garbled).value_or(List{}).size(), 2U) << at;
        }
    }
}

TEST(Stash, ReferencesCannotMultiplyASmallStream) {
    const std::string hundred = "\x64\0\0\0"s;
    // Builds a list of a hundred members whose text is stored once, followed by 99 references to
    // it. The loop starts at 1 because the stored text is itself the first member.
    const auto hundredCopiesOf = [&](const std::string& lengthAndText) {
        std::string stream = kHeader + kClass + "\x09\x02\0\0\0"s + hundred + hundred + "\x11\x02\0\0\0"s +
                             hundred + "\x06\x03\0\0\0"s + lengthAndText;
        for (int copy = 1; copy < 100; ++copy) stream += "\x09\x03\0\0\0"s;
        return list_format::read(stream + '\x0B');
    };
    EXPECT_EQ(hundredCopiesOf("\x03p_a"), List(100, "p_a"));
    // These references would turn a stream of under 2 KB into 102,400 bytes of text, so it is
    // refused, while a hundred times three letters is let through.
    EXPECT_FALSE(hundredCopiesOf("\x80\x08" + std::string(1024, 'x')));
}

TEST(Stash, AnUnreadableListIsKeptAndReadAsEmpty) {
    const ConsoleCapture console;
    // The first is not base64; the second is, but its three bytes are no list. Each is loaded
    // twice and reported once, and the second takes a new name so that the first copy is not
    // overwritten.
    for (const char* text : {"not base64!", "AAAA"}) {
        platform::prefs::setString("ItemList", text);
        EXPECT_EQ(StashUtility::LoadList("ItemList"), List{});
        EXPECT_EQ(StashUtility::LoadList("ItemList"), List{});
    }
    EXPECT_EQ(platform::prefs::getString("ItemList.damaged"), "not base64!");
    EXPECT_EQ(platform::prefs::getString("ItemList.damaged2"), "AAAA");
    EXPECT_EQ(console.errors().size(), 2U);
}

}  // namespace
