#pragma once
// The walk that collects the records other records can refer to by name (form layouts
// and web users), each kind in an index sorted by key, and that tells the holders of
// references whether to forget, bind or rename them.

#include "foundation/system/containers/IndexArray.h"
#include "model/VisitorTypes.h"

class CTreeEntry;
class CspInitReferences;

// The records of one kind, under their index keys. The records belong to the tree.
class CReferenceIndex : public CIndexArray<CTreeEntry>
{
public:
    CReferenceIndex(CspInitReferences* pOwner, int kind) : m_pOwner(pOwner), m_Kind(kind) {}
    CspInitReferences* GetOwner() const { return m_pOwner; }
    int GetKind() const { return m_Kind; }

private:
    CspInitReferences* m_pOwner;
    int m_Kind;
};

// Names that differ only in case, in umlauts against their folded form, or beyond the
// 255th character of the identifier form share one key. Web user names lose the
// blanks at either end first; form layout names keep them.
CString ReferenceIndexKey(CString referenceName, int kind);

class CspInitReferences : public CSpider
{
    DECLARE_VISITOR_TYPE()
    // The kinds of referable records, which are also the numbers of their indexes.
    static constexpr int FormLayouts = 0;
    static constexpr int WebUsers = 1;
    // Collect: targets add themselves, holders forget what they had resolved.
    static constexpr int ModeCollect = 0;
    // Bind: holders look their stored name up.
    static constexpr int ModeBind = 1;
    // Rename: holders of the name-changed record take its new name.
    static constexpr int ModeRename = 2;
    // Choose: only the targets of the kind filter add themselves.
    static constexpr int ModeChoose = 4;

    CspInitReferences();

    virtual int GetKindFilter();
    virtual void SetKindFilter(int kind);
    virtual int GetMode();
    virtual void SetMode(int mode);

    // How a form layout or a web user answers the walk: in the collect mode, and in the
    // choose mode when its kind is the filter, it enters the index of its kind under the
    // key of its reference name. Answers whether it was entered.
    BOOL AddToIndex(CTreeEntry* pEntry, int kind);
    // Null for an unknown kind.
    CReferenceIndex* GetIndex(int kind);

    CTreeEntry* GetNameChangedEntry() const { return m_pNameChanged; }
    void SetNameChangedEntry(CTreeEntry* pEntry) { m_pNameChanged = pEntry; }

private:
    CReferenceIndex m_FormLayouts{this, FormLayouts};
    CReferenceIndex m_WebUsers{this, WebUsers};
    CTreeEntry* m_pNameChanged = nullptr;
    int m_KindFilter = 0;
    int m_Mode = ModeCollect;
};
