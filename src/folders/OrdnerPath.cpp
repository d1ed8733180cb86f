// The folder's directory: _Verzeichnis directly under the project, else the chain of
// directory names up to the archive or top folder.

#include "folders/Ordner.h"

#include "foundation/system/files/AsciiName.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/paths/PathContainment.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "model/ViewHints.h"
#include "project/Projekt.h"

namespace
{
bool IsUnderProject(CTreeEntry* pEntry)
{
    return DYNAMIC_DOWNCAST(CProjekt, pEntry->GetParent()) != nullptr;
}

// One directory name, nothing that leads out of the parent's directory.
bool IsPlainName(const CString& name)
{
    return !name.IsEmpty() && name != L"." && name != L".." && name.FindOneOf(L"/\\") < 0;
}
} // namespace

CDirectory COrdner::GetDirectory()
{
    if (IsUnderProject(this))
        return m_Verzeichnis;
    return GetDirectoryBelow(CString());
}

CDirectory COrdner::GetDirectoryBelow(const CString& steps)
{
    CttPfadstring walk;
    walk.SetPath(steps);
    AcceptToTop(&walk);
    return CDirectory(walk.GetPath());
}

CString COrdner::GetPfadStep() const
{
    return m_Pfad + L"/";
}

BOOL COrdner::AppendPfadstring(CttPfadstring& visitor)
{
    if (IsUnderProject(this))
    {
        // Only the typed directory's leading blanks go: the path ends with "/".
        CString path = m_Verzeichnis + L"/" + visitor.GetPath();
        path.Trim();
        visitor.SetPath(path);
        return FALSE;
    }
    if (m_Pfad.IsEmpty())
        m_Pfad = MakeAsciiName(m_Bezeichner);
    // The Pfad is the directory's name exactly as on disk: one that begins or ends with
    // blanks names that directory, not its trimmed twin. Typed names lose their blanks
    // where they are typed (TypedDirectoryName).
    visitor.SetPath(GetPfadStep() + visitor.GetPath());
    return TRUE;
}

void COrdner::SetPfad(const CString& value)
{
    if (value == m_Pfad)
        return;
    m_Pfad = value;
    if (!IsValidPtr(this))
        return;
    RunOnUiThread(
        [this]
        {
            if (!IsValidPtr(this))
                return;
            if (CTreeDocument* pDocument = GetRootDocument())
            {
                CTreeModify hint(this, nullptr);
                pDocument->UpdateAllViews(nullptr, kHintEntryModified, &hint);
            }
        });
}

BOOL COrdner::IsDirectoryMissing()
{
    return PathExists(GetDirectory()) ? FALSE : TRUE;
}

BOOL COrdner::HasPfad() const
{
    CString trimmed = m_Pfad;
    trimmed.TrimRight();
    if (!trimmed.IsEmpty())
        return TRUE;
    return MakeAsciiName(m_Pfad).IsEmpty() ? FALSE : TRUE;
}

BOOL COrdner::HasPlainPfad() const
{
    return m_Pfad.IsEmpty() || IsPlainName(m_Pfad) ? TRUE : FALSE;
}

BOOL COrdner::HasPlainPfadsUp()
{
    // A name read from a file, XML or the clipboard must not lead out of the parent's
    // directory; such a folder has no directory of its own.
    for (CTreeEntry* pEntry = this; pEntry != nullptr && !IsUnderProject(pEntry); pEntry = pEntry->GetParent())
    {
        auto* pFolder = DYNAMIC_DOWNCAST(COrdner, pEntry);
        if (pFolder == nullptr)
            break;
        if (!pFolder->HasPlainPfad())
            return FALSE;
    }
    return TRUE;
}

CString COrdner::GetInfFilePath()
{
    if (!HasPlainPfadsUp())
        return CString();
    return GetInfFilePathIn(GetDirectory());
}

CString COrdner::GetInfFilePathIn(const CDirectory& directory)
{
    if (directory.IsEmpty())
        return CString();
    if (!IsUnderProject(this) && !IsInsideDirectory(CDirectory(directory.GetPathWithoutBackslash()).GetParent(), m_Pfad))
        return CString();
    return InfFilePathIn(directory);
}

CString InfFilePathIn(const CDirectory& directory)
{
    if (directory.IsEmpty())
        return CString();
    const CFilename file(directory.GetPathWithoutBackslash() + L"/" + OrdnerInfFileName);
    return file.IsValidPath() ? CString(file) : CString();
}
