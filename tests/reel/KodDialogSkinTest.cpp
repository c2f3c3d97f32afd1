// The dialog box's library skin: the game's own, with its animated click marker and the plate of a
// speaker on the right standing where the left-hand plate's mirror image would, and the error when the
// library has none.

#include "ReelFixture.h"
#include "common/driver/StageDriver.h"
#include "reel/KodDialog.h"
#include "reel/KodDialogUI.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "tkit/ui/SkinError.h"
#include "tkit/utils/json/Json.h"

#include <filesystem>
#include <string>

using runtime::core::make;

namespace {

// The box spans the 800-pixel stage; the plate, 200 wide as drawn, stands 28 from its left edge.
constexpr double kBoxWidth = 800;
constexpr double kPlateX = 28;
constexpr double kPlateDrawnWidth = 200;

class StorySkinTest : public reeltest::ReelTest {};

} // namespace

TEST_F(StorySkinTest, TheGameSkinBindsWithItsAnimatedMarkerAndARightHandPlate)
{
    const std::filesystem::path mirel = MIREL_CONTENT;
    runtime::clip::ClipReader::readFile(*runtime::clip::Library::shared(), mirel / "skins" / "story.clip", mirel);
    auto stage = runtime::display::Stage::current()->self<runtime::display::Stage>();
    common::driver::StageDriver::startup(stage);
    auto dialog = make<reel::KodDialog>();
    stage->addChild(dialog);
    auto& ui = *dialog->ui;
    ASSERT_NE(ui.mc_click, nullptr);
    ASSERT_NE(ui.mc_charabg, nullptr);
    EXPECT_GT(ui.mc_click->totalFrames(), 1);
    EXPECT_EQ(ui.ori_x, kPlateX);
    EXPECT_EQ(ui.text_content->text(), "");
    const auto ribbon = [&] { return ui.ui_name->mc_bg->getBounds(ui.ui_name.get()); };
    const runtime::geom::Rectangle leftRibbon = ribbon();

    int completes = 0;
    dialog->addEventListener(runtime::core::Event::COMPLETE, [&](runtime::core::Event&) { ++completes; });
    dialog->runPara(tkit::utils::json::Json::decode(R"({"charaName": "苏苏", "nameSide": "right", "text": "[l]"})"));
    EXPECT_EQ(ui.ui_name->x(), kBoxWidth - kPlateX - kPlateDrawnWidth);
    EXPECT_EQ(ribbon(), leftRibbon);
    // On the story stage the light behind the portraits has left the skin for the character layer.
    auto charas = make<runtime::display::Sprite>();
    charas->addChild(ui.mc_charabg);
    ui.nameRight();
    EXPECT_EQ(ui.ui_name->x(), kBoxWidth - kPlateX - kPlateDrawnWidth);
    ASSERT_TRUE(ui.mc_click->visible());
    const int frame = ui.mc_click->currentFrame();
    host->frames(3);
    EXPECT_NE(ui.mc_click->currentFrame(), frame) << "the marker plays while a click is awaited";

    host->click(400, 300);
    EXPECT_FALSE(ui.mc_click->visible());
    EXPECT_EQ(completes, 1);
}

TEST_F(StorySkinTest, WithoutTheSkinInTheLibraryTheBoxFailsNamingTheSymbol)
{
    try {
        make<reel::KodDialog>();
        FAIL() << "no error";
    } catch (const tkit::ui::SkinError& error) {
        EXPECT_NE(std::string(error.what()).find(reel::KodDialogUI::kSymbol), std::string::npos) << error.what();
    }
}
