// The export conditions: through the condition request of the component's stand-in sent
// down an export field, which puts its field name in before its conditions compare.
#include "ExportTestSupport.h"

namespace
{
// Switches the request off while leaving the rest of its behaviour as it is.
class DisabledCheck : public CCheck_Bedingung
{
public:
    int IsEnabled() override { return 0; }
};

// Sends conditions through a real field, so that a test covers the way the field passes its name
// on as well as the comparison.
class ConditionTest : public ExportTest
{
protected:
    // The result of the check of a record whose field "Wert" holds the text.
    int Check(const CString& relation, const CString& value, const CString& fieldText)
    {
        std::unique_ptr<CExport_Feld> pField(NewField(L"Wert"));
        AddChild(*pField, L"Bedingung", NewCondition(relation, value));
        // The entry lives on the stack and is passed by address, so it has to last until the check
        // has returned.
        CExportedEntry entry{{L"Wert", fieldText}};
        return CRecordProcessingStandIn().SendCheckCondition(*pField, &entry);
    }
};

TEST_F(ConditionTest, ComparesTextsByTheirCodeUnits)
{
    // Each row reads as field text, relation, value: the first asks whether "10" < "9", which
    // holds because the character "1" comes before "9". Capitals come before small letters, and a
    // text comes before a longer one that starts with it. A relation that is not known, such as
    // "=>", " =" or an empty one, counts as fulfilled.
    const struct
    {
        const wchar_t* relation;
        const wchar_t* value;
        const wchar_t* fieldText;
        int holds;
    } cases[] = {
        {L"<", L"9", L"10", 1},
        {L">", L"9", L"10", 0},
        {L"=", L"abc", L"Abc", 0},
        {L"<", L"abc", L"Abc", 1},
        {L"<", L"abcd", L"abc", 1},
        {L">=", L"abcd", L"abc", 0},
        {L"<=", L"abc", L"abc", 1},
        {L">", L"abc", L"abd", 1},
        {L"=", L"", L"", 1},
        {L"=", L"", L"x", 0},
        {L"<>", L"", L"x", 1},
        {L"<>", L"", L"", 0},
        // UTF-16 order: a surrogate pair is smaller than U+FF01.
        {L"<", L"\uFF01", L"\U0001F600", 1},
        {L"=>", L"zzz", L"a", 1},
        {L" =", L"zzz", L"a", 1},
        {L"", L"zzz", L"a", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check(c.relation, c.value, c.fieldText), c.holds)
            << "\"" << ToUTF8(c.fieldText) << "\" " << ToUTF8(c.relation) << " \"" << ToUTF8(c.value) << "\"";
}

TEST_F(ConditionTest, AClearedResultStaysCleared)
{
    std::unique_ptr<CExport_Feld> pField(NewField(L"Wert"));
    AddChild(*pField, L"Bedingung", NewCondition(L"=", L"a"));
    AddChild(*pField, L"Bedingung", NewCondition(L"<>", L"b"));
    // With "c" the first condition fails and clears the result, while the second holds. Conditions
    // are joined by and, so the order of the two must not matter.
    CExportedEntry entry{{L"Wert", L"c"}};
    EXPECT_EQ(CRecordProcessingStandIn().SendCheckCondition(*pField, &entry), 0)
        << "the second condition holds, but never sets the result";
}

TEST_F(ConditionTest, ADisabledRequestIsNotEvaluated)
{
    std::unique_ptr<CBedingung> pCondition(NewCondition(L"=", L"a"));
    CExportedEntry entry{{L"Wert", L"b"}};
    DisabledCheck request;
    request.SetEntry(&entry);
    request.SetFieldName(L"Wert");
    pCondition->Accept(&request);
    // "b" is not equal to "a", so an evaluated condition would give 0. The 1 is the value the
    // request starts with.
    EXPECT_EQ(request.GetResult(), 1);
}

TEST_F(ConditionTest, ShowsTheRelationAndTheValue)
{
    std::unique_ptr<CBedingung> pCondition(NewCondition(L"<>", L"abc"));
    EXPECT_EQ(pCondition->GetDisplayName(), CString(L"<> abc"));
    pCondition->SetWert(L"");
    EXPECT_EQ(pCondition->GetDisplayName(), CString(L"<> "));
    // A new condition starts with the relation "=" and an empty value; the space between them is
    // still shown.
    EXPECT_EQ(CBedingung().GetDisplayName(), CString(L"= "));
}

TEST_F(ConditionTest, KnowsItsFieldsByName)
{
    std::unique_ptr<CBedingung> pCondition(NewCondition(L"<", L"5"));
    EXPECT_EQ(pCondition->GetFieldText(L"Key Wert"), CString(L"5"));
    EXPECT_EQ(pCondition->GetFieldText(L"Key Beziehung"), CString(L"<"));
    // Names with the "Key " prefix can be read but not set: the call answers 0 and the value stays
    // "5". The plain name answers 1 and changes it.
    EXPECT_EQ(pCondition->SetFieldText(L"Key Wert", L"6"), 0);
    EXPECT_EQ(pCondition->GetWert(), CString(L"5"));
    EXPECT_EQ(pCondition->SetFieldText(L"Beziehung", L">"), 1);
    EXPECT_EQ(pCondition->GetBeziehung(), CString(L">"));
    CStringArray names;
    pCondition->GetFieldNames(names);
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[0], CString(L"Beziehung"));
    EXPECT_EQ(names[1], CString(L"Wert"));
    EXPECT_EQ(names[2], CString(L"DataNoteId"));
}
} // namespace
