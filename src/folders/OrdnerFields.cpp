// The folder's fields by name, their text forms and its placeholders.

#include "folders/Ordner.h"

#include "foundation/system/dates/DateParsing.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/numbers/ValueTexts.h"

#include <vector>

namespace
{
// The kind decides two things in GetFieldText and SetFieldText: how the value is turned into text
// and back, and whether the member is looked up through Int or Text.
enum class Kind
{
    Integer,
    Flag,
    Text,
    // Treated like Text in both directions; its member is found through Text as well.
    Directory,
    Date,
};

struct Field
{
    const wchar_t* name;
    Kind kind;
};

// In placeholder order; the two version names follow through the frame.
const std::vector<Field>& FieldTable()
{
    // Built once, at the first call, and kept for the life of the program. The order matters to
    // ReplacePlaceholders.
    static const std::vector<Field> fields = {
        {L"Schnelltaste_Strg_", Kind::Integer},
        {L"Schnelltaste_Strg_Str", Kind::Text},
        {L"Struktur_speichern", Kind::Flag},
        {L"Verwende_Indexdatei", Kind::Flag},
        {L"AllowDocumentsMoveFromThisFolder_DragDrop", Kind::Flag},
        {L"CheckChildren_geschickt", Kind::Flag},
        {L"modified", Kind::Flag},
        {L"InfoReadTimeStamp", Kind::Date},
        {L"Bezeichner", Kind::Text},
        {L"_Verzeichnis", Kind::Directory},
        {L"sofort_auf_Dokumente_untersuchen", Kind::Flag},
        {L"Pfad", Kind::Text},
        {L"aktuell", Kind::Flag},
        {L"markiert", Kind::Flag},
        {L"Memo", Kind::Text},
        {L"Dateibezeichnung", Kind::Text},
        {L"Anzahl_Stellen", Kind::Integer},
        {L"nachste_ID", Kind::Integer},
        {L"Erfassen_mit___", Kind::Flag},
        {L"Scan_Datum_ubernehmen", Kind::Flag},
        {L"oben_einfugen", Kind::Flag},
        {L"Dateiname_manuell_vergeben", Kind::Flag},
        {L"Ordner_alphabetisch_sortieren", Kind::Flag},
        {L"Nicht_bei_der_Suche_einbeziehen", Kind::Flag},
        {L"Farbe", Kind::Integer},
    };
    return fields;
}

// Gives a pointer into the static table, which stays valid, or null for a name the table lacks.
// The frame's own fields are not found here.
const Field* FindField(const CString& name)
{
    for (const Field& field : FieldTable())
        if (name == field.name)
            return &field;
    return nullptr;
}

} // namespace

// Links field names to members. GetFieldText and SetFieldText dereference the result unchecked, so
// an Integer or Flag row in FieldTable needs its twin in Int, and a Text or Directory row needs
// one in Text.
struct OrdnerFieldAccess
{
    static int* Int(COrdner& f, const CString& n)
    {
        // The pairs hold addresses inside the given folder, so the array is built anew for each
        // call and must not become static.
        const std::pair<const wchar_t*, int*> ints[] = {
            {L"Schnelltaste_Strg_", &f.m_Schnelltaste_Strg_},
            {L"Struktur_speichern", &f.m_Struktur_speichern},
            {L"Verwende_Indexdatei", &f.m_Verwende_Indexdatei},
            {L"AllowDocumentsMoveFromThisFolder_DragDrop", &f.m_AllowDocumentsMoveFromThisFolder_DragDrop},
            {L"CheckChildren_geschickt", &f.m_CheckChildren_geschickt},
            {L"modified", &f.m_modified},
            {L"sofort_auf_Dokumente_untersuchen", &f.m_sofort_auf_Dokumente_untersuchen},
            {L"aktuell", &f.m_aktuell},
            {L"markiert", &f.m_markiert},
            {L"Anzahl_Stellen", &f.m_Anzahl_Stellen},
            {L"nachste_ID", &f.m_nachste_ID},
            {L"Erfassen_mit___", &f.m_Erfassen_mit___},
            {L"Scan_Datum_ubernehmen", &f.m_Scan_Datum_ubernehmen},
            {L"oben_einfugen", &f.m_oben_einfugen},
            {L"Dateiname_manuell_vergeben", &f.m_Dateiname_manuell_vergeben},
            {L"Ordner_alphabetisch_sortieren", &f.m_Ordner_alphabetisch_sortieren},
            {L"Nicht_bei_der_Suche_einbeziehen", &f.m_Nicht_bei_der_Suche_einbeziehen},
            {L"Farbe", &f.m_Farbe},
        };
        for (const auto& [name, value] : ints)
            if (n == name)
                return value;
        return nullptr;
    }

