/*
 * Stores a path with its numbers, notes and record, and reads and writes it in six archive
 * layouts. One Serialize serves both directions: Exchange picks the direction per value, and the
 * version decides which values take part and in what order. The record pointer may refer to a
 * foreign record or to one that loading created, which a second, owning pointer then keeps alive.
 */
#include "model/Structurpath.h"

#include "foundation/system/objects/ArchiveImages.h"
#include "foundation/system/objects/ArchiveVersion.h"
#include "foundation/system/program/StartFlags.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/TreeEntry.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CStructurpath, CStringArray, 1)

namespace
{
// A new layout needs this bound, the default of m_StoreVersion and the branches in Serialize
// changed together.
constexpr int NewestVersion = 6;

template <typename T> void Exchange(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}
} // namespace

CStructurpath::CStructurpath() = default;

CStructurpath::~CStructurpath() = default;

void CStructurpath::Serialize(CArchive& ar)
{
    // When storing, this is the layout to write; when loading, the value read replaces it.
    int version = m_StoreVersion;
    Exchange(ar, version);
    if (ar.IsLoading())
    {
        // Checked before anything else is read, because the version decides how the following
        // bytes are taken apart.
        if (version < 1 || version > NewestVersion)
            ThrowUnknownArchiveVersion(ar);
        // Keeps the layout that was read for the next store; otherwise the path is written in the
        // layout it already had set, 6 by default.
        if (NoUpdateMode)
            m_StoreVersion = version;
    }
    CStringArray::Serialize(ar);

    Exchange(ar, m_Number1);
    Exchange(ar, m_Number5);
    // The order differs, not just the content: layout 6 has number 3 before number 2, layout 5 the
    // reverse, and older ones have no number 3.
    if (version == 6)
    {
        Exchange(ar, m_Number3);
        Exchange(ar, m_Number2);
        Exchange(ar, m_Index);
    }
    else
    {
        Exchange(ar, m_Number2);
        if (version == 5)
            Exchange(ar, m_Number3);
    }
    if (version >= 4)
        Exchange(ar, m_Number4);

    m_Note1.Serialize(ar);
    if (version == 1)
        return;
    m_Note2.Serialize(ar);
    Exchange(ar, m_Text);
    if (version == 2)
        return;
    if (ar.IsStoring())
    {
        ar.WriteObject(m_pRecord);
        return;
    }
    auto* pRecord = static_cast<CTreeEntry*>(ar.ReadObject(RUNTIME_CLASS(CTreeEntry)));
    // A record made new for the path belongs to it; one it shares by back-reference stays
    // with its owner.
    m_ReadRecord.reset(ar.TakeIfNew(pRecord) ? pRecord : nullptr);
    m_pRecord = pRecord;
}

int CStructurpath::GetNumber1() const
{
    return m_Number1;
}

void CStructurpath::SetNumber1(int value)
{
    m_Number1 = value;
}

int CStructurpath::GetNumber2() const
{
    return m_Number2;
}

void CStructurpath::SetNumber2(int value)
{
    m_Number2 = value;
}

int CStructurpath::GetNumber3() const
{
    return m_Number3;
}

void CStructurpath::SetNumber3(int value)
{
    m_Number3 = value;
}

int CStructurpath::GetNumber4() const
{
    return m_Number4;
}

void CStructurpath::SetNumber4(int value)
{
    m_Number4 = value;
}

int CStructurpath::GetNumber5() const
{
    return m_Number5;
}

void CStructurpath::SetNumber5(int value)
{
    m_Number5 = value;
}

CString CStructurpath::GetText() const
{
    return m_Text;
}

void CStructurpath::SetText(const CString& value)
{
    m_Text = value;
}

int CStructurpath::GetIndex() const
{
    return m_Index;
}

void CStructurpath::SetIndex(int value)
{
    m_Index = value;
}

CTreeEntry* CStructurpath::GetRecord() const
{
    return m_pRecord;
}

void CStructurpath::SetRecord(CTreeEntry* pRecord)
{
    // A record held in m_ReadRecord is not released here; it lives on until a later load replaces
    // it or the path is destroyed.
    m_pRecord = pRecord;
}

void CStructurpath::UpdateIndex()
{
    // Set first, so that each early return below leaves "not found" behind.
    m_Index = -1;
    // The path may outlive a record it does not own, so the pointer is checked before it is
    // followed.
    if (!IsValidPtr(m_pRecord))
        return;
    const CObArray* list = m_pRecord->GetParentArray();
    if (list == nullptr)
        return;
    for (INT_PTR i = 0; i < list->GetSize(); ++i)
    {
        // The loop runs on after a match: in the list A, B, A the index of A ends as 2.
        if (list->GetAt(i) == m_pRecord)
            m_Index = static_cast<int>(i);
    }
}

void CStructurpath::Reset()
{
    m_Number1 = 0;
    m_Number2 = 0;
    m_Number3 = 0;
    m_Number4 = 0;
    m_Number5 = 0;
    m_Text.Empty();
    // 0 is also a real position; only UpdateIndex answers -1 for a record that is not found.
    m_Index = 0;
}

CStructurpath* CStructurpath::Clone() const
{
    return static_cast<CStructurpath*>(CloneByArchiveImage(*this, RUNTIME_CLASS(CStructurpath)));
}
