#pragma once
// The job that writes a folder's info file two seconds after its last change, then
// every other changed folder of its project. It does not own the folder: a folder
// deleted meanwhile makes it do nothing. A file that cannot be written leaves its folder
// and the project modified and is reported once, until it is written again.

#include "foundation/system/jobs/Job.h"

class COrdner;

class CjbSaveOrdner : public CvgJob
{
public:
    CjbSaveOrdner(const CString& path, COrdner* pFolder) : m_Path(path), m_pFolder(pFolder) {}

    void Run() override;
    CString GetName() const override { return L"SAVE " + m_Path; }
    int GetDelay() const override { return 2000; }
    bool RefersToRecord(const CObject* pRecord) const override;

    CString GetPath() const { return m_Path; }
    void SetPath(const CString& path) { m_Path = path; }
    COrdner* GetOrdner() const { return m_pFolder; }
    void SetOrdner(COrdner* pFolder) { m_pFolder = pFolder; }

private:
    CString m_Path;
    COrdner* m_pFolder;
};
