#pragma once
// A project as the reference tests need it: a document that hands its root record out,
// and records that answer the reference walks as web users and form layouts do.

#include "TestFolder.h"

#include "model/InitReferences.h"
#include "model/TreeDocument.h"
#include "model/TreeStructureVisitors.h"

class CRootedDocument : public CTreeDocument
{
public:
    CTreeEntry* GetRootEntry() override { return m_pRoot; }
    CTreeEntry* m_pRoot = nullptr;
};

class CReferenceTestRecord : public CTestFolder
{
public:
    enum Kind
    {
        Container,
        WebUser,
        FormLayout
    };
    explicit CReferenceTestRecord(const wchar_t* name = L"", Kind kind = Container) : CTestFolder(name), m_kind(kind) {}

    int Accept(CSpider* pVisitor) override
    {
        ++acceptCalls;
        if (!DispatchVisitor(pVisitor))
            return 0;
        if (auto* pReferences = EnabledVisitorOfKind<CspInitReferences>(pVisitor))
        {
            if (m_kind == WebUser)
                pReferences->AddToIndex(this, CspInitReferences::WebUsers);
            if (m_kind == FormLayout)
                pReferences->AddToIndex(this, CspInitReferences::FormLayouts);
        }
        if (auto* pChooser = EnabledVisitorOfKind<CReferenzCombobox>(pVisitor))
        {
            if (m_kind == WebUser && pChooser->GetKey() == L"WebUserAuswahl")
                pChooser->GetValues()->Add(GetReferenceName());
        }
        AcceptEachChild(m_children, pVisitor);
        return CTreeEntry::Accept(pVisitor);
    }

    CReferenceTestRecord* Add(const wchar_t* name, Kind kind)
    {
        auto* pChild = new CReferenceTestRecord(name, kind); // owned by m_children
        AttachAsChild(pChild, m_children, this, 0);
        return pChild;
    }

    static inline int acceptCalls = 0;
    Kind m_kind;
};
