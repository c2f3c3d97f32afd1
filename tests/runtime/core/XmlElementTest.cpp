/*
 * Parses short XML texts and walks the resulting tree of elements, first for content and order,
 * then for input that must be refused. The parser tells broken structure, which throws a
 * ParseError with an offset, from small flaws, which it keeps or passes over. Nesting has a fixed
 * limit, checked on both of its sides.
 */
#include "runtime/core/XmlElement.h"

#include <gtest/gtest.h>

#include <string>

using runtime::core::XmlElement;

TEST(XmlElement, ReadsElementsAttributesAndTextInOrder)
{
    XmlElement config = XmlElement::parse(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- the game's resources -->
<config>
  <resource src="data/bgm/main.mp3" id="bgm_main" type="mp3" team="second"/>
  <resource src="data/ui.clip" id="ui" type="swf" loadwhenstart="1"/>
  <setting>
    <para name="autoSaveName" value="mirel &amp; co"/>
  </setting>
  <banner>ca-app-<![CDATA[<1234>]]>&#x4E2D;</banner>
</config>)");
    EXPECT_EQ(config.name(), "config");
    // Only the elements directly under the root count: two resources, the setting and the banner.
    // The comment and the nested para are not among them.
    ASSERT_EQ(config.children().size(), 4U);
    std::vector<const XmlElement*> resources = config.children("resource");
    ASSERT_EQ(resources.size(), 2U);
    EXPECT_EQ(resources[1]->attribute("id"), "ui");
    // An attribute that was not written gives nullopt, which a caller can tell from one written
    // with an empty value.
    EXPECT_EQ(resources[0]->attribute("loadwhenstart"), std::nullopt);
    EXPECT_EQ(resources[0]->attributes().front().first, "src") << "in the order written";
    const XmlElement* para = config.child("setting")->child("para");
    ASSERT_NE(para, nullptr);
    EXPECT_EQ(para->attribute("value"), "mirel & co");
    // Plain text, the CDATA section and the numeric reference are joined into one string, with
    // U+4E2D written as its three UTF-8 bytes.
    EXPECT_EQ(config.child("banner")->text(), "ca-app-<1234>\xE4\xB8\xAD");
    EXPECT_EQ(config.child("missing"), nullptr);
    EXPECT_TRUE(config.child("setting")->text().find_first_not_of(" \n") == std::string::npos)
        << "only the blank between its children";
}

TEST(XmlElement, WhatIsNoDocumentThrowsWithWhereItStoppedAndSmallFlawsAreBorne)
{
    struct Case {
        std::string text;
        const char* what;
    };
    const Case cases[] = {
        {"", "empty"},
        {"just text", "no element"},
        {"<a><b></a>", "misnested"},
        {"<a>", "never closed"},
        {std::string(600, '<'), "angle brackets"},
    };
    for (const Case& c : cases) {
        // Adds the case's description to a failure, as the loop alone would not show which text
        // was accepted.
        SCOPED_TRACE(c.what);
        EXPECT_THROW(XmlElement::parse(c.text), XmlElement::ParseError);
    }
    // What can be read is read.
    EXPECT_EQ(XmlElement::parse("<a x='1' x='2'/>").attribute("x"), "1");
    // An unknown entity and a byte that is not valid UTF-8 are both passed on unchanged.
    EXPECT_EQ(XmlElement::parse("<a>&nosuch; \xFF</a>").text(), "&nosuch; \xFF");
    try {
        XmlElement::parse("<list>\n  <item>\n</list>");
        FAIL() << "a misnested document was read";
    } catch (const XmlElement::ParseError& error) {
        // The item tag starts at offset 9, after six characters, a line break and two blanks, so
        // the error has to point there or later and not at the root.
        EXPECT_GT(error.offset(), 8U);
    }
}

TEST(XmlElement, NestingIsReadUpToTheLimitWithoutRecursion)
{
    auto nested = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) {
            text += "<n>";
        }
        for (std::size_t i = 0; i < depth; ++i) {
            text += "</n>";
        }
        return text;
    };
    XmlElement deepest = XmlElement::parse(nested(XmlElement::kMaxDepth));
    const XmlElement* inner = &deepest;
    // The root counts as the first level, so counting starts at 1.
    std::size_t depth = 1;
    while (!inner->children().empty()) {
        inner = &inner->children().front();
        ++depth;
    }
    EXPECT_EQ(depth, XmlElement::kMaxDepth);
    EXPECT_THROW(XmlElement::parse(nested(XmlElement::kMaxDepth + 1)), XmlElement::ParseError);
    // This deep a text would strain the call stack of a parser that called itself for each level;
    // here it must simply end in the same error.
    EXPECT_THROW(XmlElement::parse(nested(200000)), XmlElement::ParseError);
}
