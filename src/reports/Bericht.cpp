/*
 * Fills and empties the report's list of entries and replaces the placeholders in its texts. The
 * text and heading operations build an entry in a unique_ptr, set it up completely and release it
 * to Append, which ties it to the report and puts it at the end of the list. From then on the list
 * holds a bare pointer, and DeleteEntries, reached through Clear and the destructor, is what frees
 * it.
 */
#include "reports/Bericht.h"

#include "foundation/system/dates/DateTexts.h"
#include "model/ClockDate.h"
#include "reports/BerichtTextKinds.h"
#include "reports/HeaderFooterOverride.h"
#include "reports/ReportLines.h"
#include "reports/SizeMarks.h"

#include <utility>

namespace
{
// AddTextLines breaks a longer line at its next blank.
constexpr int maxTextLineLength = 8192;

constexpr int headingSpaceBefore = 60;
constexpr int heading2SpaceBefore = 90;
// Indent and space after of styled texts and of AddEntryWithHeading's fallback.
constexpr int standardIndent = 20;
constexpr int standardSpaceAfter = 20;

// The unique_ptr frees the entry if a setter throws before the report has taken it over.
template <typename Kind> std::unique_ptr<Kind> MakeEntry(const CString& text, const CString& styleClass)
{
    auto pEntry = std::make_unique<Kind>();
    pEntry->SetText(text);
    pEntry->SetStyleClass(styleClass);
    return pEntry;
}

template <typename Kind>
std::unique_ptr<Kind> MakeText(const CString& text, const CString& styleClass, int extraValue, int indent,
                               int spaceAfter)
{
    auto pText = MakeEntry<Kind>(text, styleClass);
    pText->SetExtraValue(extraValue);
    pText->SetIndent(indent);
    pText->SetSpaceAfter(spaceAfter);
    return pText;
}

void SetPosition(CBericht_Textdef& entry, double x, double y)
{
    entry.SetPositioned(1);
    entry.SetLeftCm(x);
    entry.SetTopCm(y);
}
} // namespace

CBericht::CBericht() = default;

// In a destructor the virtual call runs this class's DeleteEntries, even if a derived class
// overrides it.
CBericht::~CBericht()
{
    DeleteEntries();
    // The collected objects belong to whoever handed them over.
    m_Objects.RemoveAll();
}

void CBericht::Serialize(CArchive& /*ar*/) {}

// The entry must not be null; AddEntry tests for that before it calls.
void CBericht::Append(CBerichteintrag* pEntry)
{
    if (!m_pEntries)
        m_pEntries = std::make_unique<CObArray>();
    pEntry->SetReport(this);
    m_pEntries->Add(pEntry);
}

void CBericht::AddHeading(const CString& text)
{
    auto pHeading = MakeEntry<CBericht_Ueberschrift>(text, m_StyleClass);
    pHeading->SetSpaceBefore(headingSpaceBefore);
    Append(pHeading.release());
}

void CBericht::AddHeading2(const CString& text)
{
    auto pHeading = MakeEntry<CBericht_Ueberschrift2>(text, m_StyleClass);
    pHeading->SetSpaceBefore(heading2SpaceBefore);
    Append(pHeading.release());
}

void CBericht::AddHeadingAt(const CString& text, double x, double y)
{
    auto pHeading = MakeEntry<CBericht_Ueberschrift>(text, CString());
    SetPosition(*pHeading, x, y);
    pHeading->SetSpaceBefore(headingSpaceBefore);
    Append(pHeading.release());
}

// The list is made even for a null entry, so GetEntries is no longer null after this call.
void CBericht::AddEntry(CBerichteintrag* pEntry)
{
    if (!m_pEntries)
        m_pEntries = std::make_unique<CObArray>();
    if (pEntry)
        Append(pEntry);
}

void CBericht::AddText(const CString& text, int extraValue, int indent, int spaceAfter)
{
    Append(MakeText<CBericht_Text>(text, m_StyleClass, extraValue, indent, spaceAfter).release());
}

void CBericht::AddBoldText(const CString& text, int extraValue, int indent, int spaceAfter)
{
    Append(MakeText<CBericht_Fetttext>(text, m_StyleClass, extraValue, indent, spaceAfter).release());
}

