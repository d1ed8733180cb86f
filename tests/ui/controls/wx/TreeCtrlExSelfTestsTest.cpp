// The extended tree's twelve self-tests and the record list's one: their cases hold on a
// real tree, their texts are the program's, and the runner finds all thirteen.
#include "ControlTestSupport.h"

#include "platform/MessageBox.h"
#include "platform/SelfTestRegistry.h"
#include "ui/controls/ControlSelfTestRegistration.h"
#include "ui/controls/TreeCtrlExCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace
{
// One self-test as the tests below see it: its registered name, the function that hands out its
// cases, and the failure texts expected from them in the same order.
struct SelfTestCases
{
    const char* name;
    // A function rather than the cases themselves, so they are fetched when a test runs and not
    // when the table is built.
    std::span<const TreeCtrlExCase> (*cases)();
    std::vector<const wchar_t*> texts;
};

// The table behind both the parameterised tests and the runner's expected list. Being a local
// static, it is built on the first call and stays alive, so the returned reference holds for the
// rest of the run. The order of the rows matters: the last test compares it with the order in the
// registry. The number in a text is not its index; Test_OnDrop, for instance, has three texts, for
// the cases 3, 4 and 6.
const std::vector<SelfTestCases>& AllCases()
{
    static const std::vector<SelfTestCases> all = {
        {"Test_DeleteAllChildren",
         DeleteAllChildrenCases,
         {L"Fehler in Fall 2: Knoten ohne Kinder sollte bestehen bleiben.",
          L"Fehler in Fall 3: Knoten mit einem Kind sollte nur Kindknoten löschen.",
          L"Fehler in Fall 4: Knoten und Unterknoten wurden nicht korrekt gelöscht.",
          L"Fehler in Fall 5: Großer Baum wurde nicht vollständig gelöscht."}},
        {"Test_DeleteDummy",
         DeleteDummyCases,
         {L"Fehler in Fall 2: Knoten ohne Kindknoten sollte unverändert bleiben.",
          L"Fehler in Fall 3: Knoten mit Kindknoten (Datenwert 0) sollte das Kind gelöscht haben.",
          L"Fehler in Fall 4: Knoten mit Kindknoten (Datenwert != 0) sollte das Kind behalten."}},
        {"Test_DeleteFirstChild",
         DeleteFirstChildCases,
         {L"Fehler in Fall 2: Knoten ohne Kindknoten sollte unverändert bleiben.",
          L"Fehler in Fall 3: Knoten mit einem Kindknoten sollte das Kind gelöscht haben.",
          L"Fehler in Fall 4: Der erste Kindknoten wurde nicht korrekt gelöscht."}},
        {"Test_ExpandChildItems",
         ExpandChildItemsCases,
         {L"Fehler in Fall 1: Dummy-Knoten wurde nicht korrekt entfernt.",
          L"Fehler in Fall 2: Kein Dummy vorhanden, aber Expansion erfolgte.",
          L"Fehler in Fall 3: Kindknoten wurden nicht korrekt gelöscht.",
          L"Fehler in Fall 4: Dummy-Knoten wurde nicht korrekt hinzugefügt.",
          L"Fehler in Fall 5: Item wurde nicht sichtbar gemacht."}},
        {"Test_ExpandParent",
         ExpandParentCases,
         {L"Fehler in Fall 2: Knoten sollte sichtbar sein.",
          L"Fehler in Fall 3: Der übergeordnete Knoten wurde nicht korrekt expandiert.",
          L"Fehler in Fall 4: Rekursive Expansion wurde nicht korrekt durchgeführt."}},
        {"Test_FindItemData",
         FindItemDataCases,
         {L"Fehler in Fall 1: Sollte nullptr zurückgeben, da kein Knoten mit diesen Daten existiert.",
          L"Fehler in Fall 2: Der Root-Knoten mit den gesuchten Daten wurde nicht gefunden.",
          L"Fehler in Fall 3: Der Knoten mit den gesuchten Daten wurde nicht gefunden.",
          L"Fehler in Fall 4: Der Knoten mit den gesuchten Daten wurde nicht gefunden."}},
        {"Test_GetLastItem",
         GetLastItemCases,
         {L"Fehler in Fall 1: Sollte nullptr zurückgeben, da kein gültiger Startknoten und kein Root-Knoten "
          L"existieren.",
          L"Fehler in Fall 2: Sollte den Root-Knoten zurückgeben, da dieser keine Kinder hat.",
          L"Fehler in Fall 3: Sollte den Startknoten zurückgeben, da er keine Kinder hat.",
          L"Fehler in Fall 4: Sollte das letzte Element in der Kette zurückgeben.",
          L"Fehler in Fall 5: Sollte das letzte Kindelement der letzten Ebene zurückgeben."}},
        {"Test_GetNextItem",
         GetNextItemCases,
         {L"Fehler in Fall 2: Sollte den ersten Kindknoten zurückgeben.",
          L"Fehler in Fall 3: Sollte das nächste Geschwisterelement zurückgeben.",
          L"Fehler in Fall 4: Sollte das Geschwisterelement des Elternknotens zurückgeben.",
          L"Fehler in Fall 5: Sollte nullptr zurückgeben, da kein weiteres Element vorhanden ist."}},
        {"Test_GetPrevItem",
         GetPrevItemCases,
         {L"Fehler in Fall 2: Sollte nullptr zurückgeben, da der Root-Knoten kein vorheriges Element hat.",
          L"Fehler in Fall 3: Sollte das vorherige Geschwisterelement zurückgeben.",
          L"Fehler in Fall 4: Sollte das letzte Kind des vorherigen Geschwisterelements zurückgeben.",
          L"Fehler in Fall 5: Sollte den Elternknoten zurückgeben."}},
        {"Test_GetTreeEntry",
         GetTreeEntryCases,
         {L"Fehler in Fall 2: Sollte den CTreeEntry-Pointer zurückgeben, der im lParam gespeichert ist.",
          L"Fehler in Fall 3: Sollte nullptr zurückgeben, da das Abrufen des TV_ITEM fehlgeschlagen ist."}},
        {"Test_OnDragOver",
         OnDragOverCases,
         {L"Fehler in Fall 2: m_AutoScroll sollte auf 1 gesetzt sein.",
          L"Fehler in Fall 3: m_AutoScroll sollte auf -1 gesetzt sein.",
          L"Fehler in Fall 4: Sollte DROPEFFECT_COPY zurückgeben, wenn pDataObject übereinstimmt und "
          L"MK_CONTROL gedrückt ist."}},
        {"Test_OnDrop",
         OnDropCases,
         {L"Fehler in Fall 3: Sollte FALSE zurückgeben, da treeEntry nullptr ist.",
          L"Fehler in Fall 4: Sollte FALSE zurückgeben, da document nullptr ist.",
          L"Fehler in Fall 6: Sollte TRUE zurückgeben, wenn OnDrop erfolgreich ausgeführt wird."}},
    };
    return all;
}

// Adds nothing to the base; it exists to carry the parameter, so each test below runs once for
// every row of the table.
class TreeCtrlExSelfTestsTest : public ::testing::TestWithParam<SelfTestCases>
{
};

// Names each instance after its self-test instead of an index, so a failure reads
// ".../Test_OnDrop" and not ".../11". GoogleTest wants these names to be unique within the suite,
// so no two rows may share one.
std::string NameOf(const ::testing::TestParamInfo<SelfTestCases>& info)
{
    return info.param.name;
}
} // namespace

