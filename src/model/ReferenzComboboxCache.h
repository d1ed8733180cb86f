#pragma once
// The chooser lists of one project document, per key. A key's list is collected once
// and answered from here until the document is closed. The cache owns its containers.

#include "foundation/system/objects/Interface.h"
#include "model/ReferenzComboboxContainer.h"
#include "platform/Maps.h"

#include <functional>

class CTreeDocument;

class IReferenzComboboxCache : public CInterface
{
public:
    explicit IReferenzComboboxCache(CTreeDocument* pDocument);
    ~IReferenzComboboxCache() override;

    // The number under which a document keeps its cache; drawn at start-up.
    static int GetInterfaceNumber();

    // Removes the key, deleting its container with bDelete (else the caller owns it);
    // 1 when the key was there.
    virtual int RemoveEntry(const CString& key, int bDelete);
    // With a flag of 0 removes the first key that holds no container and answers 1;
    // else 0.
    virtual int RemoveNullEntry(int flag);
    // Appends every key.
    virtual void GetEntryNames(CStringArray& names);
    virtual void ForEachEntry(std::function<void(CReferenzComboboxContainer*, const CString&)> function);

    // Null when the key has no container.
    CReferenzComboboxContainer* Lookup(const CString& key) const;
    // Takes the container; one the key held before is deleted.
    void SetEntry(const CString& key, CReferenzComboboxContainer* pContainer);
    CTreeDocument* GetDocument() const { return m_pDocument; }

private:
    CTreeDocument* m_pDocument;
    CTypedPtrMap<CMapStringToOb, CString, CReferenzComboboxContainer*> m_Entries{10};
};
