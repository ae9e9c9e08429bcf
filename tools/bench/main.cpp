// Plays the game in a real window and prints how quick and how large it is, each figure beside the floor
// that this machine sets for it, measured in the same run. What starts a program runs in a child process.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/child.h"
#include "bench/plays.h"
#include "bench/usage.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/memory.h"

namespace {

namespace fs = std::filesystem;
using namespace bench;

constexpr int launches = 5;
constexpr int decodes = 20;
constexpr int workRuns = 21;
// Flags that the fixed piece of work sets and looks up, so many that it takes about the millisecond that a
// tap's logic was held to on the machine the benchmark was written on.
constexpr int workFlags = 4000;

// Takes a copy, so the caller's order survives the sort. An even count gives the upper of the two
// middle values: 20 decodes give index 10, the eleventh smallest. An empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The index is rounded down: 40 values give index 38, the second largest. With 20 values or fewer
// it is simply the largest, so a short walkthrough is judged by its slowest tap.
double percentile95(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * 95 / 100)];
}

// Each run gets a new data folder, so no launch finds what an earlier one saved. `arguments` must
// hold the program and its mode, since the mode names the failure in the errors.
double launchSeconds(const std::vector<std::string>& arguments) {
    std::vector<double> times;
    for (int run = 0; run < launches; ++run) {
        const Folder data;
        Child child(arguments, data.path);
        const auto said = child.line();
        // Taken before `finish`, so that the child's shutdown is not counted as launch time.
        const double seconds = child.secondsSinceStart();
        // The prefix without a space fits both children: `launch` prints "frame" alone,
        // `bareWindow` adds a number after it.
        if (!said || !said->starts_with("frame")) throw platform::Error(arguments[1] + " showed no frame");
        child.finish(arguments[1]);
        times.push_back(seconds);
    }
    return median(times);
}

double decodeSeconds(const std::string& picture) {
    // Read once, ahead of the timed loop, so that only decoding is measured and not the disk.
    const auto bytes = platform::files::read(platform::files::assetPath(picture));
    if (!bytes) throw platform::Error(picture + " cannot be read");
    std::vector<double> times;
    for (int run = 0; run < decodes; ++run) {
        const auto start = Clock::now();
        if (!platform::decodeImage(*bytes)) throw platform::Error(picture + " cannot be decoded");
        times.push_back(secondsSince(start));
    }
    return median(times);
}

// A fixed piece of the kind of work a tap's logic does: flags named by text, set in a sorted map and looked
// up. Whatever slows the game's logic on this machine slows this as much.
volatile long workSink = 0;  // So that the lookups are not left out.

// Every run starts from an empty map and the same seed, so all runs do identical work and differ
// only by the machine's speed at that moment. The map is destroyed after the time is taken.
double fixedWorkSeconds() {
    std::vector<double> times;
    for (int run = 0; run < workRuns; ++run) {
        const auto start = Clock::now();
        std::map<std::string, int> flags;
        std::uint32_t seed = 1;
        for (int i = 0; i < workFlags; ++i) {
            // Unsigned arithmetic wraps, so the sequence is the same on every run.
            seed = seed * 1664525U + 1013904223U;
            // Names are drawn from 16000 possible flags, so the insertions land all over the map
            // instead of in order, and a name drawn twice adds to its entry.
            flags["flag" + std::to_string(seed % (4U * workFlags))] += i;
        }
        long found = 0;
        // Looks up flag0 to flag3999, the first quarter of the possible names, whether or not they
        // were set.
        for (int i = 0; i < workFlags; ++i)
            found += static_cast<long>(flags.count("flag" + std::to_string(i)));
        workSink = found;
        times.push_back(secondsSince(start));
    }
    return median(times);
}

// Counts a megabyte as 1024 * 1024 bytes and sums file sizes, not the disk blocks they occupy. A
// folder that cannot be opened throws, which ends the benchmark.
double folderMegabytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / (1024 * 1024);
}

// A blank line gives an empty list, so callers check the count before they index.
std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// The texts are ready to print, while `holds` is decided from the unrounded numbers. A measured
// 100.04 ms against an aim of 100.01 ms therefore prints as 100.0 ms on both sides and still
// fails.
struct Row {
    std::string figure;
    std::string measured;
    std::string aim;
    std::string floor;
    bool holds;
};

