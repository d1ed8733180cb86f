#pragma once
// A hierarchical outline counter: a tree of counters, each with a number, printed as a
// dotted numbering text such as "1.2.1". A counter owns its children.

#include "platform/Lists.h"
#include "platform/Object.h"

class CStrukturzaehler : public CObject
{
    DECLARE_DYNAMIC(CStrukturzaehler)
public:
    CStrukturzaehler() = default;
    ~CStrukturzaehler() override;
    CStrukturzaehler(const CStrukturzaehler&) = delete;
    CStrukturzaehler& operator=(const CStrukturzaehler&) = delete;

    // Counters are not archived.
    void Serialize(CArchive& ar) override;

    // The setters only store; they change no list.
    virtual int GetNumber();
    virtual void SetNumber(int number);
    virtual CStrukturzaehler* GetParent();
    virtual void SetParent(CStrukturzaehler* pParent);
    virtual CStrukturzaehler* GetCurrent();
    virtual void SetCurrent(CStrukturzaehler* pCurrent);

    // Appends a new counter below the current one (below this counter when there is
    // none, or when the current one's number is outside 0 to 50) and makes it current.
    void AddLevel();
    // 1 for a counter without children, else 1 plus the deepest child's depth.
    int GetDepth();
    // Removes the last counter of the deepest level along the chain of last children.
    void RemoveLast();
    // Null when there are no children.
    CStrukturzaehler* GetLastChild();
    // The number, then "." and the text of each child in order.
    CString GetText();
    // Deletes every child with its subtree; no counter is current afterwards.
    void Clear();

private:
    int m_Number = 1;
    CStrukturzaehler* m_pParent = nullptr;
    // Not owned; any counter below this one.
    CStrukturzaehler* m_pCurrent = nullptr;
    CList<CStrukturzaehler*, CStrukturzaehler*> m_Children;
};
