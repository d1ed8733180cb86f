#pragma once
// The document record: one file on disk with its side files, its follow-ups and its
// follow pages, which are document records themselves and lie in the same directory.
//
// Stored image: the layout number, the note as an object, then the fields of that
// layout in the order of DokumentendateiArchive.cpp's table, the follow-ups and the
// follow pages last, each as a CObArray object (a "." copy carries neither). Texts are
// archive strings, flags 32-bit ints, dates a 32-bit status and a double. Layouts 7 to
// 10 hold a double 0.0 that is written as zero and skipped on reading.

#include "foundation/system/files/Filename.h"
#include "model/RecordArchiveFrame.h"
#include "model/TreeEntry.h"
#include "platform/Menu.h"
#include "platform/OleDateTime.h"

#include <memory>

class CspStartPrepareOcr;

// The form page last shown by any document form.
extern int LastDocumentTab;

// The deletion check of a document whose file is gone; its job class answers
// RefersToRecord for the document it checks.
inline constexpr const wchar_t* DeletionCheckJobName = L"CheckToDelete";

// What most documents never hold, made with the first of it: texts that a large
// project leaves empty in nearly every document, and the context menu, made when it is
// first asked for. A record without them pays one pointer instead of their room.
struct DokumentendateiRareParts
{
    CString Zeit;
    CString Uberpruft_von;
    CString Texterkennungsdatei;
    std::unique_ptr<CMenu> pContextMenu;
};

class CDokumentendatei : public CTreeEntry
{
    DECLARE_SERIAL(CDokumentendatei)
public:
    static constexpr int NewestVersion = 13;

    CDokumentendatei();
    // Takes a queued deletion check of this record out of the job list first and drops
    // the program-wide pointers that name it.
    ~CDokumentendatei() override;

