#pragma once
// Mirel played through the drive tool's commands as a player plays it: the moves that the end-to-end
// journeys share, from the title and the heroine's name to the screens behind the street.

#include "GameSession.h"

#include "mirel/Game.h"
#include "mirel/MIRELProject.h"
#include "mirel/element/MasterVo.h"
#include "mirel/net/NetCenter.h"
#include "runtime/core/Json.h"
#include "runtime/io/Storage.h"
#include "tkit/utils/Saver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace e2e {

class MirelSession : public GameSession {
protected:
    // How long a screen may take to come, in ms of the game's clock.
    static constexpr int kScreenMs = 20000;
    // A player reading a story clicks about this often, and a story ends within this many clicks.
    static constexpr int kReadingMs = 700;
    static constexpr int kMostClicks = 200;
    // Where the player clicks to read on: the story's box.
    static constexpr const char* kReadOn = "clickat 400 480";
    // The grading counts the score up and shows the badge before its continue button works.
    static constexpr int kGradingMs = 5000;
    // A screen fades in or out within this.
    static constexpr int kFadeMs = 1000;
    // The heroine's name as the player types it, and the dress the first task's brief asks for.
    static constexpr const char* kName = "林小满";
    static constexpr const char* kDress = "樱花碎花连衣裙";
    static constexpr const char* kSaved = "游戏自动保存成功!";

    void startGame(std::vector<std::string> words = {}) { start(mirel::MIRELProject::game(), std::move(words)); }

    // Waits until the button can be clicked and clicks it.
    void press(const std::string& path)
    {
        run("until " + path + " " + std::to_string(kScreenMs));
        run("click " + path);
    }
    // The same, and the game runs on for a while after the click.
    void pressAndWait(const std::string& path, int ms)
    {
        press(path);
        run("wait " + std::to_string(ms));
    }
    Value tree() { return run("tree")["tree"]; }

    // Stores, before the game starts, a new record of the heroine past the tutorial and the agency's first
    // visits, after `shape` has made it what the test needs while it is the rules' record, so that the
    // game's own rules can finish tasks or gain cards on it.
    static void storeARecordPastTheTutorial(const std::function<void(mirel::element::MasterVo&)>& shape)
    {
        auto record = runtime::core::make<mirel::element::MasterVo>();
        record->init();
        mirel::Game::getIns()->master = record;
        record->name = kName;
        record->flag = 1;
        record->guide = 8;
        for (const char* mark : {"work", "work2", "10001"}) {
            record->spFlag[mark] = Value(true);
        }
        shape(*record);
        tkit::utils::Saver::saveAuto(mirel::net::NetCenter::kMasterKey, record->toObject());
        mirel::Game::getIns()->master = nullptr;
    }

    // The storage area's file as JSON; undefined while there is none.
    Value area(std::string_view name) const
    {
        std::ifstream file(data_ / runtime::io::Storage::fileNameOf(name));
        std::stringstream contents;
        contents << file.rdbuf();
        return contents.str().empty() ? Value() : runtime::core::json::parse(contents.str());
    }

    // The texts of the floating messages on show.
    static void messages(const Value& tree, std::vector<std::string>& seen)
    {
        if (tree["class"] == Value("ScreenMessage")) {
            const std::string text = field(tree, "text_content", "text").toString();
            if (std::find(seen.begin(), seen.end(), text) == seen.end()) {
                seen.push_back(text);
            }
        }
        for (const Value& child : tree["children"].asArray()) {
            messages(child, seen);
        }
    }
    // The first node whose text is this one; undefined for none.
    static Value withText(const Value& tree, std::string_view text)
    {
        if (tree["text"] == Value(text)) {
            return tree;
        }
        for (const Value& child : tree["children"].asArray()) {
            if (Value found = withText(child, text); !found.isUndefined()) {
                return found;
            }
        }
        return Value();
    }
    // Clicks in the middle of the text, on what lies under it.
    void clickText(std::string_view text)
    {
        const Value found = withText(tree(), text);
        ASSERT_TRUE(found.isObject()) << "no " << text << " is shown";
        clickMiddle(found["bounds"]);
    }
    // Reads a story on, click by click, until the node is there; the messages shown meanwhile.
    std::vector<std::string> readUntil(std::string_view name)
    {
        std::vector<std::string> seen;
        for (int click = 0; click < kMostClicks; ++click) {
            const Value now = tree();
            messages(now, seen);
            if (!node(now, name).isUndefined()) {
                return seen;
            }
            run(kReadOn);
            run("wait " + std::to_string(kReadingMs));
        }
        ADD_FAILURE() << name << " never came";
        return seen;
    }

