// Plays the game in a real window and prints how quick and how large it is, each figure beside the floor
// that this machine sets for it, measured in the same run. Every measurement that starts a program runs in
// a child process of its own, since the game plays once in a process and a launch must be a real one.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/desktop.h"
#include "engine/inspect.h"
#include "engine/loop.h"
#include "engine/scenes.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/screen.h"

// POSIX leaves this declaration to the program. Child copies the parent's environment from it.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Kind = platform::InputEvent::Kind;
using Clock = std::chrono::steady_clock;

constexpr platform::Vec2 phone{750, 1622};
constexpr int launches = 5;
constexpr int decodes = 20;
constexpr double stillSeconds = 5;
// Seconds of the virtual clock in settle(), but of the real one in stillView().
constexpr double longestSettle = 30;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// With an even count this is the upper of the two middle values: of 20 decodes the eleventh in
// order, of 5 launches the third. No values give 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Takes a value that was measured, without interpolation: of 200 sorted values, index 200 * 95 /
// 100 = 190. With 20 or fewer it is the largest. No values give 0.
double percentile95(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * 95 / 100)];
}

// Linux counts ru_maxrss in kilobytes. It is a high-water mark for the whole life of the process,
// so it does not fall when memory is given back.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The second field of statm is the resident size in pages, hence the page size. Unlike the peak,
// this can fall again.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// User and system time of all threads of this process since it began. Callers take the difference
// of two readings.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

app::Options phoneOptions() {
    app::Options options;
    options.size = phone;
    return options;
}

// ---- The children ----

// One frame of the virtual clock, as the driver plays it.
void frame() {
    // The clock moves before the step, so that the step sees the new time. Once the game wants to
    // quit, time still advances but nothing is stepped.
    platform::clock::advance(engine::frameSeconds);
    if (!engine::wantsToQuit()) engine::step();
}

// What the two frames of one tap cost, and whether each of them showed something new.
struct TapCost {
    double touch = 0;  // Seconds, from the finger's touch until its frame was done.
    double lift = 0;   // From its lift.
    bool shownAtTouch = false;
    bool shownAtLift = false;

    // The time until the screen showed the tap's answer, if it showed one while the finger was on the glass.
    std::optional<double> untilShown() const {
        if (shownAtTouch) return touch;
        if (shownAtLift) return lift;
        return std::nullopt;
    }
};

// A tap as the window's loop takes it: each event is answered in the frame that it wakes.
TapCost tap(platform::Vec2 point) {
    TapCost cost;
    for (const auto kind : {Kind::PointerDown, Kind::PointerUp}) {
        // The counter shows whether this very frame drew. The clock starts before the event is
        // pushed, so the time covers its handling as well as the frame.
        const int before = platform::screen::framesDrawn();
        const auto start = Clock::now();
        platform::input::push({kind, point});
        frame();
        const bool shown = platform::screen::framesDrawn() > before;
        (kind == Kind::PointerDown ? cost.touch : cost.lift) = secondsSince(start);
        (kind == Kind::PointerDown ? cost.shownAtTouch : cost.shownAtLift) = shown;
    }
    return cost;
}

// Plays at least one frame before asking whether the game is at rest, so that what was just set
// off can begin. It gives up without an error after `longestSettle` of virtual time.
void settle() {
    for (int left = static_cast<int>(longestSettle / engine::frameSeconds); left > 0; --left) {
        frame();
        if (engine::isSettled() || engine::wantsToQuit()) return;
    }
}

