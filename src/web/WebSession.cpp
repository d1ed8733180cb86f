/*
 * Implements the web session record: its fields, its date of last access and its link to a web
 * user. The stored truth is the user's name; the pointer is only derived from it and moves between
 * none, not found and user as visitors pass through AnswerRequest. A collecting walk must reset
 * the link before a binding walk searches again, and the search relies on the index that the users
 * fill. Notices of a deletion or a rename sent by a user drop the link, so that the next binding
 * can look the name up afresh.
 */
#include "web/WebSession.h"

#include "foundation/system/dates/DateParsing.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/InitReferences.h"
#include "model/ObjectFactory.h"
#include "model/TreeStructureVisitors.h"
#include "model/XmlFields.h"
#include "model/XmlText.h"
#include "platform/Archive.h"
#include "shell/RecordClipboardFormats.h"
#include "web/WebPaste.h"
#include "web/WebUser.h"

#include <tinyxml.h>

IMPLEMENT_SERIAL(CWebSession, CWebRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CWebSession> registration(L"WebSession");

const wchar_t LastTempFilenameName[] = L"LastTempFilename";
const wchar_t LetzterZugriffName[] = L"LetzterZugriff";

CRuntimeClass FormClass{"CWebSession_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};

COleDateTime NoDate()
{
    // The status is set explicitly because GetFieldText and SaveOwnXml recognise a missing date by
    // its status alone.
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}
} // namespace

CWebSession::CWebSession() : m_LetzterZugriff(NoDate()) {}

const DefinitionClassConstants& CWebSession::Constants()
{
    static const DefinitionClassConstants constants{
        L"WebSession", &g_cfWebSession, L"FormCWebSession.htm", 19134, 19137, &FormClass, 19135};
    return constants;
}

const DefinitionClassTable& CWebSession::GetClassTable() const
{
    using S = CWebSession;
    // The order of the fields is their order in the stored image, so moving or inserting one
    // changes what layout 1 means. PlaceholderNames also counts on there being three.
    static const DefinitionClassTable table{
        .pConstants = &Constants(),
        .fields = {TextField(L"Dokument", &S::m_Dokument), TextField(L"Sessionkennung", &S::m_Sessionkennung),
                   TextField(L"Benutzer", &S::m_Benutzer)},
    };
    return table;
}

WebRecordCommands CWebSession::GetCommands() const
{
    return {19138, 19139, 19140, {0, 0}};
}

CString CWebSession::GetDisplayName()
{
    // User "meier" and document "Plan" give "meier-Plan"; with both empty the name is still "-".
    return m_Benutzer + L"-" + m_Dokument;
}

void CWebSession::ResetForLoad()
{
    CWebRecord::ResetForLoad();
    m_LetzterZugriff = NoDate();
    m_LastTempFilename.Empty();
}

CString CWebSession::GetFieldText(const CString& fieldName)
{
    if (fieldName == LastTempFilenameName)
        return m_LastTempFilename;
    // A date that is not valid reads as the empty text and is never formatted.
    if (fieldName == LetzterZugriffName)
        return m_LetzterZugriff.GetStatus() == COleDateTime::valid ? FormatDateTime(m_LetzterZugriff) : CString();
    return CWebRecord::GetFieldText(fieldName);
}

int CWebSession::SetFieldText(const CString& fieldName, const CString& value)
{
    if (fieldName == LastTempFilenameName)
    {
        m_LastTempFilename = value;
        return 1;
    }
    if (fieldName == LetzterZugriffName)
    {
        m_LetzterZugriff = ParseDateTime(value);
        return 1;
    }
    return CWebRecord::SetFieldText(fieldName, value);
}

std::vector<CString> CWebSession::PlaceholderNames()
{
    std::vector<CString> names = CWebRecord::PlaceholderNames();
    names.insert(names.begin(), LastTempFilenameName);
    // The base list starts with the three table fields. After the insertion above, index 4 is the
    // place right behind "Benutzer" and before the two versions. A base list with fewer than three
    // names would put this position past the end.
    names.insert(names.begin() + 4, LetzterZugriffName);
    return names;
}

void CWebSession::SerializeFields(CArchive& ar, int version)
{
    // The date follows the base's fields both when storing and when loading; the two directions
    // must keep the same order or old images are misread.
    CWebRecord::SerializeFields(ar, version);
    if (ar.IsStoring())
        ar << m_LetzterZugriff;
    else
        ar >> m_LetzterZugriff;
}

void CWebSession::SaveOwnXml(TiXmlElement* pElement)
{
    if (m_LetzterZugriff.GetStatus() == COleDateTime::valid)
        pElement->SetAttribute(ToXmlText(LetzterZugriffName).c_str(),
                               ToXmlText(FormatDateTime(m_LetzterZugriff)).c_str());
}

void CWebSession::LoadOwnXml(const TiXmlElement* pElement)
{
    // NoDate() is handed over as the default, matching SaveOwnXml, which writes no attribute for a
    // date that is not valid.
    XmlReadDateTime(pElement, LetzterZugriffName, m_LetzterZugriff, NoDate());
}

bool CWebSession::AnswerRequest(CSpider* pVisitor)
{
    if (auto* pDeleted = EnabledVisitorOfKind<CTreeEntryDeleted>(pVisitor))
    {
        // Only addresses are compared. The notice is sent from the user's destructor, so the user
        // must not be used as a full object here.
        if (m_LinkState == UserLink::User && pDeleted->GetDeletedEntry() == m_pWebUser)
            SetWebUser(nullptr);
    }
    if (auto* pChanged = EnabledVisitorOfKind<CVerweisChanged>(pVisitor))
    {
        if (pChanged->GetReferenceKey() == WebUserChooserKey)
        {
            // This trims the stored name itself, not a copy, and does so even when the rename
            // concerns another user. The old name is trimmed too, because the user may have cached
            // it with blanks at its ends.
            m_Benutzer.Trim();
            if (m_Benutzer == Trimmed(pChanged->GetOldName()))
                SetWebUser(nullptr);
        }
    }
    if (auto* pReferences = EnabledVisitorOfKind<CspInitReferences>(pVisitor))
    {
        switch (pReferences->GetMode())
        {
        case CspInitReferences::ModeCollect:
            // Back to none, not to not found: only from none does the binding mode search again.
            SetWebUser(nullptr);
            break;
        case CspInitReferences::ModeBind:
            // A session already marked not found is skipped, as is one that has a user. Both wait
            // for a collecting walk to reset them.
            if (m_LinkState == UserLink::None)
                FindWebUserByName(*pReferences);
            break;
        case CspInitReferences::ModeRename:
            // The name text follows the rename only through a living link; a session without one
            // keeps its text.
            if (CWebUser* pUser = GetWebUser(); pUser != nullptr && pUser == pReferences->GetNameChangedEntry())
                m_Benutzer = pUser->GetDisplayName();
            break;
        default:
            break;
        }
    }
    return true;
}

void CWebSession::FindWebUserByName(CspInitReferences& references)
{
    // The failed state is set first, so every early return below leaves the link consistent. Only
    // a successful pick changes it to a user.
    m_LinkState = UserLink::NotFound;
    m_pWebUser = nullptr;
    const CString name = Trimmed(m_Benutzer);
    CReferenceIndex* pIndex = references.GetIndex(CspInitReferences::WebUsers);
    if (name.IsEmpty() || pIndex == nullptr)
        return;
    CIndexResult found = pIndex->Find(ReferenceIndexKey(name, CspInitReferences::WebUsers));
    // For "meier Hans" the whole name is tried first; the blank at 5 then yields "meier" for the
    // second search. A single word gives -1 and has no second search.
    const int blank = name.Find(L' ');
    // The first word is taken from the trimmed name: a leading blank would leave an empty
    // word, which would find a user without login name.
    if (!found.GetMatch() && blank > 0)
        found = pIndex->Find(ReferenceIndexKey(Trimmed(name.Left(blank)), CspInitReferences::WebUsers));
    if (found.GetMatch())
        PickNearestWebUser(*pIndex, found.GetFirst(), found.GetLast());
}

void CWebSession::PickNearestWebUser(const CIndexArray<CTreeEntry>& index, int first, int last)
{
    CWebUser* pNearest = nullptr;
    int nearestDepth = -1;
    // The range includes last; the check against the index size keeps GetAt within bounds.
    for (int i = first; i <= last && i < index.GetSize(); ++i)
    {
        auto* pUser = DYNAMIC_DOWNCAST(CWebUser, index.GetAt(i));
        if (pUser == nullptr)
            continue;
        const int depth = CTreeEntry::CommonAncestorDepth(this, pUser);
        // The first user is taken whatever its depth, later ones only when strictly deeper. Depths
        // 2, 3, 3 choose the second user, so a tie goes to the earlier index entry.
        if (pNearest == nullptr || depth > nearestDepth)
        {
            pNearest = pUser;
            nearestDepth = depth;
        }
    }
    // When no entry of the range is a web user, the link stays not found as set by
    // FindWebUserByName.
    if (pNearest != nullptr)
        SetWebUser(pNearest);
}

bool CWebSession::RunPasteSteps(COleDataObject* pDataObject, bool /*dropped*/)
{
    // A session has no child list, so a paste on it can only insert a neighbour; the drop and the
    // menu command behave alike.
    return WebPaste<CWebSession>::PasteAsSibling(pDataObject, this);
}

int CWebSession::RunPasteTests(COleDataObject* pDataObject)
{
    return FirstApplyingPasteTest<CWebSession>(*this, pDataObject);
}

CString CWebSession::GetDokument()
{
    return m_Dokument;
}

void CWebSession::SetDokument(const CString& text)
{
    m_Dokument = text;
}

CString CWebSession::GetSessionkennung()
{
    return m_Sessionkennung;
}

void CWebSession::SetSessionkennung(const CString& text)
{
    m_Sessionkennung = text;
}

CString CWebSession::GetBenutzer()
{
    return m_Benutzer;
}

void CWebSession::SetBenutzer(const CString& text)
{
    // Only the text changes. The link keeps its present target until a notice or a collecting walk
    // resets it.
    m_Benutzer = text;
}

CWebUser* CWebSession::GetWebUser()
{
    // The state may still say User when the pointer is no longer valid, so callers should test
    // this result and not GetUserLinkState before using the user.
    return m_LinkState == UserLink::User && IsValidPtr(m_pWebUser) ? m_pWebUser : nullptr;
}

void CWebSession::SetWebUser(CWebUser* pUser)
{
    // Pointer and state change together, so that the state User always comes with a pointer that
    // was not null when set.
    m_pWebUser = pUser;
    m_LinkState = pUser != nullptr ? UserLink::User : UserLink::None;
}

COleDateTime CWebSession::GetLetzterZugriff()
{
    return m_LetzterZugriff;
}

void CWebSession::SetLetzterZugriff(const COleDateTime& date)
{
    m_LetzterZugriff = date;
}