    // The opening movie plays by itself on a first run; closed, the title's start.
    void throughTheTitle()
    {
        press("OPPanel/btn_close");
        press("StartPanel/btn_start");
    }
    // Types the heroine's name in place of the one offered, and confirms it: the portal checks it.
    void nameTheHeroine()
    {
        press("CharaNamePanel/text_name");
        run("key END");
        for (int i = 0; i < 12; ++i) {
            run("key BACKSPACE");
        }
        run(std::string("type ") + kName);
        press("CharaNamePanel/btn_yes");
    }
    // The first task: its story, the dressing room as its tutorial shows it, the dress its brief asks
    // for, the grading and the after-story, up to the hub street. The messages shown on the way.
    std::vector<std::string> playTheFirstTask()
    {
        readUntil("DressPanel");
        // The tutorial: a greeting and the brief, a tab of the wardrobe, its sub-menus, a garment, then
        // reset and confirm explained.
        press("GuideUI_0");
        press("GuideUI_0");
        press("switch_left/btn_3");
        press("GuideUI_0");
        press("DressTopListItem/btn_select");
        press("DressListItem/btn_sele");
        press("GuideUI_0");
        press("GuideUI_0");
        EXPECT_TRUE(node(tree(), "GuideMovie").isUndefined()) << "the tutorial is over";

        press("switch_left/btn_4");
        clickText(kDress);
        press("DressPanelUI/btn_yes");
        press("YesNoPanel/btn_yes");
        run("until GradePanelUI/btn_continue " + std::to_string(kScreenMs));
        run("wait " + std::to_string(kGradingMs));
        press("GradePanelUI/btn_continue");
        return readUntil("MainPanel");
    }
    // The record as the game stored it: its name, the first task done.
    static void expectTheFirstTaskDone(const Value& record)
    {
        ASSERT_TRUE(record.isObject());
        EXPECT_EQ(record["name"], Value(kName));
        EXPECT_EQ(record["flag"], Value(1)) << "the first task played through";
        EXPECT_EQ(record["level"], Value(1));
    }

