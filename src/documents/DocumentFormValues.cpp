/*
 * Copies field values between a document record and the form's own set, and applies check box
 * clicks straight to the record. The box table ties a control id to the form value, the record's
 * getter and setter and, for some boxes, a date, so one click routine serves them through member
 * pointers. Text and date edits stay in the form values until the write-back, which sets only what
 * differs from the record, while a click changes both sides at once. A record pointer is tested
 * with IsValidPtr before it is used, since the record may be gone while the form still holds it.
 */
#include "documents/DocumentFormValues.h"

#include "documents/Dokumentendatei.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ClockDate.h"
#include "model/TreeDocument.h"
#include "model/TreeModifyScope.h"
#include "model/ViewHints.h"

#include <cmath>

namespace
{
// COleDateTime counts in days of 86400 seconds, so this is about 0.0000058 of a day. It absorbs
// the rounding of a double without hiding a change of one second.
constexpr double HalfSecondAsDays = 0.5 / 86400.0;

using Values = CDocumentFormValues;
using Record = CDokumentendatei;

// The boxes in the order of their controls; the governing ones name their groups.
const std::vector<DocumentFormBox>& Boxes()
{
    // Each row gives control id, form value, getter, setter, date value, governed controls and
    // whether the record stores the flag. The table is built at the first call and stays
    // unchanged, so pointers to its rows can be handed out. Only 1020, the mark, is not stored.
    static const std::vector<DocumentFormBox> boxes{
        {1009,
         &Values::Datumsangabe,
         &Record::GetDatumsangabe,
         &Record::SetDatumsangabe,
         &Values::Datum,
         {1010, 1011, 1012, 1013},
         true},
        {1014,
         &Values::Eingangsdatumsangabe,
         &Record::GetEingangsdatumsangabe,
         &Record::SetEingangsdatumsangabe,
         &Values::Eingangsdatum,
         {1015, 1016},
         true},
        {1017,
         &Values::Verfallsdatumsangabe,
         &Record::GetVerfallsdatumsangabe,
         &Record::SetVerfallsdatumsangabe,
         &Values::Verfallsdatum,
         {1018, 1019},
         true},
        {1020, &Values::markiert, &Record::GetMarkiert, &Record::SetMarkiert, nullptr, {}, false},
        {1025,
         &Values::nicht_automatisch_indizieren,
         &Record::GetNichtAutomatischIndizieren,
         &Record::SetNichtAutomatischIndizieren,
         nullptr,
         {},
         true},
        {1028,
         &Values::noch_mal_uberprufen,
         &Record::GetNochMalUberprufen,
         &Record::SetNochMalUberprufen,
         nullptr,
         {},
         true},
        {1029, &Values::uberpruft, &Record::GetUberpruft, &Record::SetUberpruft, nullptr, {1030, 1031}, true},
        {1032, &Values::Loschen, &Record::GetLoschen, &Record::SetLoschen, nullptr, {}, true},
        {1033,
         &Values::ist_automatisch_indiziert_worden,
         &Record::GetIstAutomatischIndiziertWorden,
         &Record::SetIstAutomatischIndiziertWorden,
         nullptr,
         {},
         true},
        {1034,
         &Values::wurde_mit_Texterkennung_bearbeitet,
         &Record::GetWurdeMitTexterkennungBearbeitet,
         &Record::SetWurdeMitTexterkennungBearbeitet,
         nullptr,
         {1035, 1036},
         true},
    };
    return boxes;
}

// Tells the record's tree document's views, as a scope does for a stored change.
void NotifyDocumentViews(CDokumentendatei* pDocument)
{
    CTreeDocument* pTreeDocument = pDocument->GetDocument();
    if (pTreeDocument == nullptr)
        return;
    // The hint lives on the stack for this one call, so a view must not keep its address.
    CTreeModify hint(pDocument, nullptr);
    pTreeDocument->UpdateAllViews(nullptr, kHintEntryModified, &hint);
}
} // namespace

