/*
 * Checks a text component built on a skin's text_text: how it sizes and centres its text, and how
 * it fills itself from a file or a server. With auto size on, the width follows the text up to the
 * skin's own width; with it off, the text keeps the skin's width and is taken as markup. readUrl()
 * finishes later, so its results may be read only after settle().
 */
#include "tkit/ui/controls/QoTextField.h"

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Registry.h"
#include "runtime/io/LoopbackHttpServer.h"
#include "runtime/io/TransferFixture.h"
#include "tkit/ui/SkinError.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <string>

using runtime::clip::Library;
using runtime::core::make;
using runtime::core::Ref;
using testing_support::LoopbackHttpServer;
using tkit::ui::controls::QoTextField;

namespace {

constexpr const char* kClips = R"(sprite txt.Box
  text text_text dynamic 0,0,120,20 wrap multiline "x"
sprite txt.Empty
  shape rect=0,0,10,10 fill=#000000
)";
// Width of text_text in the skin above; the two must be changed together.
constexpr double kSkinWidth = 120;

class TextComponent : public testing_support::TransferTest {
protected:
    // The override replaces the base's set-up, so that has to be called here explicitly.
    void SetUp() override
    {
        TransferTest::SetUp();
        tkit::utils::core::registerFrameworkClasses();
        runtime::clip::ClipReader::readText(*Library::shared(), kClips, "txt.clip", {});
    }

    // The first flag asks for centring and the second for auto size. Centring shows only together
    // with auto size, as the field made with (true, false) proves.
    static Ref<QoTextField> field(bool centred = true, bool sized = true)
    {
        return make<QoTextField>(Library::shared()->create("txt.Box"), centred, sized);
    }
};

TEST_F(TextComponent, ItGrowsWithItsTextUpToTheSkinsWidth)
{
    auto shown = field();
    EXPECT_DOUBLE_EQ(shown->maxWidth, kSkinWidth);
    shown->setText("Hi");
    EXPECT_EQ(shown->text(), "Hi");
    EXPECT_GT(shown->text_text->width(), 6);
    EXPECT_LT(shown->text_text->width(), kSkinWidth);
    // The exact rule: measured text plus a fixed padding. The bounds above only bracket the
    // result, whose value depends on the font.
    EXPECT_DOUBLE_EQ(shown->text_text->width(), shown->text_text->textWidth() + QoTextField::kTextPadding);
    EXPECT_NE(shown->htmlText().find("center"), std::string::npos) << shown->htmlText();

    // Eighty wide letters exceed 120 pixels, so the width stops at maxWidth.
    shown->setText(std::string(80, 'W'));
    EXPECT_DOUBLE_EQ(shown->text_text->width(), kSkinWidth);

    shown->setText("");
    // Empty text shrinks the field to a height of 1, not 0.
    EXPECT_DOUBLE_EQ(shown->text_text->height(), 1);
}

TEST_F(TextComponent, WithoutAutoSizeTheTextGoesInAsItIs)
{
    auto left = field(false, true);
    left->setText("Hi");
    EXPECT_EQ(left->htmlText().find("center"), std::string::npos) << left->htmlText();

    auto fixed = field(true, false);
    fixed->setText("<b>Hi</b>");
    EXPECT_EQ(fixed->text(), "Hi");
    EXPECT_DOUBLE_EQ(fixed->text_text->width(), kSkinWidth);
    EXPECT_EQ(fixed->htmlText().find("center"), std::string::npos) << fixed->htmlText();
}

// Without the second argument the file's tags appear as plain characters; with it they are read as
// markup. A failed read puts "no data" into the field.
TEST_F(TextComponent, ReadUrlFillsTheFieldOrSaysNoData)
{
    writeFile(content / "notes.txt", "<b>bold</b> words");
    auto plain = field();
    plain->readUrl("notes.txt");
    auto html = field();
    html->readUrl("notes.txt", true);
    auto missing = field();
    missing->readUrl("absent.txt");
    // All three reads are started before this wait, so each must fill its own field.
    settle();
    EXPECT_EQ(plain->text(), "<b>bold</b> words");
    EXPECT_EQ(html->text(), "bold words");
    EXPECT_EQ(missing->text(), "no data");

    // Only the last file asked for fills the field: an earlier one that fails later says nothing.
    LoopbackHttpServer server;
    // The stall makes this 404 arrive after notes.txt has been read. If an outdated answer still
    // counted, "no data" would overwrite the text.
    server.route("/late.txt", LoopbackHttpServer::Response::page("", 404).stalled(100));
    auto replaced = field();
    replaced->readUrl(server.url("/late.txt"));
    replaced->readUrl("notes.txt");
    settle();
    EXPECT_EQ(replaced->text(), "<b>bold</b> words");
}

// The constructor itself throws, so no component without a text_text ever exists.
TEST_F(TextComponent, ASkinWithoutItsTextIsRefused)
{
    EXPECT_THROW(make<QoTextField>(Library::shared()->create("txt.Empty")), tkit::ui::SkinError);
}

} // namespace
