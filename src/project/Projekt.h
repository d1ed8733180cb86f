#pragma once
// The root record of every project tree: a name, its note and its archives. It lays
// down the outer layout of the project file and starts the commands of its context
// menu ("Neues Archiv", "Texterkennung vorbereiten").
//
// Stored image, after the layout number and the note (RecordArchiveFrame):
//   4: text Bezeichnung; list of archives
//   3: int 0; text Bezeichnung; three texts, written empty; list of archives
//   2, 1: text Bezeichnung; int 0; three texts, written empty; list of archives
// The list is a CObArray object of CVerzeichnis objects; a "." copy carries no list.

#include "model/RecordArchiveFrame.h"
#include "model/TreeEntry.h"

#include <memory>

class CMenu;

// Menu 13513 and its two commands.
constexpr UINT ProjektContextMenuId = 13513;
constexpr UINT ID_NEUES_ARCHIV = 13514;
constexpr UINT ID_TEXTERKENNUNG_VORBEREITEN = 13515;
// The name of a new project, 24 characters as stored in existing files.
constexpr UINT ProjektDefaultNameId = 13505;

class CProjekt : public CTreeEntry
{
    DECLARE_SERIAL(CProjekt)
public:
    CProjekt();
    ~CProjekt() override;

    void Serialize(CArchive& ar) override;
    int Accept(CSpider* pVisitor) override;
    int AcceptChildren(CSpider* pVisitor) override;
    void InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand) override;
    void InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand) override;
    CTreeEntry* AddCopyOf(CObject* pSource) override;
    CTreeEntry* GetVisiblePredecessor(CObject* pChild) override;
    CObArray* GetChildArrayByTypeName(const CString& typeName) override;
    CString GetChildArrayTypeName(CObArray* pArray) override;
    // Menu 13513 loaded anew and tidied; it belongs to the project.
    CMenu* GetContextMenu() override;
    void SetDocument(CObject* pDocument) override;
    // 0 in every case, so that the tree view's dispatch goes on.
    int OnCommand(UINT commandId) override;
    // The drop operation: DropData.
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;
    void NotifyContentChanged() override;
    int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI) override;
    int CanContain(CObject* pObject) override;
    CString GetDisplayName() override;
    CString GetHelpPage() override;
    int GetImageIndex() override;
    CString GetFieldText(const CString& fieldName) override;
    int SetFieldText(const CString& fieldName, const CString& value) override;
    void ReplacePlaceholders(CString& text) override;
    UINT GetClipboardFormat() override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;
    // The drop probe: CanAcceptDrop.
    int CanPaste(COleDataObject* pDataObject, int keyState) override;
    int SaveToXML(TiXmlElement* pElement, const CString& typeName) override;
    CString GetTypeName() override { return L"Projekt"; }
    // "CProjekt_Dialog", a class known by name only.
    CRuntimeClass* GetFormViewClass() override;

    CString GetBezeichnung() const { return m_Bezeichnung; }
    void SetBezeichnung(const CString& text) { m_Bezeichnung = text; }
    void DeleteVerzeichnisse();
    BOOL HasVerzeichnisse() const;
    // Never null while the project lives.
    CObArray* GetVerzeichnisse() const { return m_pVerzeichnisse; }
    CObArray** GetVerzeichnisseMember() { return &m_pVerzeichnisse; }

    int GetStoreVersion() const { return m_Frame.GetStoreVersion(); }
    // Only layouts 1 to 4; 0, changing nothing, for any other value.
    int SetStoreVersion(int version) { return m_Frame.SetStoreVersion(version); }

    int CanAcceptDrop(COleDataObject* pDataObject);
    int DropData(COleDataObject* pDataObject);
    // Command 13515: copies of the image documents for a text recognition outside the program.
    void PrepareOcr();

    // The archives and the note go; name and versions stay.
    void ClearContents();

private:
    void SerializeFields(CArchive& ar, int version);
    void SerializeArchives(CArchive& ar, int withChildren);
    void NewVerzeichnis();

    CObArray* m_pVerzeichnisse;
    CString m_Bezeichnung;
    std::unique_ptr<CMenu> m_pContextMenu;
    RecordArchiveFrame m_Frame{4, 0};
};

// The project read from a data object ("Projekt_xml", else the plain texts); the caller
// owns it. Null when no text or no "Projekt" element under the first element is there.
CProjekt* ReadProjektFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);
// A project read from the data object, inserted directly after the entry in its
// parent's list; 0 when none was read or the entry has no parent (the root).
int PasteProjektAfter(CTreeEntry* pEntry, COleDataObject* pDataObject);
// The project probe of a drop: 1 or 0 when it answers; FALSE when it does not answer.
BOOL CanPasteProjekt(CProjekt* pProjekt, COleDataObject* pDataObject, int& answer);
