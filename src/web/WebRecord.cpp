/*
 * Drives a web record from its class table: field texts, XML, child binding and visits loop over
 * the fields and lists that GetClassTable names, while derived classes add hooks such as
 * RunPasteSteps, RunNewChildCommand and CopyChild. The field named by SecretFieldName takes its
 * own path: masked in field texts, written out in file XML and replaced by a token in clipboard
 * XML. Menu commands enter through OnCommand; clipboard pastes and drops both end in
 * RunPasteSteps.
 */
#include "web/WebRecord.h"

#include "foundation/text/numbers/ValueTexts.h"
#include "model/ClipboardXmlScope.h"
#include "model/TreeDocument.h"
#include "model/TreeInsertScope.h"
#include "model/XmlChildReaders.h"
#include "model/XmlFields.h"
#include "model/XmlRecordElement.h"
#include "model/XmlText.h"
#include "platform/Archive.h"
#include "platform/CmdUI.h"
#include "platform/Exceptions.h"
#include "platform/MenuCleanup.h"
#include "platform/MessageBox.h"
#include "platform/OleDataObject.h"
#include "platform/SecretFileWatch.h"
#include "web/WebSecrets.h"

#include <tinyxml.h>

IMPLEMENT_DYNAMIC(CWebRecord, CDefinitionRecord)

namespace
{
constexpr UINT EintragNichtLoeschbarId = 19049;
constexpr UINT EintragLoeschenFrageId = 19050;
} // namespace

CWebRecord::CWebRecord(int newestVersion)
    : CDefinitionRecord(newestVersion, 0, RecordArchiveFrame::NoLayoutWithNote)
{
    // A new record starts in layout 1 even when newestVersion is higher; CWebFolderRecord leaves
    // it at storing when there are children to keep.
    SetStoreVersion(1);
}

CWebRecord::~CWebRecord()
{
    m_Menu.DestroyMenu();
}

std::vector<CObArray*> CWebRecord::OwnChildLists() const
{
    std::vector<CObArray*> lists;
    // Table order is kept, and with it the order of binding and visiting. Lists that do not exist
    // are not filtered out.
    for (size_t list = 0; list < GetClassTable().childLists.size(); ++list)
        lists.push_back(GetChildList(static_cast<int>(list)));
    return lists;
}

CTreeDocument* CWebRecord::FindDocument()
{
    return FindTreeDocument(this);
}

void CWebRecord::Serialize(CArchive& ar)
{
    CDefinitionRecord::Serialize(ar);
    // The archive is marked just when storing a secret that is not empty; a class without a secret
    // field has a null SecretFieldName.
    const DefinitionField* pSecret = SecretFieldName() != nullptr ? FindField(SecretFieldName()) : nullptr;
    if (ar.IsStoring() && pSecret != nullptr && !pSecret->text(*this).IsEmpty())
        MarkArchiveHoldsSecret(ar);
}

CString CWebRecord::GetFieldText(const CString& fieldName)
{
    // Names known to the frame are answered first and so win over a table field of the same name.
    if (std::optional<CString> frameText = m_Frame.GetFieldText(*this, fieldName))
        return *frameText;
    const DefinitionField* pField = FindField(fieldName);
    if (pField == nullptr)
        return CString();
    if (pField->kind != DefinitionFieldKind::Text)
        return pField->number(*this) != 0 ? L"1" : L"0";
    const CString& text = pField->text(*this);
    // The service outside reads the secret from the files; inside the program it is
    // only ever shown masked.
    if (SecretFieldName() != nullptr && fieldName == SecretFieldName() && !text.IsEmpty())
        return MaskedSecretText;
    return text;
}

int CWebRecord::SetFieldText(const CString& fieldName, const CString& value)
{
    if (std::optional<int> answer = m_Frame.SetFieldText(*this, fieldName, value))
        return *answer;
    const DefinitionField* pField = FindField(fieldName);
    if (pField == nullptr)
        return 0;
    // The secret has no special case here: the given text is stored as it stands. A number field
    // ends up as 1 or 0, whatever the text.
    if (pField->kind == DefinitionFieldKind::Text)
        pField->text(*this) = value;
    else
        pField->number(*this) = IsYes(value) ? 1 : 0;
    return 1;
}

std::vector<CString> CWebRecord::PlaceholderNames()
{
    std::vector<CString> names;
    for (const DefinitionField& field : GetClassTable().fields)
        names.push_back(field.displayName);
    names.push_back(L"CurrentVersion_" + GetTypeName());
    names.push_back(L"StoreVersion_" + GetTypeName());
    return names;
}

void CWebRecord::ReplacePlaceholders(CString& text)
{
    for (const CString& name : PlaceholderNames())
    {
        // The secret's placeholder becomes the mask even when the secret is empty, whereas
        // GetFieldText answers an empty text then.
        const bool secret = SecretFieldName() != nullptr && name == SecretFieldName();
        text.Replace(L"[" + name + L"]", secret ? CString(MaskedSecretText) : GetFieldText(name));
    }
}

