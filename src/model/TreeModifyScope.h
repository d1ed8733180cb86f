#pragma once
// The scope around a command's edit of a record: it takes a snapshot when it opens and,
// when it ends, compares the record's archive image with the snapshot's; only a real
// change reaches the observers, the views, the modified flags and the ancestors.
// The snapshot is a clone without children, so a record that has children always
// counts as changed.

class CTreeEntry;

class CTreeModifyScope
{
public:
    // A null record makes a scope that does nothing.
    explicit CTreeModifyScope(CTreeEntry* pEntry);
    ~CTreeModifyScope();
    CTreeModifyScope(const CTreeModifyScope&) = delete;
    CTreeModifyScope& operator=(const CTreeModifyScope&) = delete;

private:
    void ReportChange();

    CTreeEntry* m_pEntry;
    // Owned until the scope ends.
    CTreeEntry* m_pSnapshot = nullptr;
};
