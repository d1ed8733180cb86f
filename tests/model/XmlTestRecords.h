#pragma once
// Record classes with an XML form as record classes write one: "Ordner" with a flag,
// an integer, a date, a text and a child list "Unterordner"; "Mappe" records every
// step that the child readers take on it.

#include "model/TreeEntry.h"
#include "platform/OleDateTime.h"

#include <string>
#include <vector>

class CXmlTestFolder : public CTreeEntry
{
public:
    CXmlTestFolder();
    ~CXmlTestFolder() override;

    CString GetTypeName() override { return L"Ordner"; }
    UINT GetClipboardFormat() override { return GetTypeClipboardFormat(); }
    void Copy() override { CopyThisToClipboard(); }
    void SetDocument(CObject* pDocument) override;
    int SaveToXML(TiXmlElement* pElement, const CString& typeName) override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;

    // Appends a child with default fields and answers it.
    CXmlTestFolder* AddChild();

    int m_Aktiv = 0;
    int m_Anzahl = 0;
    COleDateTime m_Datum;
    CString m_Bezeichnung;
    CObArray* m_Unterordner = nullptr;
};

class CRecordingXmlEntry : public CTreeEntry
{
public:
    CRecordingXmlEntry();

    CString GetTypeName() override { return L"Mappe"; }
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;
    void SetDocument(CObject* pDocument) override;
    void OnCreated() override;
    void SetParent(CTreeEntry* pParent) override;
    void SetParentArray(CObArray* pArray) override;
    void OnAttached() override;

    // The steps in the order they came.
    static std::vector<std::string>& Steps();
    // Every record the readers deleted, by its "Name" attribute.
    static std::vector<std::string>& Deleted();
    ~CRecordingXmlEntry() override;

    CString m_Name;
    CTreeEntry* m_pLoadParent = nullptr;
    CObject* m_pBoundDocument = nullptr;
};
