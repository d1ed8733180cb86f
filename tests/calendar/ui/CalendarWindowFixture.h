#pragma once
// What the calendar window tests share: a project window (tree and form) of a project
// with one archive, a folder and two documents carrying a document date, an open, an
// overdue and a done follow-up; German locale facts, a clock fixed at Wednesday
// 10 June 2026, 10:30; the project installed as the active one, so that the calendar's
// walk and its marking in the tree reach it.

#include "../../project/ui/FormTestSupport.h"

#include "calendar/Wiedervorlage.h"
#include "documents/Dokumentendatei.h"
#include "folders/Ordner.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "model/TreeModelShell.h"

#include <filesystem>

class CalendarWindowTest : public FormWindowTest, public ITreeModelShell
{
protected:
    CalendarWindowTest() : m_German(L"de-DE")
    {
        m_Clock.SetLocalNow({2026, 6, 10, 10, 30, 0, 0});
        const std::filesystem::path folder(m_Folder.Path());
        std::filesystem::create_directories(folder / "Archiv" / "Akten");
        m_pArchive = AddArchive(m_pDocument->GetProjekt());
        m_pArchive->SetBezeichnung(L"Archiv");
        m_pArchive->Set_Verzeichnis(CString((folder / "Archiv").c_str()));
        m_pFolder = new COrdner; // the archive's
        m_pFolder->SetPfad(L"Akten");
        m_pFolder->SetBezeichner(L"Akten");
        CObArray* pFolders = m_pArchive->GetOrdnerList();
        CTreeEntry::AttachAsChild(m_pFolder, pFolders, m_pArchive, 0);
        m_pLetter = AddDocument(L"brief.pdf", L"Brief vom Amt", COleDateTime(2026, 6, 12, 0, 0, 0), L"");
        m_pInvoice = AddDocument(L"rechnung.pdf", L"Rechnung Dachdecker", COleDateTime(2026, 6, 10, 0, 0, 0),
                                 L"14:00");
        m_pOpen = AddFollowUp(m_pLetter, L"Rückruf", COleDateTime(2026, 6, 15, 0, 0, 0), L"09:30");
        m_pOverdue = AddFollowUp(m_pLetter, L"Frist", COleDateTime(2026, 6, 5, 0, 0, 0), L"");
        m_pDone = AddFollowUp(m_pInvoice, L"Zahlung", COleDateTime(2026, 6, 3, 0, 0, 0), L"");
        m_pDone->SetErledigt(1);
        m_pDone->SetDatum_erledigt(COleDateTime(2026, 6, 8, 0, 0, 0));
        m_pArchive->SetDocument(m_pDocument.get());
        SetTreeModelShell(this);
    }
    ~CalendarWindowTest() override { SetTreeModelShell(nullptr); }

    void PostDocumentChanged() override {}
    CTreeDocument* GetActiveTreeDocument() override { return m_pDocument.get(); }
    IProjectTreeView* GetActiveProjectTree() override { return m_pTree; }

    CDokumentendatei* AddDocument(const CString& file, const CString& name, const COleDateTime& date,
                                  const CString& time)
    {
        auto* pDocument = new CDokumentendatei; // the folder's
        pDocument->SetDateiname(file);
        pDocument->SetBezeichnung(name);
        pDocument->SetDatum(date);
        pDocument->SetZeit(time);
        pDocument->SetDatumsangabe(1);
        CObArray* pDocuments = m_pFolder->GetDokumente();
        CTreeEntry::AttachAsChild(pDocument, pDocuments, m_pFolder, static_cast<int>(pDocuments->GetSize()));
        return pDocument;
    }
    CWiedervorlage* AddFollowUp(CDokumentendatei* pDocument, const CString& name, const COleDateTime& date,
                                const CString& time)
    {
        auto* pFollowUp = new CWiedervorlage; // the document's
        pFollowUp->SetBezeichnung(name);
        pFollowUp->SetDatum(date);
        pFollowUp->SetZeit(time);
        CTreeEntry::AttachAsChild(pFollowUp, *pDocument->GetWiedervorlagenMember(), pDocument,
                                  static_cast<int>(pDocument->GetWiedervorlagen()->GetSize()));
        return pFollowUp;
    }

    ScopedLocaleOverride m_German;
    CVerzeichnis* m_pArchive = nullptr;
    COrdner* m_pFolder = nullptr;
    CDokumentendatei* m_pLetter = nullptr;
    CDokumentendatei* m_pInvoice = nullptr;
    CWiedervorlage* m_pOpen = nullptr;
    CWiedervorlage* m_pOverdue = nullptr;
    CWiedervorlage* m_pDone = nullptr;
};
