/*
 * Covers the archive's clean-up and what the tree shows for it: name, picture, help page and form.
 * The destructor and ClearContents both empty the child lists in the order binders, folders,
 * documents. The run-time mark m_CheckChildren_geschickt chooses between the two pictures.
 */
#include "project/Verzeichnis.h"

#include "model/ObjectFactory.h"
#include "platform/Menu.h"
#include "model/ObserverRegistries.h"
#include "project/ArchiveBinderCopyIn.h"
#include "project/ArchiveFormTab.h"
#include "shell/ApplicationImageIndexes.h"
#include "shell/RecordClipboardFormats.h"

IMPLEMENT_SERIAL(CVerzeichnis, CTreeEntry, 1)

namespace
{
// The form comes with the window side; the record names its class only.
CRuntimeClass VerzeichnisDialogClass{"CVerzeichnis_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
const TreeObjectTypeRegistration<CVerzeichnis> registration(L"Verzeichnis");
constexpr UINT FoundDirectoryBitmap = 13009;
constexpr UINT ArchiveBitmap = 13010;
} // namespace

CVerzeichnis::CVerzeichnis() = default;

CVerzeichnis::~CVerzeichnis()
{
    DeleteMappen();
    DeleteOrdner();
    DeleteDokumente();
}

void CVerzeichnis::DeleteDokumente()
{
    DeleteChildEntries(m_pDokumente);
}

CDirectory CVerzeichnis::GetDirectory() const
{
    return CDirectory(m_Verzeichnis);
}

void CVerzeichnis::ClearContents()
{
    // With the mark back at 0 the archive counts as not yet reconciled and shows ArchiveBitmap
    // again.
    m_CheckChildren_geschickt = 0;
    DeleteMappen();
    DeleteOrdner();
    DeleteDokumente();
    DropDataNote();
}

void CVerzeichnis::OnCreated()
{
    SetArchiveFormTab(0);
}

CTreeEntry* CVerzeichnis::AddCopyOf(CObject* pSource)
{
    // The copying is done by an installed function; while there is none, no copy is made and the
    // answer is null.
    const ArchiveBinderCopyIn copyIn = GetArchiveBinderCopyIn();
    return copyIn != nullptr ? copyIn(this, &m_pMappen, pSource) : nullptr;
}

CString CVerzeichnis::GetDisplayName()
{
    // An archive without a Bezeichnung shows its directory text as stored, for example "Scans";
    // with both empty the name is empty.
    return m_Bezeichnung.IsEmpty() ? m_Verzeichnis : m_Bezeichnung;
}

CString CVerzeichnis::GetHelpPage()
{
    return L"FormCVerzeichnis.htm";
}

int CVerzeichnis::GetImageIndex()
{
    return ApplicationImageIndex(m_CheckChildren_geschickt ? FoundDirectoryBitmap : ArchiveBitmap);
}

UINT CVerzeichnis::GetClipboardFormat()
{
    return g_cfVerzeichnis;
}

CRuntimeClass* CVerzeichnis::GetFormViewClass()
{
    return &VerzeichnisDialogClass;
}
