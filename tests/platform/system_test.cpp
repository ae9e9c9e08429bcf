// What the desktop tells the game and does for it: the locale, reading a file, and opening an address.

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/url.h"
#include "support/console_capture.h"

namespace platform {
namespace {

TEST(Device, ReadsLanguageAndRegionFromTheLocale) {
    const struct {
        const char *locale, *language, *region;
    } cases[] = {
        {"ja_JP.UTF-8", "ja", "Japan"},  {"de_AT@euro", "de", "Austria"}, {"zh_CN.GB18030", "zh_cn", "China"},
        {"zh_HK", "zh_tw", "Hong Kong"}, {"zh.UTF-8", "zh", "Unknown"},   {"C.UTF-8", "en", "Unknown"},
    };
    for (const auto& [locale, language, region] : cases) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(device::language(), language);
        EXPECT_EQ(device::regionName(), region);
    }
    setenv("LC_ALL", "ko_KR", 1);
    EXPECT_EQ(device::language(), "ko");
}

TEST(Files, ReadGivesTheWholeFileInNoMoreRoomThanItTakes) {
    const std::string path = files::dataPath("pieces");
    std::string written;
    for (int i = 0; written.size() < 300'000; ++i) written += std::to_string(i);
    ASSERT_TRUE(files::replace(path, written));
    const auto read = files::read(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, written);
    EXPECT_EQ(read->capacity(), written.size());
    // A file of the system tells no size, and is read all the same.
    EXPECT_THAT(files::read("/proc/self/status").value_or(""), testing::HasSubstr("Pid:"));
    EXPECT_FALSE(files::read(files::dataPath("absent")));
}

TEST(Url, OnlyWebAndMailAddressesAreOpened) {
    const ConsoleCapture console;
    for (const char* address :
         {"https://example.com/", "mailto:a@example.com", "file:///bin/sh", "--help", ""}) {
        url::open(address);
    }
    EXPECT_EQ(console.count("open: "), 2);
    EXPECT_EQ(console.errors().size(), 3);
    EXPECT_EQ(url::escape("a-鍵 &\n"), "a-%E9%8D%B5%20%26%0A");
}

}  // namespace
}  // namespace platform
