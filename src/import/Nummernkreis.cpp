/*
 * Finds a number in a column's text and turns it into the value of an import field. TestColumn
 * takes the words from a scanner, WordNumber makes an int of each, and the first one within the
 * range decides. The two flags choose between the number and the fixed text. Without a hit
 * TestColumn gives nothing, and FallbackText holds the text for that case.
 */
#include "import/Nummernkreis.h"

#include "foundation/system/scanner/Scanner.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/numbers/ValueTexts.h"
#include "import/ImportKinds.h"
#include "model/ObjectFactory.h"

#include <climits>
#include <cwchar>

IMPLEMENT_SERIAL(CNummernkreis, CImportValueRule, 1)

namespace
{
const TreeObjectTypeRegistration<CNummernkreis> registration(L"Nummernkreis");

// The word's number: what is left after the characters in front of the first one of a
// number; nothing when that is no number.
std::optional<int> WordNumber(CString word)
{
    // Drops leading characters one at a time, so "Nr4711" becomes "4711"; a word without any such
    // character ends up empty.
    while (!word.IsEmpty() && !IsNumber(word.Left(1)))
        word = word.Mid(1);
    if (word.IsEmpty() || !IsNumber(word))
        return std::nullopt;
    const long value = std::wcstol(word.GetString(), nullptr, 10);
    // The comparison matters only where long is wider than int; with a 32-bit long wcstol already
    // stops at 2147483647.
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
} // namespace

CNummernkreis::CNummernkreis() = default;

CNummernkreis* CNummernkreis::CreateNummernkreisFromDataObject(COleDataObject* pDataObject,
                                                               CTreeEntry* pParent)
{
    return RecordFromDataObject<CNummernkreis>(NummernkreisKind(), pDataObject, pParent);
}

const DefinitionClassTable& CNummernkreis::GetClassTable() const
{
    using C = CNummernkreis;
    // The defaults repeat the member initialisers in the header and must stay equal to them.
    static const DefinitionClassTable table =
        RuleTable(NummernkreisKind().pConstants,
                  {IntField(L"min-Nummer", &C::m_MinNummer, 0).WithXmlName(L"min_Nummer").Unlisted(),
                   IntField(L"max-Nummer", &C::m_MaxNummer, 0).WithXmlName(L"max_Nummer").Unlisted(),
                   FlagField(L"Nummer übernehmen", &C::m_NummerUebernehmen, 1).NoPlaceholder(),
                   FlagField(L"Text übernehmen", &C::m_TextUebernehmen, 0).NoPlaceholder(),
                   TextField(L"Wert", &C::m_Wert).WithKeyName(),
                   TextField(L"Alternativtext", &C::m_Alternativtext).WithKeyName()});
    return table;
}

std::optional<CString> CNummernkreis::TestColumn(const CString& columnText)
{
    CScanner scanner(columnText);
    while (!scanner.IsEof())
    {
        // Remembered to notice a standstill. An empty word that did move the position only goes on
        // to the next round.
        const int before = scanner.GetPos();
        const CString word = scanner.NextWord();
        // Blanks or a comment up to the end give an empty word and no progress.
        if (word.IsEmpty() && scanner.GetPos() <= before)
            break;
        const std::optional<int> value = WordNumber(word);
        // With the range 100 to 199, "Haus 12 Kunde 150" passes over 12 and stops at 150.
        if (!value || *value < m_MinNummer || *value > m_MaxNummer)
            continue;
        // The number is written anew from the int, not cut from the column. With both flags off
        // even a hit gives no answer and the loop runs on to the end.
        if (m_NummerUebernehmen != 0)
            return IntStr(*value, 0);
        // An empty Wert is still a hit, unlike the missing value returned below.
        if (m_TextUebernehmen != 0)
            return m_Wert;
    }
    return std::nullopt;
}

CString CNummernkreis::FallbackText() const
{
    // When this is empty too, the field goes on to its next rule.
    return m_Alternativtext;
}

int CNummernkreis::GetMinNummer() const
{
    return m_MinNummer;
}

void CNummernkreis::SetMinNummer(int lowest)
{
    // Not compared with the upper bound; a lower bound above it lets no number through.
    m_MinNummer = lowest;
}

int CNummernkreis::GetMaxNummer() const
{
    return m_MaxNummer;
}

void CNummernkreis::SetMaxNummer(int highest)
{
    m_MaxNummer = highest;
}

int CNummernkreis::GetNummerUebernehmen() const
{
    return m_NummerUebernehmen;
}

void CNummernkreis::SetNummerUebernehmen(int take)
{
    m_NummerUebernehmen = take;
}

int CNummernkreis::GetTextUebernehmen() const
{
    return m_TextUebernehmen;
}

void CNummernkreis::SetTextUebernehmen(int take)
{
    // Does not clear the other flag; TestColumn settles the case of both being on by its order.
    m_TextUebernehmen = take;
}

CString CNummernkreis::GetWert() const
{
    return m_Wert;
}

void CNummernkreis::SetWert(const CString& value)
{
    m_Wert = value;
}

CString CNummernkreis::GetAlternativtext() const
{
    return m_Alternativtext;
}

void CNummernkreis::SetAlternativtext(const CString& text)
{
    m_Alternativtext = text;
}
