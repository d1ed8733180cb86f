#pragma once
// The record kit of the form-layout and export definitions: the mechanics that all their
// record classes share, built once. A class derives from CDefinitionRecord, keeps its
// fields as members and describes itself in one DefinitionClassTable: its constants, its
// fields in field order, the captions of its child lists (the kit owns the lists), its
// commands and the kinds it pastes, drops, copies and takes as children. The kit answers
// the tree protocol from that table; a class overrides an operation only for what its
// table cannot say.
//
// Stored image (RecordArchiveFrame): the layout version, the note as an object, the
// fields of that layout in field order (texts as archive strings, decimals as doubles,
// ints and flags as int32), then, except in a clone archive ("."), every child list as
// an array object. A version without a layout throws the archive's bad-schema
// exception. Reading a file resets the record first; a clone archive leaves its children
// and everything the layout does not hold alone.
//
// XML (DefinitionField.h for the fields): one element named by the caller, "TypeOf" the
// type name, the fields, then every child as an element named by its list's XML name.
// "iID" gives the record a note with that id; it is never written. Texts from outside the
// program are parsed only through ParsePastedRecordElement.

#include "forms/DefinitionClassConstants.h"
#include "forms/DefinitionField.h"
#include "model/RecordArchiveFrame.h"
#include "model/TreeEntry.h"

#include <array>
#include <vector>

class CXMLExport;

// The common commands of the definitions' context menus.
constexpr UINT ID_DEFINITION_LOESCHEN = 2000;
constexpr UINT ID_DEFINITION_KOPIEREN = 2001;
constexpr UINT ID_DEFINITION_EINFUEGEN = 2003;

// A kind of record that a definition takes: its run-time class, which makes new records
// of the kind and answers the kind test (derived classes included), and its constants,
// which give its element name and clipboard format.
struct DefinitionKind
{
    CRuntimeClass* pClass;
    const DefinitionClassConstants* pConstants;
};

// A kind and the child list, by its index among the captions, that its records go into.
struct DefinitionChildKind
{
    DefinitionKind kind;
    int list;
};

struct DefinitionNewChildCommand
{
    UINT commandId;
    DefinitionKind kind;
    int list;
};

// A child list: its caption (GetChildArrayCaption) and the name of its records' elements
// in the XML, which is the caption unless the class names another.
struct DefinitionChildList
{
    DefinitionChildList(const wchar_t* listCaption, const wchar_t* listXmlName = nullptr);

    CString caption;
    CString xmlName;
};

struct DefinitionClassTable
{
    const DefinitionClassConstants* pConstants = nullptr;
    std::vector<DefinitionField> fields{};
    // In list and tree order; at most two.
    std::vector<DefinitionChildList> childLists{};
    // The ids that the menu enables, UpdateCommandUI answers and ExecuteCommand takes.
    // Of the common ids only the listed ones run; a listed id with nothing to run is
    // taken as handled.
    std::vector<UINT> commands{};
    std::vector<DefinitionNewChildCommand> newChildCommands{};
    // Tried in order after a record of the own kind, by Paste and by the drop.
    std::vector<DefinitionChildKind> pasteChildren{};
    std::vector<DefinitionChildKind> dropChildren{};
    // The kinds the check while dragging looks for, in order.
    std::vector<DefinitionKind> dataKinds{};
    // The kinds AddChildCopy copies, tried in order.
    std::vector<DefinitionChildKind> childCopies{};
    // The classes AcceptsChild answers 1 for.
    std::vector<CRuntimeClass*> acceptedChildren{};
    // For a definition whose early layouts hold its first child list among the fields:
    // the last of those layouts (0: none). The layout after it holds no list, and from the
    // one after that the lists follow the fields as usual. A record with children kept in
    // the layout without a list is written in the next one, so that nothing is lost.
    int lastLayoutWithListInFields = 0;
};

class CDefinitionRecord : public CTreeEntry
{
    DECLARE_DYNAMIC(CDefinitionRecord)
public:
    static constexpr int MaxChildLists = 2;

    // Deletes the child lists with their records.
    ~CDefinitionRecord() override;

    virtual const DefinitionClassTable& GetClassTable() const = 0;

    // The class constants.
    CString GetTypeName() override;
    UINT GetClipboardFormat() override;
    CString GetHelpPage() override;
    int GetImageIndex() override;
    CRuntimeClass* GetFormViewClass() override;

    void Serialize(CArchive& ar) override;
    // Every field back to its default, the child lists and the note deleted.
    virtual void ResetForLoad();
    int SaveToXML(TiXmlElement* pParent, const CString& elementName) override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;

    // The field's text ("Ja"/"Nein" for flags, decimals by DecimalFieldText), "Key "
    // names of the fields that have one, "DataNoteId" ("-" without note); the empty text
    // for any other name, the frame's version names included.
    CString GetFieldText(const CString& fieldName) override;
    // 1 for a field's display name; 0, changing nothing, for any other name.
    int SetFieldText(const CString& fieldName, const CString& value) override;
    // The listed fields in field order, then "DataNoteId".
    virtual void GetFieldNames(CStringArray& names);
    // "[name]" of each placeholder field, in field order, by its field text, exact case.
    void ReplacePlaceholders(CString& text) override;

