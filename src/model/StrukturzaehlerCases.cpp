/*
 * Holds tables of test cases for the outline counter and the two loops that run them. A case pairs
 * a function that builds a tree on a fresh root with the depth or text expected afterwards; a
 * depth case may also name a counter below the root to measure. Checking yields a failure text,
 * where an empty text means that the case held, and the loops show the first failure and stop.
 */
#include "model/StrukturzaehlerCases.h"

#include "platform/Exceptions.h"
#include "platform/MessageBox.h"

#include <exception>

namespace
{
void AddLevelOnRoot(CStrukturzaehler& root)
{
    root.AddLevel();
}

void AddLevelOnRootTwice(CStrukturzaehler& root)
{
    root.AddLevel();
    root.AddLevel();
}

void AddLevelOnRootThreeTimes(CStrukturzaehler& root)
{
    // Makes a chain, not three siblings, because each call attaches below the counter made by the
    // call before: depth 4 with the root.
    root.AddLevel();
    root.AddLevel();
    root.AddLevel();
}

void AddLevelOnRootThenRemove(CStrukturzaehler& root)
{
    root.AddLevel();
    root.RemoveLast();
}

void AddLevelOnRootTwiceThenRemove(CStrukturzaehler& root)
{
    AddLevelOnRootTwice(root);
    root.RemoveLast();
}

void AddLevelOnRootTwiceThenRemoveTwice(CStrukturzaehler& root)
{
    AddLevelOnRootTwice(root);
    // The first removal takes the second level and the next one the first, which leaves the bare
    // root with depth 1.
    root.RemoveLast();
    root.RemoveLast();
}

// Each level added on the root and on the root's current counter in turn.
void AddLevelsOnRootAndCurrent(CStrukturzaehler& root)
{
    root.AddLevel();
    root.GetCurrent()->AddLevel();
    // The root's current is still its first child, since the AddLevel on that child moved only the
    // child's own current. The new counter therefore becomes the child's second child, and the
    // last call puts one more below it: root, child, grandchild and its child make depth 4.
    root.AddLevel();
    root.GetCurrent()->AddLevel();
}

// The same with branch 1 and branch 2 named: each AddLevel on the root makes a branch.
void BuildBranches(CStrukturzaehler& root)
{
    root.AddLevel();
    CStrukturzaehler* branch1 = root.GetCurrent();
    branch1->AddLevel();
    // Branch 2 comes to lie below branch 1, beside the counter added there just before. That is
    // why the depths expected are 4 for the root, 3 for branch 1 and 2 for branch 2.
    root.AddLevel();
    CStrukturzaehler* branch2 = root.GetCurrent();
    branch2->AddLevel();
}

CStrukturzaehler* Branch1(CStrukturzaehler& root)
{
    return root.GetLastChild();
}

CStrukturzaehler* Branch2(CStrukturzaehler& root)
{
    // Two steps along last children, because branch 2 is the last child of branch 1 and not of the
    // root.
    return root.GetLastChild()->GetLastChild();
}

void Nothing(CStrukturzaehler& /*root*/) {}

void OneNumberedChild(CStrukturzaehler& root)
{
    root.AddLevel();
    root.GetLastChild()->SetNumber(1);
}

void TwoNumberedLevels(CStrukturzaehler& root)
{
    OneNumberedChild(root);
    root.AddLevel();
    // The second AddLevel went below the first child, so the root's last child is still that first
    // one. It changes from 1 to 2 while the new counter keeps its initial 1, giving "1.2.1".
    root.GetLastChild()->SetNumber(2);
}

// AddLevel on the root, the number on the root's last child, AddLevel on that child
// and 1 on that child's last child.
void Step(CStrukturzaehler& root, int number)
{
    root.AddLevel();
    CStrukturzaehler* child = root.GetLastChild();
    child->SetNumber(number);
    // This uses the child's own current, so on a second Step the new counter goes below the
    // grandchild made by the first Step.
    child->AddLevel();
    child->GetLastChild()->SetNumber(1);
}

void StepOne(CStrukturzaehler& root)
{
    Step(root, 1);
}

void StepsOneAndTwo(CStrukturzaehler& root)
{
    Step(root, 1);
    // The root still has one child, which is renumbered to 2. Its first child gains a child of its
    // own, and a second child stands beside it: 1, 2, then 1 with 1 below, then 1, printed as
    // "1.2.1.1.1".
    Step(root, 2);
}

const CounterDepthCase EbeneTable[] = {
    {AddLevelOnRoot, nullptr, 2, L"TC2 fehlgeschlagen: Erwartete Ebene 2, erhalten %d."},
    {AddLevelOnRootThreeTimes, nullptr, 4, L"TC3 fehlgeschlagen: Erwartete Ebene 4, erhalten %d."},
    {AddLevelOnRootTwiceThenRemove, nullptr, 2,
     L"TC4 fehlgeschlagen: Erwartete Ebene 2 nach Entfernen, erhalten %d."},
    {AddLevelsOnRootAndCurrent, nullptr, 4,
     L"TC5 fehlgeschlagen: Erwartete Ebene 4 nach Ebenen unter dem aktuellen Zähler, erhalten %d."},
};

const CounterTextCase StrTable[] = {
    {Nothing, L"1", L"TC1 fehlgeschlagen: Erwartete '%s', erhalten '%s'."},
    {OneNumberedChild, L"1.1", L"TC2 fehlgeschlagen: Erwartete '%s', erhalten '%s'."},
    {TwoNumberedLevels, L"1.2.1", L"TC3 fehlgeschlagen: Erwartete '%s', erhalten '%s'."},
    {StepOne, L"1.1.1", L"TC4 fehlgeschlagen: Erwartete '%s', erhalten '%s'."},
    {StepsOneAndTwo, L"1.2.1.1.1", L"TC5 fehlgeschlagen: Erwartete '%s', erhalten '%s'."},
};

const CounterDepthCase StrukturzaehlerTable[] = {
    {AddLevelOnRoot, nullptr, 2, L"TC2 fehlgeschlagen: Erwartete Ebene 2, erhalten %d."},
    {AddLevelOnRootThreeTimes, nullptr, 4, L"TC3 fehlgeschlagen: Erwartete Ebene 4, erhalten %d."},
    {AddLevelOnRootThenRemove, nullptr, 1,
     L"TC4 fehlgeschlagen: Erwartete Ebene 1 nach Entfernen, erhalten %d"},
    {AddLevelOnRootTwiceThenRemoveTwice, nullptr, 1,
     L"TC5 fehlgeschlagen: Erwartete Ebene 1 nach mehrfachem Entfernen, erhalten %d"},
    {BuildBranches, nullptr, 4, L"TC6 fehlgeschlagen: Erwartete Ebene 4 für Root, erhalten %d."},
    {BuildBranches, Branch1, 3, L"TC6 fehlgeschlagen: Erwartete Ebene 3 für Branch1, erhalten %d."},
    {BuildBranches, Branch2, 2, L"TC6 fehlgeschlagen: Erwartete Ebene 2 für Branch2, erhalten %d."},
};

// The failure text of the case, or the empty text when it held.
CString CheckDepth(const CounterDepthCase& c)
{
    // A local root keeps the cases independent; its destructor deletes all that the case built.
    CStrukturzaehler root;
    c.build(root);
    // The counter can be picked only after the build step, as it does not exist before.
    CStrukturzaehler* counter = c.counter != nullptr ? c.counter(root) : &root;
    const int depth = counter->GetDepth();
    if (depth == c.expectedDepth)
        return CString();
    CString text;
    // The failure text serves as the format string, so it must hold exactly one "%d".
    text.Format(c.failureText, depth);
    return text;
}

// The guard around one case: the failure text of an exception, or of the case.
CString GuardedCheckDepth(const CounterDepthCase& c, const wchar_t* unknownErrorText)
{
    try
    {
        return CheckDepth(c);
    }
    catch (const std::exception& e)
    {
        return CString(L"Ausnahme aufgetreten: ") + CString(e.what());
    }
    catch (CException* e)
    {
        // An MFC exception is caught by pointer, and the handler that ends it has to release it
        // with Delete.
        e->Delete();
        return unknownErrorText;
    }
    catch (...)
    {
        // The caller takes an empty text as success, so the unknown-error text must not be empty.
        return unknownErrorText;
    }
}
} // namespace

