// Gathers the readable content sources into the database that the game opens.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <span>

#include "content/sources.h"

namespace {

/// The build stays readable while a room is being made; the content check lists every gap.
void warnAbout(const std::vector<std::string>& gaps) {
    constexpr std::size_t kShown = 5;
    for (const std::string& gap : std::span(gaps).first(std::min(kShown, gaps.size()))) {
        std::cerr << "warning: " << gap << '\n';
    }
    if (gaps.size() > kShown) std::cerr << "warning: and " << gaps.size() - kShown << " more\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: latchkey-content CONTENT_FOLDER ASSET_FOLDER DATABASE\n";
        return EXIT_FAILURE;
    }
    const content::Sources sources = content::readSources(argv[1], argv[2]);
    warnAbout(sources.gaps);
    for (const std::string& error : sources.errors) std::cerr << "error: " << error << '\n';
    if (!sources.errors.empty()) return EXIT_FAILURE;

    try {
        content::writeDatabase(sources, argv[3]);
    } catch (const std::exception& fault) {
        std::cerr << "error: " << argv[3] << ": " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