    void Serialize(CArchive& ar) override;
    // The answers to the walks (DokumentendateiWalks.cpp): each row of the record's
    // table whose visitor class matches runs its action; an action that leaves its
    // continue flag at 0 ends the walk at the record with its result.
    int Accept(CSpider* pVisitor) override;
    int AcceptChildren(CSpider* pVisitor) override;
    int AcceptToTop(CToTop* pVisitor) override;
    void InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand) override;
    void InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand) override;
    // A follow-up object gives a new follow-up with its content; anything else null.
    CTreeEntry* AddCopyOf(CObject* pSource) override;
    void SetDocument(CObject* pDocument) override;
    int GetMarked() override { return m_markiert; }
    void SetMarked(int marked) override { m_markiert = marked; }
    // Flips the mark and refreshes the record in its document's views; not a change
    // of the project.
    void ToggleMark() override;
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;
    void Copy() override;
    // After an XML read as a child and after an insert scope made the record.
    void OnCreated() override;
    // The record became the selected entry: it is the current document, its file is
    // shown in the viewer shortly after, and the scan group of another document ends.
    void NotifyContentChanged() override;
    int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI) override;
    // The context menu, built afresh on each request and kept until the next one; null
    // when it cannot be loaded.
    CMenu* GetContextMenu() override;
    // Runs a command of the context menu; ids not in it do nothing.
    int OnCommand(UINT commandId) override;
    int CanContain(CObject* pObject) override;
    CString GetFieldText(const CString& fieldName) override;
    int SetFieldText(const CString& fieldName, const CString& value) override;
    void ReplacePlaceholders(CString& text) override;
    int CanDrag() override;
    UINT GetClipboardFormat() override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;
    int CanPaste(COleDataObject* pDataObject, int keyState) override;
    int SaveToXML(TiXmlElement* pElement, const CString& typeName) override;
    CString GetTypeName() override { return L"Dokumentendatei"; }
    CRuntimeClass* GetFormViewClass() override;

    // How the record shows in the tree (DokumentendateiTree.cpp).
    // The Bezeichnung, " (pages) " with follow pages, " " and the date with Datumsangabe.
    CString GetDisplayName() override;
    // The names of the folders above, outermost first, then ", " and the Bezeichnung.
    CString GetQualifiedName() override;
    // The place of GetTreeImage's bitmap in the program's tree image list.
    int GetImageIndex() override;
    // The bitmap of the first rule that applies: deletion mark, re-check, mark, missing
    // file, follow pages, follow page, the file kind, checked.
    UINT GetTreeImage();
    // Follow-ups come before follow pages; only visible children count.
    CTreeEntry* GetVisiblePredecessor(CObject* pChild) override;
    CObArray* GetChildArrayByTypeName(const CString& typeName) override;
    CString GetChildArrayTypeName(CObArray* pArray) override;
    // The folders above forget the record and hear that their content changed.
    void OnDeleted() override;
    void NotifyChanged(CObject* pSnapshot) override;
    // A document from the clipboard behind the record, else a follow-up first below it.
    void Paste() override;
    CString GetHelpPage() override { return L"FormCDokumentendatei.htm"; }
    // Always shown; while the deletion check is on, a record whose file is gone queues it.
    int IsVisible() override;

    // Follow pages made from and given back to the record's list (DokumentendateiFollowPages.cpp).
    // Another entry of the record's list is marked.
    BOOL HasMarkedSibling();
    // Every marked entry of the list but the record becomes a follow page, in list order,
    // before the pages the record had; the marks are cleared.
    void AttachMarkedSiblingsAsFollowPages();
    // A follow page goes back into the list of its former parent document: in an
    // alphabetical folder before the first greater display name, else behind that parent.
    void DetachFromParentDocument();

    // Renaming (DokumentendateiRename.cpp). The file takes BezeichnerStr of the new name
    // as its title; the side files and follow pages follow. filePath is the record's
    // path afterwards: the old one when the name is taken or empty, the file could not
    // move or lies outside the document's directory and the user said No.
    void Rename(CFilename& filePath, const CString& newName);
    // Each moves the side file beside the old path to its name beside the new path,
    // when it exists.
    void RenamePreviewFile(const CFilename& oldPath, const CFilename& newPath);
    void RenameTextFile(const CFilename& oldPath, const CFilename& newPath);
    void RenameKiFile(const CFilename& oldPath, const CFilename& newPath);
    // Follow page i becomes newTitle + "-" + two digits of i + 2.
    void RenameFollowPages(const CString& newTitle);

    // Removing and deleting (DokumentendateiDeletion.cpp). After the record is removed
    // the caller must not touch it again.
    // "Löschen": the record leaves the tree, the file stays on disk.
    void RemoveFromTreeAsk();
    // "Löschen mit Bilddatei": the file and its ".txt" go, the follow pages with their
    // files or back into the list, then the record.
    void DeleteWithImageFiles();
    // The file and the ".txt" beside it; nothing else.
    void DeleteFiles();
    void RemoveEntryAfterFileDeletion();

    virtual CString GetBezeichnung() const { return m_Bezeichnung; }
    virtual void SetBezeichnung(const CString& value) { m_Bezeichnung = value; }
    virtual CString GetDateiname() const { return m_Dateiname; }
    virtual void SetDateiname(const CString& value) { m_Dateiname = value; }
    virtual CString GetKeywort() const { return m_Keywort; }
    virtual void SetKeywort(const CString& value) { m_Keywort = value; }
    virtual COleDateTime GetDatum() const { return m_Datum; }
    virtual void SetDatum(const COleDateTime& value) { m_Datum = value; }
    virtual CString GetZeit() const { return RareTextOf(&DokumentendateiRareParts::Zeit); }
    virtual void SetZeit(const CString& value) { SetRareText(&DokumentendateiRareParts::Zeit, value); }
    virtual int GetDatumsangabe() const { return m_Datumsangabe; }
    virtual void SetDatumsangabe(int value) { m_Datumsangabe = value; }
    virtual COleDateTime GetEingangsdatum() const { return m_Eingangsdatum; }
    virtual void SetEingangsdatum(const COleDateTime& value) { m_Eingangsdatum = value; }
    virtual int GetEingangsdatumsangabe() const { return m_Eingangsdatumsangabe; }
    virtual void SetEingangsdatumsangabe(int value) { m_Eingangsdatumsangabe = value; }
    virtual COleDateTime GetVerfallsdatum() const { return m_Verfallsdatum; }
    virtual void SetVerfallsdatum(const COleDateTime& value) { m_Verfallsdatum = value; }
    virtual int GetVerfallsdatumsangabe() const { return m_Verfallsdatumsangabe; }
    virtual void SetVerfallsdatumsangabe(int value) { m_Verfallsdatumsangabe = value; }
    virtual int GetMarkiert() const { return m_markiert; }
    virtual void SetMarkiert(int value) { m_markiert = value; }
    virtual CString GetKommentar() const { return m_Kommentar; }
    virtual void SetKommentar(const CString& value) { m_Kommentar = value; }
    virtual COleDateTime GetScandatum() const { return m_Scandatum; }
    virtual void SetScandatum(const COleDateTime& value) { m_Scandatum = value; }
    virtual int GetNichtAutomatischIndizieren() const { return m_nicht_automatisch_indizieren; }
    virtual void SetNichtAutomatischIndizieren(int value) { m_nicht_automatisch_indizieren = value; }
    virtual int GetNochMalUberprufen() const { return m_noch_mal_uberprufen; }
    virtual void SetNochMalUberprufen(int value) { m_noch_mal_uberprufen = value; }
    virtual CString GetUberpruftVon() const { return RareTextOf(&DokumentendateiRareParts::Uberpruft_von); }
    virtual void SetUberpruftVon(const CString& value)
    {
        SetRareText(&DokumentendateiRareParts::Uberpruft_von, value);
    }
    virtual int GetUberpruft() const { return m_uberpruft; }
    virtual void SetUberpruft(int value) { m_uberpruft = value; }
    virtual int GetLoschen() const { return m_Loschen; }
    virtual void SetLoschen(int value) { m_Loschen = value; }
    virtual int GetIstAutomatischIndiziertWorden() const { return m_ist_automatisch_indiziert_worden; }
    virtual void SetIstAutomatischIndiziertWorden(int value) { m_ist_automatisch_indiziert_worden = value; }
    virtual CString GetTexterkennungsdatei() const
    {
        return RareTextOf(&DokumentendateiRareParts::Texterkennungsdatei);
    }
    virtual void SetTexterkennungsdatei(const CString& value)
    {
        SetRareText(&DokumentendateiRareParts::Texterkennungsdatei, value);
    }
    virtual int GetWurdeMitTexterkennungBearbeitet() const { return m_wurde_mit_Texterkennung_bearbeitet; }
    virtual void SetWurdeMitTexterkennungBearbeitet(int value) { m_wurde_mit_Texterkennung_bearbeitet = value; }

    // The same code answers these for the folders' and archives' document lists.
    virtual void DeleteChildEntries();
    virtual BOOL HasChildEntries() const;
    // Each deletion runs on its own: a framework exception is reported and the next follows.
    virtual void DeleteChildDocuments();
    virtual BOOL HasFollowPages() const;

    // Never null while the record lives.
    CObArray* GetWiedervorlagen() const { return m_pWiedervorlagen; }
    CObArray* GetFolgeseiten() const { return m_pFolgeseiten; }
    CObArray** GetWiedervorlagenMember() { return &m_pWiedervorlagen; }
    CObArray** GetFolgeseitenMember() { return &m_pFolgeseiten; }

    int GetStoreVersion() const { return m_Frame.GetStoreVersion(); }
    // Only layouts 1 to 13; 0, changing nothing, for any other value.
    int SetStoreVersion(int version) { return m_Frame.SetStoreVersion(version); }

    // Follow-ups, follow pages and the note go; the fields stay.
    void ClearBeforeLoad();
    // A Scandatum of exactly 1900-01-01 00:00 stands for "not yet known": it is taken
    // from the file.
    void FillMissingScanDate();
    // The parent entry is a document.
    BOOL IsFollowPage();

    // The directory the records above give (CttPfadstring) joined with Dateiname; a
    // Dateiname beginning with "/" is the path itself, and a Windows absolute name of
    // an old file ("C:\…", "\\server\…") stays unchanged and names no file here.
    CFilename GetFilePath();
    // The same directory and extension, with the title as BezeichnerStr gives it.
    CFilename GetSanitizedFilePath();
    BOOL HasFile();
    // The text (upper case) occurs in the upper-cased Dateiname after its first character.
    BOOL DateinameContains(const CString& text);
    BOOL IsMultiPageTiff();
    // The day of the file's birth time (else its modification time) at 00:00, local;
    // nothing when the file cannot be read.
    void SetScandatumFromFile();
    // Datum as a date text while Datumsangabe is set; else empty.
    CString GetDateText();

    // Copies, versions and the PDF of the record's file (DokumentendateiCopies.cpp).
    // An image of .tif, .png or .jpg (any case) for which neither title.pdf nor the
    // sanitised title + ".pdf" exists yet.
    BOOL CanSaveAsPdf();
    // The file and the side files beside it take the sanitised title, when that is free.
    void MakeFileNameSafe();
    // The PDF of the image beside it becomes a new record first in the same list.
    void SaveAsPdf();
    // Keeps the file's state as the next version copy and opens the file itself.
    void CreateNewVersion();
    // Asks a new name and lets the nearest folder make a document from a copy of the file.
    void NewDocumentFromTemplate();

    // The preview pane's text for the record (DokumentendateiSummary.cpp): the location,
    // "Dateiname: " with the path and, for an image or text file, the recognised text.
    CString BuildSummaryText();

