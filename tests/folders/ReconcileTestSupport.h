#pragma once
// What the reconciliation tests share: a project whose archive lies at a scratch tree,
// the options reconciliation reads set and given back, files made in the tree, and a
// listing of the whole tree to show that reconciliation wrote nothing.

#include "FolderTestSupport.h"

#include "documents/DocumentClassRegistration.h"
#include "options/Options.h"
#include "shell/MainOp.h"

#include <filesystem>
#include <map>
#include <string>

class ReconcileTest : public FolderTreeTest
{
protected:
    ReconcileTest()
        : m_Extensions(g_Options.GetErweiterungen()), m_AtTop(g_Options.GetNeue_Dokumente_vorne_einfugen()),
          m_OnlyCurrent(g_Options.Getnur_aktuelle_Ordner_anzeigen())
    {
        EnsureDocumentClassesRegistered();
        g_Options.SetErweiterungen(L"*.tif;*.pdf;*.txt");
        g_Options.SetNeue_Dokumente_vorne_einfugen(0);
        g_Options.Setnur_aktuelle_Ordner_anzeigen(0);
    }
    ~ReconcileTest() override
    {
        g_Options.SetErweiterungen(m_Extensions);
        g_Options.SetNeue_Dokumente_vorne_einfugen(m_AtTop);
        g_Options.Setnur_aktuelle_Ordner_anzeigen(m_OnlyCurrent);
        g_MainOp.RefillReconcileSwitch = TRUE;
    }

    // A file (its directories made) below the tree.
    void MakeFile(const std::string& relative)
    {
        const std::filesystem::path path = m_Folder / relative;
        std::filesystem::create_directories(path.parent_path());
        CScratchFolder::Write(path.string(), relative);
    }
    void MakeDirectory(const std::string& relative) { std::filesystem::create_directories(m_Folder / relative); }

    // Every entry below the tree with its size and modification time.
    std::map<std::string, std::string> TreeListing() const
    {
        std::map<std::string, std::string> listing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder.Path()))
        {
            std::string state = entry.is_directory() ? "dir" : std::to_string(entry.file_size());
            state += " " + std::to_string(entry.last_write_time().time_since_epoch().count());
            listing[entry.path().string()] = state;
        }
        return listing;
    }

    static CString FileNameOf(CObject* pDocument)
    {
        return static_cast<CTreeEntry*>(pDocument)->GetFieldText(L"Dateiname");
    }
    static COrdner* FolderAt(CObArray* pList, INT_PTR index) { return static_cast<COrdner*>(pList->GetAt(index)); }

    CString m_Extensions;
    int m_AtTop;
    int m_OnlyCurrent;
};