// Plays the commands of a walkthrough (tap, wait and settle) and prints what each tap cost, under `label`.
void playWalkthrough(const std::string& path, const std::string& label) {
    std::ifstream commands(path);
    if (!commands) throw platform::Error(path + " cannot be read");
    int number = 0;
    for (std::string line; std::getline(commands, line);) {
        // Blank lines and comments count too, so that an error names the line as an editor shows
        // it.
        ++number;
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb.starts_with('#')) continue;
        if (verb == "settle") {
            settle();

        } else if (verb == "wait") {
            double seconds = 0;
            words >> seconds;
            // Waits are rounded to whole frames; one shorter than half a frame plays none.
            for (long left = std::lround(seconds / engine::frameSeconds); left > 0; --left) frame();
        } else if (verb == "tap") {
            std::string first;
            std::string second;
            words >> first >> second;
            std::optional<platform::Vec2> point;
            // One word is the name of an object to find on screen, two are coordinates.
            if (second.empty()) {
                point = engine::pointToTap(first);
            } else {
                point = platform::Vec2{std::stof(first), std::stof(second)};
            }
            // A name that no touch reaches means that the game has left the path of the
            // walkthrough. Stopping here, with the loaded scenes named, is better than timing taps
            // on the wrong screen.
            if (!point) {
                std::string scenes;
                for (const auto& scene : engine::loadedScenes()) scenes += " " + scene;
                throw platform::Error(
                    fmt::format("{}:{}: no touch reaches \"{}\" in{}", path, number, first, scenes));
            }
            const TapCost cost = tap(*point);
            // The logic run has no window, so it reports the full cost of both frames whether or
            // not anything was shown. Otherwise only the time until the answer was seen counts,
            // and a tap without one is reported as "unseen" to keep it out of the percentile.
            if (label == "logic") {
                fmt::print("logic {:.6f}\n", cost.touch + cost.lift);
            } else if (const auto seconds = cost.untilShown()) {
                fmt::print("tap {:.6f}\n", *seconds);
            } else {
                fmt::print("unseen\n");
            }
        } else {
            throw platform::Error(
                fmt::format("{}:{}: the benchmark plays only tap, wait and settle", path, number));
        }
    }
}

// From the closing screen that ends the walkthrough to the first launch again, through the data reset.
void startOver() {
    // The order matters: each tap must have settled before the next button is looked up, since
    // that button may not be there until then.
    for (const char* name : {"ButtonClose", "BtnReset", "btnYes"}) {
        const auto point = engine::pointToTap(name);
        if (!point)
            throw platform::Error(fmt::format("the closing screen has no \"{}\" to start over", name));
        tap(*point);
        settle();
    }
}

