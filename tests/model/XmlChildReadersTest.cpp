/*
 * Checks how child records are read from XML elements into arrays. The reader picks elements by
 * list name, creates a record by type, loads it and attaches it to a document, a parent and an
 * array. The recording entries write their steps and deletions into logs shared by the whole
 * class, so the fixture clears them before each test. One reader function fills an array that
 * exists, the other creates the array when it is needed.
 */
#include "XmlTestDocument.h"
#include "XmlTestRecords.h"

#include "model/TreeDocument.h"
#include "model/XmlChildReaders.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class XmlChildReaders : public testing::Test
{
protected:
    void SetUp() override
    {
        // The logs are static and would otherwise still hold entries from the test before,
        // including the deletions its fixture made at the end.
        CRecordingXmlEntry::Steps().clear();
        CRecordingXmlEntry::Deleted().clear();
    }
    // The arrays do not own their records, so the fixture deletes them. This happens in the
    // destructor body, while m_document and m_parent still exist.
    ~XmlChildReaders() override
    {
        for (INT_PTR i = 0; i < m_list.GetSize(); ++i)
            delete m_list.GetAt(i);
        if (m_pList != nullptr)
        {
            for (INT_PTR i = 0; i < m_pList->GetSize(); ++i)
                delete m_pList->GetAt(i);
            delete m_pList;
        }
    }

    // Unchecked cast, so use it only where the list holds recording entries.
    CRecordingXmlEntry* Read(INT_PTR index) { return static_cast<CRecordingXmlEntry*>(m_list.GetAt(index)); }

    CTreeDocument m_document;
    CXmlTestFolder m_parent;
    CObArray m_list;
    // Starts as null because the list reader takes it by reference and may create the array.
    CObArray* m_pList = nullptr;
};
} // namespace

// The order is a contract for record classes: OnCreated can use the loaded fields and the document
// but runs before the parent is set, and OnAttached comes last, when parent and array are both in
// place.
TEST_F(XmlChildReaders, TakeEachStepInOrder)
{
    CParsedXml xml("<Parent><Liste TypeOf=\"Mappe\" Name=\"a\"/></Parent>");
    ReadXmlChildEntries(xml.Root(), L"Liste", &m_list, &m_document, &m_parent);
    const std::vector<std::string> expected = {"LoadFromXML", "SetDocument", "OnCreated", "parent",
                                               "append",      "array",       "OnAttached"};
    EXPECT_EQ(CRecordingXmlEntry::Steps(), expected);
    ASSERT_EQ(m_list.GetSize(), 1);
    EXPECT_EQ(Read(0)->m_pLoadParent, &m_parent);
    EXPECT_EQ(Read(0)->m_pBoundDocument, &m_document);
    EXPECT_EQ(Read(0)->GetParent(), &m_parent);
    EXPECT_EQ(Read(0)->GetParentArray(), &m_list);
}

// Three of the six elements are read. A missing or empty TypeOf falls back to the element name,
// and the lower-case typeof is not taken for the attribute. An unknown type, a DataNote and an
// element of another name are passed over without ending the read.
TEST_F(XmlChildReaders, SkipUnknownTypesAndDataNotesAndMatchTypeOfExactly)
{
    CParsedXml xml("<Parent>"
                   "<Mappe Name=\"by element name\"/>"
                   "<Mappe TypeOf=\"Unbekannt\" Name=\"unknown\"/>"
                   "<Mappe TypeOf=\"DataNote\" Name=\"note\"/>"
                   "<Mappe typeof=\"Unbekannt\" Name=\"lower-case attribute\"/>"
                   "<Andere Name=\"other list\"/>"
                   "<Mappe TypeOf=\"\" Name=\"empty type\"/>"
                   "</Parent>");
    ReadXmlChildEntries(xml.Root(), L"Mappe", &m_list, &m_document, &m_parent);
    ASSERT_EQ(m_list.GetSize(), 3);
    EXPECT_EQ(Read(0)->m_Name, CString(L"by element name"));
    EXPECT_EQ(Read(1)->m_Name, CString(L"lower-case attribute"));
    EXPECT_EQ(Read(2)->m_Name, CString(L"empty type"));
}

