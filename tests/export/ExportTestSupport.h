#pragma once
// What the export tests share: the registered classes, a clock fixed at 1 March 2024,
// 00:00 (the date of the notes in the golden files), the golden files of
// tests/data/export/, UTF-16LE bytes of a text as the compiler encodes a u"" literal, a
// record that answers field texts as the exported records do, and a project whose root
// holds the component's test container, under which the fields hang.

#include "../foundation/system/jobs/FakeTime.h"
#include "../model/RecordingView.h"
#include "../platform/ArchiveBytes.h"

#include "export/Bedingung.h"
#include "export/ExportClassRegistration.h"
#include "export/Export_Feld.h"
#include "export/Export_Textaustausch.h"
#include "shell/RecordClipboardFormats.h"
#include "support/record_processing/ExportStandIn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

inline Bytes ExportGolden(const std::string& name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/export/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes Utf16Le(const std::u16string& units)
{
    Bytes bytes;
    for (const char16_t unit : units)
    {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    return bytes;
}

// An exported record: it answers the texts it was given by field name, else nothing.
class CExportedEntry : public CTreeEntry
{
public:
    CExportedEntry(std::initializer_list<std::pair<const CString, CString>> fields) : m_Fields(fields) {}

    CString GetFieldText(const CString& fieldName) override
    {
        const auto found = m_Fields.find(fieldName);
        return found != m_Fields.end() ? found->second : CString();
    }

private:
    std::map<CString, CString> m_Fields;
};

class ExportTest : public ::testing::Test
{
protected:
    ExportTest()
    {
        EnsureExportClassesRegistered();
        RegisterStartupClipboardFormats();
        m_Clock.SetLocalNow({2024, 3, 1, 0, 0, 0, 0});
    }

    static CExport_Feld* NewField(const CString& name, int exportieren = 1)
    {
        auto* pField = new CExport_Feld; // the caller's
        pField->SetFeldname(name);
        pField->SetExportieren(exportieren);
        return pField;
    }
    static CBedingung* NewCondition(const CString& relation, const CString& value)
    {
        auto* pCondition = new CBedingung; // the caller's
        pCondition->SetBeziehung(relation);
        pCondition->SetWert(value);
        return pCondition;
    }
    static CExport_Textaustausch* NewRule(const CString& search, const CString& replacement)
    {
        auto* pRule = new CExport_Textaustausch; // the caller's
        pRule->SetSuchenNach(search);
        pRule->SetErsetzenMit(replacement);
        return pRule;
    }
    // Links the child last into the field's list of that caption.
    static void AddChild(CExport_Feld& field, const CString& caption, CTreeEntry* pChild)
    {
        CObArray* pList = field.GetChildArrayByTypeName(caption);
        CTreeEntry::AttachAsChild(pChild, pList, &field, 0);
    }

    static Bytes Image(CTreeEntry& record) { return SerializedImage(record); }
    // Reads the image into the record; the archive's exceptions reach the caller.
    static void ReadInto(CTreeEntry& record, const Bytes& image, const CString& archiveName = L"image")
    {
        ReadSerializedImage(record, image, archiveName);
    }

    CFakeClock m_Clock;
};

// Fields under the component's test container in a project with a recording view.
class ExportProjectTest : public ExportTest
{
protected:
    ExportProjectTest() : m_View(&m_Project)
    {
        m_pContainer = m_Project.Root().Add(new CExportStandInContainer(m_StandIn));
        m_Project.SetModifiedFlag(FALSE);
    }

    CExport_Feld* AddField(const CString& name, int exportieren = 1)
    {
        CExport_Feld* pField = m_pContainer->Add(NewField(name, exportieren));
        pField->SetDocument(&m_Project);
        return pField;
    }

    CExportStandIn m_StandIn;
    CRecordProcessingProject m_Project;
    CRecordingView m_View;
    CExportStandInContainer* m_pContainer = nullptr;
};
