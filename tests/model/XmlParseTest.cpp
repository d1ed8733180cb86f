/*
 * Checks that ParseXml keeps within the text it is given and keeps wide characters whole, and that
 * XmlNestsDeeperThan counts open elements correctly. The parse tests fill a TinyXML document and
 * look at its root element. The nesting tests build no document: they pass raw text, mostly made
 * by Nest, together with a depth limit.
 */
#include "model/XmlParse.h"

#include <gtest/gtest.h>

#include <string>
#include <tinyxml.h>

namespace
{
// The library would read the announced bytes of a lead byte past the text's end; the
// rest of an element behind the end shows whether it did.
const char* const kIncompleteEnds[] = {"\xC3", "\xE2",         "\xE2\x82",
                                       "\xF0", "\xF0\x9F\x98", "\xF0\x9F\x98\xC3"};
} // namespace

TEST(XmlParse, ATextEndingInsideASequenceIsNotReadPastItsEnd)
{
    for (const char* end : kIncompleteEnds)
    {
        const std::string text = std::string("<a>x") + end;
        // The NUL ends the text for the parser, yet the bytes after it belong to the same string.
        // With the end "\xC3", a reader that trusts the lead byte takes the NUL as its second
        // byte, goes on at "y</a>" and finds the element closed.
        const std::string behindTheEnd = text + '\0' + "y</a>";
        TiXmlDocument document;
        EXPECT_FALSE(ParseXml(document, behindTheEnd)) << "the element is not closed within the text";
        const TiXmlElement* pRoot = document.RootElement();
        EXPECT_TRUE(pRoot == nullptr || pRoot->GetText() == nullptr ||
                    std::string(pRoot->GetText()).find('y') == std::string::npos);
    }
}

TEST(XmlParse, CompleteSequencesAndWideTextsParseWhole)
{
    TiXmlDocument bytes;
    ASSERT_TRUE(ParseXml(bytes, std::string("<a>\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E</a>")));
    EXPECT_STREQ(bytes.RootElement()->GetText(), "\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E");
    TiXmlDocument wide;
    ASSERT_TRUE(ParseXml(wide, CString(L"<a>ä€𝄞</a>")));
    EXPECT_STREQ(wide.RootElement()->GetText(), "\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E");
}

namespace
{
// Nest(2, "x") gives "<e><e>x</e></e>"; depth 0 gives just the inner text.
std::string Nest(int depth, const std::string& inner = "")
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<e>";
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += "</e>";
    return text;
}
} // namespace

TEST(XmlNesting, CountsOnlyOpenElements)
{
    // The flag tells whether more than 3 elements are open at once. Siblings, comments, CDATA,
    // quoted values and the prolog must not count, while an unfinished fourth tag does.
    const std::pair<std::string, bool> cases[] = {
        {Nest(3), false},
        {Nest(4), true},
        {"<a/><b/><c/><d/><e/>", false},
        {"<a><b/><c/><d/><e/></a>", false},
        {Nest(3, "<!-- <x><y><z> -->"), false},
        {Nest(3, "<![CDATA[<x><y><z>]]>"), false},
        {"<?xml version=\"1.0\" ?><!DOCTYPE r><a><b><c></c></b></a>", false},
        {"<a t=\"<x>\"><b u='>'><c></c></b></a>", false},
        {"<a t=\"/\"><b><c><d></d></c></b></a>", true},
        {"<a><b><c><d", true},
        {"kein XML", false},
    };
    for (const auto& [text, deeper] : cases)
        EXPECT_EQ(XmlNestsDeeperThan(text, 3), deeper) << text;
}

TEST(XmlNesting, ARecordTextFromOutsideMayNestUpToTheLimit)
{
    EXPECT_FALSE(XmlNestsDeeperThan(Nest(MaxPastedXmlDepth), MaxPastedXmlDepth));
    EXPECT_TRUE(XmlNestsDeeperThan(Nest(MaxPastedXmlDepth + 1), MaxPastedXmlDepth));
    EXPECT_TRUE(XmlNestsDeeperThan(Nest(100000), MaxPastedXmlDepth));
}
