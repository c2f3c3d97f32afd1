/*
 * Runs the content check over a folder with one small story and compares the fault lines it gives
 * back. check() wraps a case's commands into the story's one script, and shown() puts the command
 * that shows the dialog box in front of them, without which typed text is itself a fault. The last
 * cases spoil the files around the commands instead: the file list, a sound it names, the script's
 * own JSON.
 */
#include "ContentCheck.h"
#include "ContentFolderTest.h"

namespace fs = std::filesystem;

namespace {

// A game with a story: two layers, one channel, a backdrop, a tune, and a dialog box whose text field holds
// two lines of twelve characters; each case writes the one script, "s".
class StoryCheckTest : public ContentFolderTest {
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        write("story/KodReelProject.json", R"({"init":{"kodSrc":"story/","imgLayer":[{"name":"bg"},{"name":"left"}],
            "soundChannel":[{"name":"bgm"}]}})");
        // A command names a file by its list name, and the src behind the name decides what it can
        // be used as: bg_hall is a known name, yet no sound.
        write("story/KodReelFileList.json", R"({"files":[{"name":"bg_hall","src":"img/bg_hall.png"},
            {"name":"bgm_day","src":"snd/bgm_day.mp3"},{"name":"s","src":"scripts/s.json","para":{"transparent":0}}]})");
        write("story/img/bg_hall.png", "");
        write("story/snd/bgm_day.mp3", "");
        // Twelve full-width characters at size 16 take 192 of the 194 px, and a third line makes
        // 70 px where the field has 50.
        write("skins.clip",
            "clip ui.KodReelDialogUI frames 1\n"
            "  text text_content dynamic 0,0,194,50 font=\"Noto Sans CJK SC\" size=16 multiline wrap \"\"\n");
    }

    // The commands go between the brackets as they are, so they must bring their own commas. Each
    // call replaces the script of the one before, so the cases need no cleaning up in between.
    std::vector<std::string> check(const std::string& commands)
    {
        write("story/scripts/s.json", R"({"exps":[)" + commands + "]}");
        contentcheck::ContentCheck check(folder_);
        return check.run();
    }
};

// A script's first command shows the box.
constexpr const char* kShow = R"({"key":"text","para":{"text":"[show]"}})";

// The box command takes index 0, so the first of the given commands is reported at 1. They must
// not be empty, or the comma would be left trailing and the script would be no JSON.
std::string shown(std::string_view commands)
{
    std::string all(kShow);
    all.append(",").append(commands);
    return all;
}