    static CString* Text(COrdner& f, const CString& n)
    {
        const std::pair<const wchar_t*, CString*> texts[] = {
            {L"Schnelltaste_Strg_Str", &f.m_Schnelltaste_Strg_Str},
            {L"Bezeichner", &f.m_Bezeichner},
            {L"_Verzeichnis", &f.m_Verzeichnis},
            {L"Pfad", &f.m_Pfad},
            {L"Memo", &f.m_Memo},
            {L"Dateibezeichnung", &f.m_Dateibezeichnung},
        };
        for (const auto& [name, value] : texts)
            if (n == name)
                return value;
        return nullptr;
    }
};

// The frame is asked first, and its answer wins over the table. An unknown name gives an empty
// text, which a caller cannot tell from an empty field.
CString COrdner::GetFieldText(const CString& fieldName)
{
    if (std::optional<CString> text = m_Frame.GetFieldText(*this, fieldName))
        return *text;
    const Field* pField = FindField(fieldName);
    if (pField == nullptr)
        return CString();
    switch (pField->kind)
    {
    // The table has a single date field, so its member is named directly. A second one would need
    // a lookup of its own.
    case Kind::Date: return FormatDate(m_InfoReadTimeStamp);
    case Kind::Text:
    case Kind::Directory: return *OrdnerFieldAccess::Text(*this, fieldName);
    // Any value other than 0 reads as "1", so a member holding 5 comes out as "1" and is written
    // back as 1.
    case Kind::Flag: return *OrdnerFieldAccess::Int(*this, fieldName) ? CString(L"1") : CString(L"0");
    case Kind::Integer: return IntToStr(*OrdnerFieldAccess::Int(*this, fieldName));
    }
    return CString();
}

// Returns 1 once a table field is set, 0 for an unknown name, and otherwise the frame's answer.
// Setting a table field does not call NotifyChanged, so a caller that wants the change saved must
// see to that.
int COrdner::SetFieldText(const CString& fieldName, const CString& value)
{
    // The note's id is only reported.
    if (fieldName == L"DataNoteId")
        return 0;
    if (std::optional<int> answer = m_Frame.SetFieldText(*this, fieldName, value))
        return *answer;
    const Field* pField = FindField(fieldName);
    if (pField == nullptr)
        return 0;
    switch (pField->kind)
    {
    case Kind::Date: m_InfoReadTimeStamp = ParseDate(value); break;
    case Kind::Text:
    case Kind::Directory: *OrdnerFieldAccess::Text(*this, fieldName) = value; break;
    case Kind::Flag: *OrdnerFieldAccess::Int(*this, fieldName) = IsYes(value) ? 1 : 0; break;
    case Kind::Integer: *OrdnerFieldAccess::Int(*this, fieldName) = StrToInt(value); break;
    }
    return 1;
}

// Changes the caller's text in place. With the designation "Akte [Pfad]" and the path "A7",
// "[Bezeichner]" first becomes "Akte [Pfad]" and then "Akte A7". The other way round, a
// "[Bezeichner]" inside the path stays, because its turn is over. The closing bracket is part of
// the search, so "[Schnelltaste_Strg_]" does not touch "[Schnelltaste_Strg_Str]".
void COrdner::ReplacePlaceholders(CString& text)
{
    // One after the other on the same text: a value that holds a later placeholder is
    // replaced too.
    for (const Field& field : FieldTable())
        text.Replace(CString(L"[") + field.name + L"]", GetFieldText(field.name));
    // These two names are not in FieldTable, so GetFieldText can answer them only through the
    // frame.
    for (const wchar_t* name : {L"CurrentVersion_Ordner", L"StoreVersion_Ordner"})
        text.Replace(CString(L"[") + name + L"]", GetFieldText(name));
}