// The game as the player starts it, until its first frame is on screen.
int launch() {
    const app::Options options = phoneOptions();
    // The desktop is made before the application and, being destroyed in reverse order, outlives
    // it.
    const app::Desktop desktop(options);
    const app::Application application(options);
    for (double last = platform::clock::now();
         platform::screen::framesDrawn() == 0 && !engine::wantsToQuit();) {
        platform::input::waitUntil(last + engine::frameSeconds);
        const double now = platform::clock::now();
        // The step gets the real time that passed, not a fixed frame, because this run is on the
        // real clock.
        engine::step(now - last);
        last = now;
    }
    fmt::print("frame\n");
    // Standard output is a pipe here and therefore buffered. Without the flush the line would
    // reach the parent only at exit, and the launch time would include closing the game.
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

// The walkthrough twice in a real window, the second time after a data reset, with the window's drawing
// and decoding in every frame, on the virtual clock so that the waits of events cost nothing.
int playInWindow(const std::string& walkthrough) {
    // The clock and the seed are set before the application exists, so that nothing in it starts
    // on real time or on other random numbers.
    platform::clock::useVirtual();
    platform::random::seed(1);
    // No sound card: sounds and movies would keep to its real time, which the virtual clock outruns.
    platform::screen::openWindow("Latchkey", phone);
    const app::Application application(phoneOptions());
    frame();
    playWalkthrough(walkthrough, "tap");
    // The fields are the number of the play, the peak and the memory in use at its end;
    // orchestrate() reads them by position. The second peak covers both plays, so it cannot be
    // below the first.
    fmt::print("memory 1 {:.1f} {:.1f}\n", peakMegabytes(), residentMegabytes());
    startOver();
    playWalkthrough(walkthrough, "tap");
    fmt::print("memory 2 {:.1f} {:.1f}\n", peakMegabytes(), residentMegabytes());
    platform::screen::closeWindow();
    return EXIT_SUCCESS;
}

// The walkthrough without a window: only the game's logic is left in a tap.
int playLogic(const std::string& walkthrough) {
    platform::clock::useVirtual();
    platform::random::seed(1);
    const app::Application application(phoneOptions());
    frame();
    playWalkthrough(walkthrough, "logic");
    return EXIT_SUCCESS;
}

// The game scene in a real window on the real clock, left alone once it has come to rest.
int stillView() {
    app::Options options = phoneOptions();
    options.scene = "4_Game";
    const app::Desktop desktop(options);
    const app::Application application(options);
    double last = platform::clock::now();
    // Runs the game on the real clock up to a given moment. `last` is shared by all the calls, so
    // the time between two of them goes into the next step and none is lost.
    const auto runUntil = [&](double end) {
        while (platform::clock::now() < end && !engine::wantsToQuit()) {
            platform::input::waitUntil(last + engine::frameSeconds);
            const double now = platform::clock::now();
            engine::step(now - last);
            last = now;
        }
    };
    const double start = platform::clock::now();
    // Always runs the full 30 seconds, even if the game rests sooner. After that it is given up to
    // 30 more, checked every half second.
    runUntil(start + longestSettle);
    // Wait for rest, then a little more for the last frame of it.
    while (!engine::isSettled() && platform::clock::now() < start + 2 * longestSettle) runUntil(last + 0.5);
    runUntil(last + 1);
    // The counters are read after the game has come to rest, so that loading and the first
    // drawings stay out of the figures.
    const int frames = platform::screen::framesDrawn();
    const double cpu = cpuSeconds();
    const double from = platform::clock::now();
    runUntil(from + stillSeconds);
    // The last wait can end past the mark, so the time that really passed is reported, and the
    // share of a core is worked out from that rather than from `stillSeconds`.
    const double spent = platform::clock::now() - from;
    fmt::print("still {} {:.6f} {:.3f}\n", platform::screen::framesDrawn() - frames, cpuSeconds() - cpu,
               spent);
    return EXIT_SUCCESS;
}

// A bare window of the same libraries: open, one frame, done. With pictures, it also shows them.
int bareWindow(const std::vector<std::string>& pictures) {
    platform::screen::openWindow("Floor", phone);
    platform::Frame shown;
    for (const auto& picture : pictures) {
        const auto image = platform::decodeImage(platform::files::read(picture).value_or(""));
        if (!image) throw platform::Error(picture + " cannot be decoded");
        // Scales a picture to the full width and keeps its proportions: one of 1500 by 1000
        // becomes 750 by 500.
        const float height = image->size().y * phone.x / image->size().x;
        shown.push_back({.texture = platform::makeTexture(*image),
                         .placement = platform::placementOf({0, 0, phone.x, height})});
    }
    // Without pictures there is still one small item, so that the frame has something to draw.
    if (shown.empty()) shown.push_back({.placement = platform::placementOf({0, 0, 1, 1})});
    platform::screen::present(shown);
    // The launch measurement looks only at the word, the memory measurement also at the number
    // after it. Flushed before the window closes, so that closing is not timed.
    fmt::print("frame {:.1f}\n", peakMegabytes());
    std::fflush(stdout);
    platform::screen::closeWindow();
    return EXIT_SUCCESS;
}

// ---- The parent ----

std::string self() {
    return fs::read_symlink("/proc/self/exe").string();
}

// A child's output, line by line, as it comes.
class Child {
public:
    // Starts a program with its output on a pipe, its errors in console.txt in the data folder
    // and, if `input` is given, that file as its standard input. The first argument must be a
    // path, because posix_spawn does not search PATH.
    Child(const std::vector<std::string>& arguments, const std::string& dataFolder,
          const std::string& input = "") {
        int ends[2];
        if (pipe(ends) != 0) throw platform::Error("no pipe for a child");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        // The child has no use for the reading end. Left open there, it would keep the pipe from
        // breaking when the parent stops reading.
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (dataFolder + "/console.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (!input.empty())
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
        // A data folder of its own keeps the child from the player's saved game. The inherited
        // values of these three are dropped below, so that no name is listed twice.
        std::vector<std::string> environment{"XDG_DATA_HOME=" + dataFolder, "LANG=en_US.UTF-8", "LC_ALL="};
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view variable(*entry);
            if (!variable.starts_with("XDG_DATA_HOME=") && !variable.starts_with("LANG=") &&
                !variable.starts_with("LC_ALL=")) {
                environment.emplace_back(variable);
            }
        }
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        envp.reserve(environment.size() + 1);
        // These pointers reach into the strings of `environment`, so nothing may be added to it
        // from here on: growth would move the strings. Both lists must end in a null pointer.
        for (auto& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);
        // Taken just before the spawn, so that the start of the process itself is part of the
        // launch time.
        started_ = Clock::now();
        const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // The parent must let go of the writing end, or line() would wait forever for the end of
        // the output after the child has gone.
        close(ends[1]);
        if (failed) {
            // A destructor does not run for an object whose constructor throws, so the reading end
            // is closed by hand.
            close(ends[0]);
            throw platform::Error(arguments[0] + " cannot be started");
        }
        output_ = fdopen(ends[0], "r");
    }
    ~Child() {
        // Closing the pipe before waiting matters when an error cuts the reading short: a child
        // blocked on a full pipe then gets a write error instead of holding up the wait for good.
        if (output_) std::fclose(output_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next line without its newline: "frame" and a newline are 6 characters, of which 5 are
    // kept. Blocks until the child has written one. Empty at the end of the output; a blank line
    // is an empty string instead, so reading loops go on past it.
    std::optional<std::string> line() {
        char* text = nullptr;
        size_t size = 0;
        const ssize_t length = getline(&text, &size, output_);
        std::optional<std::string> read;
        if (length > 0) read = std::string(text, static_cast<size_t>(length) - (text[length - 1] == '\n'));
        // getline allocates the buffer, and it has to be freed even when nothing was read.
        std::free(text);
        return read;
    }
    double secondsSinceStart() const { return secondsSince(started_); }
    // Throws when the child did not end well.
    void finish(const std::string& what) {
        int status = 0;
        waitpid(pid_, &status, 0);
        // Tells the destructor that the child has already been waited for.
        pid_ = 0;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw platform::Error(what + " failed");
    }

private:
    pid_t pid_ = 0;
    FILE* output_ = nullptr;
    Clock::time_point started_;
};

struct Folder {
    Folder() {
        // mkdtemp replaces the six X in place, so the pattern must be a string that can be
        // changed. The folder stays after the run, and with it the console.txt that an error
        // message points to.
        std::string pattern = (fs::temp_directory_path() / "latchkey-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw platform::Error("no temporary folder");
        path = pattern;
    }
    std::string path;
};

// Seconds from the start of a program to its first frame, the median of a few starts.
double launchSeconds(const std::vector<std::string>& arguments) {
    std::vector<double> times;
    for (int run = 0; run < launches; ++run) {
        // A new data folder for each run makes every start a first launch, with nothing saved by
        // the run before.
        const Folder data;
        Child child(arguments, data.path);
        const auto said = child.line();
        // Read as soon as the line arrives and before finish(), which waits for the child to shut
        // down.
        const double seconds = child.secondsSinceStart();
        if (!said || !said->starts_with("frame")) throw platform::Error(arguments[1] + " showed no frame");
        child.finish(arguments[1]);
        times.push_back(seconds);
    }
    return median(times);
}

// Runs in the parent itself. The file is read once, outside the timing, so the figure is for
// decoding from memory alone.
double decodeSeconds(const std::string& picture) {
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

double folderMegabytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / (1024 * 1024);
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// One line of the printed table. The texts are for the reader; `holds` alone decides the mark and
// the exit code. `floor` stays empty where there is nothing to compare with.
struct Row {
    std::string figure;
    std::string measured;
    std::string aim;
    std::string floor;
    bool holds;
};

// Takes the measurements one after another, so that no two children compete for the machine, and
// collects a row for each figure. The table is printed only at the end; progress goes to the error
// stream, which keeps the standard output fit to be saved.
int orchestrate(const std::string& walkthrough) {
    const std::string bench = self();
    const std::string driver = (fs::path(bench).parent_path() / "latchkey-drive").string();
    const std::string room = platform::files::assetPath("room0/00.webp");
    const std::string closeUp = platform::files::assetPath("room0/00door.webp");
    std::vector<Row> rows;
    const auto ms = [](double seconds) { return fmt::format("{:.1f} ms", seconds * 1000); };
    const auto mb = [](double megabytes) { return fmt::format("{:.0f} MB", megabytes); };

    fmt::print(stderr, "Starting a bare window and the game, {} times each...\n", launches);
    const double bareLaunch = launchSeconds({bench, "--bare-window"});
    const double gameLaunch = launchSeconds({bench, "--launch"});
    // The aim moves with the machine: if a bare window takes 80 ms, the game may take 160 ms.
    rows.push_back({"launch to first frame", ms(gameLaunch), ms(2 * bareLaunch),
                    "a bare window: " + ms(bareLaunch), gameLaunch <= 2 * bareLaunch});

    fmt::print(stderr, "Decoding a room and a close-up...\n");
    const double roomDecode = decodeSeconds("room0/00.webp");
    const double closeUpDecode = decodeSeconds("room0/00door.webp");

    fmt::print(stderr, "Playing the walkthrough twice in a window...\n");
    std::vector<double> shown;
    int unseen = 0;
    // From the number of the play to its peak and its memory in use.
    std::map<int, std::pair<double, double>> memory;
    {
        const Folder data;
        Child child({bench, "--play", walkthrough}, data.path);
        while (const auto said = child.line()) {
            const auto words = wordsOf(*said);
            // Both the number of words and the first word must match, so other lines that a child
            // prints are passed over.
            if (words.size() == 2 && words[0] == "tap") {
                shown.push_back(std::stod(words[1]));
            } else if (words.size() == 1 && words[0] == "unseen") {
                ++unseen;
            } else if (words.size() == 4 && words[0] == "memory") {
                memory[std::stoi(words[1])] = {std::stod(words[2]), std::stod(words[3])};
            }
        }
        child.finish("the play in a window (its console: " + data.path + "/console.txt)");
    }
    // Covers only taps that showed something; the others are counted in the text of the row.
    const double tapP95 = percentile95(shown);
    rows.push_back(
        {"tap to the frame that shows its result, 95th percentile",
         fmt::format("{} ({} taps; {} more show nothing new at once)", ms(tapP95), shown.size(), unseen),
         "33 ms", fmt::format("decoding a close-up: {}, a room: {}", ms(closeUpDecode), ms(roomDecode)),
         tapP95 <= 0.033});

    fmt::print(stderr, "Playing the walkthrough without a window...\n");
    std::vector<double> logic;
    {
        const Folder data;
        Child child({bench, "--logic", walkthrough}, data.path);
        while (const auto said = child.line()) {
            const auto words = wordsOf(*said);
            if (words.size() == 2 && words[0] == "logic") logic.push_back(std::stod(words[1]));
        }
        child.finish("the play without a window (its console: " + data.path + "/console.txt)");
    }
    const double logicP95 = percentile95(logic);
    rows.push_back({"game logic of a tap, without decoding and drawing, 95th percentile",
                    fmt::format("{} ({} taps)", ms(logicP95), logic.size()), "1 ms", "", logicP95 <= 0.001});

    fmt::print(stderr, "Leaving the game scene alone for {} s...\n", stillSeconds);
    // Starting values that miss the mark, so that a child which reports nothing cannot pass.
    int stillFrames = -1;
    double stillCore = 1;
    {
        const Folder data;
        Child child({bench, "--still"}, data.path);
        while (const auto said = child.line()) {
            const auto words = wordsOf(*said);
            if (words.size() == 4 && words[0] == "still") {
                stillFrames = std::stoi(words[1]);
                // Processor time over real time: 0.02 s within 5 s is 0.4% of a core.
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
        Child child({bench, "--bare-window", room, closeUp}, data.path);
        // The number begins after the six characters of "frame ".
        if (const auto said = child.line(); said && said->starts_with("frame "))
            bareMemory = std::stod(said->substr(6));
        child.finish("the bare window with two pictures");
    }
    const auto [firstPeak, firstResident] = memory[1];
    const auto [secondPeak, secondResident] = memory[2];
    // All three conditions must hold. The margins allow for small variations between plays: after
    // a first peak of 200 MB the second may reach 204 MB, and 100 MB in use may become 105 MB.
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
        Child child({driver}, data.path, walkthrough);
        // The output is not needed, but it must be read, or the driver would block once the pipe
        // is full. The loop ends when the driver closes its output, which is when the time is
        // taken.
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
        allHold = allHold && row.holds;
    }
    fmt::print("\n{}\n", allHold ? "Every figure holds." : "Some figures miss their mark.");
    // A figure that misses its mark also fails the program, so a script can tell from the exit
    // code.
    return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// Serves as parent and as child: orchestrate() starts this same program again with one of the
// other modes. An exception in a child is printed to its console.txt and gives a failing exit
// code, which finish() turns into an exception in the parent.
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
        // All the arguments after the mode are pictures; there may be none.
        if (mode == "--bare-window") return bareWindow({arguments.begin() + 1, arguments.end()});
        if (mode == "--walkthrough" && arguments.size() == 2) return orchestrate(walkthrough);
        fmt::print(stderr, "usage: latchkey-bench --walkthrough FILE, in a session with a display\n");
        return EXIT_FAILURE;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "latchkey-bench: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
