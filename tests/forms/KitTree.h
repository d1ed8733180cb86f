#pragma once
// A test project for the kit's tree operations: the stand-in's project document with a
// view that records every hint, and under its root a container "Oben" holding the leaves
// "eins" and "zwei" in its first list, all bound to the document.

#include "../model/RecordingView.h"
#include "KitFixtures.h"
#include "support/core/OfferedData.h"
#include "support/record_processing/RecordProcessingStandIn.h"

#include "shell/RecordClipboardFormats.h"

#include <vector>

// UTF-16 text as a data object offers it under its format.
inline COleDataObject OfferingText(CLIPFORMAT format, const CString& text)
{
    return Offering(format, Utf16Bytes(text));
}

inline CString LeafText(const wchar_t* bezeichnung)
{
    CKitLeaf leaf;
    leaf.m_Bezeichnung = bezeichnung;
    return leaf.BuildClipboardXml();
}

class KitTreeTest : public KitTest
{
protected:
    KitTreeTest() : m_View(&m_Project)
    {
        m_pContainer = m_Project.Root().Add(new CKitContainer);
        m_pContainer->m_Bezeichnung = L"Oben";
        m_pEins = AddLeaf(L"eins");
        m_pZwei = AddLeaf(L"zwei");
        m_Project.SetModifiedFlag(FALSE);
        m_View.hints.clear();
    }

    CKitLeaf* AddLeaf(const wchar_t* bezeichnung)
    {
        auto* pLeaf = new CKitLeaf; // the container's list's
        pLeaf->m_Bezeichnung = bezeichnung;
        CTreeEntry::AttachAsChild(pLeaf, m_pContainer->Elements(), m_pContainer, 0);
        return pLeaf;
    }

    // The designations of the list's leaves, "*" for a container.
    static std::vector<std::wstring> Designations(const CObArray* pList)
    {
        std::vector<std::wstring> names;
        for (INT_PTR i = 0; pList != nullptr && i < pList->GetSize(); ++i)
        {
            auto* pLeaf = DYNAMIC_DOWNCAST(CKitLeaf, pList->GetAt(i));
            names.push_back(pLeaf != nullptr ? pLeaf->m_Bezeichnung.str() : L"*");
        }
        return names;
    }

    std::vector<LPARAM> HintKinds() const
    {
        std::vector<LPARAM> kinds;
        for (const RecordedHint& hint : m_View.hints)
            kinds.push_back(hint.hint);
        return kinds;
    }

    CRecordProcessingProject m_Project;
    CRecordingView m_View;
    CKitContainer* m_pContainer = nullptr;
    CKitLeaf* m_pEins = nullptr;
    CKitLeaf* m_pZwei = nullptr;
};