bool IsSameFormDate(const COleDateTime& a, const COleDateTime& b)
{
    // Both states are tested first because an invalid date's number means nothing; two invalid
    // dates therefore count as different. Dates 0.4 seconds apart are the same, dates one second
    // apart are not.
    return a.GetStatus() == COleDateTime::valid && b.GetStatus() == COleDateTime::valid &&
           std::fabs(a.m_dt - b.m_dt) < HalfSecondAsDays;
}

void CDocumentFormValues::ReadFromEntry(CDokumentendatei* pDocument)
{
    // Without a valid record the earlier values stay as they were; they are not cleared.
    if (!IsValidPtr(pDocument))
        return;
    Bezeichnung = pDocument->GetBezeichnung();
    Dateiname = pDocument->GetDateiname();
    Keywort = pDocument->GetKeywort();
    Datum = pDocument->GetDatum();
    Zeit = pDocument->GetZeit();
    Datumsangabe = pDocument->GetDatumsangabe();
    Eingangsdatum = pDocument->GetEingangsdatum();
    Eingangsdatumsangabe = pDocument->GetEingangsdatumsangabe();
    Verfallsdatum = pDocument->GetVerfallsdatum();
    Verfallsdatumsangabe = pDocument->GetVerfallsdatumsangabe();
    markiert = pDocument->GetMarkiert();
    Kommentar = pDocument->GetKommentar();
    Scandatum = pDocument->GetScandatum();
    nicht_automatisch_indizieren = pDocument->GetNichtAutomatischIndizieren();
    noch_mal_uberprufen = pDocument->GetNochMalUberprufen();
    Uberpruft_von = pDocument->GetUberpruftVon();
    uberpruft = pDocument->GetUberpruft();
    Loschen = pDocument->GetLoschen();
    ist_automatisch_indiziert_worden = pDocument->GetIstAutomatischIndiziertWorden();
    Texterkennungsdatei = pDocument->GetTexterkennungsdatei();
    wurde_mit_Texterkennung_bearbeitet = pDocument->GetWurdeMitTexterkennungBearbeitet();
}

bool CDocumentFormValues::WriteToEntry(CDokumentendatei* pDocument) const
{
    if (!IsValidPtr(pDocument))
        return false;
    bool changed = false;
    // The three helpers share one pattern: read the record's field afresh, compare, and call the
    // setter only on a difference, so an untouched form causes no setter calls. The result tells
    // that a setter was called, not that the record took the value.
    const auto text =
        [&](CString (Record::*get)() const, void (Record::*set)(const CString&), const CString& value)
    {
        if ((pDocument->*get)() != value)
        {
            changed = true;
            (pDocument->*set)(value);
        }
    };
    const auto flag = [&](int (Record::*get)() const, void (Record::*set)(int), int value)
    {
        if ((pDocument->*get)() != value)
        {
            changed = true;
            (pDocument->*set)(value);
        }
    };
    const auto date = [&](COleDateTime (Record::*get)() const, void (Record::*set)(const COleDateTime&),
                          const COleDateTime& value)
    {
        // If either date is invalid this test fails each time, so the setter runs and the
        // write-back returns true even when the user edited nothing.
        if (!IsSameFormDate((pDocument->*get)(), value))
        {
            changed = true;
            (pDocument->*set)(value);
        }
    };
    text(&Record::GetBezeichnung, &Record::SetBezeichnung, Bezeichnung);
    text(&Record::GetDateiname, &Record::SetDateiname, Dateiname);
    text(&Record::GetKeywort, &Record::SetKeywort, Keywort);
    // A flag already written by a click equals the record's here and is skipped, while the date
    // that the click put into the form values still differs and is set by the next line.
    flag(&Record::GetDatumsangabe, &Record::SetDatumsangabe, Datumsangabe);
    date(&Record::GetDatum, &Record::SetDatum, Datum);
    text(&Record::GetZeit, &Record::SetZeit, Zeit);
    flag(&Record::GetEingangsdatumsangabe, &Record::SetEingangsdatumsangabe, Eingangsdatumsangabe);
    date(&Record::GetEingangsdatum, &Record::SetEingangsdatum, Eingangsdatum);
    flag(&Record::GetVerfallsdatumsangabe, &Record::SetVerfallsdatumsangabe, Verfallsdatumsangabe);
    date(&Record::GetVerfallsdatum, &Record::SetVerfallsdatum, Verfallsdatum);
    flag(&Record::GetMarkiert, &Record::SetMarkiert, markiert);
    text(&Record::GetKommentar, &Record::SetKommentar, Kommentar);
    date(&Record::GetScandatum, &Record::SetScandatum, Scandatum);
    flag(&Record::GetNichtAutomatischIndizieren, &Record::SetNichtAutomatischIndizieren,
         nicht_automatisch_indizieren);
    flag(&Record::GetNochMalUberprufen, &Record::SetNochMalUberprufen, noch_mal_uberprufen);
    flag(&Record::GetUberpruft, &Record::SetUberpruft, uberpruft);
    text(&Record::GetUberpruftVon, &Record::SetUberpruftVon, Uberpruft_von);
    flag(&Record::GetLoschen, &Record::SetLoschen, Loschen);
    flag(&Record::GetIstAutomatischIndiziertWorden, &Record::SetIstAutomatischIndiziertWorden,
         ist_automatisch_indiziert_worden);
    flag(&Record::GetWurdeMitTexterkennungBearbeitet, &Record::SetWurdeMitTexterkennungBearbeitet,
         wurde_mit_Texterkennung_bearbeitet);
    text(&Record::GetTexterkennungsdatei, &Record::SetTexterkennungsdatei, Texterkennungsdatei);
    return changed;
}

