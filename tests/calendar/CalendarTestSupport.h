#pragma once
// What the calendar tests share: the registered classes and clipboard formats, German
// locale facts, a clock fixed at 10 June 2026, 10:30, a model that the documents' and
// follow-ups' dates go to, and follow-ups under a document of a new project.

#include "../foundation/system/files/ScratchFolder.h"
#include "../foundation/system/jobs/FakeTime.h"
#include "support/core/QueuedJobs.h"

#include "calendar/CalendarClassRegistration.h"
#include "calendar/CalendarModel.h"
#include "calendar/Wiedervorlage.h"
#include "documents/CalendarEntrySink.h"
#include "documents/Dokumentendatei.h"
#include "folders/Ordner.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"
#include "shell/RecordClipboardFormats.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

inline std::string CalendarGolden(const std::string& name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/calendar/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The record's image as its Serialize writes it into a memory archive.
template <class TRecord> std::string Image(TRecord& record)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.m_strFileName = L"image";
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
template <class TRecord> void ReadInto(TRecord& record, const std::string& image)
{
    std::string copy = image;
    CMemFile file(reinterpret_cast<BYTE*>(copy.data()), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_strFileName = L"image";
    record.Serialize(ar);
}

class CalendarTest : public ::testing::Test
{
protected:
    CalendarTest() : m_German(L"de-DE")
    {
        EnsureCalendarClassesRegistered();
        RegisterStartupClipboardFormats();
        ConnectMessageBoxToStringTable();
        m_Clock.SetLocalNow({2026, 6, 10, 10, 30, 0, 0});
        SetCalendarEntrySink([this](const COleDateTime& date, const CString& time, const CString& text,
                                    CTreeEntry* pRecord, int kind)
                             { m_Model.AddCalendarEntry(date, time, text, pRecord, kind); });
    }
    ~CalendarTest() override
    {
        SetCalendarEntrySink(nullptr);
        RemoveJobsQueuedByTheTest();
    }

    static COleDateTime Day(int year, int month, int day, int hour = 0, int minute = 0)
    {
        return COleDateTime(year, month, day, hour, minute, 0);
    }
    static int DayNumber(int year, int month, int day) { return CalendarDayNumber(Day(year, month, day)); }

    CFakeClock m_Clock;
    ScopedLocaleOverride m_German;
    CCalendarModel m_Model;
};

// A new project with an archive on a scratch folder, a folder "Akten" in it and one
// document in the folder; follow-ups go below the document.
class FollowUpTreeTest : public CalendarTest
{
protected:
    FollowUpTreeTest()
    {
        m_pProject = std::make_unique<CORVA_Dokument>();
        EXPECT_TRUE(m_pProject->OnNewDocument());
        CProjekt* pRoot = m_pProject->GetProjekt();
        m_pArchive = new CVerzeichnis; // owned by the root's list
        CTreeEntry::AttachAsChild(m_pArchive, *pRoot->GetVerzeichnisseMember(), pRoot, 0);
        m_pArchive->Set_Verzeichnis(CString(m_Folder.Path().c_str()));
        std::filesystem::create_directories(m_Folder / "Akten");
        m_pFolder = new COrdner; // owned by the archive's list
        m_pFolder->SetPfad(L"Akten");
        CObArray* pFolders = m_pArchive->GetOrdnerList();
        CTreeEntry::AttachAsChild(m_pFolder, pFolders, m_pArchive, 0);
        m_pDocument = new CDokumentendatei; // owned by the folder's list
        m_pDocument->SetDateiname(L"brief.pdf");
        CObArray* pDocuments = m_pFolder->GetDokumente();
        CTreeEntry::AttachAsChild(m_pDocument, pDocuments, m_pFolder, 0);
        m_pArchive->SetDocument(m_pProject.get());
        RemoveJobsQueuedByTheTest();
    }
    ~FollowUpTreeTest() override
    {
        RemoveJobsQueuedByTheTest();
        m_pProject.reset();
    }

    CWiedervorlage* AddFollowUp(const CString& bezeichnung)
    {
        auto* pFollowUp = new CWiedervorlage; // owned by the document's list
        pFollowUp->SetBezeichnung(bezeichnung);
        CTreeEntry::AttachAsChild(pFollowUp, *m_pDocument->GetWiedervorlagenMember(), m_pDocument, 0);
        pFollowUp->SetDocument(m_pProject.get());
        return pFollowUp;
    }
    CWiedervorlage* FollowUpAt(INT_PTR index)
    {
        return DYNAMIC_DOWNCAST(CWiedervorlage, m_pDocument->GetWiedervorlagen()->GetAt(index));
    }

    std::unique_ptr<CORVA_Dokument> m_pProject;
    CScratchFolder m_Folder;
    CVerzeichnis* m_pArchive = nullptr;
    COrdner* m_pFolder = nullptr;
    CDokumentendatei* m_pDocument = nullptr;
};
