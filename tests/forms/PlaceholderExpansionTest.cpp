// The drawing-time expansion of placeholders, asked by a text element under the
// container "Kopf": names answered by the element, by the container or by nobody,
// "leerwert", values expanded in turn, and values that bring their placeholder back.
#include "FormElementFixtures.h"

#include "forms/PlaceholderExpansion.h"

namespace
{
// Checks how placeholders are replaced at drawing time by asking upwards from a text element: the
// element first, then its container, then the root. The container's values map supplies answers,
// its asked map counts the questions, and the root records the requests that get that far. From
// these the tests read off who answered, how many passes were made and how endless expansions
// stop.
class PlaceholderExpansion : public FormElementTest
{
protected:
    PlaceholderExpansion() { m_pText = m_pKopf->Add(new CFormular_Text); }

    CString Expand(const CString& text) { return ExpandPlaceholders(text, m_pText); }

    CFormular_Text* m_pText = nullptr;
};
} // namespace

TEST_F(PlaceholderExpansion, TextsWithoutACycleExpandAsTheirValuesSay)
{
    m_pKopf->values[L"A"] = L"[B]-[B]";
    m_pKopf->values[L"B"] = L"b";
    // A name runs from an opening bracket to the next closing one, so [[A]] asks for "[A", which
    // nobody answers, and leaves the last bracket. An opening bracket without a partner stays in
    // the text.
    const struct
    {
        const wchar_t* text;
        const wchar_t* drawn;
    } cases[] = {
        {L"Preis [EUR]", L"Preis "},
        {L"a[]b", L"ab"},
        {L"ab [cd", L"ab [cd"},
        {L"[x] [EUR] [cd", L"0,00  [cd"},
        {L"[Bezeichnung]", L"Kopf"},
        {L"[bezeichnung]", L""},
        {L"[A]", L"b-b"},
        {L"[[A]]", L"]"},
        {L"[fett] [Schriftgröße] [Ausrichtung]", L"Nein 0 0"},
        {L"kein Platzhalter", L"kein Platzhalter"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Expand(c.text), CString(c.drawn)) << ToUTF8(CString(c.text));
}

TEST_F(PlaceholderExpansion, AnInsertedValueIsExpandedInTurn)
{
    m_pText->SetBezeichnung(L"Nr. [x]");
    m_pText->SetX(2.5);
    EXPECT_EQ(Expand(L"[Bezeichnung]"), CString(L"Nr. 2,50"));
    g_Options.SetDezimaltrennzeichen(L".");
    EXPECT_EQ(Expand(L"[Bezeichnung]"), CString(L"Nr. 2.50"));
}

TEST_F(PlaceholderExpansion, LeerwertAnswersWithTheEmptyTextAndStopsTheWalk)
{
    m_pKopf->m_Bezeichnung = L"leerwert";
    const size_t reachedRoot = m_Project.Root().upwardRequests.size();
    EXPECT_EQ(Expand(L"<[Bezeichnung]>"), CString(L"<>"));
    EXPECT_EQ(m_Project.Root().upwardRequests.size(), reachedRoot) << "the walk ends at the container";
}

TEST_F(PlaceholderExpansion, TheFlagsAreTheElementsOwnAnswerWhileReplacePlaceholdersKeepsThem)
{
    m_pText->SetFett(1);
    EXPECT_EQ(Expand(L"[fett]/[kursiv]"), CString(L"Ja/Nein"));
    CString replaced = L"[fett]";
    m_pText->ReplacePlaceholders(replaced);
    EXPECT_EQ(replaced, CString(L"[fett]"));
}

TEST_F(PlaceholderExpansion, ANameIsAskedOnceWhenEmptyAndTwiceOtherwise)
{
    Expand(L"[EUR] und [EUR]");
    // Two occurrences make two questions, not four: the first pass replaces both, and a second
    // pass asks again.
    EXPECT_EQ(m_pKopf->asked[L"EUR"], 2);
    Expand(L"a[]b");
    EXPECT_EQ(m_pKopf->asked[L""], 1);
    EXPECT_EQ(GetPlaceholderValue(m_pText, L"Bezeichnung"), CString(L"Kopf"));
    EXPECT_EQ(GetPlaceholderValue(m_pText, L"niemand"), CString());
    EXPECT_EQ(GetPlaceholderValue(nullptr, L"Bezeichnung"), CString());
}

TEST_F(PlaceholderExpansion, APlaceholderThatBringsItselfBackEnds)
{
    m_pText->SetText(L"[Text]");
    EXPECT_EQ(Expand(m_pText->GetText()), CString());

    m_pText->SetText(L"x[Text]");
    const CString drawn = Expand(m_pText->GetText());
    EXPECT_FALSE(drawn.IsEmpty());
    EXPECT_EQ(drawn, CString(L'x', drawn.GetLength())) << "only x's stay";
    // Each of the 32 passes turns [Text] into x[Text]: one x from the start and 32 added make 33.
    EXPECT_EQ(drawn.GetLength(), 33) << "16 rounds of two passes";

    m_pKopf->values[L"A"] = L"[B]";
    m_pKopf->values[L"B"] = L"a[A]";
    // A full circle through [B] adds one a, so 16 rounds leave 16 of them; the second question for
    // A in each round finds nothing to replace.
    EXPECT_EQ(Expand(L"<[A]>"), CString(L"<") + CString(L'a', 16) + L">") << "through each other";
    EXPECT_EQ(m_pKopf->asked[L"A"], 32);
}

TEST_F(PlaceholderExpansion, ATextThatDoublesItsPlaceholderStopsGrowing)
{
    m_pText->SetText(L"[Text][Text]");
    // Each pass would double the two placeholders, and 32 passes would make 2 to the power of 33,
    // so the growth has to be cut short long before.
    EXPECT_EQ(Expand(m_pText->GetText()), CString());
}

TEST_F(PlaceholderExpansion, AFailingRecordOnTheWayEndsTheExpansionWithItsException)
{
    bool thrown = false;
    try
    {
        Expand(L"[Fehler]");
    }
    catch (CException* e)
    {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}
