#pragma once
// What the document tests share: the registered classes and clipboard formats, a clock
// fixed at 1 March 2024, 00:00 (the date of every note in the golden files), the
// golden files of tests/data/documents/ and record images on real files, which carry
// the file's path as their name, as project files do.

#include "../foundation/system/files/ScratchFolder.h"
#include "../foundation/system/jobs/FakeTime.h"

#include "calendar/Wiedervorlage.h"
#include "documents/DocumentClassRegistration.h"
#include "documents/Dokumentendatei.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "project/ProjectClassRegistration.h"
#include "shell/RecordClipboardFormats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

inline std::string ReadDocumentGolden(const std::string& name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/documents/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DocumentTest : public ::testing::Test
{
protected:
    DocumentTest()
    {
        EnsureProjectClassesRegistered();
        EnsureDocumentClassesRegistered();
        EnsureClassesRegistered({RUNTIME_CLASS(CWiedervorlage)});
        RegisterStartupClipboardFormats();
        m_Clock.SetLocalNow({2024, 3, 1, 0, 0, 0, 0});
    }

    // The record's own image, written by its Serialize into a file archive.
    std::string Image(CDokumentendatei& record)
    {
        const std::string path = m_Folder / "record.bin";
        {
            CFile file(CString(path.c_str()), CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store);
            record.Serialize(ar);
            ar.Close();
        }
        return CScratchFolder::Read(path);
    }

    // Reads the image into the record; framework exceptions pass to the caller.
    void Load(CDokumentendatei& record, const std::string& bytes)
    {
        const std::string path = m_Folder / "loaded.bin";
        CScratchFolder::Write(path, bytes);
        CFile file(CString(path.c_str()), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        record.Serialize(ar);
        ar.Close();
    }

    CFakeClock m_Clock;
    CScratchFolder m_Folder;
};

inline CDokumentendatei* PageAt(CDokumentendatei& record, INT_PTR index)
{
    return static_cast<CDokumentendatei*>(record.GetFolgeseiten()->GetAt(index));
}

// Appends a new follow page to the record.
inline CDokumentendatei* AddPage(CDokumentendatei& record, const wchar_t* dateiname)
{
    auto* pPage = new CDokumentendatei; // owned by the record's list
    pPage->SetDateiname(dateiname);
    CTreeEntry::AttachAsChild(pPage, *record.GetFolgeseitenMember(), &record, 0);
    return pPage;
}
