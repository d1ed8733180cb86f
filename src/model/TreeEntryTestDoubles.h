#pragma once
// The records and documents that the tree entry's self-tests build: each counts the
// calls its test looks for.

#include "model/TreeDocument.h"
#include "model/TreeEntry.h"

// A document whose next id starts at 1 (it answers the counter, then raises it) and
// that counts the calls of CheckID.
class MockTreeDocument : public CTreeDocument
{
public:
    int GetNextID() override;
    void CheckID(int id) override;

    int m_NextId = 1;
    int m_CheckIdCalls = 0;
};

// A document that counts the calls of UpdateDelete.
class MockTreeDocumentDelete : public CTreeDocument
{
public:
    void UpdateDelete(CTreeEntry* pEntry, CView* pSender = nullptr) override;

    int m_UpdateDeleteCalls = 0;
};

// A record that counts the calls of OnDeleted.
class MockTreeEntry : public CTreeEntry
{
public:
    void OnDeleted() override;

    int m_OnDeletedCalls = 0;
};
