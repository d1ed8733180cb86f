/*
 * Checks how a record fills the <<name>> fields of an RTF text from its own field values and those
 * of its parents. CFieldRecord supplies the values from a table, and FilledBy runs one template
 * through the call, which changes the string in place.
 */
#include "../foundation/system/CStringPrinter.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
// A record whose fields are a table.
class CFieldRecord : public CTestFolder
{
public:
    using CTestFolder::CTestFolder;
    // An empty result stands for a field the record lacks, which is what sends the search on to
    // the parent.
    CString GetFieldText(const CString& fieldName) override
    {
        const auto found = m_fields.find(fieldName.str());
        return found != m_fields.end() ? CString(found->second) : CString();
    }

    CFieldRecord* AddChildRecord()
    {
        auto* pChild = new CFieldRecord; // owned by m_children
        AttachAsChild(pChild, m_children, this, 0);
        return pChild;
    }

    std::map<std::wstring, std::wstring> m_fields;
};

CString FilledBy(CTreeEntry& record, const wchar_t* text, int markUnknown)
{
    CString result = text;
    record.GetRtfFieldTemplate(result, markUnknown);
    return result;
}
} // namespace

TEST(TreeEntryRtfFieldTemplate, TakesAValueTheRecordLacksFromItsParent)
{
    CFieldRecord parent;
    parent.m_fields = {{L"Firma", L"Müller & Co"}, {L"Ort", L"Köln"}};
    CFieldRecord* pChild = parent.AddChildRecord();
    pChild->m_fields = {{L"Ort", L"Bonn"}};
    // "Ort" is found in the child, so the parent's "Köln" is not used. "Firma" comes from the
    // parent, and its ü is written as the RTF escape \'fc.
    EXPECT_EQ(FilledBy(*pChild, L"<<Firma>>, <<Ort>>", 0), CString(L"M\\'fcller & Co, Bonn"));
}

TEST(TreeEntryRtfFieldTemplate, TakesLeerwertAsEmptyAndStopsThere)
{
    CFieldRecord parent;
    parent.m_fields = {{L"Zusatz", L"vom Elternteil"}};
    CFieldRecord* pChild = parent.AddChildRecord();
    pChild->m_fields = {{L"Zusatz", L"leerwert"}};
    // "leerwert" counts as a found value, so neither the parent's text nor the unknown mark
    // appears. The @ after the empty field vanishes with it.
    EXPECT_EQ(FilledBy(*pChild, L"[<<Zusatz>>@]", 1), CString(L"[]"));
}

TEST(TreeEntryRtfFieldTemplate, MarksWhatNoRecordKnowsOnlyWhenAsked)
{
    CFieldRecord record;
    EXPECT_EQ(FilledBy(record, L"a <<Unbekannt>> b", 1), CString(L"a <<Unbekannt>> b"));
    // Only the field itself is removed, so the spaces on both sides of it remain.
    EXPECT_EQ(FilledBy(record, L"a <<Unbekannt>> b", 0), CString(L"a  b"));
}
