#pragma once
// Where the panes copy the documents of their result lists and whether related
// documents go along completely. The values live in the application profile, section
// "CCopyParameter", between runs; the class has no archive image of its own.

#include "foundation/system/paths/Directory.h"
#include "platform/Object.h"

class CCopyParameter : public CObject
{
    DECLARE_SERIAL(CCopyParameter)
public:
    static constexpr const wchar_t* ProfileSection = L"CCopyParameter";
    static constexpr const wchar_t* DirectoryKey = L"Verzeichnis";
    static constexpr const wchar_t* CompletelyKey = L"CopyRelatedDocumentsCompletely";

    CCopyParameter() = default;

    // Reads and writes nothing: the profile keeps the values.
    void Serialize(CArchive& ar) override;
    virtual CDirectory GetVerzeichnis() const { return m_Verzeichnis; }
    virtual void SetVerzeichnis(const CDirectory& directory) { m_Verzeichnis = directory; }
    virtual int GetCopyRelatedDocumentsCompletely() const { return m_nCopyCompletely; }
    virtual void SetCopyRelatedDocumentsCompletely(int nFlag) { m_nCopyCompletely = nFlag; }
    // The directory empty and the flag 0.
    virtual void Reset();
    // The caller owns the copy.
    virtual CCopyParameter* Clone() const;

    // The directory with the installer's program-folder markers replaced; the flag is
    // set unless the stored text is exactly "N" (so "", "Y" and "n" set it), and clear
    // when nothing is stored.
    void LoadFromProfile();
    // The directory as it is now (markers replaced on reading stay replaced), the flag
    // as "Y" or "N".
    void SaveToProfile() const;

private:
    CDirectory m_Verzeichnis;
    int m_nCopyCompletely = 0;
};
