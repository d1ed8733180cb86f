// The folder's operations that reach outside the tree: its directory in the desktop's
// file manager or on the clipboard, clipboard text as a new HTML document, and the
// paste of a folder or a binder.

#include "folders/ClipboardDocument.h"
#include "folders/FolderVisitors.h"
#include "folders/Mappe.h"
#include "folders/Ordner.h"
#include "folders/OrdnerXml.h"

#include "foundation/system/dates/DateTexts.h"
#include "foundation/system/desktop/Clipboard.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/paths/PathContainment.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "model/ClockDate.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "platform/MessageBox.h"
#include "platform/OleDataObject.h"
#include "project/DirectoryFiles.h"
#include "project/NewDocumentFiles.h"

void COrdner::OpenInExplorer()
{
    const CString directory = GetDirectory();
    // The directory is written first, so the file manager also finds something to open for a
    // folder that had none on disk yet.
    WriteDir(directory, TRUE);
    // The path is one argument of its own; no shell reads it.
    Exec(L"xdg-open", {directory}, FALSE, directory);
}

// Nothing is created here, unlike in OpenInExplorer, so the copied path may name a directory that
// does not exist yet.
void COrdner::CopyDirectoryPathToClipboard()
{
    CopyTextToClipboardAnsi(GetDirectory());
}

// The clipboard text becomes two files with one title, an HTML page and a plain text beside it,
// and then one record for the page. The record comes last and only after both files were written,
// so a failed write leaves no record behind.
void COrdner::InsertClipboardTextAsDocument()
{
    CString text;
    if (!GetClipboard().ReadText(text) || text.IsEmpty())
        return;
    const CString page = TextToHtmlPage(text);
    const CString directory = GetDirectory();
    WriteDir(directory, TRUE);
    const COleDateTime now = CurrentClockDate();
    // Without a valid clock date a fixed text stands in for the formatted one, so the designation
    // is not empty.
    CString designation = now.GetStatus() == COleDateTime::valid ? FormatDate(now) : CString(L"ää.ää.ääää");
    CString title = TimestampTitle(now);
    if (m_Dateiname_manuell_vergeben)
    {
        CString input = title;
        for (;;)
        {
            // Cancelling ends the whole insertion before any file is written, whereas the prompt
            // for a scanned page asks again.
            if (!PromptForFileName(input))
                return;
            const CString typedTitle = BezeichnerStr(input);
            if (!typedTitle.IsEmpty() && typedTitle.Find(L'/') < 0 &&
                IsInsideDirectory(directory, typedTitle + L".html"))
            {
                // The designation keeps the text as typed; only the file title uses the
                // BezeichnerStr form.
                designation = input;
                title = typedTitle;
                break;
            }
            AfxMessageBox(L"Der Name \"" + input + L"\" ist kein Dateiname im Ordner.", MB_OK);
        }
    }
    // Neither file of the pair may replace one that exists.
    const CString baseTitle = title;
    // One taken name of the two is enough to move both on, so the pair keeps a common title. With
    // "Notiz.txt" present the pair becomes "Notiz002.html" and "Notiz002.txt". Each try starts
    // from baseTitle, otherwise the counters would pile up as "Notiz002003".
    for (int counter = 2; IsFileNameTaken(BuildFilename(directory, title + L".html")) ||
                          IsFileNameTaken(BuildFilename(directory, title + L".txt"));
         ++counter)
    {
        CString counted;
        counted.Format(L"%03d", counter);
        title = baseTitle + counted;
    }
    if (!WriteLatin1Page(BuildFilename(directory, title + L".html"), page))
        return;
    // The writer makes every line feed CR LF itself, a CR before it included.
    CString plain = text;
    // A line end left as CR LF would come out as CR CR LF.
    plain.Replace(L"\r\n", L"\n");
    if (!CFilename(BuildFilename(directory, title + L".txt")).WriteText(plain))
        return;
    CreateHtmlDocument(title, designation);
}

// The HTML file must already be written under this title, since only the record is made here. The
// place and the date fields depend on the rules found on the walk up; without any, the record is
// appended and gets no date. The user's options are not asked, unlike for scanned pages.
CTreeEntry* COrdner::CreateHtmlDocument(const CString& title, const CString& designation)
{
    std::unique_ptr<CNewDocumentScope> pScope = CNewDocumentScope::Prepare(this, &m_pDokumente);
    if (pScope == nullptr)
        return nullptr;
    pScope->SetMark(1);
    CttNewDocumentRules rules;
    AcceptToTop(&rules);
    // InsertAtTop counts only when rules were found, so the record goes to the end in every other
    // case.
    const bool atTop = rules.Found && rules.InsertAtTop;
    pScope->SetAppend(atTop ? 0 : 1);
    pScope->SetIndex(0);
    CTreeEntry* pRecord = pScope->GetNewEntry();
    pRecord->SetFieldText(L"Dateiname", title + L".html");
    pRecord->SetFieldText(L"Bezeichnung", designation);
    if (rules.Found && rules.TakeScanDate)
    {
        const COleDateTime now = CurrentClockDate();
        pRecord->SetFieldText(L"Datumsangabe", L"1");
        pRecord->SetFieldText(L"Datum", FormatDate(now));
        pRecord->SetFieldText(L"Zeit", TimeOnlyText(now));
    }
    pScope->Commit();
    // The map is keyed by the file name in upper case, the same form that scanned and imported
    // files use.
    CString key = title + L".html";
    key.MakeUpper();
    m_DocumentMap.SetAt(key, pRecord);
    return pRecord;
}

// The clipboard is tried as a folder first, and as a binder only if that fails. Content that is
// neither leaves the tree unchanged.
void COrdner::Paste()
{
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard())
        return;
    if (PasteOrdnerAfter(&clipboard, this))
        return;
    CMappe* pMappe = PasteMappe(&clipboard, this);
    if (pMappe == nullptr)
        return;
    // The binder gets its document before it is inserted, and OnCreated and the marking follow
    // once it has its place in the tree.
    pMappe->SetDocument(FindTreeDocument(this));
    CTreeEntry::InsertAsChildAt(pMappe, m_pMappen, this, 1, 0);
    pMappe->OnCreated();
    MarkInViews(pMappe, 1);
}
