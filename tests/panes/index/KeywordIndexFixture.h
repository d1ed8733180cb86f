#pragma once
// A small project for the keyword index: the archive with the folders "Post" and "Akten",
// documents given their keyword texts, and a shell that answers the project as the
// active tree document while asked to.

#include "../../documents/DocumentFolderFixture.h"

#include "model/TreeModelShell.h"
#include "shell/MarkedRecord.h"

#include <filesystem>
#include <memory>

class KeywordIndexFixture : public DocumentFolderTest, public ITreeModelShell
{
protected:
    KeywordIndexFixture()
    {
        m_pAkten = new COrdner; // owned by the archive's list
        m_pAkten->SetPfad(L"Akten");
        CObArray* pFolders = m_pArchive->GetOrdnerList();
        CTreeEntry::AttachAsChild(m_pAkten, pFolders, m_pArchive, 0);
        m_pAkten->SetDocument(m_Document.get());
        std::filesystem::create_directories(m_Folder / "Akten");
        SetTreeModelShell(this);
    }
    ~KeywordIndexFixture() override
    {
        SetTreeModelShell(nullptr);
        SetMarkedRecord(nullptr);
    }

    CDokumentendatei* AddWithKeywords(const wchar_t* bezeichnung, const wchar_t* keywords)
    {
        CDokumentendatei* pDocument = AddDocument(bezeichnung, L"", false);
        pDocument->SetKeywort(keywords);
        return pDocument;
    }

    // A further folder of the archive; its documents have no files.
    COrdner* AddFolder(const wchar_t* pfad)
    {
        auto* pFolder = new COrdner; // owned by the archive's list
        pFolder->SetPfad(pfad);
        CObArray* pFolders = m_pArchive->GetOrdnerList();
        CTreeEntry::AttachAsChild(pFolder, pFolders, m_pArchive, 0);
        pFolder->SetDocument(m_Document.get());
        return pFolder;
    }

    CDokumentendatei* AddToFolder(COrdner& folder, const wchar_t* bezeichnung, const wchar_t* keywords)
    {
        auto* pDocument = new CDokumentendatei; // owned by the folder's list
        pDocument->SetBezeichnung(bezeichnung);
        pDocument->SetKeywort(keywords);
        CObArray* pList = folder.GetDokumente();
        CTreeEntry::AttachAsChild(pDocument, pList, &folder, 0);
        pDocument->SetDocument(m_Document.get());
        return pDocument;
    }

    CDokumentendatei* AddAktenWithKeywords(const wchar_t* bezeichnung, const wchar_t* keywords)
    {
        return AddToFolder(*m_pAkten, bezeichnung, keywords);
    }

    // The shell.
    void PostDocumentChanged() override {}
    CTreeDocument* GetActiveTreeDocument() override { return ActiveDocument ? m_Document.get() : nullptr; }

    bool ActiveDocument = true;
    COrdner* m_pAkten = nullptr;
};
