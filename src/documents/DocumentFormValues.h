#pragma once
// The values of the document form: the form's own copy of the 21 editable fields of a
// document record, and what the form's check boxes do to the record. The form moves
// them to and from its controls; here they meet the record, so the write-back rules
// hold without a window.

#include "platform/CString.h"
#include "platform/OleDateTime.h"

#include <functional>
#include <vector>

class CDokumentendatei;

struct CDocumentFormValues
{
    CString Bezeichnung;
    CString Dateiname;
    CString Keywort;
    COleDateTime Datum;
    // Hours and minutes, "%H:%M".
    CString Zeit;
    int Datumsangabe = 0;
    COleDateTime Eingangsdatum;
    int Eingangsdatumsangabe = 0;
    COleDateTime Verfallsdatum;
    int Verfallsdatumsangabe = 0;
    // The mark of the commands on marked documents; the record does not store it.
    int markiert = 0;
    CString Kommentar;
    COleDateTime Scandatum;
    int nicht_automatisch_indizieren = 0;
    int noch_mal_uberprufen = 0;
    CString Uberpruft_von;
    int uberpruft = 0;
    int Loschen = 0;
    int ist_automatisch_indiziert_worden = 0;
    CString Texterkennungsdatei;
    int wurde_mit_Texterkennung_bearbeitet = 0;

    // All 21 fields of the record; nothing for a record that is gone.
    void ReadFromEntry(CDokumentendatei* pDocument);
    // Each value that differs from the record's field goes in through the field's
    // setter; true when one did. Texts differ by any character, case included; dates
    // are the same only when both are valid and less than half a second apart, so a
    // record date that is not valid is set again at every write-back. A new Dateiname
    // is stored as it is: the file keeps its name.
    bool WriteToEntry(CDokumentendatei* pDocument) const;
};

// Two dates count as one only when both are valid and less than half a second apart.
bool IsSameFormDate(const COleDateTime& a, const COleDateTime& b);

// A check box of the form that writes into the record as soon as it is clicked.
// Governing boxes switch a group of controls on and off; the three date flags also
// set their date to now when they are checked.
struct DocumentFormBox
{
    int nBoxId;
    int CDocumentFormValues::*pValue;
    int (CDokumentendatei::*pGet)() const;
    void (CDokumentendatei::*pSet)(int);
    // The date a check sets to now; null for boxes without a date.
    COleDateTime CDocumentFormValues::*pDate;
    // The controls the flag enables; empty for a plain box.
    std::vector<int> governedIds;
    // Held by the record's archive image, so its change is a change of the project.
    bool bStored;
};

// The box with that id; null for any other control.
const DocumentFormBox* FindDocumentFormBox(int nBoxId);
// The five governing boxes in the order of their enable updates: Datum,
// Eingangsdatum, Verfallsdatum, überprüft, Texterkennung.
const std::vector<const DocumentFormBox*>& GoverningDocumentFormBoxes();

struct DocumentFormBoxClick
{
    // The state differs from the form value before the click.
    bool bStateChanged = false;
    // The three date flags, checked: the form value's date became now.
    bool bDateSet = false;
};

// A click that left the box in the state: the state goes into the form value and the
// record's flag inside a modification scope of the record, so that a stored change
// reaches the views and marks the project modified. The listeners run inside the scope
// (the box's change signal, then, for a changed state, the group's enable update).
// When the scope saw no stored change, the views still hear of the record (hint 1).
// A checked date flag then sets its date value to the program clock's now. Nothing
// happens without a record.
DocumentFormBoxClick ApplyDocumentFormBoxClick(CDocumentFormValues& values, CDokumentendatei* pDocument,
                                               const DocumentFormBox& box, int nChecked,
                                               const std::function<void(bool bStateChanged)>& insideScope);
