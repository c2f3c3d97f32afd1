/*
 * Reads clip text through ClipReader and checks both outcomes: a Library filled with the expected
 * definitions, or a ClipError that carries file, line and cause. The fixture tests read all.clip
 * and inspect the symbols field by field, while the fault table feeds short inline texts. The
 * TempContent tests build a throwaway folder tree for what depends on real files: includes, size
 * and links. The last test feeds randomly edited text to the parser from a fixed seed. Each read
 * that must not see earlier symbols gets a library of its own.
 */
#include "runtime/clip/ClipError.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace runtime::clip {
namespace {

namespace fs = std::filesystem;

// Serves two purposes: the base of the fixture paths, and the content folder handed to the reader,
// which included files may not leave.
const fs::path kFixtures = CLIP_FIXTURES;

// Parses the fixture anew on each call, so the tests share no library. A ClipError is not caught
// here and fails the calling test.
core::Ref<Library> readAll()
{
    auto library = core::make<Library>();
    ClipReader::readFile(*library, kFixtures / "all.clip", kFixtures);
    return library;
}

// The result refers into the vector passed in, so that vector has to outlive it.
const ChildDef& childNamed(const std::vector<ChildDef>& children, const std::string& name)
{
    auto it = std::find_if(children.begin(), children.end(), [&](const ChildDef& c) { return c.name == name; });
    EXPECT_NE(it, children.end()) << name;
    return *it;
}

TEST(ClipReader, ReadsEveryStatementAndSetting)
{
    auto library = readAll();
    // The whole list is compared, in order, so adding a symbol to all.clip or removing one from it
    // means changing this list as well.
    EXPECT_EQ(library->names(),
        (std::vector<std::string>{
            "anim.Blink", "anim.Walker", "cast.Blob", "pic.Dot", "scene.Shot", "sfx.Beep", "ui.Close", "ui.Panel"}));

    auto dot = library->find("pic.Dot");
    EXPECT_EQ(dot->kind, Symbol::Kind::Bitmap);
    EXPECT_EQ(dot->artId, "dot");
    EXPECT_EQ(dot->scale, 2);
    EXPECT_EQ(library->find("sfx.Beep")->volume, 0.5);

    auto panel = library->find("ui.Panel");
    const ChildDef& back = childNamed(panel->children, "back");
    EXPECT_EQ(back.shape.form, ShapeDef::Form::Rect);
    // Shape colours carry alpha in the top byte: 0xFF is opaque, and 0x80 is 128 of 255, about
    // half. The text colour further down is compared without an alpha byte.
    EXPECT_EQ(back.shape.fill, 0xFF112233U);
    EXPECT_EQ(back.shape.line, 0x80FFFFFFU);
    EXPECT_EQ(back.shape.lineWidth, 2);
    EXPECT_EQ(childNamed(panel->children, "knob").shape.radius, 5);
    EXPECT_EQ(childNamed(panel->children, "pill").shape.form, ShapeDef::Form::Round);

    const TextDef& title = childNamed(panel->children, "title").text;
    EXPECT_EQ(title.type, TextDef::Type::Static);
    EXPECT_EQ(title.font, "Noto Sans");
    EXPECT_EQ(title.size, 14);
    EXPECT_EQ(title.color, 0x334455U);
    // The flags are joined into one check, so a failure here says that at least one is missing but
    // not which.
    EXPECT_TRUE(title.bold && title.italic && title.wrap && title.multiline && title.selectable && title.html);
    EXPECT_EQ(title.align, TextDef::Align::Center);
    EXPECT_EQ(title.autoSize, TextDef::AutoSize::Left);
    EXPECT_EQ(title.maxChars, 12);
    EXPECT_EQ(title.restrict, "a-z");
    EXPECT_EQ(title.language, "ja");
    EXPECT_EQ(title.text, "<b>Hi</b>");
    EXPECT_EQ(title.box.width, 80);
    // The position is found in the child's props, the same place as for other kinds of child,
    // while the width belongs to the text's own box.
    EXPECT_EQ(childNamed(panel->children, "title").props.numbers[Props::X], 10);

    const Props& box = childNamed(panel->children, "box").props;
    EXPECT_EQ(box.numbers[Props::X], 5);
    EXPECT_EQ(box.numbers[Props::ScaleY], 2);
    EXPECT_EQ(box.numbers[Props::Rotation], 45);
    EXPECT_EQ(box.numbers[Props::PivotY], 2);
    EXPECT_EQ(box.numbers[Props::Alpha], 0.5);
    // These numbers match a half-strength tint towards a colour with full red and no green: the
    // multiplier is 1 - 0.5 = 0.5, the red offset 255 * 0.5 = 127.5 and the green offset 0 * 0.5 =
    // 0.
    EXPECT_EQ(box.numbers[Props::RedMultiplier], 0.5);
    EXPECT_EQ(box.numbers[Props::RedOffset], 127.5);
    EXPECT_EQ(box.numbers[Props::GreenOffset], 0);
    // The star is needed on settings that may be absent. Without it the check would ask whether
    // the setting was written at all, and visible=0 would count as true because it is present.
    EXPECT_TRUE(*box.mirror);
    EXPECT_FALSE(*box.visible);
    EXPECT_EQ(*box.blend, display::BlendMode::Layer);
    // ASSERT ends the test on a wrong count, so the indexing that follows cannot run past the end.
    // The other size checks made with ASSERT in this test do the same for their lists.
    ASSERT_EQ(box.filters->size(), 3U);
    EXPECT_EQ((*box.filters)[1].kind, FilterDef::Kind::Shadow);
    EXPECT_EQ((*box.filters)[1].color, 0U);
    EXPECT_EQ((*box.filters)[2].numbers, (std::vector<double>{2, 3}));
    EXPECT_EQ(box.grid->width, 29);

    const Props& tinted = childNamed(panel->children, "tinted").props;
    EXPECT_EQ(tinted.numbers[Props::GreenMultiplier], 0.5);
    EXPECT_EQ(tinted.numbers[Props::RedOffset], 10);
    EXPECT_EQ(tinted.numbers[Props::ScaleY], 3);
    EXPECT_EQ(tinted.numbers[Props::Y], 8);
    EXPECT_EQ((*tinted.filters)[0].numbers.size(), 20U);
    EXPECT_EQ(*tinted.mask, "box");

    auto walker = library->find("anim.Walker");
    EXPECT_EQ(walker->rig, "cast.Blob");
    EXPECT_EQ(walker->totalFrames, 24);
    EXPECT_EQ(walker->fps, 30);
    ASSERT_EQ(walker->poses.size(), 3U);
    EXPECT_EQ(walker->poses[1].ease, Easing::Out);
    EXPECT_EQ(walker->poses[2].repeats, 1);
    auto blob = library->find("cast.Blob");
    ASSERT_EQ(blob->parts.size(), 2U);
    // A part refers to its parent by name, and the fault table shows that the parent has to be
    // named earlier in the rig.
    EXPECT_EQ(blob->parts[1].parent, "body");
    EXPECT_EQ(blob->parts[1].artIds, (std::vector<std::string>{"dot", "spare"}));

    auto shot = library->find("scene.Shot");
    EXPECT_TRUE(shot->hasClass);
    EXPECT_EQ(shot->totalFrames, 300);
    const ChildDef& hero = childNamed(shot->children, "hero");
    EXPECT_EQ(hero.span.from, 10);
    EXPECT_EQ(hero.span.to, 200);
    EXPECT_EQ(hero.props.frame->number, 3);
    EXPECT_EQ(*hero.props.play, PlayMode::Once);
    ASSERT_EQ(hero.keys.size(), 3U);
    EXPECT_EQ(hero.keys[1].props.ease, Easing::InOut);
    // A key can change which symbol the child shows, so its props hold a symbol name beside the
    // ordinary settings.
    EXPECT_EQ(*hero.keys[2].props.symbol, "ui.Panel");
    const ChildDef& ghost = childNamed(shot->children, "ghost");
    // Frames count from 1 (the fault table refuses `key 0`), so 0 here cannot be mistaken for a
    // real last frame.
    EXPECT_EQ(ghost.span.to, 0);
    EXPECT_EQ(ghost.props.numbers[Props::ScaleY], 0.7);
    EXPECT_TRUE(childNamed(shot->children, "caption").fixed);
    EXPECT_FALSE(hero.fixed);
    EXPECT_EQ(childNamed(shot->children, "entry").text.type, TextDef::Type::Input);
    ASSERT_EQ(shot->labels.size(), 2U);
    EXPECT_EQ(shot->labels[1].name, "middle");
    ASSERT_EQ(shot->actions.size(), 4U);
    EXPECT_EQ(shot->actions.front().kind, FrameAction::Kind::Music); // sorted by frame
    EXPECT_EQ(shot->actions[2].loops, 2);
    EXPECT_EQ(shot->viewWidth, 960);
    ASSERT_EQ(shot->camera.size(), 3U);
    EXPECT_EQ(shot->camera[1].numbers[CameraKey::Zoom], 1.5);
    EXPECT_EQ(shot->camera[2].shakeFrames, 12);

    auto blink = library->find("anim.Blink");
    EXPECT_EQ(blink->totalFrames, 8);
    EXPECT_EQ(blink->actions[0].kind, FrameAction::Kind::Stop);

    auto close = library->find("ui.Close");
    EXPECT_EQ(close->kind, Symbol::Kind::Button);
    EXPECT_TRUE(close->hasState[Symbol::Hit]);
    // Each button state has its own list of children, so the pressed scale is a setting of the
    // first child under Down and not of the button itself.
    EXPECT_EQ(close->states[Symbol::Down][0].props.numbers[Props::ScaleX], 0.95);
}

TEST(ClipReader, AcceptsDoubleColonNames)
{
    auto library = readAll();
    // The library lists this symbol as ui.Panel, so the lookup has to treat `::` and `.` as the
    // same separator. An unknown name gives null and does not throw.
    EXPECT_NE(library->find("ui::Panel"), nullptr);
    EXPECT_EQ(library->find("ui::Nothing"), nullptr);
}

// Each bad input names its line and its cause.
TEST(ClipReader, ReportsTheLineAndCauseOfEachFault)
{
    // `line` counts from 1 and includes blank lines. `cause` is only a fragment that has to occur
    // somewhere in the message, so a row can leave out the parts that do not matter to it.
    struct Case {
        const char* text;
        int line;
        const char* cause;
    };
    // Many rows end with a valid `sprite b`. A symbol may be placed before it is defined, so
    // `place b` then resolves and the intended fault is the only one left. Rig bases differ:
    // `base=q` needs q to be read earlier. Faults that need the whole text are still reported
    // where they were written: in the chain a, b, c, a the line is 6, the `place a` that closes
    // the loop.
    const Case cases[] = {
        {"sprite a\n  place", 2, "place needs a symbol name"},
        {"sprite a\n\tplace b", 2, "a tab in the indentation"},
        {"clip a\n  label 1 \"x", 2, "unterminated quoted text"},
        {"frobnicate a", 1, "unknown statement 'frobnicate'"},
        {"sprite a\n  place b wobble=3\nsprite b", 2, "unknown setting 'wobble'"},
        {"sprite a\n  place b sideways\nsprite b", 2, "unexpected word 'sideways'"},
        {"sprite a\n  place b x=abc\nsprite b", 2, "'abc' is not a number"},
        {"sprite a\n  shape rect=0,0,1 fill=#fff", 2, "'0,0,1' needs 4 numbers"},
        {"sprite a\n  shape rect=0,0,1,1 fill=#ffg000", 2, "is not a colour"},
        {"sprite a\n\n  place nothing.Here", 3, "no symbol 'nothing.Here'"},
        {"clip a\n  place b\n    key 2 do=r\nsprite b\nrig r\n  part p \"art.svg#box\"", 3,
            "'r' is not a symbol to place"},
        {"sprite a\n  art \"missing.svg#x\"", 2, "no file 'missing.svg'"},
        {"sprite a\nsprite a", 2, "a second symbol named 'a'"},
        {"sprite a\n  place a", 2, "'a' places itself"},
        {"sprite a\n  place b\nsprite b\n  place c\nsprite c\n  place a", 6, "nests it inside itself"},
        {"clip a frames 10\n  place b 3-5\n    key 6 x=1\nsprite b", 3, "key 6 is outside its child's span 3-5"},
        {"clip a frames 10\n  place b 12\nsprite b", 2, "something on frame 12 of a clip of 10 frames"},
        {"clip a frames 10\n  place b\n    key 1 x=0\n    key 14 x=9\n  label 12 end\nsprite b", 4,
            "something on frame 14 of a clip of 10 frames"},
        {"clip a frames=3\n  label 1 go\n  label 3 go", 3, "a second label 'go' (the first is on frame 1)"},
        {"clip a class\n  stop 3", 2, "stop lines are for clips without a class"},
        {"clip a\n  place b as x\n  place b as x\nsprite b", 3, "a second child named 'x'"},
        {"clip a\n  place b 5-2\nsprite b", 2, "ends before it starts"},
        {"clip a\n  place b\n    key 0 x=1\nsprite b", 3, "'0' is not a frame"},
        {"clip a\n  place b\n    key 2 ease=wobbly\nsprite b", 3, "unknown ease 'wobbly'"},
        {"clip a\n  sound 2 nothing", 2, "no sound 'nothing'"},
        {"clip a rig=nothing", 1, "no rig 'nothing'"},
        {"rig r\n  part p \"art.svg#box\" parent=q", 2, "parent part 'q' is not named before"},
        {"rig r\n  part p \"art.svg#box\"\nclip a rig=r\n  pose 1 q rot=3", 4, "rig 'r' has no part 'q'"},
        {"clip a\n  pose 1 p rot=2", 1, "poses need a rig"},
        {"rig r base=q\n  part p \"art.svg#box\"", 1, "no rig 'q' read before this one"},
        {"rig r\n  part p \"art.svg#box\"\n  part h \"art.svg#box\" parent=p\nrig k base=r\n"
         "  part h \"art.svg#dot\" parent=p",
            5, "part 'h' of rig 'r' keeps its parent"},
        {"rig r\n  part p \"art.svg#box\"\nrig k base=r\n  part c \"art.svg#box\"\n  part c \"art.svg#dot\"", 5,
            "a second part named 'c'"},
        {"rig r\n  part p \"art.svg#box\"\nrig q\n  part p \"art.svg#box\"\nclip a rig=r\n  pose 1 p rot=3\n"
         "clip s\n\n  place a rig=q",
            9, "rig 'q' is not 'r' nor made from it, the rig of 'a'"},
        {"rig r\n  part p \"art.svg#box\"\nrig k base=r\nrig q\n  part p \"art.svg#box\"\nclip a rig=r\n"
         "clip b rig=q\nclip s\n  place a rig=k\n    key 3 do=b",
            10, "rig 'k' is not 'q' nor made from it, the rig of 'b'"},
        {"rig r\n  part p \"art.svg#box\"\nclip s\n  place b rig=r\nsprite b", 4, "'b' is no action of a rig"},
        {"clip a rig=r\nrig r\n  part p \"art.svg#box\"\nclip s\n  place a rig=nothing", 5, "no rig 'nothing'"},
        {"sprite a\n  art \"art.svg#box\" rig=r", 2, "unknown setting 'rig'"},
        {"clip a\n  camera\n    key 1 zoom=x", 3, "'x' is not a number"},
        {"sprite a\n  layer one\n    layer two", 3, "a layer inside a layer"},
        {"sprite a\n  place b mask=c\nsprite b", 2, "no sibling 'c' to mask with"},
        {"sprite a grid=10,2,4,9", 1, "grid is L,T,R,B with R right of L"},
        {"clip a frames 9\n  place b as m\n  place b as x 1-4 mask=m\n  place b as y 5- mask=m\n"
         "  place b as z 3-6 mask=m\nsprite b",
            5, "'m' masks another child on the same frames"},
        {"sprite a\n  shape rect=0,0,1,1 filter=\"blur(4,4) blur(2,1e8)\"", 2, "a blur of 100000000 is outside 0..255"},
        {"sprite a\n  shape rect=0,0,1,1 filter=\"shadow(1e8,45,#000000,1,4)\"", 2, "a shadow's distance of"},
        {"sprite a\n  shape rect=0,0,1,1 filter=\"glow(#ffffff,2,4,1)\"", 2, "a glow's alpha of 2"},
        {"bitmap a \"art.svg\"\n  place b", 2, "nothing may be indented under 'bitmap'"},
        {"button b\n  sideways", 2, "unknown button state 'sideways'"},
        {"sprite a\n  place b 2\nsprite b", 2, "a sprite has one frame"},
        {"include \"/etc/passwd\"", 1, "is absolute"},
        {"include \"../../outside.clip\"", 1, "leads out of the content folder"},
        {"include \"nothing.clip\"", 1, "no file 'nothing.clip'"},
        {"sprite a\n x\n  y\n   z\n    w\n     v\n      u\n       t\n        s", 9, "indented too deeply"},
        {"clip a class=b/c", 1, "'b/c' is not a class name"},
        {"sprite a\n  text t static 0,0,9,9 lang=1a \"x\"", 2, "'1a' is not a language tag"},
        {"sprite a\n  text t static 0,0,9,9 lang=zh-toolongsubtag \"x\"", 2, "is not a language tag"},
    };
    for (const Case& c : cases) {
        // The rows reuse names such as a and b, so symbols left over from one row could show up in
        // the next as duplicates.
        auto library = core::make<Library>();
        try {
            ClipReader::readText(*library, c.text, "bad.clip", kFixtures);
            // Reached only if readText returned normally. ADD_FAILURE records that and lets the
            // loop go on, so one run reports all the rows that fail.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const ClipError& error) {
            EXPECT_EQ(error.file(), "bad.clip") << c.text;
            EXPECT_EQ(error.line(), c.line) << c.text << "\n" << error.what();
            EXPECT_NE(error.cause().find(c.cause), std::string::npos) << c.text << "\n" << error.what();
            EXPECT_EQ(std::string(error.what()).rfind("bad.clip:" + std::to_string(c.line) + ": ", 0), 0U);
        }
    }
}

// Gives each test a content folder with a sibling named outside, so that a path can lead to a file
// that really exists but lies beyond the content.
class TempContent : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time apart. Tests within one
        // process get the same path, so each relies on TearDown having emptied it.
        root_ = fs::temp_directory_path() / ("clip-test-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "content" / "scenes");
        fs::create_directories(root_ / "outside");
    }
    // Runs after a failed assertion too. remove_all deletes a symbolic link itself and does not
    // follow it.
    void TearDown() override { fs::remove_all(root_); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // reader opens the file. An existing file is replaced, but the folder has to exist already.
    void write(const fs::path& relative, const std::string& text) const { std::ofstream(root_ / relative) << text; }
    fs::path content() const { return root_ / "content"; }

    fs::path root_;
};

TEST_F(TempContent, IncludeCycleIsNamedWhereItCloses)
{
    write("content/scenes/a.clip", "include \"b.clip\"\nsprite a\n");
    write("content/scenes/b.clip", "sprite b\ninclude \"a.clip\"\n");
    auto library = core::make<Library>();
    try {
        ClipReader::readFile(*library, content() / "scenes/a.clip", content());
        FAIL() << "no error";
    } catch (const ClipError& error) {
        EXPECT_EQ(error.file(), "scenes/b.clip");
        EXPECT_EQ(error.line(), 2);
        EXPECT_NE(error.cause().find("includes itself"), std::string::npos);
    }
}

TEST_F(TempContent, SharedIncludesAreReadOnce)
{
    write("content/cast.clip", "sprite cast.Hero\n");
    write("content/scenes/one.clip", "include \"../cast.clip\"\nsprite one\n  place cast.Hero\n");
    // cast.clip is reached twice, directly and through one.clip. Reading it twice would define
    // cast.Hero a second time, which is an error, so a readFile that does not throw is already
    // half of the check.
    write("content/scenes/two.clip", "include \"../cast.clip\"\ninclude \"one.clip\"\nsprite two\n  place cast.Hero\n");
    auto library = core::make<Library>();
    ClipReader::readFile(*library, content() / "scenes/two.clip", content());
    EXPECT_TRUE(library->has("one") && library->has("two") && library->has("cast.Hero"));
}

TEST_F(TempContent, FileTooLargeToBeHandWrittenIsRefusedBeforeItIsRead)
{
    // 8 MiB, or 8388608 bytes. It has to agree with the reader's own limit, because the test
    // checks both sides of the boundary: one byte more is refused and exactly this size is read.
    constexpr std::size_t kLimit = 8U * 1024U * 1024U;
    std::string text = "sprite huge\n";
    // The padding is blank lines, so the text stays valid and its size is the only reason to
    // refuse it.
    text.resize(kLimit + 1, '\n');
    write("content/huge.clip", text);
    auto library = core::make<Library>();
    try {
        ClipReader::readFile(*library, content() / "huge.clip", content());
        FAIL() << "no error";
    } catch (const ClipError& error) {
        EXPECT_NE(error.cause().find("too large"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(library->has("huge"));
    // Drops the one newline that was too many. The same symbol now has to load, which shows that
    // the limit itself is still allowed.
    text.resize(kLimit);
    write("content/huge.clip", text);
    ClipReader::readFile(*library, content() / "huge.clip", content());
    EXPECT_TRUE(library->has("huge"));
}

TEST_F(TempContent, LinkLeadingOutOfTheContentIsRefused)
{
    write("outside/secret.clip", "sprite secret\n");
    fs::create_symlink(root_ / "outside", content() / "link");
    // The path contains no `..`, so its text alone looks harmless. Only resolving the link shows
    // that the file lies in the sibling folder.
    write("content/main.clip", "include \"link/secret.clip\"\n");
    auto library = core::make<Library>();
    try {
        ClipReader::readFile(*library, content() / "main.clip", content());
        FAIL() << "no error";
    } catch (const ClipError& error) {
        EXPECT_EQ(error.line(), 1);
        EXPECT_NE(error.cause().find("leads out of the content folder"), std::string::npos);
    }
    // Had the link been followed, the symbol in that file would be in the library.
    EXPECT_FALSE(library->has("secret"));
}

// Whatever the bytes, the reader ends in a ClipError or a library, never a crash or a hang.
TEST(ClipReader, SurvivesArbitraryBytes)
{
    // A valid text with a span, a position, a key and a shape, so a few edits still leave enough
    // structure to get past the first statement.
    std::string base =
        "clip a frames 5\n  place b 1-3 at 1,2\n    key 2 x=4\nsprite b\n  shape rect=0,0,1,1 fill=#ffffff\n";
    std::uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed, so each run makes the same texts and a
    // failure can be repeated. Unsigned overflow wraps by definition. The shift discards the low
    // bits, which repeat quickly in such a generator (the lowest merely alternates) and would
    // spoil the small remainders taken below.
    auto next = [&] {
        seed = seed * 1664525U + 1013904223U;
        return seed >> 8U;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string text = base;
        int edits = 1 + static_cast<int>(next() % 6);
        for (int e = 0; e < edits; ++e) {
            // The + 1 makes the position after the last character possible, so text can also be
            // appended, and it keeps the divisor above zero.
            std::size_t at = next() % (text.size() + 1);
            switch (next() % 3) {
            case 0:
                // Any byte value can come up, including zero and those above 127.
                text.insert(at, 1, static_cast<char>(next() % 256));
                break;
            case 1:
                // When `at` is the position after the end there is nothing to erase, and this edit
                // changes nothing.
                if (at < text.size()) {
                    text.erase(at, 1);
                }
                break;
            default:
                // Picks one of the ten characters in the string, index 0 to 9. Most of them have a
                // meaning in the syntax, such as quotes, separators and indentation, so they
                // disturb the parser more often than random bytes do.
                text.insert(at, std::string(" \"=#-,\n\t9x").substr(next() % 10, 1));
            }
        }
        // The edited texts mostly still define a and b, so a shared library could fill with
        // duplicates and later rounds would stop at those.
        auto library = core::make<Library>();
        try {
            // Either outcome is accepted, so nothing is checked after the call. Only ClipError is
            // caught: an exception of another type escapes and fails the test.
            ClipReader::readText(*library, text, "fuzz.clip", kFixtures);
        } catch (const ClipError&) {
        }
    }
}

} // namespace
} // namespace runtime::clip
