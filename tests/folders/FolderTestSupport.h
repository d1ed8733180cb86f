#pragma once
// What the folder tests share: the registered classes, a clock fixed at 1 March 2024,
// 00:00 (the date of every note in the golden files), the golden images of
// tests/data/folders/ (made by make_folder_golden.py there) and record images read and
// written through a memory archive.

#include "support/core/QueuedJobs.h"
#include "../foundation/system/files/ScratchFolder.h"
#include "../foundation/system/jobs/FakeTime.h"

#include "folders/FolderClassRegistration.h"
#include "folders/Ordner.h"
#include "foundation/system/jobs/JobDoDelete.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/program/StartFlags.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"
#include "shell/RecordClipboardFormats.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

inline std::string FolderGolden(const std::string& name)
{
    return CScratchFolder::Read(std::string(ORVA_TEST_DATA) + "/folders/" + name);
}

// The record's image as its Serialize writes it into a memory archive under the file
// name ("." is the copy archive).
template <class TRecord> std::string Image(TRecord& record, const wchar_t* fileName = L"image")
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.m_strFileName = fileName;
        record.Serialize(ar);
        ar.Close();
    }
    const auto length = static_cast<size_t>(file.GetLength());
    BYTE* bytes = file.Detach();
    std::string image(reinterpret_cast<const char*>(bytes), length);
    std::free(bytes);
    return image;
}

// Reads the image into the record; the archive's exceptions reach the caller.
template <class TRecord>
void ReadInto(TRecord& record, const std::string& image, const wchar_t* fileName = L"image")
{
    std::string copy = image;
    CMemFile file(reinterpret_cast<BYTE*>(copy.data()), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_strFileName = fileName;
    record.Serialize(ar);
}

// The folder's image as its Serialize writes it into a file.
inline std::string WriteImage(COrdner& folder)
{
    return Image(folder);
}

// Reads the image into the folder; the archive's exceptions reach the caller.
inline void ReadImage(COrdner& folder, const std::string& image)
{
    ReadInto(folder, image);
}

class FolderTest : public ::testing::Test
{
protected:
    FolderTest()
    {
        EnsureFolderClassesRegistered();
        RegisterStartupClipboardFormats();
        m_Clock.SetLocalNow({2024, 3, 1, 0, 0, 0, 0});
    }
    ~FolderTest() override
    {
        NoUpdateMode = FALSE;
        RemoveJobsQueuedByTheTest();
    }

    CFakeClock m_Clock;
    CScratchFolder m_Folder;
};

// A project whose one archive lies at the scratch folder; folders go below it.
class FolderTreeTest : public FolderTest
{
protected:
    FolderTreeTest()
    {
        m_Document = std::make_unique<CORVA_Dokument>();
        EXPECT_TRUE(m_Document->OnNewDocument());
        CProjekt* pProjekt = m_Document->GetProjekt();
        m_pArchive = new CVerzeichnis; // owned by the project's list
        CTreeEntry::AttachAsChild(m_pArchive, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
        m_pArchive->Set_Verzeichnis(CString(m_Folder.Path().c_str()));
        m_pArchive->SetDocument(m_Document.get());
    }

    // A folder of that directory name in the archive.
    COrdner* AddFolder(const CString& pfad, CTreeEntry* pParent = nullptr)
    {
        CTreeEntry* pOwner = pParent != nullptr ? pParent : m_pArchive;
        // Both lists exist while their record lives, so the link never makes one.
        CObArray* pList = pParent != nullptr ? static_cast<COrdner*>(pParent)->GetOrdnerList()
                                             : m_pArchive->GetOrdnerList();
        auto* pFolder = new COrdner; // owned by the list
        pFolder->SetPfad(pfad);
        CTreeEntry::AttachAsChild(pFolder, pList, pOwner, 0);
        pFolder->SetDocument(m_Document.get());
        return pFolder;
    }

    std::unique_ptr<CORVA_Dokument> m_Document;
    CVerzeichnis* m_pArchive = nullptr;
};
