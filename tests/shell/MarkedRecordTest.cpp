/*
 * Tests the one marked record: setting it, asking for it and losing it when it or an ancestor is
 * deleted. The fixture links a child to a parent, adds an unrelated entry in the same mock
 * document, and clears the mark at the end so that the next test starts with none.
 */
#include "shell/MarkedRecord.h"

#include "model/TreeEntryTestDoubles.h"

#include <gtest/gtest.h>

namespace
{
class MarkedRecord : public ::testing::Test
{
protected:
    MarkedRecord()
    {
        m_Parent.SetDocument(&m_Document);
        m_Child.SetDocument(&m_Document);
        m_Child.SetParent(&m_Parent);
        m_Other.SetDocument(&m_Document);
    }
    ~MarkedRecord() override { SetMarkedRecord(nullptr); }

    // Declared first, so it is destroyed after the entries that refer to it.
    MockTreeDocument m_Document;
    CTreeEntry m_Parent;
    CTreeEntry m_Child;
    CTreeEntry m_Other;
};

TEST_F(MarkedRecord, NothingIsMarkedAtStart)
{
    EXPECT_EQ(GetMarkedRecord(), nullptr);
}

TEST_F(MarkedRecord, DeletingTheRecordOrAnAncestorDropsIt)
{
    SetMarkedRecord(&m_Child);
    // The qualified name calls CTreeEntry's own OnDeleted without virtual dispatch.
    m_Other.CTreeEntry::OnDeleted();
    EXPECT_EQ(GetMarkedRecord(), &m_Child);
    m_Parent.CTreeEntry::OnDeleted();
    EXPECT_EQ(GetMarkedRecord(), nullptr);

    SetMarkedRecord(&m_Child);
    m_Child.CTreeEntry::OnDeleted();
    EXPECT_EQ(GetMarkedRecord(), nullptr);
}

TEST_F(MarkedRecord, ARecordThatIsGoneIsNotAnswered)
{
    auto* pEntry = new CTreeEntry; // deleted below, without a document to tell anyone
    SetMarkedRecord(pEntry);
    EXPECT_EQ(GetMarkedRecord(), pEntry);
    delete pEntry;
    EXPECT_EQ(GetMarkedRecord(), nullptr);
}
} // namespace
