#pragma once
// What the five web records (session server, web users and web sessions folders, web
// user, web session) share on the record kit: the kit keeps their fields, child lists
// and stored frame; this base gives them the web records' own answers.
//
// Stored image (RecordArchiveFrame, no layout carries the note): the version, then the
// fields of the class table in order; a class says which child lists it stores. Every
// record writes layout 1 unless it needs a later one (WebFolderRecord.h). A store version
// without a layout is refused, an unknown version read throws the archive's bad-schema
// exception. A record that writes its secret into a file marks the file as one that
// holds a secret, which the document's save keeps readable by its owner only.
//
// XML: one element named by the caller, "TypeOf" only when that name is not the type
// name; the texts as child elements left out at their default, the flags as attributes
// ("Y" only when set); then every child under its list's XML name. No note is written.
// While a clipboard text is written (ClipboardXmlScope), the class's secret field is
// left out and named by a "SecretRef" token (WebSecrets.h) instead.
//
// Properties: the fields by their names (flags "1" or "0", a secret "********" unless
// empty), "CurrentVersion_<type>", "StoreVersion_<type>" and "DataNoteId".
//
// Menu: the class's menu resource loaded into the record's own menu object, the items
// 13100 to 13119 and 13200 to 13219 removed, the class's commands enabled. The update
// handler takes only the commands that create a child; the command handler runs the
// class's commands and answers 0 for every one, so that nothing else is held back.

#include "forms/DefinitionRecord.h"
#include "platform/Menu.h"

#include <array>
#include <memory>
#include <vector>

class CTreeDocument;

// The masked form of a secret field.
inline constexpr wchar_t MaskedSecretText[] = L"********";
// The chooser and reference key of the web users.
inline constexpr wchar_t WebUserChooserKey[] = L"WebUserAuswahl";

// The command ids of a class's menu; 0 for none.
struct WebRecordCommands
{
    UINT copy;
    UINT remove;
    UINT paste;
    // The commands that create a child.
    std::array<UINT, 2> newChildren;
};

class CWebRecord : public CDefinitionRecord
{
    DECLARE_DYNAMIC(CWebRecord)
public:
    ~CWebRecord() override;

    virtual WebRecordCommands GetCommands() const = 0;

    CString GetFieldText(const CString& fieldName) override;
    int SetFieldText(const CString& fieldName, const CString& value) override;
    void ReplacePlaceholders(CString& text) override;

    int SaveToXML(TiXmlElement* pParent, const CString& elementName) override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;

    // The kit's image; a secret written marks the archive (SecretFileWatch.h).
    void Serialize(CArchive& ar) override;

    CMenu* GetContextMenu() override;
    int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI) override;
    int OnCommand(UINT commandId) override;
    // Waits for an idle tree (19049 when it stays busy); a record in a list is deleted
    // after Yes to 19050, its change announced first.
    void DeleteWithConfirmation() override;

    // "Einfügen": the class's paste steps on the clipboard, in order, until one inserts;
    // then this record announces a change.
    void Paste() override;
    // The drop: the same steps on the data; 1 when one inserted.
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;
    // The class's paste tests after a refresh of the views; the first that applies answers.
    int CanPaste(COleDataObject* pDataObject, int keyState) override;
    // The web records' copies go through the class's own insertion scopes.
    CTreeEntry* AddCopyOf(CObject* pSource) override;

    // Only the record's own note; the children are not visited.
    void CheckDataNoteInSubtree() override;
    // Binds the record and every child; a framework exception ends the list it came
    // from, the next list is still bound.
    void SetDocument(CObject* pDocument) override;
    // The visitor's pre-step, the class's own answers, the children list by list (an
    // exception ends that list), then the base acceptance.
    int Accept(CSpider* pVisitor) override;
    int AcceptChildren(CSpider* pVisitor) override;

    // The record's document, else the first one found up its parents.
    CTreeDocument* FindDocument();

protected:
    // The class has layouts 1 to newestVersion and writes layout 1 after construction.
    explicit CWebRecord(int newestVersion = 1);

    // The field that is a secret; null for none.
    virtual const wchar_t* SecretFieldName() const { return nullptr; }
    // The names ReplacePlaceholders replaces, in order: the table's fields and the
    // two versions unless a class says more.
    virtual std::vector<CString> PlaceholderNames();
    // The class's XML beyond its table's fields, written after them and read after them.
    virtual void SaveOwnXml(TiXmlElement* /*pElement*/) {}
    virtual void LoadOwnXml(const TiXmlElement* /*pElement*/) {}
    // The class's paste steps; dropped tells the drop from "Einfügen". True when one
    // inserted a record.
    virtual bool RunPasteSteps(COleDataObject* pDataObject, bool dropped) = 0;
    // The class's paste tests in order; the answer of the first that applies, else 0.
    virtual int RunPasteTests(COleDataObject* pDataObject) = 0;
    // The class's AddChildCopy; null for a source it takes no copy of.
    virtual CTreeEntry* CopyChild(CObject* /*pSource*/) { return nullptr; }
    // One of the class's newChildren commands.
    virtual void RunNewChildCommand(UINT /*commandId*/) {}

    // The class's own child lists, in list order (the kit's list slots).
    std::vector<CObArray*> OwnChildLists() const;

private:
    void AcceptOwnChildren(CSpider* pVisitor);
    // The secret's XML: its element, or in a clipboard text its token.
    void SaveSecretXml(TiXmlElement* pElement, const DefinitionField& field);
    void LoadSecretXml(const TiXmlElement* pElement, const DefinitionField& field);

    CMenu m_Menu;
};

// The new child as the list's first record (or, with append, its last): the list made
// when missing, the child bound to the parent's document, made current, marked in the
// views and flagged new and modified. Nothing without document or when the views do not
// let the current edit go.
void InsertNewWebChild(CWebRecord& parent, std::unique_ptr<CTreeEntry> pChild, CObArray*& pList, bool append);