    // The symbol of the tutorial clip on show, and the label of its frame; empty for none.
    std::pair<std::string, std::string> clipShown()
    {
        const Value guide = node(tree(), "GuideMovie");
        if (!guide.isObject()) {
            return {};
        }
        const Value& clip = guide["children"][0];
        return {clip["class"].toString(), clip["label"].isUndefined() ? "" : clip["label"].toString()};
    }
    // Clicks the clip on through its frames that wait for a click on it; expects it to end on a frame that
    // points at something through its hole (its label given) or, for none, to be gone.
    void clickThrough(std::string_view clip, std::string_view pointsAt = {})
    {
        for (int click = 0; click < kMostClicks; ++click) {
            const auto [shown, label] = clipShown();
            if (shown != clip || !label.starts_with("click")) {
                EXPECT_EQ(shown.empty() ? "" : label, pointsAt) << clip;
                return;
            }
            run("clickat 400 300");
            run("wait 400");
        }
        ADD_FAILURE() << clip << " never ended";
    }
    // Clicks through the hole of the ring that the clip's frame draws round the thing it points at.
    void throughTheRing()
    {
        const Value guide = node(tree(), "GuideMovie");
        ASSERT_TRUE(guide.isObject());
        for (const Value& part : guide["children"][0]["children"].asArray()) {
            if (part["name"].toString().ends_with("_ring")) {
                clickMiddle(part["bounds"]);
                return;
            }
        }
        ADD_FAILURE() << "the clip rings nothing";
    }
    // The street's layers follow the pointer, so a door moves as the pointer reaches for it: the pointer
    // goes to the door until the door stands under it, then clicks.
    void door(const std::string& path)
    {
        for (int reach = 0; reach < 4; ++reach) {
            const Value at = run("until " + path + " " + std::to_string(kScreenMs))["at"];
            run("move " + std::to_string(at[0].toNumber()) + " " + std::to_string(at[1].toNumber()));
            run("frames 2");
        }
        run("click " + path);
    }
    // Shows a tab of the wardrobe (a selected tab takes no clicks) and puts on a garment of it.
    void wear(int tab, std::string_view garment, std::string_view subMenu = {})
    {
        press("switch_left/btn_" + std::to_string(tab));
        run("wait 400");
        pick(garment, subMenu);
    }
    // Shows a sub-menu of the wardrobe's tab (for one) and clicks the garment of that name, which puts it
    // on, or takes it off when it is worn.
    void pick(std::string_view garment, std::string_view subMenu = {})
    {
        if (!subMenu.empty()) {
            clickText(subMenu);
            run("wait 400");
        }
        clickText(garment);
        run("wait 400");
    }
    // The first node of this class that shows the text somewhere inside it; undefined for none.
    static Value rowWith(const Value& tree, std::string_view kind, std::string_view text)
    {
        if (tree["class"] == Value(kind) && withText(tree, text).isObject()) {
            return tree;
        }
        for (const Value& child : tree["children"].asArray()) {
            if (Value found = rowWith(child, kind, text); !found.isUndefined()) {
                return found;
            }
        }
        return Value();
    }
    // Clicks the control of that name in the row of that class that shows the text.
    void clickInRow(std::string_view kind, std::string_view text, std::string_view control)
    {
        const Value row = rowWith(tree(), kind, text);
        ASSERT_TRUE(row.isObject()) << "no " << kind << " shows " << text;
        const Value found = node(row, control);
        ASSERT_TRUE(found.isObject()) << text << " has no " << control;
        clickMiddle(found["bounds"]);
    }
    // Buys the garment of that name from the shop's shelf on show, answering its question.
    void buy(std::string_view garment)
    {
        clickInRow("MallGarmentRow", garment, "btn_buy");
        press("YesNoPanel/btn_yes");
        run("wait 800");
    }
    void clickMiddle(const Value& box)
    {
        run("clickat " + std::to_string(box[0].toNumber() + box[2].toNumber() / 2) + " " +
            std::to_string(box[1].toNumber() + box[3].toNumber() / 2));
    }

    // A new run of the game on the same data folder, driven by its own process; the tree at its end.
    Value restart(const std::string& commands, const std::vector<std::string>& words = {})
    {
        std::ostringstream program;
        program << DRIVE_PROGRAM << " mirel --data-dir " << data_.string();
        for (const std::string& word : words) {
            program << ' ' << word;
        }
        program << " > " << (data_ / "answers.txt").string();
        FILE* drive = ::popen(program.str().c_str(), "w");
        EXPECT_NE(drive, nullptr);
        if (drive == nullptr) {
            return Value();
        }
        std::fputs((commands + "tree\n").c_str(), drive);
        EXPECT_EQ(::pclose(drive), 0);
        std::ifstream answers(data_ / "answers.txt");
        std::string line;
        std::string last;
        while (std::getline(answers, line)) {
            const Value answer = runtime::core::json::parse(line);
            EXPECT_TRUE(answer["ok"].toBoolean()) << answer["error"].toString();
            last = line;
        }
        return last.empty() ? Value() : runtime::core::json::parse(last)["tree"];
    }
};

} // namespace e2e
