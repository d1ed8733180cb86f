/*
 * Supplies three tables of checks on a single record: how it gets its data note, how it leaves its
 * parent array and how it finds its position there. Each table pairs a failure text with a
 * function that drives a scenario and answers whether the expectation held. The cases share one
 * scenario object, so some rely on the state an earlier one left, and their order in the table
 * matters.
 */
#include "model/TreeEntryCases.h"

#include "model/DataNote.h"

namespace
{
// Has to come first: the next case binds the document, and the binding stays for the rest of the
// run.
BOOL NoteStaysNullWithoutDocument(CheckDataNoteScenario& s)
{
    s.entry.CheckDataNote();
    return s.entry.GetDataNote() == nullptr;
}

BOOL NoteIsCreatedWithDocument(CheckDataNoteScenario& s)
{
    s.entry.SetDocumentOnly(&s.document);
    s.entry.CheckDataNote();
    return s.entry.GetDataNote() != nullptr;
}

// Only looks at the note that the case before created, so it fails when run alone.
BOOL NoteGetsTheNextDocumentId(CheckDataNoteScenario& s)
{
    return s.entry.GetDataNote() != nullptr && s.entry.GetDataNote()->GetId() == 1;
}

BOOL ExistingNoteRaisesTheCounter(CheckDataNoteScenario& s)
{
    // Zeroed so that the comparison with 1 counts this one call and not those of earlier cases.
    s.document.m_CheckIdCalls = 0;
    s.entry.CheckDataNote();
    return s.document.m_CheckIdCalls == 1;
}

const TreeEntryCase<CheckDataNoteScenario> kCheckDataNote[] = {
    {L"Fehler in Fall 1: m_DataNote sollte nullptr bleiben, wenn kein Dokument vorhanden ist.",
     NoteStaysNullWithoutDocument},
    {L"Fehler in Fall 2: m_DataNote sollte initialisiert werden, wenn es nullptr ist.",
     NoteIsCreatedWithDocument},
    {L"Fehler in Fall 2: Die ID von m_DataNote sollte auf die nächste Dokument-ID (1) gesetzt werden.",
     NoteGetsTheNextDocumentId},
    {L"Fehler in Fall 3: CheckID sollte aufgerufen werden, wenn m_DataNote bereits vorhanden ist.",
     ExistingNoteRaisesTheCounter},
};

BOOL RemovingCallsTheHooks(DeleteScenario& s)
{
    s.entry.RemoveFromParent();
    return s.entry.m_OnDeletedCalls == 1 && s.document.m_UpdateDeleteCalls == 1 && s.array.GetSize() == 0;
}

BOOL RemovingAnEntryNotInItsArrayChangesNothing(DeleteScenario& s)
{
    s.array.Add(&s.entry);
    s.entry.SetDocument(nullptr);
    s.entry.RemoveFromParent();
    // The array now holds only the other record. The counters are cleared after the first removal,
    // so the checks below measure the second one alone.
    s.array.RemoveAll();
    s.array.Add(&s.other);
    s.entry.m_OnDeletedCalls = 0;
    s.document.m_UpdateDeleteCalls = 0;
    s.entry.RemoveFromParent();
    return s.array.GetSize() == 1 && s.array.GetAt(0) == &s.other && s.entry.m_OnDeletedCalls == 0 &&
           s.document.m_UpdateDeleteCalls == 0;
}

const TreeEntryCase<DeleteScenario> kDelete[] = {
    {L"Fehler in Fall 2: OnDeleted, UpdateDelete und DeleteLater sollten aufgerufen werden.",
     RemovingCallsTheHooks},
    {L"Fehler in Fall 4: Die Funktion sollte ohne Änderungen zurückkehren, da das Objekt nicht in "
     L"m_ParentObArray "
     L"gefunden wurde.",
     RemovingAnEntryNotInItsArrayChangesNothing},
};

BOOL PositionIsTheIndex(PositionScenario& s)
{
    return s.entry.Position() == 1;
}

BOOL PositionOfARemovedEntryIsMinusOne(PositionScenario& s)
{
    // Shrinks [first, entry, last] to [first, last] behind the entry's back; its parent array link
    // still points here, but the search finds nothing.
    s.array.RemoveAt(1);
    return s.entry.Position() == -1;
}

const TreeEntryCase<PositionScenario> kPosition[] = {
    {L"Fehler in Fall 2: Die Funktion sollte die Position des Objekts (1) zurückgeben.", PositionIsTheIndex},
    {L"Fehler in Fall 3: Die Funktion sollte -1 zurückgeben, da das Objekt nicht in m_ParentObArray gefunden "
     L"wird.",
     PositionOfARemovedEntryIsMinusOne},
};
} // namespace

DeleteScenario::DeleteScenario()
{
    array.Add(&entry);
    entry.SetParentArray(&array);
    entry.SetDocument(&document);
}

PositionScenario::PositionScenario() : first(new CTreeEntry), last(new CTreeEntry)
{
    array.Add(first);
    array.Add(&entry);
    array.Add(last);
    entry.SetParentArray(&array);
}

// The array holds bare pointers and deletes none of its elements, so the two outer records are
// freed here. The middle one is a member and must not be deleted.
PositionScenario::~PositionScenario()
{
    delete first;
    delete last;
}

std::span<const TreeEntryCase<CheckDataNoteScenario>> CheckDataNoteCases()
{
    return kCheckDataNote;
}

std::span<const TreeEntryCase<DeleteScenario>> DeleteCases()
{
    return kDelete;
}

std::span<const TreeEntryCase<PositionScenario>> PositionCases()
{
    return kPosition;
}
