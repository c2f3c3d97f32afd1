// How a piece of a drawing is measured: the rectangle it is drawn in is the ink of its shapes with room
// for filters, wherever in the drawing the piece stands.

#include "runtime/clip/ArtCache.h"
#include "runtime/display/SvgArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace runtime::clip {
namespace {

class ArtMeasure : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
            ("art-measure-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string write(const std::string& body, const std::string& viewBox = "0 0 1000 1000")
    {
        const auto file = folder_ / "art.svg";
        std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << viewBox << "\">" << body
                            << "</svg>";
        return file.string();
    }

    std::filesystem::path folder_;
    ArtCache cache_;
};

// The frame is a 100 by 50 box at (300, 300); measured alone it stands from 300 - (4 + 20) = 276 to
// 400 + 24 = 424 across and from 300 - (4 + 10) = 286 down.
constexpr const char* kBox = R"(<rect x="300" y="300" width="100" height="50" fill="#f0c0d0"/>)";

TEST_F(ArtMeasure, AStraightLineInAPieceKeepsItsRectangleToTheShapesItHolds)
{
    struct Case {
        const char* what;
        std::string line;
    };
    const Case cases[] = {
        {"none", ""},
        {"across", R"(<path d="M310,310 H390" stroke="#603050" stroke-width="2"/>)"},
        {"down", R"(<path d="M310,305 V345" stroke="#603050" stroke-width="2"/>)"},
        {"a line element", R"(<line x1="320" y1="320" x2="380" y2="320" stroke="#603050" stroke-width="2"/>)"},
    };
    for (const auto& c : cases) {
        ArtCache cache;
        const auto file = write("<g id=\"frame\">" + std::string(kBox) + c.line + "</g>");
        const auto& piece = cache.piece(file, "frame");
        ASSERT_NE(piece.art, nullptr) << c.what;
        EXPECT_EQ(piece.placement.tx, 276) << c.what;
        EXPECT_EQ(piece.placement.ty, 286) << c.what;
        EXPECT_EQ(piece.art->width(), 148) << c.what;
        EXPECT_EQ(piece.art->height(), 78) << c.what;
    }
}

TEST_F(ArtMeasure, ALineAloneAndAPieceAtTheOriginAreMeasuredByTheirInk)
{
    // A line alone is as long as it is and as thick as its stroke: 310 - (4 + 16) to 390 + 20, and
    // 309 - (4 + 0.4) to 311 + 4.4.
    const auto& line =
        cache_.piece(write(R"(<g id="line"><path d="M310,310 H390" stroke="#603050" stroke-width="2"/></g>)"), "line");
    ASSERT_NE(line.art, nullptr);
    EXPECT_EQ(line.placement.tx, 290);
    EXPECT_EQ(line.placement.ty, 304);
    EXPECT_EQ(line.art->width(), 120);

    // Art that really begins at the origin keeps its origin, in a drawing whose view does not begin there.
    ArtCache other;
    const auto& corner = other.piece(write(R"(<g id="corner"><rect x="0" y="0" width="100" height="50"/>)"
                                           R"(<path d="M0,10 H90" stroke="#603050" stroke-width="2"/></g>)",
                                         "-50 -50 1000 1000"),
        "corner");
    ASSERT_NE(corner.art, nullptr);
    EXPECT_EQ(corner.placement.tx, -24);
    EXPECT_EQ(corner.placement.ty, -14);
}

} // namespace
} // namespace runtime::clip
