// The document's fields by name, its placeholders and its date text. One table names
// every field in the order in which the operations test them; the version numbers and
// the note's id are answered by the archive frame.

#include "documents/Dokumentendatei.h"

#include "foundation/system/dates/DateParsing.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/numbers/ValueTexts.h"

#include <span>
#include <variant>

namespace
{
struct TextField
{
    CString CDokumentendatei::* member;
};
struct RareTextField
{
    CString DokumentendateiRareParts::*member;
};
struct FlagField
{
    int CDokumentendatei::* member;
};
struct DateField
{
    COleDateTime CDokumentendatei::* member;
};
// The version numbers and the note's id.
struct FrameField
{
};

struct NamedField
{
    const wchar_t* name;
    std::variant<TextField, RareTextField, FlagField, DateField, FrameField> field;
};
} // namespace

// The table needs the private members; it is the class's own.
struct DokumentendateiFieldTable
{
    static std::span<const NamedField> Fields()
    {
        using D = CDokumentendatei;
        static const NamedField fields[] = {
            {L"Bezeichnung", TextField{&D::m_Bezeichnung}},
            {L"Dateiname", TextField{&D::m_Dateiname}},
            {L"Keywort", TextField{&D::m_Keywort}},
            {L"Datumsangabe", FlagField{&D::m_Datumsangabe}},
            {L"Datum", DateField{&D::m_Datum}},
            {L"Zeit", RareTextField{&DokumentendateiRareParts::Zeit}},
            {L"Eingangsdatumsangabe", FlagField{&D::m_Eingangsdatumsangabe}},
            {L"Eingangsdatum", DateField{&D::m_Eingangsdatum}},
            {L"Verfallsdatumsangabe", FlagField{&D::m_Verfallsdatumsangabe}},
            {L"Verfallsdatum", DateField{&D::m_Verfallsdatum}},
            {L"markiert", FlagField{&D::m_markiert}},
            {L"Kommentar", TextField{&D::m_Kommentar}},
            {L"Scandatum", DateField{&D::m_Scandatum}},
            {L"nicht_automatisch_indizieren", FlagField{&D::m_nicht_automatisch_indizieren}},
            {L"noch_mal_uberprufen", FlagField{&D::m_noch_mal_uberprufen}},
            {L"uberpruft", FlagField{&D::m_uberpruft}},
            {L"Uberpruft_von", RareTextField{&DokumentendateiRareParts::Uberpruft_von}},
            {L"Loschen", FlagField{&D::m_Loschen}},
            {L"ist_automatisch_indiziert_worden", FlagField{&D::m_ist_automatisch_indiziert_worden}},
            {L"wurde_mit_Texterkennung_bearbeitet", FlagField{&D::m_wurde_mit_Texterkennung_bearbeitet}},
            {L"Texterkennungsdatei", RareTextField{&DokumentendateiRareParts::Texterkennungsdatei}},
            {L"CurrentVersion_Dokumentendatei", FrameField{}},
            {L"StoreVersion_Dokumentendatei", FrameField{}},
            {L"DataNoteId", FrameField{}},
        };
        return fields;
    }
};

namespace
{
const NamedField* FindField(const CString& name)
{
    for (const NamedField& field : DokumentendateiFieldTable::Fields())
        if (name == field.name)
            return &field;
    return nullptr;
}
} // namespace

CString CDokumentendatei::GetFieldText(const CString& fieldName)
{
    const NamedField* pField = FindField(fieldName);
    if (pField == nullptr)
        return CString();
    if (const auto* text = std::get_if<TextField>(&pField->field))
        return this->*text->member;
    if (const auto* rare = std::get_if<RareTextField>(&pField->field))
        return RareTextOf(rare->member);
    if (const auto* flag = std::get_if<FlagField>(&pField->field))
        return this->*flag->member ? CString(L"1") : CString(L"0");
    if (const auto* date = std::get_if<DateField>(&pField->field))
        return FormatDate(this->*date->member);
    return m_Frame.GetFieldText(*this, fieldName).value_or(CString());
}

int CDokumentendatei::SetFieldText(const CString& fieldName, const CString& value)
{
    // The note's id is only reported.
    const NamedField* pField = FindField(fieldName);
    if (pField == nullptr || fieldName == L"DataNoteId")
        return 0;
    if (const auto* text = std::get_if<TextField>(&pField->field))
        this->*text->member = value;
    else if (const auto* rare = std::get_if<RareTextField>(&pField->field))
        SetRareText(rare->member, value);
    else if (const auto* flag = std::get_if<FlagField>(&pField->field))
        this->*flag->member = IsYes(value) ? 1 : 0;
    else if (const auto* date = std::get_if<DateField>(&pField->field))
        this->*date->member = ParseDate(value);
    else
        // A store version without layout is refused, so no unreadable record is written.
        return m_Frame.SetFieldText(*this, fieldName, value).value_or(0);
    return 1;
}

void CDokumentendatei::ReplacePlaceholders(CString& text)
{
    // One name after the other over the whole text: a value that holds a later
    // placeholder is replaced in turn.
    for (const NamedField& field : DokumentendateiFieldTable::Fields())
    {
        if (CString(field.name) != L"DataNoteId")
            text.Replace(CString(L"[") + field.name + L"]", GetFieldText(field.name));
    }
}

CString CDokumentendatei::GetDateText()
{
    return m_Datumsangabe ? FormatDate(m_Datum) : CString();
}
