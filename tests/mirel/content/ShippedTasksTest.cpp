// The shipped sheets make a game that can be played: each story task of the first chapter is passed by an
// outfit of its brief's own garments and failed by one that ignores it, scored by the grading's rules
// over the sheets the game loads. A garment row, a layer's weight or a task's target that drifts so far
// that the brief no longer wins fails here.

#include "mirel/data/SheetFixture.h"
#include "mirel/element/ClothVo.h"
#include "mirel/element/TaskVo.h"
#include "mirel/panel/grade/GradeRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mirel::element::ClothVo;
using mirel::element::TaskVo;
using mirel::panel::grade::GradeRules;
using runtime::core::make;
using runtime::core::Ref;

const std::filesystem::path kContent = MIREL_CONTENT;

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShippedTasksTest : public mirel_test::SheetFixture {
protected:
    void SetUp() override
    {
        for (auto& [id, text] : sheets) {
            text = readFile(kContent / "data" / (id + ".json"));
        }
        areaSymbol = readFile(kContent / "skins" / "areas.clip");
        build();
    }

    // The outfit's score as the figure holds it: one entry per part, so a two-part hairstyle counts twice.
    static GradeRules::Result grade(std::int32_t task, const std::vector<std::int32_t>& garments)
    {
        std::vector<Ref<ClothVo>> parts;
        for (const auto id : garments) {
            const auto cloth = make<ClothVo>(id);
            for (std::size_t i = 0; i < cloth->parts().size(); ++i) {
                parts.push_back(cloth);
            }
        }
        const TaskVo record(task);
        // No word of the day: the brief must win on its own.
        return GradeRules(record, "", GradeRules::Settings::fromSheets()).count(parts, false);
    }
};

// The base outfit: body, the long straight hair and the flats; underwear is sent away by what covers it.
constexpr std::int32_t kBody = 1, kHair = 101, kFlats = 601;

TEST_F(ShippedTasksTest, TheFirstTaskIsWonByItsBriefAndLostByTheOfficeLook)
{
    const std::int32_t start = 101;
    // Pink floral dress to the knee, with a bow; white Mary-Janes with bows and lace socks.
    const auto brief = grade(start, {kBody, kHair, 401, 5001, 5004});
    EXPECT_TRUE(brief.passed()) << brief.point;
    // The lavender-bow blouse and the grey suit trousers: neither sweet, nor pink, nor floral.
    const auto office = grade(start, {kBody, kHair, 201, 301, kFlats});
    EXPECT_FALSE(office.passed()) << office.point;
    EXPECT_LT(office.point, brief.point);
}

} // namespace
