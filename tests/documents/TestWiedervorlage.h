#pragma once
// Stands in for the follow-up record, which comes with the calendar records: a record
// with one text, the fixed image "int 1, Bezeichnung", the XML element with that text
// and the factory type "Wiedervorlage".

#include "model/TreeEntry.h"

class CWiedervorlage : public CTreeEntry
{
    DECLARE_SERIAL(CWiedervorlage)
public:
    void Serialize(CArchive& ar) override;
    int SaveToXML(TiXmlElement* pElement, const CString& typeName) override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;
    CString GetTypeName() override { return L"Wiedervorlage"; }

    CString m_Bezeichnung;
};