std::span<const CounterDepthCase> EbeneCases()
{
    // The table has static storage, so the span stays valid for the whole run of the program.
    return EbeneTable;
}

std::span<const CounterTextCase> StrCases()
{
    return StrTable;
}

std::span<const CounterDepthCase> StrukturzaehlerCases()
{
    return StrukturzaehlerTable;
}

BOOL RunCounterDepthCases(std::span<const CounterDepthCase> cases, const wchar_t* unknownErrorText)
{
    for (const CounterDepthCase& c : cases)
    {
        // Only building and checking are guarded; an exception from the message box would reach
        // the caller.
        const CString failure = GuardedCheckDepth(c, unknownErrorText);
        if (!failure.IsEmpty())
        {
            AfxMessageBox(failure, MB_OK);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL RunCounterTextCases(std::span<const CounterTextCase> cases)
{
    for (const CounterTextCase& c : cases)
    {
        CStrukturzaehler root;
        // There is no guard here, unlike in the depth cases: an exception in a build step leaves
        // this function.
        c.build(root);
        const CString text = root.GetText();
        if (text != c.expectedText)
        {
            CString failure;
            // The expected text comes before the found one, matching the two "%s"; GetString
            // passes a plain pointer to the variable arguments.
            failure.Format(c.failureText, c.expectedText, text.GetString());
            AfxMessageBox(failure, MB_OK);
            return FALSE;
        }
    }
    return TRUE;
}
