#pragma once
// What the import tests share: the registered classes and clipboard formats, a clock
// fixed at 1 March 2024, 00:00, the golden files of tests/data/import/, the stored images
// of records, new records with their values, and a project whose root holds the records
// under test and keeps the type numbers of the requests that reach it.

#include "../foundation/system/jobs/FakeTime.h"
#include "../model/RecordingView.h"
#include "../platform/ArchiveBytes.h"

#include "import/ImportClassRegistration.h"
#include "import/Import_Feld.h"
#include "import/Import_aus_Textdatei.h"
#include "import/Zusatzspalte.h"
#include "shell/RecordClipboardFormats.h"
#include "shell/SharedContextMenus.h"
#include "support/record_processing/RecordProcessingStandIn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

inline Bytes ImportGolden(const std::string& name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/import/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ImportTest : public ::testing::Test
{
protected:
    ImportTest()
    {
        EnsureImportClassesRegistered();
        LoadSharedContextMenus();
        RegisterStartupClipboardFormats();
        m_Clock.SetLocalNow({2024, 3, 1, 0, 0, 0, 0});
    }

    static CImport_Feld* NewField(const CString& name, int column = 0)
    {
        auto* pField = new CImport_Feld; // the caller's
        pField->SetImportname(name);
        pField->SetSpalte(column);
        return pField;
    }
    static CZusatzspalte* NewExtraColumn(int column, const CString& prefix)
    {
        auto* pExtra = new CZusatzspalte; // the caller's
        pExtra->SetSpalte(column);
        pExtra->SetPrefix(prefix);
        return pExtra;
    }
    // Links the child last into the record's list of that caption.
    static void AddChild(CTreeEntry& record, const CString& caption, CTreeEntry* pChild)
    {
        CObArray* pList = record.GetChildArrayByTypeName(caption);
        CTreeEntry::AttachAsChild(pChild, pList, &record, 0);
    }
    static void AddField(CImport_aus_Textdatei& definition, CImport_Feld* pField)
    {
        AddChild(definition, L"Import-Feld", pField);
    }
    static void AddExtraColumn(CImport_Feld& field, CZusatzspalte* pExtra)
    {
        AddChild(field, L"Zusatzspalte", pExtra);
    }
    static INT_PTR Count(const CObArray* pList) { return pList != nullptr ? pList->GetSize() : 0; }

    static Bytes Image(CTreeEntry& record) { return SerializedImage(record); }
    // Reads the image into the record; the archive's exceptions reach the caller.
    static void ReadInto(CTreeEntry& record, const Bytes& image, const CString& archiveName = L"image")
    {
        ReadSerializedImage(record, image, archiveName);
    }

    CFakeClock m_Clock;
};

// Records under the root of a test project with a recording view.
class ImportProjectTest : public ImportTest
{
protected:
    ImportProjectTest() : m_View(&m_Project) { m_Project.SetModifiedFlag(FALSE); }

    template <class T> T* Add(T* pRecord)
    {
        m_Project.Root().Add(pRecord);
        pRecord->SetDocument(&m_Project);
        return pRecord;
    }
    CObArray* Records() { return m_Project.Root().m_pRecords; }

    CRecordProcessingProject m_Project;
    CRecordingView m_View;
};