int CWebRecord::SaveToXML(TiXmlElement* pParent, const CString& elementName)
{
    if (pParent == nullptr)
        return 0;
    TiXmlElement* pElement = NewRecordXmlElement(elementName, GetTypeName());
    pParent->LinkEndChild(pElement); // owned by the parent from here on
    for (const DefinitionField& field : GetClassTable().fields)
    {
        if (SecretFieldName() != nullptr && field.displayName == SecretFieldName())
            SaveSecretXml(pElement, field);
        else if (field.kind == DefinitionFieldKind::Text)
            XmlWriteText(pElement, field.xmlName, field.text(*this), field.textDefault);
        else
            XmlWriteBool(pElement, field.xmlName, field.number(*this), field.intDefault);
    }
    SaveOwnXml(pElement);
    const std::vector<DefinitionChildList>& lists = GetClassTable().childLists;
    // A list that does not exist writes nothing. The index also picks the element name, so slots
    // and table entries must stay in the same order.
    for (size_t list = 0; list < lists.size(); ++list)
        if (const CObArray* pList = GetChildList(static_cast<int>(list)))
            SaveXmlChildEntries(pList, pElement, lists[list].xmlName);
    return 1;
}

int CWebRecord::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (pElement == nullptr)
        return 0;
    SetParent(pParent);
    for (const DefinitionField& field : GetClassTable().fields)
    {
        if (SecretFieldName() != nullptr && field.displayName == SecretFieldName())
            LoadSecretXml(pElement, field);
        else if (field.kind == DefinitionFieldKind::Text)
            XmlReadString(pElement, field.xmlName, field.text(*this), field.textDefault);
        else
            XmlReadBool(pElement, field.xmlName, field.number(*this), field.intDefault);
    }
    LoadOwnXml(pElement);
    // The record's own document link comes first; without one, the document is looked up from the
    // parent. The child readers receive the result.
    CTreeDocument* pDocument = GetDocumentLink() != nullptr ? GetDocumentLink() : FindTreeDocument(pParent);
    const std::vector<DefinitionChildList>& lists = GetClassTable().childLists;
    for (size_t list = 0; list < lists.size(); ++list)
        ReadXmlChildEntryList(pElement, lists[list].xmlName, ChildListSlot(static_cast<int>(list)), pDocument,
                              this);
    return 1;
}

void CWebRecord::SaveSecretXml(TiXmlElement* pElement, const DefinitionField& field)
{
    const CString& secret = field.text(*this);
    // File XML carries the secret itself. Clipboard XML gets a token that stands for it, so the
    // text on the clipboard does not contain it. With an empty secret or an empty token no
    // attribute is written.
    if (!WritingClipboardXml())
    {
        XmlWriteText(pElement, field.xmlName, secret, CString());
        return;
    }
    if (secret.IsEmpty())
        return;
    const CString token = KeepWebSecret(secret);
    if (!token.IsEmpty())
        pElement->SetAttribute(ToXmlText(SecretRefAttribute).c_str(), ToXmlText(token).c_str());
}

void CWebRecord::LoadSecretXml(const TiXmlElement* pElement, const DefinitionField& field)
{
    CString& secret = field.text(*this);
    XmlReadString(pElement, field.xmlName, secret, CString());
    // A token, when present, overrides the text read just before, even if it finds nothing and
    // leaves the secret empty.
    const char* pToken = pElement->Attribute(ToXmlText(SecretRefAttribute).c_str());
    if (pToken == nullptr)
        return;
    // A token from another process or an earlier run finds nothing: the copy has no secret.
    secret = FindWebSecret(FromXmlText(pToken)).value_or(CString());
}

CMenu* CWebRecord::GetContextMenu()
{
    // The menu is rebuilt on each call and belongs to the record: the returned pointer must not be
    // used after the record is deleted, and its former content is gone after the next call.
    m_Menu.DestroyMenu();
    if (!m_Menu.LoadMenu(GetClassTable().pConstants->contextMenu))
        return nullptr;
    // Both ranges include their last id, so 20 ids are removed from each.
    for (UINT id = 13100; id <= 13119; ++id)
        m_Menu.DeleteMenu(id, MF_BYCOMMAND);
    for (UINT id = 13200; id <= 13219; ++id)
        m_Menu.DeleteMenu(id, MF_BYCOMMAND);
    const WebRecordCommands commands = GetCommands();
    // Zero marks a new-record place the class does not use.
    for (const UINT id : {commands.copy, commands.remove, commands.paste, commands.newChildren[0],
                          commands.newChildren[1]})
        if (id != 0)
            m_Menu.EnableMenuItem(id, MF_BYCOMMAND | MF_ENABLED);
    RemoveEmptyMenuItems(&m_Menu);
    return &m_Menu;
}

int CWebRecord::OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI)
{
    const std::array<UINT, 2> newChildren = GetCommands().newChildren;
    // Without the test for 0, a command id of 0 would match an unused place in newChildren.
    // Commands other than the new-record ones are answered with 0 and left to the caller.
    if (commandId == 0 || (commandId != newChildren[0] && commandId != newChildren[1]))
        return 0;
    if (pCmdUI != nullptr)
        pCmdUI->Enable(TRUE);
    return 1;
}