// Reading replaces the content of the list and does not add to it, so pointers to its former
// records are invalid afterwards.
TEST_F(XmlChildReaders, DeleteTheRecordsOfTheListFirst)
{
    auto* pOld = new CRecordingXmlEntry; // owned by m_list
    pOld->m_Name = L"old";
    m_list.Add(pOld);
    CParsedXml xml("<Parent><Mappe Name=\"new\"/></Parent>");
    ReadXmlChildEntries(xml.Root(), L"Mappe", &m_list, &m_document, &m_parent);
    EXPECT_EQ(CRecordingXmlEntry::Deleted(), std::vector<std::string>{"old"});
    ASSERT_EQ(m_list.GetSize(), 1);
    EXPECT_EQ(Read(0)->m_Name, CString(L"new"));
}

// The null checks come before the clearing: the old record survives a null element, and no step is
// logged for a null list.
TEST_F(XmlChildReaders, DoNothingForANullElementOrList)
{
    auto* pOld = new CRecordingXmlEntry; // owned by m_list
    m_list.Add(pOld);
    ReadXmlChildEntries(nullptr, L"Mappe", &m_list, &m_document, &m_parent);
    EXPECT_EQ(m_list.GetSize(), 1);
    CParsedXml xml("<Parent><Mappe/></Parent>");
    ReadXmlChildEntries(xml.Root(), L"Mappe", nullptr, &m_document, &m_parent);
    EXPECT_TRUE(CRecordingXmlEntry::Steps().empty());
    ReadXmlChildEntryList(nullptr, L"Mappe", m_pList, &m_document, &m_parent);
    EXPECT_EQ(m_pList, nullptr);
}

TEST_F(XmlChildReaders, CreateAListOnlyWhenARecordIsRead)
{
    // Has no element named Mappe, so the list pointer must stay null here. Further down the same
    // input empties a list that already exists.
    CParsedXml none("<Parent><Andere/></Parent>");
    ReadXmlChildEntryList(none.Root(), L"Mappe", m_pList, &m_document, &m_parent);
    EXPECT_EQ(m_pList, nullptr);

    CParsedXml two("<Parent><Mappe Name=\"a\"/><Mappe Name=\"b\"/></Parent>");
    ReadXmlChildEntryList(two.Root(), L"Mappe", m_pList, &m_document, &m_parent);
    ASSERT_NE(m_pList, nullptr);
    ASSERT_EQ(m_pList->GetSize(), 2);
    EXPECT_EQ(static_cast<CRecordingXmlEntry*>(m_pList->GetAt(1))->m_Name, CString(L"b"));
    EXPECT_EQ(static_cast<CTreeEntry*>(m_pList->GetAt(1))->GetParentArray(), m_pList);

    // Reading again deletes the two and keeps the list, even when nothing is read.
    ReadXmlChildEntryList(none.Root(), L"Mappe", m_pList, &m_document, &m_parent);
    ASSERT_NE(m_pList, nullptr);
    EXPECT_EQ(m_pList->GetSize(), 0);
    // The records are deleted in array order.
    EXPECT_EQ(CRecordingXmlEntry::Deleted(), (std::vector<std::string>{"a", "b"}));
}

// The element name selects the list while TypeOf selects the record class, here a folder that
// reads its own children the same way.
TEST_F(XmlChildReaders, ReadNestedRecordsWithTheirFields)
{
    CParsedXml xml("<Parent><Unterordner TypeOf=\"Ordner\" Aktiv=\"Y\">"
                   "<Bezeichnung>Kunden</Bezeichnung>"
                   "<Unterordner TypeOf=\"Ordner\" Anzahl=\"3\"/>"
                   "</Unterordner></Parent>");
    ReadXmlChildEntries(xml.Root(), L"Unterordner", &m_list, &m_document, &m_parent);
    ASSERT_EQ(m_list.GetSize(), 1);
    // The cast relies on the type "Ordner" producing a CXmlTestFolder.
    auto* pFolder = static_cast<CXmlTestFolder*>(m_list.GetAt(0));
    EXPECT_EQ(pFolder->m_Aktiv, 1);
    EXPECT_EQ(pFolder->m_Bezeichnung, CString(L"Kunden"));
    // The inner list exists because a child was read. A folder without children may have a null
    // pointer here.
    ASSERT_NE(pFolder->m_Unterordner, nullptr);
    ASSERT_EQ(pFolder->m_Unterordner->GetSize(), 1);
    auto* pChild = static_cast<CXmlTestFolder*>(pFolder->m_Unterordner->GetAt(0));
    EXPECT_EQ(pChild->m_Anzahl, 3);
    EXPECT_EQ(pChild->GetParent(), pFolder);
    // Binding the folder to the document binds its children too.
    EXPECT_EQ(pChild->GetDocument(), &m_document);
}
