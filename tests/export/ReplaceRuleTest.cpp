// The replace rules: each rewrites the text of the replace request in place, and an export
// field hands its value to its rules in list order, after its conditions.
#include "ExportTestSupport.h"

namespace
{
// Checks how a replace rule changes text, alone and as part of a field's export. A rule never gets
// the text directly: the helper puts it into a request, lets the rule accept that request and
// reads the text back from it. This request type reports itself as not enabled, which has to keep
// a rule from touching its text. The remaining tests cover the order of several rules, the display
// name and access by field name.
class DisabledReplace : public CspExport_Textaustausch
{
public:
    int IsEnabled() override { return 0; }
};

CString Replaced(CExport_Textaustausch& rule, const CString& text)
{
    // The request carries the text in both directions, so a fresh one for each call keeps results
    // apart.
    CspExport_Textaustausch request;
    request.SetText(text);
    rule.Accept(&request);
    return request.GetText();
}

using ReplaceRuleTest = ExportTest;

TEST_F(ReplaceRuleTest, ReplacesFromTheLeftWithoutOverlapAndWithoutSearchingTheInsertedText)
{
    // In aaa the first two letters become b and the search goes on behind them, giving ba. In abc
    // the inserted bb is not searched again, which would never end. An empty search text changes
    // nothing.
    const struct
    {
        const wchar_t* text;
        const wchar_t* search;
        const wchar_t* replacement;
        const wchar_t* expected;
    } cases[] = {
        {L"aaa", L"aa", L"b", L"ba"},   {L"abc", L"b", L"bb", L"abbc"},
        {L"ABC", L"abc", L"x", L"ABC"}, {L"abc", L"", L"x", L"abc"},
        {L"a-b-c", L"-", L"", L"abc"},  {L"a\U0001F600b", L"\U0001F600", L":)", L"a:)b"},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CExport_Textaustausch> pRule(NewRule(c.search, c.replacement));
        EXPECT_EQ(Replaced(*pRule, c.text), CString(c.expected))
            << ToUTF8(c.text) << " / " << ToUTF8(c.search);
    }
}

TEST_F(ReplaceRuleTest, ADisabledRequestStaysAsItIs)
{
    std::unique_ptr<CExport_Textaustausch> pRule(NewRule(L"a", L"b"));
    DisabledReplace request;
    request.SetText(L"aaa");
    pRule->Accept(&request);
    EXPECT_EQ(request.GetText(), CString(L"aaa"));
}

TEST_F(ReplaceRuleTest, AFieldsRulesApplyInListOrderEachOnTheResultBefore)
{
    std::unique_ptr<CExport_Feld> pField(NewField(L"Name"));
    AddChild(*pField, L"Bedingung", NewCondition(L"=", L"ü"));
    AddChild(*pField, L"Export Textaustausch", NewRule(L"ü", L"ue"));
    AddChild(*pField, L"Export Textaustausch", NewRule(L"ue", L"u"));
    // The first rule makes Mueller out of Müller and the second makes Muller out of that. In the
    // reverse order the result would be Mueller, as the original holds no ue.
    CExportedEntry entry{{L"Name", L"Müller"}};
    EXPECT_EQ(CRecordProcessingStandIn().SendExportRow(*pField, &entry, L";", 0).bytes, Utf16Le(u"Muller"));
}

TEST_F(ReplaceRuleTest, ShowsBothTextsInQuotes)
{
    std::unique_ptr<CExport_Textaustausch> pRule(NewRule(L"ä", L"ae"));
    EXPECT_EQ(pRule->GetDisplayName(), CString(L"\"ä\" -> \"ae\""));
    CExport_Textaustausch empty;
    EXPECT_EQ(empty.GetDisplayName(), CString(L"\"\" -> \"\""));
}

TEST_F(ReplaceRuleTest, KnowsItsFieldsByName)
{
    std::unique_ptr<CExport_Textaustausch> pRule(NewRule(L"s", L"r"));
    EXPECT_EQ(pRule->GetFieldText(L"suchen_nach"), CString(L"s"));
    EXPECT_EQ(pRule->GetFieldText(L"Key suchen_nach"), CString(L"s"));
    EXPECT_EQ(pRule->GetFieldText(L"Key ersetzen_mit"), CString(L"r"));
    EXPECT_EQ(pRule->GetFieldText(L"DataNoteId"), CString(L"-"));
    // The name with the Key prefix can be read but not written: the result is 0, and the s in the
    // placeholder text below shows the value unchanged.
    EXPECT_EQ(pRule->SetFieldText(L"Key suchen_nach", L"neu"), 0);
    EXPECT_EQ(pRule->SetFieldText(L"ersetzen_mit", L"neu"), 1);
    EXPECT_EQ(pRule->GetErsetzenMit(), CString(L"neu"));
    // Placeholder names are case-sensitive, so the one with a capital S stays as it is.
    CString text = L"[suchen_nach] [ersetzen_mit] [Suchen_nach]";
    pRule->ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"s neu [Suchen_nach]"));
}
} // namespace