// The measurements run one after another, so that they do not compete for the machine. Each adds
// its row, and the table comes only at the end; a child that fails throws out of here, and no
// table is printed. Progress goes to stderr, which leaves stdout with the table alone.
int orchestrate(const std::string& walkthrough) {
    const std::string program = self();
    // The driver is looked for in the same folder as this program.
    const std::string driver = (fs::path(program).parent_path() / "latchkey-drive").string();
    const std::string room = platform::files::assetPath("room0/00.webp");
    const std::string closeUp = platform::files::assetPath("room0/00door.webp");
    std::vector<Row> rows;
    const auto ms = [](double seconds) { return fmt::format("{:.1f} ms", seconds * 1000); };
    const auto mb = [](double megabytes) { return fmt::format("{:.0f} MB", megabytes); };

    fmt::print(stderr, "Starting a bare window and the game, {} times each...\n", launches);
    const double bareLaunch = launchSeconds({program, "--bare-window"});
    const double gameLaunch = launchSeconds({program, "--launch"});
    // The aim moves with the machine: if a bare window takes 100 ms, the game may take 200 ms.
    rows.push_back({"launch to first frame", ms(gameLaunch), ms(2 * bareLaunch),
                    "a bare window: " + ms(bareLaunch), gameLaunch <= 2 * bareLaunch});

    fmt::print(stderr, "Decoding a room and a close-up, and doing a fixed piece of work...\n");
    const double roomDecode = decodeSeconds("room0/00.webp");
    const double closeUpDecode = decodeSeconds("room0/00door.webp");
    const double work = fixedWorkSeconds();

    fmt::print(stderr, "Playing the walkthrough twice in a window...\n");
    std::vector<double> shown;
    int unseen = 0;
    std::map<int, std::pair<double, double>> memory;
    {
        const Folder data;
        Child child({program, "--play", walkthrough}, data.path);
        // Reading until the output closes keeps the child from stalling on a full pipe, and lets
        // `finish` wait without a deadlock. Lines that match none of the shapes below are skipped.
        while (const auto said = child.line()) {
            const auto words = wordsOf(*said);
            if (words.size() == 2 && words[0] == "tap") {
                shown.push_back(std::stod(words[1]));
            } else if (words.size() == 1 && words[0] == "unseen") {
                // These taps have no time to give, so they are counted apart and stay out of the
                // percentile.
                ++unseen;
            } else if (words.size() == 4 && words[0] == "memory") {
                // Keyed by the number of the play, peak first: "memory 1 210.5 180.2" stores 210.5
                // and 180.2 under 1.
                memory[std::stoi(words[1])] = {std::stod(words[2]), std::stod(words[3])};
            }
        }
        child.finish("the play in a window (its console: " + data.path + "/console.txt)");
    }
    const double tapP95 = percentile95(shown);
    // A tap brings at most a room's worth of new pictures on screen, each decoded no larger than it is shown:
    // with its drawing, its frame is due within the time it takes to decode a room at full size.
    const double tapAim = roomDecode;
    rows.push_back(
        {"tap to the frame that shows its result, 95th percentile",
         fmt::format("{} ({} taps; {} more show nothing new at once)", ms(tapP95), shown.size(), unseen),
         ms(tapAim), fmt::format("decoding a room: {}, a close-up: {}", ms(roomDecode), ms(closeUpDecode)),
         tapP95 <= tapAim});

    fmt::print(stderr, "Playing the walkthrough without a window...\n");
    std::vector<double> logic;
    {
        const Folder data;
        Child child({program, "--logic", walkthrough}, data.path);
        while (const auto said = child.line()) {
            const auto words = wordsOf(*said);
            // One figure per tap, the sum of its touch and lift frames, whether or not they showed
            // anything.
            if (words.size() == 2 && words[0] == "logic") logic.push_back(std::stod(words[1]));
        }
        child.finish("the play without a window (its console: " + data.path + "/console.txt)");
    }
    const double logicP95 = percentile95(logic);
    rows.push_back({"game logic of a tap, without decoding and drawing, 95th percentile",
                    fmt::format("{} ({} taps)", ms(logicP95), logic.size()), ms(work),
                    fmt::format("a fixed piece of work, {} flags set and looked up: {}", workFlags, ms(work)),
                    logicP95 <= work});

    fmt::print(stderr, "Leaving the game scene alone for {} s...\n", stillSeconds);
    // Both starting values fail the row's test, so it cannot hold unless the child reports a
    // "still" line.
    int stillFrames = -1;
    double stillCore = 1;
    {
        const Folder data;
        Child child({program, "--still"}, data.path);
        while (const auto said = child.line()) {
            const auto words = wordsOf(*said);
            if (words.size() == 4 && words[0] == "still") {
                stillFrames = std::stoi(words[1]);
                // Processor seconds over elapsed seconds: 0.05 spent in 10 gives 0.005, printed as
                // 0.50% of a core.
                stillCore = std::stod(words[2]) / std::stod(words[3]);
            }
        }
        child.finish("the still view");
    }
    rows.push_back({"a still view",
                    fmt::format("{} frames drawn, {:.2f}% of a core", stillFrames, stillCore * 100),
                    "no frames, under 1% of a core", "", stillFrames == 0 && stillCore < 0.01});

    fmt::print(stderr, "Showing two pictures in a bare window...\n");
    double bareMemory = 0;
    {
        const Folder data;
        Child child({program, "--bare-window", room, closeUp}, data.path);
        // Here the space matters, because the number starts at index 6: "frame 85.3" gives 85.3.
        if (const auto said = child.line(); said && said->starts_with("frame "))
            bareMemory = std::stod(said->substr(6));
        child.finish("the bare window with two pictures");
    }
    const auto [firstPeak, firstResident] = memory[1];
    const auto [secondPeak, secondResident] = memory[2];
    // Growth has a small allowance: after a first peak of 200 MB the second may reach 204, and
    // after 180 MB in use at the end of the first play, 189 at the end of the second. The bare
    // window's figure is only shown for comparison and does not enter the test.
    rows.push_back(
        {"peak memory over the whole game",
         fmt::format("{}; after a second play {} (in use at the ends: {}, {})", mb(firstPeak), mb(secondPeak),
                     mb(firstResident), mb(secondResident)),
         "250 MB, and no growth on a second play", "a bare window with two pictures: " + mb(bareMemory),
         secondPeak <= 250 && secondPeak <= firstPeak * 1.02 && secondResident <= firstResident * 1.05});

    const double assets = folderMegabytes(platform::files::assetPath(""));
    rows.push_back({"assets", mb(assets), "40 MB", "", assets <= 40});

    fmt::print(stderr, "Playing the walkthrough in the driver...\n");
    double driven = 0;
    {
        const Folder data;
        // The driver gets the walkthrough as its standard input, not as an argument.
        Child child({driver}, data.path, walkthrough);
        // The lines are thrown away, but must be read: the loop's end marks the moment the driver
        // closed its output, and the time is taken then.
        while (child.line()) {
        }
        driven = child.secondsSinceStart();
        child.finish("the driver's walkthrough");
    }
    rows.push_back(
        {"the walkthrough in the driver", fmt::format("{:.1f} s", driven), "30 s", "", driven <= 30});

    fmt::print("\n| Figure | Measured | Must reach | Floor, measured now |\n|---|---|---|---|\n");
    bool allHold = true;
    for (const Row& row : rows) {
        fmt::print("| {} | {} {} | {} | {} |\n", row.figure, row.holds ? "✓" : "✗", row.measured, row.aim,
                   row.floor);
        // Set after the row is printed, so a failing row does not hide those below it. The result
        // becomes the exit status, which lets a script act on it.
        allHold = allHold && row.holds;
    }
    fmt::print("\n{}\n", allHold ? "Every figure holds." : "Some figures miss their mark.");
    return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// The same executable is both the benchmark and most of its children: `orchestrate` starts it
// again with the other modes. A child that throws writes its message to stderr, which its parent
// sent to console.txt, and exits with a failure that `finish` turns into an error there.
int main(int argc, char** argv) {
    // As the game's own programs do.
    platform::memory::returnLargeBlocksAtOnce();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string mode = arguments.empty() ? "" : arguments[0];
    const std::string walkthrough = arguments.size() > 1 ? arguments[1] : "";
    try {
        if (mode == "--launch") return launch();
        if (mode == "--play") return playInWindow(walkthrough);
        if (mode == "--logic") return playLogic(walkthrough);
        if (mode == "--still") return stillView();
        // The mode has matched, so there is at least one argument to step over. The rest may be
        // empty: without pictures this is the floor for the launch, with two the floor for memory.
        if (mode == "--bare-window") return bareWindow({arguments.begin() + 1, arguments.end()});
        if (mode == "--walkthrough" && arguments.size() == 2) return orchestrate(walkthrough);
        fmt::print(stderr, "usage: latchkey-bench --walkthrough FILE, in a session with a display\n");
        return EXIT_FAILURE;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "latchkey-bench: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
