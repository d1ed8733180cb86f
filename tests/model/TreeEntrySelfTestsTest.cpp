/*
 * Runs the self-test cases of the tree records under the unit test framework and checks the
 * machinery that runs them in the program. The cases come as tables of a check function and a
 * failure text, and one scenario object is handed from case to case. Further tests fix the exact
 * texts, the stop at the first failure, and the registration followed by a run through the
 * self-test runner.
 */
#include "../foundation/system/CStringPrinter.h"

#include "foundation/text/selftest/SelfTestRunner.h"
#include "model/ModelSelfTestRegistration.h"
#include "model/TreeEntryCases.h"
#include "model/TreeEntrySelfTests.h"
#include "platform/MessageBox.h"
#include "platform/SelfTestRegistry.h"

#include <gtest/gtest.h>

namespace
{
// The scenario is created once and shared, so a case may rely on the state an earlier one left and
// the table order matters. The assertion leaves this function at the first failure, since later
// cases could then start from a wrong state, and it prints that case's own text.
template <class TScenario> void ExpectEveryCaseHolds(std::span<const TreeEntryCase<TScenario>> cases)
{
    TScenario scenario;
    for (const TreeEntryCase<TScenario>& c : cases)
        ASSERT_TRUE(c.check(scenario)) << ToUTF8(c.failureText);
}
} // namespace

TEST(TreeEntrySelfTests, CheckDataNoteCasesHold)
{
    ExpectEveryCaseHolds(CheckDataNoteCases());
}

TEST(TreeEntrySelfTests, DeleteCasesHold)
{
    ExpectEveryCaseHolds(DeleteCases());
}

TEST(TreeEntrySelfTests, PositionCasesHold)
{
    ExpectEveryCaseHolds(PositionCases());
}

TEST(TreeEntrySelfTests, TheFailureTextsAreTheDocumentedOnes)
{
    // The size is asserted first because the lines below index into the table, and a shorter table
    // would be read past its end.
    ASSERT_EQ(CheckDataNoteCases().size(), 4u);
    EXPECT_EQ(
        CString(CheckDataNoteCases()[0].failureText),
        CString(L"Fehler in Fall 1: m_DataNote sollte nullptr bleiben, wenn kein Dokument vorhanden ist."));
    EXPECT_EQ(CString(CheckDataNoteCases()[1].failureText),
              CString(L"Fehler in Fall 2: m_DataNote sollte initialisiert werden, wenn es nullptr ist."));
    // The number in the text is not the position in the table: the entries at 1 and 2 both speak
    // of "Fall 2".
    EXPECT_EQ(CString(CheckDataNoteCases()[2].failureText),
              CString(L"Fehler in Fall 2: Die ID von m_DataNote sollte auf die nächste Dokument-ID (1) "
                      L"gesetzt werden."));
    EXPECT_EQ(
        CString(CheckDataNoteCases()[3].failureText),
        CString(
            L"Fehler in Fall 3: CheckID sollte aufgerufen werden, wenn m_DataNote bereits vorhanden ist."));
    ASSERT_EQ(DeleteCases().size(), 2u);
    EXPECT_EQ(
        CString(DeleteCases()[0].failureText),
        CString(L"Fehler in Fall 2: OnDeleted, UpdateDelete und DeleteLater sollten aufgerufen werden."));
    EXPECT_EQ(
        CString(DeleteCases()[1].failureText),
        CString(L"Fehler in Fall 4: Die Funktion sollte ohne Änderungen zurückkehren, da das Objekt nicht in "
                L"m_ParentObArray gefunden wurde."));
    ASSERT_EQ(PositionCases().size(), 2u);
    EXPECT_EQ(CString(PositionCases()[0].failureText),
              CString(L"Fehler in Fall 2: Die Funktion sollte die Position des Objekts (1) zurückgeben."));
    EXPECT_EQ(
        CString(PositionCases()[1].failureText),
        CString(
            L"Fehler in Fall 3: Die Funktion sollte -1 zurückgeben, da das Objekt nicht in m_ParentObArray "
            L"gefunden wird."));
}

// A failing case shows its own text and ends the run; later cases do not run.
TEST(TreeEntrySelfTests, AFailingCaseShowsItsTextAndStops)
{
    struct Scenario
    {
        // Each check raises this counter before it answers, so it tells how many cases were run.
        int runs = 0;
    };
    const TreeEntryCase<Scenario> cases[] = {
        {L"erster", [](Scenario& s) -> BOOL { return ++s.runs > 0; }},
        {L"zweiter", [](Scenario& s) -> BOOL { return ++s.runs < 0; }},
        {L"dritter", [](Scenario& s) -> BOOL { return ++s.runs > 0; }},
    };
    Scenario scenario;
    // Takes the message boxes for the rest of the scope, so the test can read the shown texts
    // without waiting for a user.
    ScopedMessageBoxScript script;
    EXPECT_FALSE(RunTreeEntryCases(std::span<const TreeEntryCase<Scenario>>(cases), scenario));
    EXPECT_EQ(scenario.runs, 2);
    EXPECT_EQ(script.Shown(), std::vector<CString>{L"zweiter"});
}

TEST(TreeEntrySelfTests, AreRegisteredOnceAndPassThroughTheRunnerWithoutAMessage)
{
    RegisterModelSelfTests();
    // The second call must add nothing; otherwise the names compared below would appear twice.
    RegisterModelSelfTests();
    std::vector<SelfTestEntry> model;
    // The entries are copied without a filter, so the comparison below also fails if anything else
    // has been registered in the same process. It fixes the order as well as the names.
    for (const SelfTestEntry& entry : GetRegisteredSelfTests())
        model.push_back(entry);
    std::vector<CString> names;
    for (const SelfTestEntry& entry : model)
        names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<CString>{L"Test_CheckDataNote", L"Test_Delete", L"Test_Position", L"Test_Ebene",
                                           L"Test_Str", L"Test_Strukturzaehler"}));

    ScopedMessageBoxScript script;
    // The runner returns 0 when every test passes, and the empty script shows that success is
    // silent.
    EXPECT_EQ(RunSelfTests(model), 0);
    EXPECT_TRUE(script.Shown().empty());
}
