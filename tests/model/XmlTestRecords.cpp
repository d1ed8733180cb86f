/*
 * Implements two record classes for XML tests: one that saves and loads a small tree of itself,
 * and one that logs what is done to it. The folder writes its fields and children below a parent
 * element and reads them back through the shared field and child-list helpers. The recording entry
 * appends a word to a static list on each call, so a test can compare the order of the steps.
 */
#include "XmlTestRecords.h"

#include "model/ObjectFactory.h"
#include "model/TreeDocument.h"
#include "model/XmlChildReaders.h"
#include "model/XmlFields.h"
#include "model/XmlText.h"

#include <tinyxml.h>

namespace
{
// The registered names equal what GetTypeName answers in each class, which is also what the
// "TypeOf" attribute carries.
const TreeObjectTypeRegistration<CXmlTestFolder> folderRegistration(L"Ordner");
const TreeObjectTypeRegistration<CRecordingXmlEntry> recordingRegistration(L"Mappe");

COleDateTime NullDate()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::null);
    return date;
}
} // namespace

CXmlTestFolder::CXmlTestFolder() : m_Datum(NullDate()) {}

CXmlTestFolder::~CXmlTestFolder()
{
    // The array holds plain pointers and deletes no elements, so the children go first and then
    // the array itself.
    DeleteChildEntries(m_Unterordner);
    delete m_Unterordner;
}

void CXmlTestFolder::SetDocument(CObject* pDocument)
{
    CTreeEntry::SetDocument(pDocument);
    SetDocumentOfChildren(m_Unterordner, pDocument);
}

int CXmlTestFolder::SaveToXML(TiXmlElement* pElement, const CString& typeName)
{
    if (pElement == nullptr)
        return 0;
    auto* pOwn = new TiXmlElement(ToXmlText(typeName)); // owned by pElement
    pElement->LinkEndChild(pOwn);
    // The element is named by the role the caller passes. A child saved as "Unterordner" therefore
    // needs TypeOf="Ordner" to keep its class, while a record saved as "Ordner" gets no such
    // attribute.
    if (typeName != GetTypeName())
        pOwn->SetAttribute("TypeOf", ToXmlText(GetTypeName()));
    XmlWriteBool(pOwn, L"Aktiv", m_Aktiv, 0);
    XmlWriteInt(pOwn, L"Anzahl", m_Anzahl, 0);
    XmlWriteDate(pOwn, L"Datum", m_Datum);
    XmlWriteText(pOwn, L"Bezeichnung", m_Bezeichnung, CString());
    if (m_Unterordner != nullptr)
    {
        for (INT_PTR i = 0; i < m_Unterordner->GetSize(); ++i)
            static_cast<CTreeEntry*>(m_Unterordner->GetAt(i))->SaveToXML(pOwn, L"Unterordner");
    }
    return 1;
}

int CXmlTestFolder::LoadFromXML(TiXmlElement* pElement, CTreeEntry* /*pParent*/)
{
    XmlReadBool(pElement, L"Aktiv", m_Aktiv, 0);
    XmlReadInt(pElement, L"Anzahl", m_Anzahl, 0);
    XmlReadDate(pElement, L"Datum", m_Datum, NullDate());
    XmlReadString(pElement, L"Bezeichnung", m_Bezeichnung, CString());
    ReadXmlChildEntryList(pElement, L"Unterordner", m_Unterordner, GetDocument(), this);
    return 1;
}

CXmlTestFolder* CXmlTestFolder::AddChild()
{
    auto* pChild = new CXmlTestFolder; // owned by m_Unterordner
    AttachAsChild(pChild, m_Unterordner, this, 0);
    return pChild;
}

CRecordingXmlEntry::CRecordingXmlEntry() = default;

CRecordingXmlEntry::~CRecordingXmlEntry()
{
    Deleted().push_back(std::string(CStringA(m_Name).GetString()));
}

std::vector<std::string>& CRecordingXmlEntry::Steps()
{
    // One list serves all entries for the whole run, so steps from an earlier test stay until a
    // test clears them.
    static std::vector<std::string> steps;
    return steps;
}

std::vector<std::string>& CRecordingXmlEntry::Deleted()
{
    static std::vector<std::string> deleted;
    return deleted;
}

int CRecordingXmlEntry::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    m_Name = FromXmlText(pElement->Attribute("Name"));
    m_pLoadParent = pParent;
    Steps().push_back("LoadFromXML");
    return 1;
}

void CRecordingXmlEntry::SetDocument(CObject* pDocument)
{
    m_pBoundDocument = pDocument;
    Steps().push_back("SetDocument");
}

void CRecordingXmlEntry::OnCreated()
{
    Steps().push_back("OnCreated");
}

void CRecordingXmlEntry::SetParent(CTreeEntry* pParent)
{
    CTreeEntry::SetParent(pParent);
    Steps().push_back("parent");
}

void CRecordingXmlEntry::SetParentArray(CObArray* pArray)
{
    // If the array already contains this record, it was appended before being told its array, and
    // "append" is logged ahead of "array". A null array skips the loop.
    for (INT_PTR i = 0; pArray != nullptr && i < pArray->GetSize(); ++i)
    {
        if (pArray->GetAt(i) == this)
            Steps().push_back("append");
    }
    CTreeEntry::SetParentArray(pArray);
    Steps().push_back("array");
}

void CRecordingXmlEntry::OnAttached()
{
    Steps().push_back("OnAttached");
}
