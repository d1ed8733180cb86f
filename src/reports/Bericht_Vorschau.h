#pragma once
// The report preview: a record of the project tree that owns one report and shows it
// as plain text. It does not know what goes into its report: every refresh empties the
// report and sends CSetup_Bericht up the tree, where the component outside the program
// that fills reports answers; the preview then keeps the report's text lines. It copies
// the report to the clipboard as RTF and text, prints it through the main window's
// print command, and answers the print and save requests of that component.
//
// Stored image, after the layout number (RecordArchiveFrame, layouts 1 to 4; the note
// from layout 2 on):
//   1: nothing    2, 3: the note, the name (read and dropped)    4: the note.
// Reading from a file resets the record first: a new empty report and the name of
// string 10543. Its XML is one element with "TypeOf" only; "iID" gives it a note.

#include "model/RecordArchiveFrame.h"
#include "model/TreeEntry.h"
#include "platform/Arrays.h"

#include <memory>

class CBericht;
class CSave_Bericht;

// Menu 10545 and its two commands.
constexpr UINT Bericht_VorschauContextMenuId = 10545;
constexpr UINT ID_BERICHT_KOPIEREN = 2001;
constexpr UINT ID_BERICHT_DRUCKEN = 13001;

class CBericht_Vorschau : public CTreeEntry
{
    DECLARE_SERIAL(CBericht_Vorschau)
public:
    CBericht_Vorschau();
    ~CBericht_Vorschau() override;

    CObject* GetNamedObject(int number) override;
    void Serialize(CArchive& ar) override;
    // A preview never makes a note of its own.
    void CheckDataNote() override;
    // The XML export writes the record's element and ends the visit; the print and save
    // requests are answered, then the base's acceptance runs.
    int Accept(CSpider* pVisitor) override;
    void InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand) override;
    // Menu 10545 loaded anew into its shared menu object, both commands enabled.
    CMenu* GetContextMenu() override;
    // 2001 copies, 13001 prints; both answer handled.
    int OnCommand(UINT commandId) override;
    void Paste() override;
    void Copy() override;
    // Refresh, then the content-changed observers.
    void NotifyContentChanged() override;
    int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI) override;
    CString GetDisplayName() override;
    CString GetHelpPage() override;
    int GetImageIndex() override;
    // "Seite", "Seiten" and "DataNoteId"; the empty text for any other name.
    CString GetFieldText(const CString& fieldName) override;
    // "[Seite]", then "[Seiten]".
    void ReplacePlaceholders(CString& text) override;
    // Changes nothing and answers 0 for every name.
    int SetFieldText(const CString& fieldName, const CString& value) override;
    UINT GetClipboardFormat() override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;
    int SaveToXML(TiXmlElement* pElement, const CString& typeName) override;
    CString GetTypeName() override { return L"Bericht_Vorschau"; }
    CRuntimeClass* GetFormViewClass() override;

    virtual CString GetName() const { return m_Name; }
    virtual void SetName(const CString& name) { m_Name = name; }
    // Not stored; only the preview's form reads it and writes back what it read.
    virtual CString GetSecondText() const { return m_SecondText; }
    virtual void SetSecondText(const CString& text) { m_SecondText = text; }
    virtual CBericht* GetReport() const { return m_pReport.get(); }
    // The record owns the report from now on; the one it had is deleted.
    virtual void SetReport(CBericht* pReport);
    // The report's text lines after the last refresh.
    virtual const CStringArray& GetPreviewLines() const { return m_PreviewLines; }
    virtual CBericht* CreateReport();
    // The main window's print command, handled before the answer: the active view prints
    // when it is a preview form.
    virtual void Print();
    // Takes the record out of the tree and deletes it (RecordRequests.h); false, changing
    // nothing, when it is in no parent's list or has no document.
    virtual bool RemoveEntryFromParent();

    // Back to a new record: a new empty report, the name of string 10543, no second text,
    // no note.
    virtual void Reset();
    // Empties the report, sends CSetup_Bericht with it and the name up the tree, and
    // keeps the report's text lines.
    virtual void Refresh();
    // The report's RTF under "Rich Text Format" (and "text/rtf") and its text lines, each
    // ending in a line feed, as the desktop's plain text; both in the ANSI code page. An
    // empty form is left out.
    virtual void CopyToClipboard();
    virtual void GetFieldNames(CStringArray& names);
    // The preview read from the data object's "Bericht_Vorschau_xml", Unicode or 8-bit
    // text (the child "Bericht_Vorschau" of the XML's first element) inserted directly
    // behind this one and marked. A record read behind a preview without parent is
    // deleted at once. True when a record was read.
    virtual bool PasteBehind(COleDataObject* pDataObject);
    // Made the marked record, the preview prints; else the error window tells why.
    virtual void PrintForRequest();
    // Made the marked record, the preview writes its report's text lines into the
    // request's file, UTF-8 with CR LF; a file that can't be written raises the file
    // exception to the sender. Else the error window tells why.
    virtual void WriteTextForRequest(CSave_Bericht* pRequest);

private:
    void SerializeFields(CArchive& ar, int version);
    // Marks the record in the views; true when it became the marked record.
    bool BecomeMarked();
    // CBerichtsErrorText up the tree, then its text in the error window.
    void ShowNotMarked();

    CString m_Name;
    CString m_SecondText;
    std::unique_ptr<CBericht> m_pReport;
    CStringArray m_PreviewLines;
    RecordArchiveFrame m_Frame{4, 4, 2};
};