int CWebRecord::OnCommand(UINT commandId)
{
    // Just the low word counts: 0x00014ACD becomes 0x4ACD, which is 19149, the server's new users
    // folder. An id of 0 must stop below, because unused places in newChildren are 0 too.
    const UINT id = commandId & 0xFFFF;
    const WebRecordCommands commands = GetCommands();
    if (id == 0)
        return 0;
    if (id == commands.copy)
        Copy();
    else if (id == commands.paste)
        Paste();
    else if (id == commands.newChildren[0] || id == commands.newChildren[1])
        RunNewChildCommand(id);
    else if (id == commands.remove)
        DeleteWithConfirmation(); // the record may be gone from here on
    return 0;
}

void CWebRecord::DeleteWithConfirmation()
{
    if (!WaitUntilIdle())
    {
        AfxMessageBox(EintragNichtLoeschbarId, MB_OK);
        return;
    }
    // A record outside a list, or one that may not be deleted, ends the command without a message
    // and before the question is asked.
    if (GetParentArray() == nullptr || Position() < 0 || !CanDelete())
        return;
    if (AfxMessageBox(EintragLoeschenFrageId, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Must come before Delete, since it is called on this record.
    NotifyChanged(nullptr);
    Delete(); // the record is gone from here on
}

void CWebRecord::Paste()
{
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard())
        return;
    // The clipboard is released before the change is announced, and nothing is announced when no
    // step inserted a record.
    const bool inserted = RunPasteSteps(&clipboard, false);
    clipboard.Release();
    if (inserted)
        NotifyChanged(nullptr);
}

int CWebRecord::PasteFromDataObject(COleDataObject* pDataObject, int /*dropEffect*/, CTreeDocument* /*pDocument*/)
{
    // The drop path: the same steps as Paste, but with dropped set and without a call to
    // NotifyChanged here. The drop effect and the document are ignored.
    return RunPasteSteps(pDataObject, true) ? 1 : 0;
}

int CWebRecord::CanPaste(COleDataObject* pDataObject, int /*keyState*/)
{
    CTreeDocument* pDocument = FindDocument();
    // Without a document, or when the views do not let the current edit go, the answer is 0 and no
    // class is tested.
    if (pDocument == nullptr || !RefreshAllTreeViews(pDocument))
        return 0;
    return RunPasteTests(pDataObject);
}

CTreeEntry* CWebRecord::AddCopyOf(CObject* pSource)
{
    // Null is stopped here, so CopyChild can count on a source.
    return pSource != nullptr ? CopyChild(pSource) : nullptr;
}

void CWebRecord::CheckDataNoteInSubtree()
{
    CheckDataNote();
}

void CWebRecord::SetDocument(CObject* pDocument)
{
    // The record itself is bound before its children. The try stands inside the loop so that one
    // failing list does not stop the others; exceptions not derived from CException still reach
    // the caller.
    CTreeEntry::SetDocument(pDocument);
    for (CObArray* pList : OwnChildLists())
    {
        try
        {
            SetDocumentOfChildren(pList, pDocument);
        }
        catch (CException* e)
        {
            // The child that failed ends its list; the next list is still bound.
            e->Delete();
        }
    }
}

int CWebRecord::Accept(CSpider* pVisitor)
{
    // Returns 0 when the visitor is not dispatched, and 1 without descending when AnswerRequest
    // says no. Otherwise the record's own lists are visited before the base class takes over.
    if (!DispatchVisitor(pVisitor))
        return 0;
    if (!AnswerRequest(pVisitor))
        return 1;
    AcceptOwnChildren(pVisitor);
    return CTreeEntry::Accept(pVisitor);
}

int CWebRecord::AcceptChildren(CSpider* pVisitor)
{
    // Visits the children without dispatching the visitor to this record first.
    AcceptOwnChildren(pVisitor);
    return CTreeEntry::AcceptChildren(pVisitor);
}

void CWebRecord::AcceptOwnChildren(CSpider* pVisitor)
{
    for (const CObArray* pList : OwnChildLists())
    {
        try
        {
            AcceptEachChild(pList, pVisitor);
        }
        catch (CException* e)
        {
            // The child that failed ends its list; the next list is still visited.
            e->Delete();
        }
    }
}

void InsertNewWebChild(CWebRecord& parent, std::unique_ptr<CTreeEntry> pChild, CObArray*& pList, bool append)
{
    // On an early return the child is destroyed with pChild, and the tree stays as it was.
    CTreeDocument* pDocument = parent.FindDocument();
    if (pDocument == nullptr || !RefreshAllTreeViews(pDocument))
        return;
    // The scope takes over the child and gets the address of the list pointer, not just its value.
    // The settings must be made before Commit; with append false, index 0 puts the child first.
    CFactoryInsertScope scope(std::move(pChild), &parent, &pList);
    scope.SetAppend(append ? 1 : 0);
    scope.SetIndex(0);
    scope.SetNotifyViews(1);
    scope.SetMark(1);
    scope.Commit();
}
