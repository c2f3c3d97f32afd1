// Quillmoor played by clicks alone through the drive tool's commands: every fail, every ending, the
// treats and every achievement, each retry followed; then a new run of the game finds the record.

#include "QuillmoorSession.h"

#include "escape/Record.h"
#include "runtime/core/Json.h"
#include "runtime/io/Storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using runtime::core::Value;

class QuillmoorJourney : public e2e::QuillmoorSession {
protected:
    // Waits until the button can be clicked and clicks it.
    void press(const std::string& path)
    {
        run("until " + path);
        run("click " + path);
    }
    // Clicks a timed prompt's button at the last moment: a click holds the press for a frame, so it
    // presses a frame before the last live one, `frames` after the button came alive, and releases on it.
    void pressLate(const std::string& path, int frames)
    {
        run("until " + path);
        run("frames " + std::to_string(frames - 1));
        run("click " + path);
    }
    // Lets a timed prompt run out: on its time-out frame the button is gone.
    void letRunOut(const std::string& path, int frames)
    {
        run("until " + path);
        run("frames " + std::to_string(frames));
        EXPECT_FALSE(driver_->run("click " + path)["ok"].toBoolean()) << path << " is gone on its time-out frame";
    }

    std::string text(std::string_view name) { return field(run("tree")["tree"], name, "text").toString(); }
    bool playing(std::string_view sound)
    {
        const Value stats = run("stats");
        const auto& sounds = stats["sounds"].asArray();
        return std::any_of(sounds.begin(), sounds.end(), [&](const Value& name) { return name == Value(sound); });
    }
    std::string documentLabel() { return field(run("tree")["tree"], "Document", "label").toString(); }

    Value stored() const
    {
        std::ifstream file(data_ / runtime::io::Storage::fileNameOf(escape::Record::kArea));
        std::stringstream contents;
        contents << file.rdbuf();
        return contents.str().empty() ? Value() : runtime::core::json::parse(contents.str());
    }
    int flag(const char* key) const { return stored()[key].toInt(); }

    // From the first choice screen's return, as every fail screen's retry brings it back.
    void toMainMenu()
    {
        run("until nrg");
        EXPECT_EQ(documentLabel(), "MainMenu");
    }
};

// Frames of the prompts, from the frame their button comes alive.
constexpr int kFirstChaseWindow = 65;
constexpr int kSecondChaseWindow = 47;
constexpr int kThirdChaseWindow = 21;
constexpr int kFirstCellWindow = 91;
constexpr int kSecondCellWindow = 80;

TEST_F(QuillmoorJourney, EveryFailEndingTreatAndAchievementByClicksAlone)
{
    press("playbutton");
    press("afterAdBtn");
    press("skip1");
    toMainMenu();

    // The first choice screen's three wrong gadgets; the energy drink's scene hides a treat and a poster.
    press("nrg");
    press("wanted");
    press("Donut1Hit_144/donut");
    press("failretry");
    toMainMenu();
    press("teleporter");
    press("failretry");
    toMainMenu();
    press("rocketlauncher");
    press("failretry");
    toMainMenu();

    // The file: out of the window, then into the cell with both prompts failed and retried.
    press("file");
    press("filewindow");
    press("failretry");
    toMainMenu();
    press("file");
    press("filecell");
    letRunOut("timed1", kFirstCellWindow);
    press("failretry");
    pressLate("timed1", kFirstCellWindow - 1);
    letRunOut("timed2", kSecondCellWindow);
    press("failretry2");
    pressLate("timed2", kSecondCellWindow - 1);

    // The closet: the grenade, the chair's wrong way with the treat under the hat, then the roof.
    press("nades");
    press("failretry");
    press("chair");
    press("leftarrow");
    press("Donut3Hit_433/donut");
    press("failretry");
    press("chair");
    press("rightarrow");
    press("bragh");

    // The roof's three falls, then the plungers' ending, whose retry comes back here.
    for (const char* gadget : {"rope", "parachute", "jetpack"}) {
        press(gadget);
        press("failretry");
    }
    press("plungers");
    press("failretry");
    run("until rope");
    press("mainmenu");
    press("playbutton");
    press("afterAdBtn");
    press("skip1");

    // The evidence: a wrong piece, then the bag, and its ending.
    press("cellphone");
    press("photo");
    press("presentfail");
    press("failretry");
    press("shovel");
    press("PWleft3");
    press("presentsuccess");
    press("tryending");
    toMainMenu();

    // The drill to the bathroom: the joke, the box of treats, the opacitator's fail.
    press("drill");
    press("opacitator");
    press("jokebutton");
    EXPECT_TRUE(playing("sfx.Squeak")) << "the squeeze is held for a frame, long enough to squeak";
    press("DonutBoxHit_589/donut");
    press("failretry");
    press("crowbar");

    // The chase: every prompt failed both ways where it can be, each retry followed, then the way out.
    letRunOut("onedown", kFirstChaseWindow);
    press("failretry");
    press("oneup");
    press("failretry");
    pressLate("onedown", kFirstChaseWindow - 1);
    letRunOut("twoleft", kSecondChaseWindow);
    press("failretry");
    press("twodown");
    press("failretry");
    pressLate("twoleft", kSecondChaseWindow - 1);
    letRunOut("showdown", kThirdChaseWindow);
    press("failretry");
    pressLate("showdown", kThirdChaseWindow - 1);
    press("menu");
    run("until playbutton");

    Value record = stored();
    for (auto flag : escape::Record::kFailFlags) {
        EXPECT_EQ(record[flag].toInt(), 1) << flag;
    }
    for (auto flag : escape::Record::kAchievementFlags) {
        EXPECT_EQ(record[flag].toInt(), 1) << flag;
    }
    EXPECT_EQ(record["uniquefails"].toInt(), 18);
    EXPECT_EQ(record["donuttotal"].toInt(), 3);
    const int total = record["totalfails"].toInt();
    EXPECT_EQ(total, 18) << "each fail was made once";
    EXPECT_EQ(text("fails"), std::to_string(total));
    EXPECT_EQ(text("unique"), "18");
    EXPECT_EQ(text("donutcount"), "3");

    press("achievements");
    run("until achback");
    run("frames 2");
    Value tree = run("tree")["tree"];
    for (const char* icon :
        {"legali", "sneakyi", "badassi", "failsi", "brawli", "jokei", "wantedi", "donuti", "braghi"}) {
        EXPECT_EQ(field(tree, icon, "frame").toInt(), 2) << icon << " shows the earned look";
    }
    EXPECT_EQ(run("stats")["errors"].toNumber(), 0);

    // A new run of the game reads what this one stored.
    std::string commands = "until playbutton\ntree\n";
    std::ostringstream program;
    program << DRIVE_PROGRAM << " quillmoor --data-dir " << data_.string() << " > " << (data_ / "answers.txt").string();
    FILE* drive = ::popen(program.str().c_str(), "w");
    ASSERT_NE(drive, nullptr);
    std::fputs(commands.c_str(), drive);
    ASSERT_EQ(::pclose(drive), 0);
    std::ifstream answers(data_ / "answers.txt");
    std::string line;
    std::getline(answers, line);
    std::getline(answers, line);
    Value restarted = runtime::core::json::parse(line)["tree"];
    EXPECT_EQ(field(restarted, "fails", "text").toString(), std::to_string(total));
    EXPECT_EQ(field(restarted, "unique", "text").toString(), "18");
    EXPECT_EQ(field(restarted, "donutcount", "text").toString(), "3");
}

} // namespace