TEST_F(StoryCheckTest, AHealthyStoryHasNoFault)
{
    // mood is set by the para command ahead of the text that uses it, while nvzhuName,
    // jinglingName and kr.textDelay need no such command. paras is a list here and an object in a
    // case below; neither form is a fault.
    std::vector<std::string> faults = check(shown(
        R"({"key":"setLayer","para":{"layer":"bg","img":"bg_hall","x":0,"y":0,"scaleX":1,"scaleY":1,"alpha":1,"bright":1}},
        {"key":"moveLayer","para":{"layer":"left","x":10,"y":0,"scaleX":1,"scaleY":1,"alpha":0,"bright":1,"transTime":300}},
        {"key":"playSound","para":{"channel":"bgm","snd":"bgm_day","volume":0.8,"loop":1}},
        {"key":"para","para":{"paras":[{"key":"mood","value":"晴"}]}},
        {"key":"text","para":{"charaName":"{nvzhuName}","text":"{jinglingName}说：今天{mood}。[l][cm]"}},
        {"key":"text","para":{"text":"[size=12]小字[sizeEnd][r][color=#ff6600]{kr.textDelay}[colorEnd][wait=300][hide]"}},
        {"key":"flash","para":{"layer":"dialog","time":200,"color":"#ffffff"}},
        {"key":"wait","para":{"type":"click"}},{"key":"tag","para":{"note":"the door"}},{"key":"","para":{}},
        {"key":"event","para":{"event":"doorOpen","eventData":{"door":1}}})"));
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(StoryCheckTest, EachFaultOfACommandIsOneLineAtItsIndex)
{
    struct Case {
        const char* what;
        std::string commands;
        std::string fault;
    };
    const std::string at1 = "story/scripts/s.json:1: ";
    // Three cases hang on order. The variable is used at index 1 and set at index 2, which is too
    // late. In "hidden" the text stands before the [show] of its own string. In "overflow
    // together" index 1 types one line, index 2 breaks, types the second and breaks into a third,
    // so the fault falls on 2; the [cm] at 3 empties the box first, so 3 has none. A short colour
    // is padded with zeros on the left: #fff reads as #000fff, not as white.
    const std::vector<Case> cases{
        {"command", R"({"key":"fade","para":{}})", "story/scripts/s.json:0: unknown command 'fade'"},
        {"no command", R"({"kye":"text","para":{"text":"[show]"}})",
            "story/scripts/s.json:0: a command without \"key\": {\"kye\":\"text\",\"para\":{\"text\":\"[show]\"}}"},
        {"parameter name", shown(R"({"key":"setLayer","para":{"layer":"bg","img":"bg_hall","x":0,"y":0,"scaleX":1,
            "scaleY":1,"alpha":1,"bright":1,"mirror":1}})"),
            at1 + "setLayer takes no parameter 'mirror'"},
        {"layer", shown(R"({"key":"top","para":{"layer":"front"}})"), at1 + "unknown layer 'front'"},
        {"channel", shown(R"({"key":"stopSound","para":{"channel":"voice"}})"), at1 + "unknown channel 'voice'"},
        {"picture", shown(R"({"key":"tag","para":{"img":"bg_park"}})"),
            at1 + "unknown picture 'bg_park': the story folder has no file of that name"},
        {"sound", shown(R"({"key":"playSound","para":{"channel":"bgm","snd":"bg_hall","volume":1}})"),
            at1 + "unknown sound 'bg_hall': the file of that name is 'story/img/bg_hall.png'"},
        {"variable", shown(R"({"key":"text","para":{"text":"{mood}"}},
            {"key":"para","para":{"paras":{"a":{"key":"mood","value":1}}}})"),
            at1 + "unknown variable 'mood': no earlier para command sets it"},
        {"parameter",
            R"({"key":"moveLayer","para":{"layer":"bg","x":0,"y":0,"scaleX":1,"scaleY":1,"alpha":1,"bright":1}})",
            "story/scripts/s.json:0: moveLayer lacks its parameter 'transTime'"},
        {"number", R"({"key":"wait","para":{"time":"soon"}})",
            "story/scripts/s.json:0: wait's parameter 'time' is not a number: \"soon\""},
        {"colour", shown(R"({"key":"flash","para":{"layer":"dialog","time":200,"color":"pink"}})"),
            at1 + "flash's parameter 'color' is not a colour: \"pink\""},
        {"short colour", shown(R"({"key":"flash","para":{"layer":"dialog","time":200,"color":"#fff"}})"),
            at1 + "flash's colour '#fff' has fewer than six digits: it reads as #000fff"},
        {"short tag colour", shown(R"({"key":"text","para":{"text":"[color=f00]红[colorEnd]"}})"),
            at1 + "[color]'s colour 'f00' has fewer than six digits: it reads as #000f00"},
        {"text", R"({"key":"event","para":{"event":{"name":"door"}}})",
            "story/scripts/s.json:0: event's parameter 'event' is not a text: {\"name\":\"door\"}"},
        {"tag value", shown(R"({"key":"text","para":{"text":"[size=big]大[sizeEnd]"}})"),
            at1 + "[size] cannot use the value 'big'"},
        {"program wait", R"({"key":"wait","para":{"type":"program"}})",
            "story/scripts/s.json:0: a \"program\" wait: nothing in the game ends it, so the story stops there"},
        {"hidden", R"({"key":"text","para":{"text":"你好[show]"}})",
            "story/scripts/s.json:0: text typed while the dialog box is hidden: '你好' (a [show] before it shows the "
            "box)"},
        {"hidden again", shown(R"({"key":"text","para":{"text":"[hide] 再见"}})"),
            at1 + "text typed while the dialog box is hidden: ' 再见' (a [show] before it shows the box)"},
        // Two lines fit; the third, made by the names at their longest, does not.
        {"overflow", shown(R"({"key":"text","para":{"text":"{nvzhuName}和{jinglingName}一起走进了街角的那家花店"}})"),
            at1 + "the text overflows the dialog box: 70 px high in 50, from '藏藏藏藏藏藏和藏…'"},
        // Text adds up until a [cm] clears the box.
        {"overflow together", shown(R"({"key":"text","para":{"text":"一二三四五六七八九十"}},
            {"key":"text","para":{"text":"[r]一二三四五六七八九十[r]三"}},{"key":"text","para":{"text":"[cm]四"}})"),
            "story/scripts/s.json:2: the text overflows the dialog box: 70 px high in 50, from '一二三四五六七八…'"},
    };
    for (const Case& c : cases) {
        // The expected list has exactly one entry, so a command that draws a second complaint
        // fails its case as well.
        EXPECT_EQ(check(c.commands), std::vector<std::string>{c.fault}) << c.what;
    }
}

TEST_F(StoryCheckTest, AFileListThatIsMissingOrListsWhatIsNotThereIsAFault)
{
    fs::remove(folder_ / "story/snd/bgm_day.mp3");
    // The script does not play the sound: the fault comes from the list naming a file that is
    // gone.
    EXPECT_EQ(check(kShow),
        std::vector<std::string>{"story/KodReelFileList.json: lists 'story/snd/bgm_day.mp3', "
                                 "which is not there"});
    // The sound is still gone, yet with no list nothing names it, so again there is one fault.
    fs::remove(folder_ / "story/KodReelFileList.json");
    EXPECT_EQ(check(kShow),
        std::vector<std::string>{"story/KodReelFileList.json: missing: the content build makes "
                                 "it from the story files"});
}

TEST_F(StoryCheckTest, AScriptThatIsNotJsonOrHasNoCommandListIsAFault)
{
    // Written directly, since check() would put its own closing brackets after whatever it is
    // given.
    write("story/scripts/s.json", R"({"exps":[)");
    contentcheck::ContentCheck broken(folder_);
    const std::vector<std::string> faults = broken.run();
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_TRUE(faults.front().starts_with("story/scripts/s.json: not JSON")) << faults.front();
    write("story/scripts/s.json", R"({"commands":[]})");
    contentcheck::ContentCheck empty(folder_);
    EXPECT_EQ(empty.run(), std::vector<std::string>{"story/scripts/s.json: script 's' has no command list \"exps\""});
}

} // namespace
