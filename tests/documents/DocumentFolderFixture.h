#pragma once
// A project whose archive lies at the scratch folder, with the folder "Post" and its
// directory; documents go into the folder's list with small real files. A view of the
// project records the hints, the message boxes are scripted, and the jobs the tree
// queued are taken out at the end.

#include "../model/RecordingView.h"
#include "DocumentTestSupport.h"
#include "support/core/QueuedJobs.h"

#include "folders/FolderClassRegistration.h"
#include "folders/Ordner.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

class DocumentFolderTest : public DocumentTest
{
protected:
    DocumentFolderTest()
    {
        EnsureFolderClassesRegistered();
        m_Document = std::make_unique<CORVA_Dokument>();
        EXPECT_TRUE(m_Document->OnNewDocument());
        m_pArchive = AddArchiveAt(m_Folder.Path());
        m_pOrdner = AddFolderIn(*m_pArchive, L"Post");
        std::filesystem::create_directories(m_Folder / "Post");
        m_pView = std::make_unique<CRecordingView>(m_Document.get());
    }
    ~DocumentFolderTest() override
    {
        RemoveJobsQueuedByTheTest();
        m_pView.reset();
        m_Document.reset();
        RemoveJobsQueuedByTheTest();
    }

    std::string PathInFolder(const std::string& name) const { return m_Folder / ("Post/" + name); }
    void MakeFile(const std::string& name) { CScratchFolder::Write(PathInFolder(name), name); }
    bool FileThere(const std::string& name) const { return std::filesystem::exists(PathInFolder(name)); }

    // A further archive of the project, at the directory.
    CVerzeichnis* AddArchiveAt(const std::string& directory)
    {
        CProjekt* pProjekt = m_Document->GetProjekt();
        auto* pArchive = new CVerzeichnis; // owned by the project's list
        CTreeEntry::AttachAsChild(pArchive, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
        pArchive->Set_Verzeichnis(CString(directory.c_str()));
        pArchive->SetDocument(m_Document.get());
        return pArchive;
    }

    // A folder with that directory name at the end of the archive's or folder's folders.
    COrdner* AddFolderIn(CBinderFolderDocumentLists& parent, const CString& pfad)
    {
        auto* pFolder = new COrdner; // owned by the parent's list
        pFolder->SetPfad(pfad);
        CObArray* pFolders = parent.GetOrdnerList();
        CTreeEntry::AttachAsChild(pFolder, pFolders, &parent, 0);
        pFolder->SetDocument(m_Document.get());
        return pFolder;
    }

    // A document at the end of that folder's list, without its file.
    CDokumentendatei* AddDocumentTo(COrdner& folder, const CString& bezeichnung, const CString& dateiname)
    {
        auto* pDocument = new CDokumentendatei; // owned by the folder's list
        pDocument->SetBezeichnung(bezeichnung);
        pDocument->SetDateiname(dateiname);
        CObArray* pList = folder.GetDokumente();
        CTreeEntry::AttachAsChild(pDocument, pList, &folder, 0);
        pDocument->SetDocument(m_Document.get());
        return pDocument;
    }

    // A document at the end of the folder's list; its file is made when asked for.
    CDokumentendatei* AddDocument(const wchar_t* bezeichnung, const wchar_t* dateiname, bool withFile = true)
    {
        CDokumentendatei* pDocument = AddDocumentTo(*m_pOrdner, bezeichnung, dateiname);
        if (withFile)
            MakeFile(CStringA(dateiname).GetString());
        return pDocument;
    }

    // A follow page at the end of the record's pages, with its file.
    CDokumentendatei* AddFollowPage(CDokumentendatei& record, const wchar_t* bezeichnung, const wchar_t* dateiname)
    {
        CDokumentendatei* pPage = AddPage(record, dateiname);
        pPage->SetBezeichnung(bezeichnung);
        pPage->SetDocument(m_Document.get());
        MakeFile(CStringA(dateiname).GetString());
        return pPage;
    }

    // The names of the files in the folder's directory, the info file left out.
    std::set<std::string> FilesInFolder() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder / "Post"))
            if (entry.path().filename() != "Ordner.inf")
                names.insert(entry.path().filename().string());
        return names;
    }

    std::vector<CString> BezeichnungenOf(const CObArray* pList) const
    {
        std::vector<CString> names;
        for (INT_PTR i = 0; i < pList->GetSize(); ++i)
            names.push_back(static_cast<CDokumentendatei*>(pList->GetAt(i))->GetBezeichnung());
        return names;
    }

    // The hints of that number the view got, in order.
    std::vector<RecordedHint> HintsOf(LPARAM number) const
    {
        std::vector<RecordedHint> found;
        std::copy_if(m_pView->hints.begin(), m_pView->hints.end(), std::back_inserter(found),
                     [number](const RecordedHint& hint) { return hint.hint == number; });
        return found;
    }

    std::unique_ptr<CORVA_Dokument> m_Document;
    CVerzeichnis* m_pArchive = nullptr;
    COrdner* m_pOrdner = nullptr;
    std::unique_ptr<CRecordingView> m_pView;
};
