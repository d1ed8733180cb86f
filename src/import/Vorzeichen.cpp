/*
 * Splits the numbers of a column by sign and answers for either side with a fixed text or with the
 * bare amount. TestColumn parses the text, picks the side and passes that side's flags and text to
 * SideAnswer, which knows nothing of the sign. A nullopt from either of them leads to
 * FallbackText. The two sides are set up independently, so one may give a fixed text while the
 * other gives its amount.
 */
#include "import/Vorzeichen.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/numbers/ValueTexts.h"
#include "import/ImportKinds.h"
#include "model/ObjectFactory.h"

IMPLEMENT_SERIAL(CVorzeichen, CImportValueRule, 1)

namespace
{
const TreeObjectTypeRegistration<CVorzeichen> registration(L"Vorzeichen");

constexpr int AmountDecimals = 4;

// Serves both signs, so the caller must pass the amount already without its minus. Any flag value
// other than 0 counts as on. An empty fixedText is still returned as an answer, while nullopt
// means that neither flag is on.
std::optional<CString> SideAnswer(int fixed, const CString& fixedText, int amount, double value)
{
    if (fixed != 0)
        return fixedText;
    if (amount != 0)
        return DoubleStr(value, AmountDecimals, CString());
    return std::nullopt;
}
} // namespace

CVorzeichen::CVorzeichen() = default;

CVorzeichen* CVorzeichen::CreateVorzeichenFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    return RecordFromDataObject<CVorzeichen>(VorzeichenKind(), pDataObject, pParent);
}

const DefinitionClassTable& CVorzeichen::GetClassTable() const
{
    using C = CVorzeichen;
    // A trailing blank is the sole difference between the flag names of the positive side and
    // those of the negative side. Trimming the names would leave two fields called "fester Wert"
    // and two called "Betrag".
    static const DefinitionClassTable table = RuleTable(
        VorzeichenKind().pConstants, {FlagField(L"fester Wert ", &C::m_FesterWertPositiv, 0).NoPlaceholder(),
                                      TextField(L"Groesserwert", &C::m_Groesserwert).WithKeyName(),
                                      FlagField(L"Betrag ", &C::m_BetragPositiv, 1).NoPlaceholder(),
                                      FlagField(L"fester Wert", &C::m_FesterWertNegativ, 0).NoPlaceholder(),
                                      TextField(L"Kleinerwert", &C::m_Kleinerwert).WithKeyName(),
                                      FlagField(L"Betrag", &C::m_BetragNegativ, 1).NoPlaceholder()});
    return table;
}

std::optional<CString> CVorzeichen::TestColumn(const CString& columnText)
{
    // Tested before the conversion, so that text which is no number takes neither side.
    if (!IsNumber(columnText))
        return std::nullopt;
    const double value = StrToDouble(columnText);
    // 0 counts as positive.
    if (value >= 0)
        return SideAnswer(m_FesterWertPositiv, m_Groesserwert, m_BetragPositiv, value);
    // The minus is removed here: -12.5 reaches SideAnswer as 12.5 and is written with four
    // decimals, as +12.5 would be.
    return SideAnswer(m_FesterWertNegativ, m_Kleinerwert, m_BetragNegativ, -value);
}

CString CVorzeichen::FallbackText() const
{
    // Stands both for text that is no number and for a side with both flags off, so the result
    // does not tell these cases apart.
    return CString();
}

int CVorzeichen::GetFesterWertPositiv() const
{
    return m_FesterWertPositiv;
}

void CVorzeichen::SetFesterWertPositiv(int fixed)
{
    m_FesterWertPositiv = fixed;
}

CString CVorzeichen::GetGroesserwert() const
{
    return m_Groesserwert;
}

void CVorzeichen::SetGroesserwert(const CString& text)
{
    m_Groesserwert = text;
}

int CVorzeichen::GetBetragPositiv() const
{
    return m_BetragPositiv;
}

void CVorzeichen::SetBetragPositiv(int amount)
{
    m_BetragPositiv = amount;
}

int CVorzeichen::GetFesterWertNegativ() const
{
    return m_FesterWertNegativ;
}

void CVorzeichen::SetFesterWertNegativ(int fixed)
{
    m_FesterWertNegativ = fixed;
}

CString CVorzeichen::GetKleinerwert() const
{
    return m_Kleinerwert;
}

void CVorzeichen::SetKleinerwert(const CString& text)
{
    m_Kleinerwert = text;
}

int CVorzeichen::GetBetragNegativ() const
{
    return m_BetragNegativ;
}

void CVorzeichen::SetBetragNegativ(int amount)
{
    m_BetragNegativ = amount;
}
