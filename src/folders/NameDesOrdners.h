#pragma once
// The name of a new folder, asked for before the folder is made beside another: the
// parameter object of the folder-name dialog. Its archive image: the version, then
// the name.

#include "platform/CString.h"
#include "platform/Object.h"

class CArchive;

class CNameDesOrdners : public CObject
{
    DECLARE_DYNCREATE(CNameDesOrdners)
public:
    static constexpr int NewestVersion = 1;

    CNameDesOrdners() = default;

    // An unknown stored version throws and leaves the name as it was; a copy's image
    // (file name ".") starts from an empty name.
    void Serialize(CArchive& ar) override;
    // Runs the dialog on a copy of the name; OK takes the copy and answers true. The
    // window side defines it beside its dialog, so it is not virtual: the core links without it.
    bool ShowDialog();
    virtual void Reset() { m_Name.Empty(); }

    const CString& GetName() const { return m_Name; }
    void SetName(const CString& name) { m_Name = name; }
    int GetStoreVersion() const { return m_nStoreVersion; }
    void SetStoreVersion(int nVersion) { m_nStoreVersion = nVersion; }

private:
    CString m_Name;
    int m_nStoreVersion = NewestVersion;
};
