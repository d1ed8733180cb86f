#pragma once
// The designation and directory name of a new sub-folder, asked for by the dialog
// "Ordnername". Archive image: the version 1, then designation and path.

#include "panes/ParameterVersion.h"
#include "platform/CString.h"
#include "platform/Object.h"

class CEingabe_Ordnername : public CObject
{
    DECLARE_SERIAL(CEingabe_Ordnername)
public:
    CEingabe_Ordnername() = default;

    // Only version 1 is written and read; another version throws and reads nothing.
    void Serialize(CArchive& ar) override;
    virtual CString GetBezeichner() const { return m_Bezeichner; }
    virtual void SetBezeichner(const CString& bezeichner) { m_Bezeichner = bezeichner; }
    virtual CString GetPfad() const { return m_Pfad; }
    virtual void SetPfad(const CString& pfad) { m_Pfad = pfad; }
    // Both texts empty; the current version 1.
    virtual void Reset();
    // The caller owns the copy.
    virtual CEingabe_Ordnername* Clone() const;

    int GetVersion() const { return m_nVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }
    void SetStoreVersion(int nVersion) { m_nStoreVersion = nVersion; }

private:
    CString m_Bezeichner;
    CString m_Pfad;
    int m_nVersion = ParameterArchiveVersion;
    int m_nStoreVersion = ParameterArchiveVersion;
};