    // The class's menu object (GetSharedContextMenu) loaded anew: items 13100 to 13119 and
    // 13200 to 13219 removed, the class's commands enabled, then RemoveEmptyMenuItems.
    // Null for a class without menu.
    CMenu* GetContextMenu() override;
    int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI) override;
    // ExecuteCommand: only the low 16 bits of the id count; 0 for an id not in the table.
    int OnCommand(UINT commandId) override;
    // Waits for an idle tree (19049 when it stays busy), asks 19050 and on Yes deletes the
    // record: hint 4 on the top document, both modified flags, the current record cleared.
    virtual void DeleteWithConfirmation();
    // Takes the record out of the tree without a question (RecordRequests.h).
    virtual bool RemoveEntryFromParent();

    // The record's XML under its clipboard format.
    void Copy() override;
    // The clipboard's record of the own kind behind this one, else the first child kind
    // of the table's paste order that the clipboard holds.
    void Paste() override;
    // DropDataObject: as Paste with the given data and the drop order, without the valid
    // pointer check and the after-paste hook. 1 when a record was inserted.
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;
    // AcceptsDataObject: 1 when the data holds a record of the first kind of the table's
    // list that it offers; nothing is inserted.
    int CanPaste(COleDataObject* pDataObject, int keyState) override;
    // AddChildCopy: a copy of the record's own fields, with an id of this record's
    // document, as first child; null for a record of no kind of the table.
    CTreeEntry* AddCopyOf(CObject* pSource) override;
    // AcceptsChild.
    int CanContain(CObject* pObject) override;
    // A record of the own kind from the data inserted behind the sibling (at the front of
    // its list when it is not there); 0 for an invalid sibling, one without list, or data
    // without such a record.
    int InsertBehind(COleDataObject* pDataObject, CTreeEntry* pSibling);
    // A record of the kind from the data as the first child of its list; 0 without one.
    int PasteFirstChild(const DefinitionChildKind& child, COleDataObject* pDataObject);
    // A new record of the kind with its defaults as the first child, made current and
    // selected; nothing without document.
    void CreateChildOfKind(const DefinitionChildKind& child);

    // A new record of the kind read from the data's own format, Unicode or 8-bit text;
    // null when it holds none. The record is in no list.
    static CTreeEntry* PasteFromClipboardText(const DefinitionKind& kind, COleDataObject* pDataObject,
                                              CTreeEntry* pParent);
    // The same from a text.
    static CTreeEntry* CreateFromXmlText(const DefinitionKind& kind, const CString& text,
                                         CTreeEntry* pParent);

    // Null for an index the class has no list for, and for a list not yet made.
    CObArray* GetChildList(int list) const;
    // Deletes the list's records and the list; nothing for a list not made.
    void DeleteChildList(int list);
    // GetChildArrayCaption: the caption, the empty text for no list of the record.
    CString GetChildArrayTypeName(CObArray* pArray) override;
    // GetChildArrayByCaption: the list, made empty when missing; null for another caption.
    CObArray* GetChildArrayByTypeName(const CString& caption) override;
    CTreeEntry* GetVisiblePredecessor(CObject* pChild) override;
    // InsertTreeItem and InsertChildTreeItems.
    void InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand) override;
    void InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand) override;
    void CheckDataNoteInSubtree() override;
    void SetDocument(CObject* pDocument) override;

    // The dispatch, the XML export, the class's own requests, the children, the base.
    int Accept(CSpider* pVisitor) override;
    int AcceptChildren(CSpider* pVisitor) override;

    int GetStoreVersion() const { return m_Frame.GetStoreVersion(); }
    int GetCurrentVersion() const { return m_Frame.GetCurrentVersion(); }
    int SetStoreVersion(int version) { return m_Frame.SetStoreVersion(version); }

protected:
    // Store and current version both start at the newest; every layout carries the note.
    explicit CDefinitionRecord(int newestVersion);
    // For classes whose early layouts carry no note, or that start with another current
    // version (RecordArchiveFrame).
    CDefinitionRecord(int newestVersion, int currentVersion, int firstLayoutWithNote);

    // Writes the record once in that layout; its store version stays. For a layout kept
    // under "NOUPDATE" that has no room for children the record has.
    void StoreInLayout(CArchive& ar, int version);
    // The fields of the layout, in field order, that the layout has (DefinitionField::Since).
    virtual void SerializeFields(CArchive& ar, int version);
    // Every child list as an array object; a file archive writes a missing list empty.
    virtual void SerializeChildLists(CArchive& ar, int version, int withChildren);
    // Step 3 of Accept; answering false ends the visit there.
    virtual bool AnswerRequest(CSpider* pVisitor);
    // How often ReplacePlaceholders replaces each name; a later round replaces what an
    // earlier one brought in.
    virtual int PlaceholderRounds() const { return 1; }

    // The drop's and InsertBehind's step: pasted runs the after-paste hook.
    int InsertBehindOfKind(const DefinitionKind& kind, COleDataObject* pDataObject, CTreeEntry* pSibling,
                           bool pasted);
    const DefinitionField* FindField(const CString& displayName) const;
    // The member that holds the list of that index (below MaxChildLists), for linking
    // records into it and for the class's own accessors of its lists.
    CObArray*& ChildListSlot(int list) { return m_ChildLists.at(static_cast<size_t>(list)); }

    RecordArchiveFrame m_Frame;

    // The element of the type name with the listed fields' texts, then the children's.
    void AnswerXmlExport(CXMLExport& request);

private:
    // Whether the class has a list of that index.
    bool HasChildList(int list) const;
    // Hands the visitor to every child; a framework exception ends the walk.
    void AcceptEachChildOfLists(CSpider* pVisitor);
    DefinitionKind OwnKind() const;

    std::array<CObArray*, MaxChildLists> m_ChildLists{};
};
