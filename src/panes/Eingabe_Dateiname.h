#pragma once
// The file name that the dialog "Eingabe Dateiname" asks for when a document comes into
// an archive or folder. Archive image: the version 1, then the file name.

#include "panes/ParameterVersion.h"
#include "platform/CString.h"
#include "platform/Object.h"

class CEingabe_Dateiname : public CObject
{
    DECLARE_SERIAL(CEingabe_Dateiname)
public:
    CEingabe_Dateiname() = default;

    // Only version 1 is written and read; another version throws and reads nothing.
    void Serialize(CArchive& ar) override;
    virtual CString GetDateiname() const { return m_Dateiname; }
    virtual void SetDateiname(const CString& name) { m_Dateiname = name; }
    // The name empty; the current version 1.
    virtual void Reset();
    // The caller owns the copy.
    virtual CEingabe_Dateiname* Clone() const;

    int GetVersion() const { return m_nVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }
    void SetStoreVersion(int nVersion) { m_nStoreVersion = nVersion; }

private:
    CString m_Dateiname;
    int m_nVersion = ParameterArchiveVersion;
    int m_nStoreVersion = ParameterArchiveVersion;
};
