#pragma once
// The binder: a record under an archive or a folder that gathers references to files
// (its entries, CMappeneintrag) under a name and a comment, independently of the
// folders in which the files lie.
//
// Stored image, after the layout number and the note (RecordArchiveFrame, layout 1):
//   Bezeichnung, Kommentar (texts); the list of entries as a CObArray object of
//   CMappeneintrag objects, which a "." copy does not carry.

#include "model/RecordArchiveFrame.h"
#include "model/TreeEntry.h"

#include <memory>

class CMenu;
class COrdner;

// Menu 12570 and its five commands.
constexpr UINT MappeContextMenuId = 12570;
constexpr UINT ID_MAPPE_KOPIEREN = 12571;
constexpr UINT ID_MAPPE_LOESCHEN = 12572;
constexpr UINT ID_MAPPE_EINFUEGEN = 12573;
constexpr UINT ID_MAPPE_MARKIERTE_UEBERNEHMEN = 12574;
constexpr UINT ID_MAPPE_ALS_EMAIL = 12575;
// The texts of the delete of binders and entries.
constexpr UINT EintragNichtLoeschbarId = 19049;
constexpr UINT EintragLoeschenFrageId = 19050;
// The delayed walk that tells the nearest folder of new entries.
constexpr int MappeFolderNoticeDelayMs = 1000;

class CMappe : public CTreeEntry
{
    DECLARE_SERIAL(CMappe)
public:
    CMappe();
    ~CMappe() override;

    void Serialize(CArchive& ar) override;
    CRuntimeClass* GetFormViewClass() override;
    int Accept(CSpider* pVisitor) override;
    int AcceptChildren(CSpider* pVisitor) override;
    void InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand) override;
    void InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand) override;
    CTreeEntry* GetVisiblePredecessor(CObject* pChild) override;
    CObArray* GetChildArrayByTypeName(const CString& typeName) override;
    CString GetChildArrayTypeName(CObArray* pArray) override;
    // Menu 12570 loaded anew, its commands enabled, tidied; it belongs to the binder.
    CMenu* GetContextMenu() override;
    void SetDocument(CObject* pDocument) override;
    // 0 for every command, so that the tree view's dispatch goes on.
    int OnCommand(UINT commandId) override;
    // The drop operation: DropData.
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;
    void Paste() override;
    void Copy() override;
    // The record's notice, then at once the nearest folder's (CttOrdnerChanged).
    void NotifyChanged(CObject* pSnapshot) override;
    // The content-changed broadcast; the binder becomes the last binder.
    void NotifyContentChanged() override;
    CString GetDisplayName() override;
    CString GetHelpPage() override;
    int GetImageIndex() override;
    CString GetFieldText(const CString& fieldName) override;
    int SetFieldText(const CString& fieldName, const CString& value) override;
    void ReplacePlaceholders(CString& text) override;
    UINT GetClipboardFormat() override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;
    int CanPaste(COleDataObject* pDataObject, int keyState) override;
    int SaveToXML(TiXmlElement* pElement, const CString& typeName) override;
    CString GetTypeName() override { return L"Mappe"; }

    virtual CString GetBezeichnung() const { return m_Bezeichnung; }
    virtual void SetBezeichnung(const CString& text) { m_Bezeichnung = text; }
    virtual CString GetKommentar() const { return m_Kommentar; }
    virtual void SetKommentar(const CString& text) { m_Kommentar = text; }
    virtual void DeleteMappeneintraege();
    virtual BOOL HasMappeneintraege() const;

    // Never null while the binder lives.
    CObArray* GetMappeneintraege() const { return m_pEintraege; }
    CObArray** GetMappeneintraegeMember() { return &m_pEintraege; }
    int GetStoreVersion() const { return m_Frame.GetStoreVersion(); }
    // Only layout 1; 0, changing nothing, for any other value.
    int SetStoreVersion(int version) { return m_Frame.SetStoreVersion(version); }

    // Every entry and the note go.
    void ClearForReload();
    // Command 12572: asks and removes the binder.
    void DeleteWithQuestion();
    // Command 12574: an entry for every marked document of the project.
    void TakeOverMarkedDocuments();
    // Command 12575: the files of all entries as one mail.
    void SendAsMail();

private:
    void SerializeFields(CArchive& ar, int version);
    void SerializeEntries(CArchive& ar, int withChildren);

    CObArray* m_pEintraege;
    CString m_Bezeichnung;
    CString m_Kommentar;
    std::unique_ptr<CMenu> m_pContextMenu;
    RecordArchiveFrame m_Frame{1, 0};
};

// The binder read from a data object ("Mappe_xml", else the plain texts); the caller
// owns it. Null when no text or no "Mappe" element under the first element is there.
CMappe* PasteMappe(COleDataObject* pDataObject, CTreeEntry* pParent);
CMappe* ReadMappeFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);
CMappe* ParseMappeXml(const CString& text, const char* elementName, CTreeEntry* pParent);
// A binder read from the data object, inserted directly after the binder in its
// parent's list (at the front when the binder is not found there) and marked in the
// views; 0 when none was read.
int PasteMappeAfter(COleDataObject* pDataObject, CMappe* pMappe);
// TRUE when it decided; answer then says whether a binder can be pasted on the target
// (a binder or a folder) under the parent.
BOOL CanPasteMappe(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pTarget,
                   CTreeEntry* pParent, int& answer);

// The delete of binders and entries: waits for idle (19049 when workers still run),
// asks 19050 and on Yes tells the record's change and deletes it. TRUE when deleted.
BOOL DeleteBinderRecordWithQuestion(CTreeEntry* pEntry);
