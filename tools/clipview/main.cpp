// clipview: draws the symbols of the clip files to PNG pictures, one frame or a contact sheet of many,
// without a window.
//
//   clipview --content DIR --symbol NAME [--frames 1,10,20|all|every:N] [--scale S] [--out file.png]
//   clipview --content DIR --sheet 'prefix*' [--frames ...] --out sheet.png
//   clipview --content DIR --list ['prefix*']
//
// A rig is drawn at rest. The games' classes are registered as in the games, so that a symbol made as one
// runs its frame scripts: a language clip shows the language of --lang (English unless given).

#include "FrameShots.h"
#include "SheetImage.h"

#include "escape/Languages.h"
#include "escape/Quillmoor.h"
#include "runtime/clip/ClipError.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/Values.h"
#include "runtime/host/Application.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

// "1,10,20", "all", "every:N"; frames outside the clip are dropped.
std::optional<std::vector<int>> parseFrames(const std::string& text, int total)
{
    // The set sorts the frames and drops repeats, so "10,1,10" becomes 1, 10, the ascending order
    // that FrameShots::take asks for.
    std::set<int> frames;
    if (text == "all") {
        for (int f = 1; f <= total; ++f) {
            frames.insert(f);
        }
    } else if (text.rfind("every:", 0) == 0) {
        // The prefix is six characters long. "every:5" on a clip of 12 frames gives 1, 6 and 11. A
        // step below 1 is refused because 0.5 would be cut to 0 and the loop would never end.
        auto step = runtime::clip::Values::number(text.substr(6));
        if (!step || *step < 1) {
            return std::nullopt;
        }
        for (int f = 1; f <= total; f += static_cast<int>(*step)) {
            frames.insert(f);
        }
    } else {
        auto list = runtime::clip::Values::numbers(text);
        if (!list) {
            return std::nullopt;
        }
        for (double f : *list) {
            // The range is tested before the cast, and a fraction is cut off: 2.7 means frame 2.
            // When every number is out of range the result is an empty list, not nullopt, which is
            // kept for text that cannot be read.
            if (f >= 1 && f <= total) {
                frames.insert(static_cast<int>(f));
            }
        }
    }
    return std::vector<int>(frames.begin(), frames.end());
}

// "960x540".
std::optional<std::pair<int, int>> parseSize(const std::string& text)
{
    auto x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    // With the x turned into a comma, the list reader does the parsing: "960x540" is read as
    // "960,540". Exactly two numbers of at least 1 are accepted.
    auto numbers = runtime::clip::Values::numbers(text.substr(0, x) + "," + text.substr(x + 1));
    if (!numbers || numbers->size() != 2 || (*numbers)[0] < 1 || (*numbers)[1] < 1) {
        return std::nullopt;
    }
    return std::make_pair(static_cast<int>((*numbers)[0]), static_cast<int>((*numbers)[1]));
}

// Reads every .clip file below the folder (or only `file`); a file with a fault is reported and skipped.
int readContent(runtime::clip::Library& library, const fs::path& content, const std::string& file)
{
    std::vector<fs::path> files;
    if (!file.empty()) {
        files.push_back(fs::path(file).is_absolute() ? fs::path(file) : content / file);
    } else {
        for (const auto& entry : fs::recursive_directory_iterator(content)) {
            if (entry.is_regular_file() && entry.path().extension() == ".clip") {
                files.push_back(entry.path());
            }
        }
        // A directory walk has no fixed order; sorting makes each run read the files, and report
        // their faults, in the same order.
        std::sort(files.begin(), files.end());
    }
    int faults = 0;
    for (const fs::path& path : files) {
        // Only a ClipError is counted and passed over, so the other files are still read. The
        // count later turns the exit code to 1.
        try {
            runtime::clip::ClipReader::readFile(library, path, content);
        } catch (const runtime::clip::ClipError& error) {
            std::cerr << "clipview: " << error.what() << "\n";
            ++faults;
        }
    }
    return faults;
}

// The shell pattern must match the whole name. With no flags set, '*' also matches dots and
// slashes, so 'cast.*' finds "cast.walk.left" too.
std::vector<std::string> matching(const runtime::clip::Library& library, const std::string& pattern)
{
    std::vector<std::string> names;
    for (const std::string& name : library.names()) {
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) {
            names.push_back(name);
        }
    }
    return names;
}

// The name must be in the library, since the result of find is used without a test; main asks
// has() first.
bool placeable(const runtime::clip::Library& library, const std::string& name)
{
    return library.find(name)->kind != runtime::clip::Symbol::Kind::Sound;
}

// A rig is drawn at rest, through a one-frame action clip made for it; the name of that clip.
std::string restPose(runtime::clip::Library& library, const std::string& rig)
{
    // For a rig "hero" this reads the one line "clip hero.$rest rig=hero frames 1" into the
    // library. The has() test keeps a later call from defining the same clip twice.
    std::string clip = rig + ".$rest";
    if (!library.has(clip)) {
        runtime::clip::ClipReader::readText(
            library, fmt::format("clip {} rig={} frames 1\n", clip, rig), "clipview.clip", library.contentRoot());
    }
    return clip;
}

} // namespace

