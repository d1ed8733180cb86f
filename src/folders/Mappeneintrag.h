#pragma once
// The binder entry: the child record of a binder that refers to one file by its full
// path. It does not follow the file when the file moves; selecting it shows the file
// in the viewer and its recognised text in the preview pane, and mailing the binder
// attaches the file.
//
// Stored image, after the layout number and the note (RecordArchiveFrame, layout 1):
//   Bezeichnung, Kommentar, Dateiname (texts).

#include "model/RecordArchiveFrame.h"
#include "model/TreeEntry.h"

#include <memory>

class CMenu;
class CspAttachToMail;

// Menu 12581 and its three commands.
constexpr UINT MappeneintragContextMenuId = 12581;
constexpr UINT ID_MAPPENEINTRAG_KOPIEREN = 12582;
constexpr UINT ID_MAPPENEINTRAG_LOESCHEN = 12583;
constexpr UINT ID_MAPPENEINTRAG_EINFUEGEN = 12584;

// The tab the entry form shows first; reading an entry puts it back to the first one
// ("Kommentar"). The form keeps it between selections.
extern int g_MappeneintragFormTab;

class CMappeneintrag : public CTreeEntry
{
    DECLARE_SERIAL(CMappeneintrag)
public:
    CMappeneintrag();
    ~CMappeneintrag() override;

    void Serialize(CArchive& ar) override;
    CRuntimeClass* GetFormViewClass() override;
    int Accept(CSpider* pVisitor) override;
    // One item of its own under the binder's item; the entry has no children.
    void InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand) override;
    // Menu 12581 loaded anew, its commands enabled, tidied; it belongs to the entry.
    CMenu* GetContextMenu() override;
    // 0 for every command.
    int OnCommand(UINT commandId) override;
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;
    void Paste() override;
    void Copy() override;
    // The record's notice, then the nearest folder's (CttOrdnerChanged) 1000 ms later.
    void NotifyChanged(CObject* pSnapshot) override;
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
    CString GetTypeName() override { return L"Mappeneintrag"; }

    // The entry's hook after it was read or made: the entry form starts on its first tab.
    virtual void AfterRead();
    virtual CString GetBezeichnung() const { return m_Bezeichnung; }
    virtual void SetBezeichnung(const CString& text) { m_Bezeichnung = text; }
    virtual CString GetKommentar() const { return m_Kommentar; }
    virtual void SetKommentar(const CString& text) { m_Kommentar = text; }
    virtual CString GetDateiname() const { return m_Dateiname; }
    virtual void SetDateiname(const CString& text) { m_Dateiname = text; }

    int GetStoreVersion() const { return m_Frame.GetStoreVersion(); }
    // Only layout 1; 0, changing nothing, for any other value.
    int SetStoreVersion(int version) { return m_Frame.SetStoreVersion(version); }

    // The recognised text beside the file, handed to the preview pane: the file's
    // ".tif" or ".jpg" (any case) replaced by ".txt", found in the file's directory
    // without regard to case. Nothing for other files or without such a text.
    void ShowRecognizedText();
    // Attaches the file (an image as a one-page PDF) to the visitor's mail; 1 when it did.
    int AttachToMail(CspAttachToMail* pVisitor, int& attached);

private:
    void SerializeFields(CArchive& ar, int version);

    CString m_Bezeichnung;
    CString m_Kommentar;
    CString m_Dateiname;
    std::unique_ptr<CMenu> m_pContextMenu;
    RecordArchiveFrame m_Frame{1, 0};
};

// The content-changed callback of every entry: shows the broadcast entry's file.
void ShowBinderEntryFile(CTreeEntry* pEntry, CObject* pSubscriber);
// The text file tried for the entry's file, or empty when it has none to try.
CString RecognizedTextName(const CString& path);

// The twins of the binder's clipboard operations (Mappe.h).
CMappeneintrag* PasteMappeneintrag(COleDataObject* pDataObject, CTreeEntry* pParent);
CMappeneintrag* ReadMappeneintragFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);
CMappeneintrag* ParseMappeneintragXml(const CString& text, const char* elementName, CTreeEntry* pParent);
int PasteMappeneintragAfter(COleDataObject* pDataObject, CMappeneintrag* pEntry);
BOOL CanPasteMappeneintrag(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pEntry,
                           CTreeEntry* pParent, int& answer);
