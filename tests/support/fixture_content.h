#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "content/sources.h"
#include "core/content.h"
#include "platform/files.h"

// Reads content that a test gives as file names ("content/rooms/a.json") and their texts.
inline content::Sources readFixture(const std::map<std::string, std::string>& files) {
    const std::filesystem::path root = platform::files::dataPath("fixture");
    std::filesystem::remove_all(root);
    for (const auto& [name, text] : files) {
        std::filesystem::create_directories((root / name).parent_path());
        EXPECT_TRUE(platform::files::replace(root / name, text));
    }
    return content::readSources(root / "content", root / "assets");
}

// Makes these the rows that the game reads from now on.
inline void openFixture(const content::Sources& sources) {
    EXPECT_EQ(sources.errors, std::vector<std::string>{});
    const std::string file = platform::files::dataPath("fixture.db");
    content::writeDatabase(sources, file);
    KQ_DB::Open(file);
}