TEST_P(TreeCtrlExSelfTestsTest, EveryCaseHoldsOnARealTree)
{
    // One scenario serves all cases of the row, in their order, so a case meets whatever state the
    // earlier ones left behind.
    TreeCtrlExScenario scenario;
    ASSERT_NE(scenario.tree, nullptr);
    // EXPECT lets the loop go on after a failed case, so one run lists all that do not hold, each
    // with its own text.
    for (const TreeCtrlExCase& c : GetParam().cases())
        EXPECT_TRUE(c.check(scenario)) << ToUTF8(c.failureText);
}

TEST_P(TreeCtrlExSelfTestsTest, TheFailureTextsAreTheProgramsOwn)
{
    const std::span<const TreeCtrlExCase> cases = GetParam().cases();
    // Must stop the test on a mismatch: the loop runs to the number of cases and would read past
    // the end of a shorter list of texts.
    ASSERT_EQ(cases.size(), GetParam().texts.size());
    // The table holds bare pointers, and comparing pointers would compare addresses. Wrapped in
    // CString, the characters are compared.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(CString(cases[i].failureText), CString(GetParam().texts[i]));
}

TEST_P(TreeCtrlExSelfTestsTest, TheRunPassesWithoutAMessage)
{
    // Has to exist before the run, as it catches the message boxes that a failing case would open
    // and lets the test ask for them afterwards.
    ScopedMessageBoxScript script;
    EXPECT_TRUE(RunTreeCtrlExCases(GetParam().cases()));
    EXPECT_TRUE(script.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(TreeCtrlEx, TreeCtrlExSelfTestsTest, ::testing::ValuesIn(AllCases()), NameOf);

// The table's cases all hold, so the failing path needs cases of its own. The first and third fail
// while the second passes, which shows that the run goes on after a failure, stays silent for a
// passing case, and that a later success does not repair the result.
TEST(TreeCtrlExSelfTests, EveryFailedCaseShowsItsTextAndFailsTheRun)
{
    static const TreeCtrlExCase failing[] = {
        {L"Fehler in Fall 1: erster", [](TreeCtrlExScenario&) -> BOOL { return FALSE; }},
        {L"Fehler in Fall 2: zweiter", [](TreeCtrlExScenario&) -> BOOL { return TRUE; }},
        {L"Fehler in Fall 3: dritter", [](TreeCtrlExScenario&) -> BOOL { return FALSE; }},
    };
    ScopedMessageBoxScript script;
    EXPECT_FALSE(RunTreeCtrlExCases(failing));
    EXPECT_EQ(script.Shown(), (std::vector<CString>{L"Fehler in Fall 1: erster", L"Fehler in Fall 3: dritter"}));
}

TEST(ControlSelfTests, TheRunnerFindsAllThirteenAndEachPassesSilently)
{
    RegisterControlSelfTests();
    // The second call is deliberate: registering again must not add anything, or the names found
    // below would come up twice and differ from the expected list.
    RegisterControlSelfTests();
    // The record list's self-test comes first and the tree's twelve follow in table order,
    // thirteen in all. The comparison at the end is of sequences, so a changed registration order
    // fails it as well.
    std::vector<std::string> expected = {"Test_TreeEntryListctrl"};
    for (const SelfTestCases& cases : AllCases())
        expected.push_back(cases.name);
    ScopedMessageBoxScript script;
    std::vector<std::string> found;
    for (const SelfTestEntry& entry : GetRegisteredSelfTests())
    {
        const std::string name = ToUTF8(entry.name);
        // The registry may hold self-tests of other parts of the program; those are neither run
        // nor counted here.
        if (std::find(expected.begin(), expected.end(), name) == expected.end())
            continue;
        found.push_back(name);
        CString failure;
        // Each entry gets a fresh failure text and is run at once, so one failing does not keep
        // the others from running.
        EXPECT_TRUE(entry.run(failure)) << name;
    }
    EXPECT_EQ(found, expected);
    // Checked after the loop, so it covers all thirteen runs: none of them may have opened a
    // message box.
    EXPECT_TRUE(script.Shown().empty());
}
