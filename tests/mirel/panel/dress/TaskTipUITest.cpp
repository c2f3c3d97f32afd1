// The hint box over a small skin of its own: which properties of a task it may name, its text, and its
// close button before and after a hint is shown.
#include "mirel/panel/dress/TaskTipUI.h"

#include "../../data/SheetFixture.h"
#include "mirel/Registration.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/ui/SkinError.h"
#include "tkit/utils/core/Registration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::element::TaskVo;
using mirel::panel::dress::TaskTipUI;
using runtime::core::make;
using runtime::core::Ref;
using ::testing::ElementsAre;

// Feeds small task records to the hint box's static functions and compares the names and text that
// come back, then clicks a real box on a headless stage. The skins are parsed from this string
// into the shared library before box() creates a symbol from them. tip.Box carries both children
// the tests reach, text_text and btn_close, while tip.NoClose lacks the button so that
// construction can be seen to fail. Time runs on the virtual clock, so a fade moves on when a test
// advances the host.
constexpr const char* kSkins = R"(clip tip.Box frames 1
  shape rect=0,0,300,120 fill=#fff0f8
  text text_text dynamic 10,10,280,80 size=14 multiline wrap html "skin text"
  place tip.Close as btn_close at 270,0
clip tip.NoClose frames 1
  text text_text dynamic 10,10,280,80 html ""
clip tip.Close frames 5
  shape rect=0,0,30,30 fill=#b5009a
)";
constexpr const char* kLead = "给你一点提示吧，考虑一下拥有这些属性的服装： ";

class HintBox : public SheetFixture {
protected:
    HintBox()
    {
        runtime::core::Clock::useVirtual();
        tkit::utils::core::registerFrameworkClasses();
        mirel::registerClasses();
        runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kSkins, "tip.clip", {});
        // Task 1 fills every kind of list: 白 appears both as a colour and as an element, and the
        // needValue entries 0.5, 0.51 and 0 lie on, above and below the limit. Task 2 has no
        // lists, task 3 a single wanted property, and task 4 the same word under two kinds.
        sheets["tasks"] = R"({"tasks": [
            {"id": 1, "name": "全部", "needColor": [{"name": "白", "value": 2}],
             "needStyle": [{"name": "清新", "value": 1}], "needType": [{"name": "上衣", "value": 3}],
             "needWork": [{"name": "办公", "value": 1}], "needElement": [{"name": "白", "value": 1}],
             "needValue": [{"name": "可爱", "value": 0.5}, {"name": "成熟", "value": 0.51},
                           {"name": "性感", "value": 0}]},
            {"id": 2, "name": "无"},
            {"id": 3, "name": "一种", "needType": [{"name": "裙装", "value": 1}]},
            {"id": 4, "name": "两种", "needColor": [{"name": "红", "value": 1}], "needWork": [{"name": "红", "value": 1}]}]})";
        build();
    }

    Ref<TaskTipUI> box(const char* symbol = "tip.Box")
    {
        auto made = make<TaskTipUI>(runtime::clip::Library::shared()->create(symbol));
        stage->addChild(made);
        return made;
    }
    // The names the hint text gives, in its order.
    static std::vector<std::string> named(const std::string& text)
    {
        // The markup is matched literally, so a change of colour, size or spacing in the hint text
        // must be made here too. The tail cut off below is 12 characters long: one space, seven
        // for the font end tag and four for the bold one.
        const std::string open = "<b><font color='#B5009A' size='18' >";
        EXPECT_EQ(text.rfind(std::string(kLead) + open, 0), 0U) << text;
        std::string run = text.substr(std::string(kLead).size() + open.size());
        EXPECT_EQ(run.substr(run.size() - 12), " </font></b>");
        run.resize(run.size() - 12);
        std::vector<std::string> names;
        // Splits on the double space after each name. For task 4 the run is 红, two spaces, 红, two
        // spaces: in UTF-8 the first name ends at byte 3, the next search starts at 5, and the
        // loop ends at 10, the length of the run. An empty run yields no names.
        for (std::size_t at = 0; at < run.size();) {
            const std::size_t end = run.find("  ", at);
            EXPECT_NE(end, std::string::npos) << "every name is followed by two spaces: " << run;
            names.push_back(run.substr(at, end - at));
            at = end + 2;
        }
        return names;
    }

    Ref<runtime::display::Stage> stage = make<runtime::display::Stage>(400, 300);
    // Takes the stage, so it has to stay declared after it: members are initialised in declaration
    // order.
    std::unique_ptr<runtime::host::headless::HeadlessHost> host =
        std::make_unique<runtime::host::headless::HeadlessHost>(stage);
};

