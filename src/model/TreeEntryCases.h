#pragma once
// The cases of the tree entry's self-tests, shared by the built-in self-tests and the
// unit tests. Each test runs its cases in order on one scenario; a case answers
// whether it held, and its failure text names it.

#include "model/TreeEntryTestDoubles.h"
#include "platform/MessageBox.h"

#include <span>

template <class TScenario> struct TreeEntryCase
{
    const wchar_t* failureText;
    BOOL (*check)(TScenario& scenario);
};

// A record that is first without document, then bound to the mock document.
struct CheckDataNoteScenario
{
    MockTreeDocument document;
    CTreeEntry entry;
};

// A record in an array that is its parent array, bound to the mock document; and a
// record of its own that later takes its place in the array.
struct DeleteScenario
{
    DeleteScenario();

    MockTreeDocumentDelete document;
    CObArray array;
    MockTreeEntry entry;
    CTreeEntry other;
};

// The array [new record, tested record, new record], the tested record's parent array.
struct PositionScenario
{
    PositionScenario();
    ~PositionScenario();
    PositionScenario(const PositionScenario&) = delete;
    PositionScenario& operator=(const PositionScenario&) = delete;

    CObArray array;
    CTreeEntry entry;
    CTreeEntry* first;
    CTreeEntry* last;
};

std::span<const TreeEntryCase<CheckDataNoteScenario>> CheckDataNoteCases();
std::span<const TreeEntryCase<DeleteScenario>> DeleteCases();
std::span<const TreeEntryCase<PositionScenario>> PositionCases();

// Runs the cases in order; the first that fails shows its text in a message box and
// ends the run with FALSE.
template <class TScenario>
BOOL RunTreeEntryCases(std::span<const TreeEntryCase<TScenario>> cases, TScenario& scenario)
{
    for (const TreeEntryCase<TScenario>& c : cases)
    {
        if (!c.check(scenario))
        {
            AfxMessageBox(c.failureText, MB_OK);
            return FALSE;
        }
    }
    return TRUE;
}
