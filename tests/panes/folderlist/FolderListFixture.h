#pragma once
// A small project for the folder list: the archive "Archiv" at the scratch folder with
// the folders "Post", "Rechnungen" (and "2024" below it), "Ärzte", "K1" named
// "Kfz Steuer", and "Privat", left out of searches, with "Rechnung alt" below it. A
// shell answers the project as the active document; the filter is a plain member, and
// the rows the records add are kept.

#include "../../documents/DocumentFolderFixture.h"
#include "../../foundation/system/CStringPrinter.h"

#include "model/TreeModelShell.h"
#include "model/UpWalkVisitors.h"
#include "panes/FolderSearch.h"
#include "project/BinderFolderDocumentLists.h"
#include "project/FolderListRows.h"
#include "shell/MarkedRecord.h"

#include <string>
#include <utility>
#include <vector>

struct FolderRow
{
    CTreeEntry* Record;
    CString Text;
};

class FolderListFixture : public DocumentFolderTest, public ITreeModelShell, public IFolderListValues
{
protected:
    FolderListFixture()
    {
        m_pArchive->SetBezeichnung(L"Archiv");
        m_pRechnungen = AddFolder(m_pArchive, L"Rechnungen");
        m_p2024 = AddFolder(m_pRechnungen, L"2024");
        m_pAerzte = AddFolder(m_pArchive, L"Ärzte");
        m_pK1 = AddFolder(m_pArchive, L"K1");
        m_pK1->SetBezeichner(L"Kfz Steuer");
        m_pPrivat = AddFolder(m_pArchive, L"Privat");
        m_pPrivat->SetNicht_bei_der_Suche_einbeziehen(1);
        m_pAlt = AddFolder(m_pPrivat, L"Rechnung alt");

        SetTreeModelShell(this);
        SetFolderListValues(this);
        SetFolderListRowReceiver([this](CTreeEntry* pRecord, const CString& text) { Rows.push_back({pRecord, text}); });
    }
    ~FolderListFixture() override
    {
        SetFolderListRowReceiver({});
        SetFolderListValues(nullptr);
        SetTreeModelShell(nullptr);
        SetMarkedRecord(nullptr);
    }

    // A folder at the end of the container's folders, with its directory.
    COrdner* AddFolder(CBinderFolderDocumentLists* pContainer, const wchar_t* pfad)
    {
        auto* pFolder = new COrdner; // owned by the container's list
        pFolder->SetPfad(pfad);
        CObArray* pFolders = pContainer->GetOrdnerList();
        CTreeEntry::AttachAsChild(pFolder, pFolders, pContainer, 0);
        pFolder->SetDocument(m_Document.get());
        std::filesystem::create_directories(DirectoryOf(pFolder));
        return pFolder;
    }

    static std::filesystem::path DirectoryOf(COrdner* pFolder)
    {
        CttPfadstring path;
        pFolder->AcceptToTop(&path);
        // Without the closing separator.
        const std::filesystem::path directory(CStringA(path.GetPath()).GetString());
        return directory.has_filename() ? directory : directory.parent_path();
    }

    std::vector<CString> RowTexts() const
    {
        std::vector<CString> texts;
        for (const FolderRow& row : Rows)
            texts.push_back(row.Text);
        return texts;
    }

    // The shell.
    void PostDocumentChanged() override {}
    CTreeDocument* GetActiveTreeDocument() override { return ActiveDocument ? m_Document.get() : nullptr; }

    // The pane.
    CString GetFilterText() override { return Filter; }
    void DeleteAllRows() override
    {
        ++Emptied;
        Rows.clear();
    }

    CString Filter;
    bool ActiveDocument = true;
    int Emptied = 0;
    std::vector<FolderRow> Rows;

    COrdner* m_pRechnungen = nullptr;
    COrdner* m_p2024 = nullptr;
    COrdner* m_pAerzte = nullptr;
    COrdner* m_pK1 = nullptr;
    COrdner* m_pPrivat = nullptr;
    COrdner* m_pAlt = nullptr;
};