// Parses the options, reads the content, then either lists names or gathers shots and writes one
// picture. The exit code is 2 for an option value or choice refused here, 1 when content had
// faults or nothing could be drawn or written, and 0 otherwise; the option parser returns codes of
// its own.
int main(int argc, char** argv)
{
    CLI::App app{"Draws symbols of clip files to PNG pictures."};
    std::string content;
    std::string file;
    std::string symbol;
    std::string sheet;
    std::string framesText;
    std::string out;
    std::string background = "#ffffff";
    std::string stageSize = "960x540";
    std::optional<std::string> list;
    std::string language{escape::Languages::kCodes.front()};
    double scale = 1;
    int columns = 0;
    app.add_option("--content", content, "the content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--file", file, "read only this clip file (relative to the content folder)");
    auto* symbolOption = app.add_option("--symbol", symbol, "the symbol to draw");
    auto* sheetOption = app.add_option("--sheet", sheet, "draw every symbol whose name matches, e.g. 'cast.*'");
    app.add_option("--list", list, "print the symbol names (those matching the pattern)")->expected(0, 1);
    app.add_option("--frames", framesText, "1,10,20 | all | every:N (default 1)");
    app.add_option("--scale", scale, "device pixels per stage unit")->check(CLI::Range(0.05, 16.0));
    app.add_option("--out", out, "the PNG to write (default: the symbol's name, or sheet.png)");
    app.add_option("--columns", columns, "columns of a sheet (default: as square as it comes)");
    app.add_option("--background", background, "the colour behind the art, #rrggbb");
    app.add_option("--stage", stageSize, "the stage, WxH: what a camera without a view of its own shows");
    app.add_option("--lang", language, "the language that language clips show, e.g. pt or zh-TW (default en)")
        ->check(CLI::IsMember(
            std::vector<std::string>(escape::Languages::kCodes.begin(), escape::Languages::kCodes.end())));
    // The two options cannot be given together, so below an empty symbol alone means that a sheet
    // was asked for.
    symbolOption->excludes(sheetOption);
    CLI11_PARSE(app, argc, argv);
    // The language and the classes are set before any symbol is made, because frame scripts may
    // run as soon as frames are drawn.
    runtime::host::Application::instance().setLanguage(language);
    escape::registerClasses();

    fs::path root = fs::weakly_canonical(content);
    auto library = runtime::core::make<runtime::clip::Library>(root);
    int faults = readContent(*library, root, file);

    if (list) {
        // An empty pattern lists every name. The run ends here, so the drawing options are not
        // looked at.
        for (const std::string& name : matching(*library, list->empty() ? "*" : *list)) {
            std::cout << name << "\n";
        }
        return faults == 0 ? 0 : 1;
    }
    if (symbol.empty() && sheet.empty()) {
        std::cerr << "clipview: name a --symbol, a --sheet or --list\n";
        return 2;
    }

    clipview::FrameShots::Options options;
    options.scale = scale;
    auto colour = runtime::clip::Values::colour(background);
    auto stage = parseSize(stageSize);
    if (!colour || !stage) {
        std::cerr << "clipview: --background is #rrggbb and --stage is WxH\n";
        return 2;
    }
    // Keeps the 24 bits of #rrggbb and drops whatever lies above them.
    options.background = *colour & 0xFFFFFFU;
    options.stageWidth = stage->first;
    options.stageHeight = stage->second;

    std::vector<std::string> names = symbol.empty() ? matching(*library, sheet) : std::vector<std::string>{symbol};
    // A --symbol name has not been looked up yet, so has() must come first: placeable() relies on
    // the name being there. Sounds drop out because they have nothing to draw.
    names.erase(std::remove_if(names.begin(), names.end(),
                    [&](const std::string& name) { return !library->has(name) || !placeable(*library, name); }),
        names.end());
    if (names.empty()) {
        std::cerr << "clipview: no symbol to draw named " << (symbol.empty() ? sheet : symbol) << "\n";
        return 1;
    }

    std::vector<clipview::Shot> shots;
    for (const std::string& name : names) {
        // Frames are parsed again for each symbol because "all" and the upper limit depend on its
        // own length.
        int total = clipview::FrameShots::totalFrames(*library, name);
        auto frames = parseFrames(framesText.empty() ? "1" : framesText, total);
        if (!frames) {
            std::cerr << "clipview: --frames is 1,10,20 or all or every:N\n";
            return 2;
        }
        // The kind and the frame count come from the rig itself, which counts as one frame and so
        // fits its one-frame rest clip.
        bool rig = library->find(name)->kind == runtime::clip::Symbol::Kind::Rig;
        for (auto& shot :
            clipview::FrameShots::take(*library, rig ? restPose(*library, name) : name, *frames, options)) {
            if (!sheet.empty()) {
                // On a sheet the name comes first. Several frames of "cast.walk" get their own
                // label added, such as "cast.walk 10"; a single frame or a rig shows the name
                // alone. With --symbol the labels stay as take() made them.
                shot.label = shot.label.empty() || frames->size() == 1 || rig ? name : name + " " + shot.label;
            }
            shots.push_back(std::move(shot));
        }
    }
    // The list was readable but matched nothing, as with --frames 50 on clips of 20 frames.
    if (shots.empty()) {
        std::cerr << "clipview: --frames " << framesText << " names no frame of " << (symbol.empty() ? sheet : symbol)
                  << "\n";
        return 1;
    }
    if (out.empty()) {
        out = symbol.empty() ? "sheet.png" : symbol + ".png";
    }
    // A lone shot of a --symbol is written bare, without grid or label. --sheet gives a grid even
    // when one symbol matches.
    const clipview::Shot picture =
        shots.size() == 1 && sheet.empty() ? shots.front() : clipview::SheetImage::sheet(shots, columns);
    if (!clipview::SheetImage::write(picture, out)) {
        std::cerr << "clipview: cannot write " << out << "\n";
        return 1;
    }
    std::cout << out << ": " << picture.width << "x" << picture.height << ", " << shots.size() << " shot"
              << (shots.size() == 1 ? "" : "s") << "\n";
    // The picture has been written by now, yet faults in the content still give 1 so that a
    // calling script notices them.
    return faults == 0 ? 0 : 1;
}
