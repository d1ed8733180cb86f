/*
 * Runs the counter's built-in self tests under gtest and pins down what their case runners show a
 * user. A ScopedMessageBoxScript catches the message boxes, so a test can compare the texts that
 * would have appeared. The case tables are checked as plain data, while the runners get small
 * tables of their own whose build functions add a level or throw. A runner answers false after a
 * failed case or an exception, with one box telling which.
 */
#include "../foundation/system/CStringPrinter.h"

#include "model/StrukturzaehlerCases.h"
#include "model/StrukturzaehlerSelfTests.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
std::vector<CString> FailureTexts(std::span<const CounterDepthCase> cases)
{
    std::vector<CString> texts;
    for (const CounterDepthCase& c : cases)
        texts.push_back(c.failureText);
    return texts;
}

// Takes a fresh counter to depth 2 and text "1.1", so cases that expect depth 3, depth 1 or text
// "2" must fail.
void AddOneLevel(CStrukturzaehler& root)
{
    root.AddLevel();
}

void ThrowStandard(CStrukturzaehler& /*root*/)
{
    throw std::runtime_error("kaputt");
}

void ThrowOther(CStrukturzaehler& /*root*/)
{
    throw 7;
}

// Throws a pointer, as MFC code does, so a handler for std::exception references does not match
// it.
void ThrowFramework(CStrukturzaehler& /*root*/)
{
    throw new CMemoryException;
}
} // namespace

TEST(StrukturzaehlerSelfTests, PassWithoutAMessage)
{
    ScopedMessageBoxScript script;
    EXPECT_TRUE(CTest_Ebene().Test());
    EXPECT_TRUE(CTest_Str().Test());
    EXPECT_TRUE(CTest_Strukturzaehler().Test());
    EXPECT_TRUE(script.Shown().empty());
}

TEST(StrukturzaehlerSelfTests, TheFailureTextsAreTheDocumentedOnes)
{
    EXPECT_EQ(FailureTexts(EbeneCases()),
              (std::vector<CString>{L"TC2 fehlgeschlagen: Erwartete Ebene 2, erhalten %d.",
                                    L"TC3 fehlgeschlagen: Erwartete Ebene 4, erhalten %d.",
                                    L"TC4 fehlgeschlagen: Erwartete Ebene 2 nach Entfernen, erhalten %d.",
                                    L"TC5 fehlgeschlagen: Erwartete Ebene 4 nach Ebenen unter dem aktuellen "
                                    L"Zähler, erhalten %d."}));
    // One test case may take several entries: TC6 checks Root, Branch1 and Branch2, which makes
    // seven entries for five numbers.
    EXPECT_EQ(
        FailureTexts(StrukturzaehlerCases()),
        (std::vector<CString>{L"TC2 fehlgeschlagen: Erwartete Ebene 2, erhalten %d.",
                              L"TC3 fehlgeschlagen: Erwartete Ebene 4, erhalten %d.",
                              L"TC4 fehlgeschlagen: Erwartete Ebene 1 nach Entfernen, erhalten %d",
                              L"TC5 fehlgeschlagen: Erwartete Ebene 1 nach mehrfachem Entfernen, erhalten %d",
                              L"TC6 fehlgeschlagen: Erwartete Ebene 4 für Root, erhalten %d.",
                              L"TC6 fehlgeschlagen: Erwartete Ebene 3 für Branch1, erhalten %d.",
                              L"TC6 fehlgeschlagen: Erwartete Ebene 2 für Branch2, erhalten %d."}));
    std::vector<CString> expected;
    std::vector<CString> texts;
    for (const CounterTextCase& c : StrCases())
    {
        expected.push_back(c.expectedText);
        texts.push_back(c.failureText);
    }
    EXPECT_EQ(expected, (std::vector<CString>{L"1", L"1.1", L"1.2.1", L"1.1.1", L"1.2.1.1.1"}));
    for (size_t i = 0; i < texts.size(); ++i)
    {
        CString documented;
        // Format turns %%s into a literal %s, so index 0 gives the TC1 template with its two
        // places still unfilled.
        documented.Format(L"TC%d fehlgeschlagen: Erwartete '%%s', erhalten '%%s'.", static_cast<int>(i + 1));
        EXPECT_EQ(texts[i], documented);
    }
}

TEST(StrukturzaehlerSelfTests, AFailingCaseShowsItsTextWithTheFoundValueAndStops)
{
    // Both entries would fail, since the found depth is 2. The runner has to stop at the first, or
    // "nicht erreicht" would show up in a further box.
    const CounterDepthCase depthCases[] = {
        {AddOneLevel, nullptr, 3, L"TC9 fehlgeschlagen: Erwartete Ebene 3, erhalten %d."},
        {AddOneLevel, nullptr, 1, L"nicht erreicht"},
    };
    const CounterTextCase textCases[] = {
        {AddOneLevel, L"2", L"TC9 fehlgeschlagen: Erwartete '%s', erhalten '%s'."},
    };
    ScopedMessageBoxScript script;
    EXPECT_FALSE(RunCounterDepthCases(depthCases, L"unbekannt"));
    EXPECT_FALSE(RunCounterTextCases(textCases));
    EXPECT_EQ(script.Shown(), (std::vector<CString>{L"TC9 fehlgeschlagen: Erwartete Ebene 3, erhalten 2.",
                                                    L"TC9 fehlgeschlagen: Erwartete '2', erhalten '1.1'."}));
}

TEST(StrukturzaehlerSelfTests, TheGuardReportsExceptionsAndFailsTheRun)
{
    struct Case
    {
        void (*build)(CStrukturzaehler&);
        const wchar_t* shown;
    };
    // A standard exception's own text is shown; for the other two the runner falls back on the
    // text its caller handed in.
    const Case cases[] = {
        {ThrowStandard, L"Ausnahme aufgetreten: kaputt"},
        {ThrowOther, L"Unbekannter Fehler im TestEbene."},
        {ThrowFramework, L"Unbekannter Fehler im TestEbene."},
    };
    for (const Case& c : cases)
    {
        // A fresh counter has depth 1, so a runner that swallowed the exception and went on would
        // pass this case and answer true.
        const CounterDepthCase depthCases[] = {{c.build, nullptr, 1, L"%d"}};
        ScopedMessageBoxScript script;
        EXPECT_FALSE(RunCounterDepthCases(depthCases, L"Unbekannter Fehler im TestEbene."));
        EXPECT_EQ(script.Shown(), std::vector<CString>{c.shown});
    }
}