void CBericht::AddTextLines(const CString& text, int extraValue, int indent, int spaceAfter)
{
    CString rest = text;
    // Done before the mark is looked for and the lines are split, so "\r\n" counts as a plain
    // "\n".
    rest.Remove(L'\r');
    CString mark;
    if (HasSizeMarkPlace(rest))
    {
        // The mark is cut off before splitting, so it does not count towards the line length, and
        // is put back before each line below.
        mark = rest.Left(sizeMarkLength);
        rest = rest.Mid(sizeMarkLength);
    }
    CStringArray lines;
    AppendReportLines(rest, maxTextLineLength, lines);
    const INT_PTR count = lines.GetSize();
    for (INT_PTR j = 0; j < count; ++j)
    {
        auto pText = MakeText<CBericht_Text>(mark + lines[j], m_StyleClass, extraValue, indent, spaceAfter);
        // With three lines, j = 0 is the first and j = 2 the last; a single line is both, so its
        // division is opened and closed by the same entry.
        pText->SetFirstLine(j == 0);
        pText->SetLastLine(j == count - 1);
        Append(pText.release());
    }
}

void CBericht::AddSmallText(const CString& text, int extraValue, int indent, int spaceAfter)
{
    Append(MakeText<CBericht_Kleiner_Text>(text, m_StyleClass, extraValue, indent, spaceAfter).release());
}

void CBericht::AddStyledText(const CString& styleClass, const CString& text)
{
    Append(MakeText<CBericht_Text>(text, styleClass, 0, standardIndent, standardSpaceAfter).release());
}

void CBericht::AddTextAt(const CString& text, double x, double y, int extraValue, int indent, int spaceAfter)
{
    auto pText = MakeText<CBericht_Text>(text, CString(), extraValue, indent, spaceAfter);
    SetPosition(*pText, x, y);
    Append(pText.release());
}

void CBericht::AddObject(CObject* pObject)
{
    m_Objects.Add(pObject);
}

void CBericht::SetHeaderFooterOverride(IHeaderFooterOverride* pOverride)
{
    // Resetting a unique_ptr to the pointer it already holds would delete the object and keep a
    // dangling pointer, so setting the same override again does nothing. Null deletes the present
    // one.
    if (pOverride != m_pHeaderFooterOverride.get())
        m_pHeaderFooterOverride.reset(pOverride);
}

void CBericht::Clear()
{
    DeleteEntries();
    m_X = 0;
    m_Y = 0;
}

void CBericht::DeleteEntries()
{
    // Taken out first, so that an entry that reaches its report while it goes finds no
    // half-deleted list.
    const std::unique_ptr<CObArray> pEntries = std::move(m_pEntries);
    if (!pEntries)
        return;
    for (INT_PTR i = 0; i < pEntries->GetSize(); ++i)
        delete pEntries->GetAt(i);
}

// With page 2 of 5, "[Seite]/[Seiten]" becomes "2/5". The first replacement leaves "[Seiten]"
// alone because the closing bracket is part of the search text.
CString CBericht::ReplacePlaceholders(const CString& text) const
{
    CString replaced = text;
    CString number;
    number.Format(L"%d", m_PageToDraw);
    replaced.Replace(L"[Seite]", number);
    number.Format(L"%d", m_TotalPages);
    replaced.Replace(L"[Seiten]", number);
    // The clock is asked only when a date is wanted, and once for both placeholders, so they show
    // the same day.
    if (replaced.Find(L"[Druckdatum]") >= 0 || replaced.Find(L"[Datum]") >= 0)
    {
        const CString today = FormatDate(CurrentClockDate());
        replaced.Replace(L"[Druckdatum]", today);
        replaced.Replace(L"[Datum]", today);
    }
    return replaced;
}

void CBericht::AddEntryWithHeading(CBerichteintrag*& pEntry, int needsTwo, const CString& heading,
                                   const CString& fallback)
{
    const int items = pEntry ? pEntry->GetItemCount() : 0;
    // A null entry counts as 0 items. When two are needed, 1 item still leads to the fallback and
    // 2 keep the entry; otherwise 1 item is enough.
    if (items <= (needsTwo ? 1 : 0))
    {
        delete pEntry;
        pEntry = nullptr;
        if (!fallback.IsEmpty())
            AddText(fallback, 0, standardIndent, standardSpaceAfter);
        return;
    }
    if (!heading.IsEmpty())
        AddHeading2(heading);
    // The caller's pointer stays set, but the report now owns the entry: the caller must not
    // delete it, and it is valid only until the entries are deleted.
    AddEntry(pEntry);
}
