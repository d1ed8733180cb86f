// The report preview's fields by name, its placeholders and its answers to the
// requests of the component that fills and uses reports.

#include "reports/Bericht_Vorschau.h"

#include "foundation/system/files/Filename.h"
#include "foundation/system/jobs/UiLoop.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ErrorWindow.h"
#include "model/RecordRequests.h"
#include "model/RecordViewHints.h"
#include "platform/Exceptions.h"
#include "reports/Bericht.h"
#include "reports/ReportMessages.h"
#include "shell/MarkedRecord.h"

#include <optional>

namespace
{
constexpr UINT NotMarkedStringId = 10539;
// The pause around printing in which the views follow the marking.
constexpr int PrintPauseMs = 500;
} // namespace

CString CBericht_Vorschau::GetFieldText(const CString& fieldName)
{
    // Without a report both page fields are empty texts, not 0.
    if (fieldName == L"Seite")
        return m_pReport ? IntToStr(m_pReport->GetPageToDraw()) : CString();
    if (fieldName == L"Seiten")
        return m_pReport ? IntToStr(m_pReport->GetTotalPages()) : CString();
    // The frame's version names are not the preview's fields.
    if (fieldName == L"DataNoteId")
        return m_Frame.GetFieldText(*this, fieldName).value_or(CString());
    return CString();
}

int CBericht_Vorschau::SetFieldText(const CString& /*fieldName*/, const CString& /*value*/)
{
    return 0;
}

void CBericht_Vorschau::ReplacePlaceholders(CString& text)
{
    // The closing bracket keeps the two marks apart, so "[Seite]" never matches within "[Seiten]":
    // on page 2 of 7, "[Seite]/[Seiten]" becomes "2/7".
    text.Replace(L"[Seite]", GetFieldText(L"Seite"));
    text.Replace(L"[Seiten]", GetFieldText(L"Seiten"));
}

void CBericht_Vorschau::GetFieldNames(CStringArray& names)
{
    // The XML export walks this list in order and asks GetFieldText for each name; a name added
    // here without a branch there would be exported with an empty text.
    names.Add(L"Seite");
    names.Add(L"Seiten");
    names.Add(L"DataNoteId");
}

int CBericht_Vorschau::Accept(CSpider* pVisitor)
{
    if (!DispatchVisitor(pVisitor))
        return 1;
    if (auto* pExport = EnabledVisitorOfKind<CXMLExport>(pVisitor))
    {
        // An export without a writer writes nothing, yet the visit still ends below without the
        // base's acceptance.
        if (IXmlExportWriter* pWriter = pExport->GetWriter())
        {
            pWriter->BeginElement(GetTypeName());
            CStringArray names;
            GetFieldNames(names);
            for (INT_PTR i = 0; i < names.GetSize(); ++i)
                pWriter->WriteField(names[i], GetFieldText(names[i]));
            pWriter->EndElement(GetTypeName());
        }
        return 1;
    }
    if (EnabledVisitorOfKind<CPrint_Bericht>(pVisitor) != nullptr)
        PrintForRequest();
    else if (auto* pSave = EnabledVisitorOfKind<CSave_Bericht>(pVisitor))
        WriteTextForRequest(pSave);
    // Printing pumps messages, in which the record may have been deleted.
    if (!IsValidPtr(this))
        return 1;
    return CTreeEntry::Accept(pVisitor);
}

bool CBericht_Vorschau::BecomeMarked()
{
    MarkInViews(this, 1);
    // Success is read back from the marked record, since asking the views to mark this one does
    // not prove that they did.
    return GetMarkedRecord() == this;
}

void CBericht_Vorschau::ShowNotMarked()
{
    CBerichtsErrorText message;
    // The request collects its text on the way up; only then can it be joined to the fixed string
    // with a blank between them.
    AcceptToTop(&message);
    ShowErrorWindow(LoadResString(NotMarkedStringId) + L" " + message.GetText(), CString());
}

void CBericht_Vorschau::PrintForRequest()
{
    if (!BecomeMarked())
    {
        ShowNotMarked();
        return;
    }
    // Print works through the main window and its active view, so the views get time to follow the
    // marking first.
    WaitWithMessages(PrintPauseMs);
    // The record may be deleted while messages run, so no member may be touched before this check.
    if (!IsValidPtr(this))
        return;
    Print();
    // The record may be gone after this pause too; nothing of it is used here any more, and Accept
    // checks again before it goes on.
    WaitWithMessages(PrintPauseMs);
}

void CBericht_Vorschau::WriteTextForRequest(CSave_Bericht* pRequest)
{
    if (pRequest == nullptr)
        return;
    // No pause is needed after the marking, as the lines come straight from the report and not
    // from a view.
    if (!BecomeMarked())
    {
        ShowNotMarked();
        return;
    }
    // The lines are fetched from the report as it stands, without a refresh and not from
    // m_PreviewLines; without a report the text is empty.
    CStringArray lines;
    if (m_pReport)
        m_pReport->GetTextLines(&lines, 0);
    CString text;
    // The last line gets its line feed too: "a" and "b" become "a\nb\n".
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        text += lines[i] + L"\n";
    const CFilename file(pRequest->GetFileName());
    // The -1 stands for no system error code. The exception leaves through Accept, so the base's
    // acceptance does not run after a failed write.
    if (!file.WriteText(text))
        AfxThrowFileException(CFileException::genericException, -1, file.GetString());
}