private:
    void SerializeFields(CArchive& ar, int version);
    void SerializeLists(CArchive& ar, int version, int withChildren);
    // Makes the record the current summary record and hands its text to the preview pane.
    void ShowSummary();

    // The actions of the walks' tables. Each takes the visitor and the continue flag,
    // which the dispatcher clears before the call.
    friend struct DokumentendateiWalkTables;
    int MoveFilesToFolder(CSpider& visitor, int& next);
    int CountDocument(CSpider& visitor, int& next);
    int CreateBinderEntryIfMarked(CSpider& visitor, int& next);
    int CollectIfMarkedToDelete(CSpider& visitor, int& next);
    int MarkReviewed(CSpider& visitor, int& next);
    int MarkForReview(CSpider& visitor, int& next);
    int AddToOcrBatch(CSpider& visitor, int& next);
    int CollectIfMarked(CSpider& visitor, int& next);
    int EnterInFileMap(CSpider& visitor, int& next);
    int Unmark(CSpider& visitor, int& next);
    int AddToKeywordIndex(CSpider& visitor, int& next);
    int MatchSearch(CSpider& visitor, int& next);
    int AddCalendarEntries(CSpider& visitor, int& next);
    int ResetRecognitionIfNoText(CSpider& visitor, int& next);
    int PrepareOcrExchange(CSpider& visitor, int& next);
    int ShowSummaryAndFile(CToTop& visitor, int& next);
    int ReplaceImageFile(CToTop& visitor, int& next);
    int DeleteWithImageFilesAnswer(CToTop& visitor, int& next);
    int EditFile(CToTop& visitor, int& next);
    // The exchange folder's two directions for one document.
    void CopyImageToExchangeFolder(CspStartPrepareOcr& visitor);
    void CollectTextFromExchangeFolder(CspStartPrepareOcr& visitor);

    friend struct DokumentendateiFieldTable;

    using RareTextMember = CString DokumentendateiRareParts::*;
    // The empty text while the record has no rare parts.
    const CString& RareTextOf(RareTextMember member) const;
    // An empty text makes no parts.
    void SetRareText(RareTextMember member, CString value);
    DokumentendateiRareParts& RareParts();
    void TransferRareText(CArchive& ar, RareTextMember member);

    // The lists live in the record, which saves two allocations for each of a large
    // project's documents; the pointers name them for the child-array operations.
    CObArray m_WiedervorlagenList;
    CObArray m_FolgeseitenList;
    CObArray* m_pWiedervorlagen = &m_WiedervorlagenList;
    CObArray* m_pFolgeseiten = &m_FolgeseitenList;
    // Texts, dates and flags each together, so that the record holds no gaps.
    CString m_Bezeichnung;
    CString m_Dateiname;
    CString m_Keywort;
    CString m_Kommentar;
    std::unique_ptr<DokumentendateiRareParts> m_pRare;
    COleDateTime m_Datum;
    COleDateTime m_Eingangsdatum;
    COleDateTime m_Verfallsdatum;
    COleDateTime m_Scandatum;
    int m_Datumsangabe = 0;
    int m_Eingangsdatumsangabe = 0;
    int m_Verfallsdatumsangabe = 0;
    // Lives only in memory: neither the archive nor the XML holds it.
    int m_markiert = 0;
    int m_nicht_automatisch_indizieren = 0;
    int m_noch_mal_uberprufen = 0;
    int m_uberpruft = 0;
    int m_Loschen = 0;
    int m_ist_automatisch_indiziert_worden = 0;
    int m_wurde_mit_Texterkennung_bearbeitet = 0;
    RecordArchiveFrame m_Frame{NewestVersion, 0};
};