const DocumentFormBox* FindDocumentFormBox(int nBoxId)
{
    // The pointer refers to the static table, so it stays usable and the caller must not delete
    // it.
    for (const DocumentFormBox& box : Boxes())
        if (box.nBoxId == nBoxId)
            return &box;
    return nullptr;
}

const std::vector<const DocumentFormBox*>& GoverningDocumentFormBoxes()
{
    // These are the rows with governed controls, listed by hand: a new box with a group must be
    // added here too. An id that is not in the table would put a null pointer into the list.
    static const std::vector<const DocumentFormBox*> governing{
        FindDocumentFormBox(1009), FindDocumentFormBox(1014), FindDocumentFormBox(1017),
        FindDocumentFormBox(1029), FindDocumentFormBox(1034)};
    return governing;
}

DocumentFormBoxClick ApplyDocumentFormBoxClick(CDocumentFormValues& values, CDokumentendatei* pDocument,
                                               const DocumentFormBox& box, int nChecked,
                                               const std::function<void(bool bStateChanged)>& insideScope)
{
    DocumentFormBoxClick click;
    // Both members of the result are still false here, which tells the caller that nothing was
    // done.
    if (!IsValidPtr(pDocument))
        return click;
    // Only 1 counts as checked; an undetermined state of 2, for example, becomes 0.
    const int nState = nChecked == 1 ? 1 : 0;
    // Both comparisons must come before the assignments below, and they may disagree. With form
    // value 0, record flag 1 and a click to 1, the state has changed for the form but there is no
    // stored change for the record.
    click.bStateChanged = nState != values.*box.pValue;
    // A flag the record does not store leaves the scope without a change to report.
    const bool bStoredChange = box.bStored && (pDocument->*box.pGet)() != nState;
    {
        // The scope must be open before the flag is set, and it ends at the closing brace, ahead
        // of the extra notification below.
        const CTreeModifyScope scope(pDocument);
        values.*box.pValue = nState;
        (pDocument->*box.pSet)(nState);
        // An empty function is allowed; the click then has no listeners.
        if (insideScope)
            insideScope(click.bStateChanged);
    }
    // The record is tested again because a listener may have removed it. Only boxes without a
    // group get this extra notice. For the mark, which is not stored, it is sent at each click,
    // even when the state stays the same.
    if (box.governedIds.empty() && !bStoredChange && IsValidPtr(pDocument))
        NotifyDocumentViews(pDocument);
    if (box.pDate != nullptr && nState == 1)
    {
        // Only the form value gets the new date; the record receives it at the next WriteToEntry.
        // A click that leaves the flag checked renews the date even if it was checked before, and
        // unchecking keeps the old date.
        values.*box.pDate = CurrentClockDate();
        click.bDateSet = true;
    }
    return click;
}
