/*
 * Looks for a fixed piece of text inside a column's text and turns the outcome into the rule's
 * answer. TestColumn decides: a result with a value is the answer, and nullopt hands over to
 * FallbackText, which gives the alternative text. The field table binds the stored names to the
 * members that those two methods read, so a record filled through the table and one filled through
 * the setters behave alike.
 */
#include "import/Suchtext.h"

#include "import/ImportKinds.h"
#include "model/ObjectFactory.h"

IMPLEMENT_SERIAL(CSuchtext, CImportValueRule, 1)

namespace
{
const TreeObjectTypeRegistration<CSuchtext> registration(L"Suchtext");
} // namespace

CSuchtext::CSuchtext() = default;

CSuchtext* CSuchtext::CreateSuchtextFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    return RecordFromDataObject<CSuchtext>(SuchtextKind(), pDataObject, pParent);
}

const DefinitionClassTable& CSuchtext::GetClassTable() const
{
    using C = CSuchtext;
    // Built on the first call and shared by all instances, which works because the entries hold
    // member pointers, not values. The 1 and 0 repeat the members' initial values in the class;
    // change them together.
    static const DefinitionClassTable table =
        RuleTable(SuchtextKind().pConstants,
                  {TextField(L"Suchtext_", &C::m_Suchtext).WithKeyName(),
                   FlagField(L"gesuchten Text übernehmen", &C::m_GesuchtenTextUebernehmen, 1).NoPlaceholder(),
                   FlagField(L"anderen Text übernehmen", &C::m_AnderenTextUebernehmen, 0).NoPlaceholder(),
                   TextField(L"Wert", &C::m_Wert).WithKeyName(),
                   TextField(L"Alternativtext", &C::m_Alternativtext).WithKeyName()});
    return table;
}

std::optional<CString> CSuchtext::TestColumn(const CString& columnText)
{
    // Find returns a position, so 0 is a hit at the very start: "ab" in "abc" gives 0, "AB" gives
    // -1.
    if (columnText.Find(m_Suchtext) < 0)
        return std::nullopt;
    if (m_GesuchtenTextUebernehmen != 0)
        return m_Suchtext;
    // An empty m_Wert is still an answer here; nullopt alone leads to the alternative text.
    if (m_AnderenTextUebernehmen != 0)
        return m_Wert;
    return std::nullopt;
}

CString CSuchtext::FallbackText() const
{
    return m_Alternativtext;
}

CString CSuchtext::GetSuchtext() const
{
    return m_Suchtext;
}

void CSuchtext::SetSuchtext(const CString& text)
{
    m_Suchtext = text;
}

int CSuchtext::GetGesuchtenTextUebernehmen() const
{
    return m_GesuchtenTextUebernehmen;
}

void CSuchtext::SetGesuchtenTextUebernehmen(int take)
{
    m_GesuchtenTextUebernehmen = take;
}

int CSuchtext::GetAnderenTextUebernehmen() const
{
    return m_AnderenTextUebernehmen;
}

void CSuchtext::SetAnderenTextUebernehmen(int take)
{
    m_AnderenTextUebernehmen = take;
}

CString CSuchtext::GetWert() const
{
    return m_Wert;
}

void CSuchtext::SetWert(const CString& value)
{
    m_Wert = value;
}

CString CSuchtext::GetAlternativtext() const
{
    return m_Alternativtext;
}

void CSuchtext::SetAlternativtext(const CString& text)
{
    m_Alternativtext = text;
}
