/*
 * Implements the web user record and keeps the rest of the tree informed about it. The login name
 * doubles as display name, chooser entry and index entry, and sessions refer to it by text. A
 * cached copy of that name is what makes a rename visible: each change compares the current name
 * with the cache and, if they differ, sends both names through the tree from its top. The
 * destructor sends a similar notice, so that links to the user are dropped before its memory goes.
 */
#include "web/WebUser.h"

#include "model/InitReferences.h"
#include "model/ObjectFactory.h"
#include "model/TreeDocument.h"
#include "model/TreeStructureVisitors.h"
#include "platform/Archive.h"
#include "shell/RecordClipboardFormats.h"
#include "web/WebPaste.h"

IMPLEMENT_SERIAL(CWebUser, CWebRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CWebUser> registration(L"WebUser");

const wchar_t CurrentSelectStrName[] = L"CurrentSelectStr";

CRuntimeClass FormClass{"CWebUser_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}
} // namespace

CWebUser::CWebUser() = default;

CWebUser::~CWebUser()
{
    // A user outside a document has nobody to tell, and while the document closes the walk is left
    // out. The notice goes out in the destructor's body, when the user's own members still exist.
    CTreeDocument* pRoot = GetRootDocument();
    if (pRoot == nullptr || pRoot->GetClosing())
        return;
    CTreeEntryDeleted notice;
    notice.SetDeletedEntry(this);
    pRoot->AcceptVisitor(&notice);
}

const DefinitionClassConstants& CWebUser::Constants()
{
    static const DefinitionClassConstants constants{
        L"WebUser", &g_cfWebUser, L"FormCWebUser.htm", 19110, 19113, &FormClass, 19111};
    return constants;
}

const DefinitionClassTable& CWebUser::GetClassTable() const
{
    using U = CWebUser;
    // The order is that of the stored image, and the field names are the keys by which properties
    // are read, so their spelling must stay. The default "1:00" must equal the member's initial
    // value, because the XML leaves a text out at its default.
    static const DefinitionClassTable table{
        .pConstants = &Constants(),
        .fields = {TextField(L"Nachname", &U::m_Nachname), TextField(L"Vorname", &U::m_Vorname),
                   TextField(L"Anmeldename", &U::m_Anmeldename), TextField(L"Passwort", &U::m_Passwort),
                   FlagField(L"Ist Andminstrator", &U::m_IstAndminstrator, 0),
                   TextField(L"Automatisch ausloggen", &U::m_AutomatischAusloggen).WithTextDefault(L"1:00")},
    };
    return table;
}

WebRecordCommands CWebUser::GetCommands() const
{
    return {19114, 19115, 19116, {0, 0}};
}

CString CWebUser::GetDisplayName()
{
    return GetAnmeldename();
}

void CWebUser::OnAttached()
{
    CWebRecord::OnAttached();
    // Without this the cache would be empty at the first change, and a newly attached user would
    // be announced as renamed.
    m_CurrentSelectStr = GetDisplayName();
}

void CWebUser::NotifyChanged(CObject* pSnapshot)
{
    CWebRecord::NotifyChanged(pSnapshot);
    NotifyNameChanged();
}

void CWebUser::NotifyNameChanged()
{
    // The cached name is kept trimmed, so it is compared trimmed: a login with blanks at
    // its ends would otherwise count as renamed on every change and drop the links.
    const CString newName = Trimmed(GetDisplayName());
    if (Trimmed(m_CurrentSelectStr) == newName)
        return;
    CVerweisChanged notice;
    notice.SetReferenceKey(WebUserChooserKey);
    notice.SetNewName(newName);
    // The old name must be read before the next line overwrites the cache. Sessions compare it
    // with their own name text to decide whether to drop their link.
    notice.SetOldName(m_CurrentSelectStr);
    // Caching before the walk means that a further call during the notice finds equal names and
    // returns. From "meier" to "schmidt", the notice carries both and the cache already holds
    // "schmidt".
    m_CurrentSelectStr = newName;
    CTreeEntry* pTop = this;
    // A user without parent is its own top, and the notice then reaches no other branch.
    while (pTop->GetParent() != nullptr)
        pTop = pTop->GetParent();
    pTop->Accept(&notice);
}

void CWebUser::ResetForLoad()
{
    CWebRecord::ResetForLoad();
    m_CurrentSelectStr.Empty();
}

void CWebUser::Serialize(CArchive& ar)
{
    CWebRecord::Serialize(ar);
    // A load under the file name "." leaves the cache alone here; OnAttached fills it once the
    // user is linked into a list.
    if (ar.IsLoading() && ar.m_strFileName != L".")
        m_CurrentSelectStr = GetDisplayName();
}

CString CWebUser::GetFieldText(const CString& fieldName)
{
    if (fieldName == CurrentSelectStrName)
        return m_CurrentSelectStr;
    return CWebRecord::GetFieldText(fieldName);
}

int CWebUser::SetFieldText(const CString& fieldName, const CString& value)
{
    if (fieldName == CurrentSelectStrName)
    {
        m_CurrentSelectStr = value;
        return 1;
    }
    return CWebRecord::SetFieldText(fieldName, value);
}

std::vector<CString> CWebUser::PlaceholderNames()
{
    std::vector<CString> names = CWebRecord::PlaceholderNames();
    // The cached name goes to the front, so it is replaced before the table's fields.
    names.insert(names.begin(), CurrentSelectStrName);
    return names;
}

bool CWebUser::AnswerRequest(CSpider* pVisitor)
{
    if (auto* pChooser = VisitorOfKind<CReferenzCombobox>(pVisitor))
    {
        // The name is added untrimmed, as typed; the session trims its own text before it compares
        // or searches.
        if (pChooser->GetKey() == WebUserChooserKey && pChooser->GetValues() != nullptr)
            pChooser->GetValues()->Add(GetDisplayName());
    }
    // The user offers itself whatever mode the walk has. A session's lookup by name can find only
    // users already entered under this kind.
    if (auto* pReferences = EnabledVisitorOfKind<CspInitReferences>(pVisitor))
        pReferences->AddToIndex(this, CspInitReferences::WebUsers);
    return true;
}

bool CWebUser::RunPasteSteps(COleDataObject* pDataObject, bool /*dropped*/)
{
    return WebPaste<CWebUser>::PasteAsSibling(pDataObject, this);
}

int CWebUser::RunPasteTests(COleDataObject* pDataObject)
{
    return FirstApplyingPasteTest<CWebUser>(*this, pDataObject);
}

CString CWebUser::GetNachname()
{
    return m_Nachname;
}

void CWebUser::SetNachname(const CString& text)
{
    m_Nachname = text;
}

CString CWebUser::GetVorname()
{
    return m_Vorname;
}

void CWebUser::SetVorname(const CString& text)
{
    m_Vorname = text;
}

CString CWebUser::GetAnmeldename()
{
    return m_Anmeldename;
}

void CWebUser::SetAnmeldename(const CString& text)
{
    // No rename is announced here. The cache keeps the old name until NotifyChanged runs, which is
    // why a caller must report the change for sessions to hear of it.
    m_Anmeldename = text;
}

CString CWebUser::GetPasswort()
{
    // This gives the text as typed, whereas reading the field through GetFieldText gives the
    // masked form.
    return m_Passwort;
}

void CWebUser::SetPasswort(const CString& text)
{
    m_Passwort = text;
}

CString CWebUser::GetAutomatischAusloggen()
{
    return m_AutomatischAusloggen;
}

void CWebUser::SetAutomatischAusloggen(const CString& text)
{
    m_AutomatischAusloggen = text;
}