TEST_F(HintBox, EveryWantedPropertyIsACandidateInKindOrderAndWeightedOnesOnlyAboveAHalf)
{
    // The order is colour, style, type, work, element, then value. 白 is listed twice because
    // candidates are not merged across kinds, and 0.5 itself does not pass the limit.
    EXPECT_THAT(TaskTipUI::candidates(TaskVo(1)), ElementsAre("白", "清新", "上衣", "办公", "白", "成熟"));
    EXPECT_TRUE(TaskTipUI::candidates(TaskVo(2)).empty());
}

TEST_F(HintBox, TheHintNamesAllOfAFewCandidatesAndThreeOfMany)
{
    EXPECT_EQ(TaskTipUI::tipText(TaskVo(2)), std::string(kLead) + "<b><font color='#B5009A' size='18' > </font></b>")
        << "no candidates: an empty run";
    EXPECT_THAT(named(TaskTipUI::tipText(TaskVo(3))), ElementsAre("裙装"));
    EXPECT_THAT(named(TaskTipUI::tipText(TaskVo(4))), ElementsAre("红", "红")) << "named once for each kind";

    // Six candidates, one of them twice: three names each time, and over many hints every one of them.
    const std::set<std::string> all = {"白", "清新", "上衣", "办公", "成熟"};
    // The choice varies from hint to hint, so the names are pooled over 200 of them. A candidate
    // that could not be drawn would leave this set short of the five expected.
    std::set<std::string> seen;
    for (int hint = 0; hint < 200; ++hint) {
        const std::vector<std::string> names = named(TaskTipUI::tipText(TaskVo(1)));
        ASSERT_EQ(names.size(), 3U);
        for (const std::string& name : names) {
            EXPECT_TRUE(all.contains(name)) << name;
            seen.insert(name);
        }
    }
    EXPECT_EQ(seen, all);
}

TEST_F(HintBox, TheCloseButtonFadesAFilledBoxOutWhereItStandsAndDoesNothingBefore)
{
    auto tip = box();
    // Clicks the middle of the button in stage coordinates, here 285,15 for a 30 by 30 button
    // placed at 270,0, and then gives the fade 600 ms to finish.
    const auto close = [&] {
        const auto bounds = tip->btn_close->getBounds(stage.get());
        host->click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        host->advance(600);
    };
    close();
    EXPECT_EQ(tip->alpha(), 1) << "nothing to close before a hint";
    EXPECT_EQ(tip->text_text->text(), "skin text");

    tip->fill(TaskVo(3));
    // Three spaces follow the name: two belong to the name itself and one stands before the
    // closing tags.
    EXPECT_EQ(tip->text_text->text(), std::string(kLead) + "裙装   ");
    close();
    EXPECT_EQ(tip->alpha(), 0);
    EXPECT_EQ(tip->parent(), stage.get()) << "it stays in place for the hint button to fade it back";
    EXPECT_TRUE(tip->visible());
}

TEST_F(HintBox, ASkinWithoutTheCloseButtonIsRefused)
{
    // The exception has to leave box() for the test to pass; returning normally reaches
    // ADD_FAILURE. The message must name the missing child, so that a faulty skin can be found
    // from the error alone.
    try {
        box("tip.NoClose");
        ADD_FAILURE() << "the skin was taken";
    } catch (const tkit::ui::SkinError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("btn_close"));
    }
}

} // namespace
} // namespace mirel_test
