/*
 * Runs one operation over the report's entries in list order and turns the result into plain
 * lines, a string or writes to an HTML sink. The forms that fill an array or a string go through
 * AppendEntryLines or AppendEntryText, which cut the output back to the last entry that finished
 * when a later one fails. The sink forms call ForEachEntry directly, so what a failing entry has
 * already written stays in the sink.
 */
#include "platform/Exceptions.h"
#include "reports/Bericht.h"
#include "reports/Berichteintrag.h"
#include "reports/HtmlSink.h"

// False means that an entry threw a CException and the entries after it were not visited. A report
// without a list counts as a complete pass, and null or foreign objects are skipped without ending
// it. Exceptions of other types pass through to the caller.
bool CBericht::ForEachEntry(const std::function<void(CBerichteintrag&)>& operation) const
{
    if (!m_pEntries)
        return true;
    for (INT_PTR i = 0; i < m_pEntries->GetSize(); ++i)
    {
        CObject* pObject = m_pEntries->GetAt(i);
        if (!pObject || !pObject->IsKindOf(RUNTIME_CLASS(CBerichteintrag)))
            continue;
        try
        {
            operation(*static_cast<CBerichteintrag*>(pObject));
        }
        catch (CException* e)
        {
            // A report shows what its entries could give; a failing entry ends it silently.
            e->Delete();
            return false;
        }
    }
    return true;
}

void CBericht::AppendEntryLines(CStringArray* pLines,
                                const std::function<void(CBerichteintrag&)>& append) const
{
    // Starts at the lines the caller already had, so a rollback never removes those. With 3 lines
    // present, a first entry adding 2 moves the mark to 5; if the second adds 1 and then throws,
    // the array goes back to 5. This works only if the append function writes to this same array.
    INT_PTR done = pLines ? pLines->GetSize() : 0;
    const auto appendWhole = [&](CBerichteintrag& entry)
    {
        append(entry);
        done = pLines ? pLines->GetSize() : 0;
    };
    if (!ForEachEntry(appendWhole) && pLines)
        pLines->SetSize(done);
}

void CBericht::AppendEntryText(CString& text, const std::function<void(CBerichteintrag&)>& append) const
{
    int done = text.GetLength();
    const auto appendWhole = [&](CBerichteintrag& entry)
    {
        append(entry);
        done = text.GetLength();
    };
    if (!ForEachEntry(appendWhole))
        text.Truncate(done);
}

void CBericht::OutputLines(CStringArray* pLines, int flag)
{
    // The cast keeps the low eight bits of the flag, so 256 arrives as 0; GetTextLines hands its
    // flag on as a full int.
    AppendEntryLines(pLines,
                     [&](CBerichteintrag& entry) { entry.AppendLines(pLines, static_cast<BYTE>(flag)); });
}

void CBericht::WriteHtmlBlocks(IHtmlSink* pSink)
{
    ForEachEntry([&](CBerichteintrag& entry) { entry.WriteHtml(pSink); });
}

void CBericht::AppendHtmlParagraphs(CString& html)
{
    AppendEntryText(html, [&](CBerichteintrag& entry) { entry.AppendHtmlParagraph(html); });
}

void CBericht::WriteHtmlCell(IHtmlSink* pSink)
{
    if (!pSink)
        return;
    pSink->WriteBlock(L"<td>");
    ForEachEntry([&](CBerichteintrag& entry) { entry.WriteHtmlCellText(pSink); });
    // Written whatever ForEachEntry returned, so a failing entry still leaves a closed cell.
    pSink->WriteText(L"</td>");
}

void CBericht::GetRtf(CString& rtf)
{
    // The header goes in before the pass, so its length is part of the starting mark and a failure
    // in the first entry cannot cut it off. The closing brace follows in either case.
    rtf = ReportRtfHeader;
    AppendEntryText(rtf, [&](CBerichteintrag& entry) { entry.AppendRtf(rtf); });
    rtf += L"}";
}

void CBericht::GetTextLines(CStringArray* pLines, int flag)
{
    AppendEntryLines(pLines, [&](CBerichteintrag& entry) { entry.AppendTextLines(pLines, flag); });
}
