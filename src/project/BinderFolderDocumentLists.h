#pragma once
// The child lists of a record that holds binders, folders and documents (the archive
// and the folder), and the container answers they share. The three lists are one
// sequence in that order: the tree shows them so and the visible predecessor is looked
// for across them. The lists live as long as the record; the record deletes the
// children in its own destructor, while it is still whole.

#include "model/TreeEntry.h"

class CBinderFolderDocumentLists : public CTreeEntry
{
public:
    void InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand) override;
    void InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand) override;
    // 1 for a binder, 0 for anything else.
    int CanContain(CObject* pObject) override;
    // A child in none of the lists gets the last accepted entry of the whole sequence.
    CTreeEntry* GetVisiblePredecessor(CObject* pChild) override;
    // "Mappe", "Ordner" and "Dokumentendatei"; null or empty for anything else.
    CObArray* GetChildArrayByTypeName(const CString& typeName) override;
    CString GetChildArrayTypeName(CObArray* pArray) override;
    void SetDocument(CObject* pDocument) override;

    void DeleteMappen();
    BOOL HasMappen() const;
    void DeleteOrdner();
    BOOL HasOrdner() const;
    BOOL HasDokumente() const;
    // Never null while the record lives.
    CObArray* GetMappen() const { return m_pMappen; }
    CObArray* GetOrdnerList() const { return m_pOrdner; }
    CObArray* GetDokumente() const { return m_pDokumente; }
    // The documents and the folders by CompareShownNames; the binders keep their order.
    void SortByShownNames();

protected:
    CBinderFolderDocumentLists();
    ~CBinderFolderDocumentLists() override;

    CObArray* m_pMappen;
    CObArray* m_pOrdner;
    CObArray* m_pDokumente;
};

// -1, 0 or 1 by the shown names, UTF-16 code unit by code unit as unsigned numbers; a
// name that begins a longer one comes first.
int CompareShownNames(CObject* pFirst, CObject* pSecond);
