#pragma once
// What the project tests share: the registered classes and menu, a clock fixed at
// 1 March 2024, 00:00 (the date of every note in the golden files), the golden files
// of tests/data/project/ and files written by a document.

#include "support/core/QueuedJobs.h"
#include "../foundation/system/jobs/FakeTime.h"
#include "../foundation/system/files/ScratchFolder.h"

#include "foundation/system/jobs/JobList.h"
#include "project/ORVA_Dokument.h"
#include "project/ProjectClassRegistration.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"
#include "shell/RecordClipboardFormats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

inline std::string ReadProjectGolden(const std::string& name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/project/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string ProjectGoldenPath(const std::string& name)
{
    return std::string(ORVA_TEST_DATA) + "/project/" + name;
}

class ProjectTest : public ::testing::Test
{
protected:
    ProjectTest()
    {
        EnsureProjectClassesRegistered();
        RegisterStartupClipboardFormats();
        m_Clock.SetLocalNow({2024, 3, 1, 0, 0, 0, 0});
    }
    // Opening and new projects queue the refresh job, which no loop runs here.
    ~ProjectTest() override { RemoveJobsQueuedByTheTest(); }

    // The bytes the document writes as its file.
    std::string Saved(CORVA_Dokument& document)
    {
        const std::string path = m_Folder / "saved.orp";
        EXPECT_TRUE(document.OnSaveDocument(CString(path.c_str())));
        return CScratchFolder::Read(path);
    }

    // A document opened from the bytes; the test owns it.
    std::unique_ptr<CORVA_Dokument> Opened(const std::string& bytes)
    {
        const std::string path = m_Folder / "opened.orp";
        CScratchFolder::Write(path, bytes);
        auto document = std::make_unique<CORVA_Dokument>();
        EXPECT_TRUE(document->OnOpenDocument(CString(path.c_str())));
        return document;
    }

    CFakeClock m_Clock;
    CScratchFolder m_Folder;
};

inline CVerzeichnis* ArchiveAt(CProjekt* pProjekt, INT_PTR index)
{
    return static_cast<CVerzeichnis*>(pProjekt->GetVerzeichnisse()->GetAt(index));
}

// Appends a new archive to the project, bound to its document.
inline CVerzeichnis* AddArchive(CProjekt* pProjekt)
{
    auto* pArchive = new CVerzeichnis; // owned by the project's list
    CTreeEntry::AttachAsChild(pArchive, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
    return pArchive;
}
