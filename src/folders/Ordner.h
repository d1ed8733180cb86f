#pragma once
// The folder: the record that stands for a directory on disk, below the project, an
// archive or another folder. It holds binders, sub-folders and documents, in that order
// in every walk and every image except layout 1, the numbering rule of its new files
// and a map from its documents' file names to the documents.
//
// Stored image (RecordArchiveFrame: layout number, note as an object), then by layout
// the fields and lists of OrdnerLayouts.cpp; texts are Pfad, Bezeichner, Memo and
// Dateibezeichnung, everything else an int. The lists are CObArray objects; a "."
// copy carries none. In layouts 11 to 17 the sub-folders are stored only with
// Struktur_speichern, else an empty list stands in their place.
//
// The same image alone, without any header, is the folder's "Ordner.inf" in its
// directory (OrdnerInfoFile.cpp).

#include "foundation/system/paths/Directory.h"
#include "model/RecordArchiveFrame.h"
#include "platform/Maps.h"
#include "platform/Menu.h"
#include "platform/OleDateTime.h"
#include "project/BinderFolderDocumentLists.h"

#include <memory>
#include <optional>
#include <vector>

class CFilename;
class CGetNextFilename;
class CInsertNewFile;
class CspUpdateSearchInfo;
class CspUpdateSearchInfoFolder;
class CttCreateNewDocumentFromFilename;
class CttDeleteDocumentReferences;
class CttMoveMarkedDocuments;
struct CIndexTabOptions;
class CttNewOrdnerOnSameLevel;
class CttOrdnerinfo;
class CttOrdnername;
class CttPfadstring;

// Tree images of the folder, as resource ids of the application image list.
constexpr UINT OrdnerBitmap = 12024;
constexpr UINT OrdnerMarkedBitmap = 12025;
constexpr UINT OrdnerTopCheckedBitmap = 12026;
constexpr UINT OrdnerTopBitmap = 12027;
constexpr UINT OrdnerMissingBitmap = 12028;
constexpr UINT OrdnerColourBitmaps[] = {12030, 12032, 12033, 12034};
constexpr UINT OrdnerNotCurrentBitmap = 12031;
// Always enabled in the folder's command state.
constexpr UINT ID_NEUE_MAPPE = 12052;
// The info file in each folder's directory.
inline constexpr const wchar_t* OrdnerInfFileName = L"Ordner.inf";
// The info file's path in the directory, without looking at the disk; empty for no
// directory or a path the system cannot take.
CString InfFilePathIn(const CDirectory& directory);

class COrdner : public CBinderFolderDocumentLists
{
    DECLARE_SERIAL(COrdner)
public:
    COrdner();
    ~COrdner() override;

    void Serialize(CArchive& ar) override;
    int Accept(CSpider* pVisitor) override;
    // The binders, the sub-folders and the documents, so that walks of the subtree reach them.
    int AcceptChildren(CSpider* pVisitor) override;
    int AcceptToTop(CToTop* pVisitor) override;
    // An index-file folder shows no children in the tree although it holds them.
    void InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand) override;
    int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI) override;
    CTreeEntry* AddCopyOf(CObject* pSource) override;
    void OnCreated() override;
    void OnDeleted() override;
    void NotifyChanged(CObject* pSnapshot) override;
    CString GetDisplayName() override;
    CString GetHelpPage() override;
    CRuntimeClass* GetFormViewClass() override;
    int GetImageIndex() override;
    CString GetFieldText(const CString& fieldName) override;
    int SetFieldText(const CString& fieldName, const CString& value) override;
    void ReplacePlaceholders(CString& text) override;
    UINT GetClipboardFormat() override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;
    int SaveToXML(TiXmlElement* pElement, const CString& typeName) override;
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;
    int CanPaste(COleDataObject* pDataObject, int keyState) override;
    CString GetTypeName() override { return L"Ordner"; }

    // The tree image's resource id (GetImageIndex answers its place in the image list).
    UINT GetImageBitmap();

    int GetCheckChildren_geschickt() const { return m_CheckChildren_geschickt; }
    void SetCheckChildren_geschickt(int value) { m_CheckChildren_geschickt = value; }
    CString GetBezeichner() const { return m_Bezeichner; }
    void SetBezeichner(const CString& value) { m_Bezeichner = value; }
    CDirectory Get_Verzeichnis() const { return m_Verzeichnis; }
    void Set_Verzeichnis(const CDirectory& value) { m_Verzeichnis = value; }
    int Getsofort_auf_Dokumente_untersuchen() const { return m_sofort_auf_Dokumente_untersuchen; }
    void Setsofort_auf_Dokumente_untersuchen(int value) { m_sofort_auf_Dokumente_untersuchen = value; }
    CString GetPfad() const { return m_Pfad; }
    // Stores a different name and tells the views on the user-interface thread.
    void SetPfad(const CString& value);
    int Getaktuell() const { return m_aktuell; }
    void Setaktuell(int value) { m_aktuell = value; }
    int Getmarkiert() const { return m_markiert; }
    void Setmarkiert(int value) { m_markiert = value; }
    CString GetMemo() const { return m_Memo; }
    void SetMemo(const CString& value) { m_Memo = value; }
    CString GetDateibezeichnung() const { return m_Dateibezeichnung; }
    void SetDateibezeichnung(const CString& value) { m_Dateibezeichnung = value; }
    int GetAnzahl_Stellen() const { return m_Anzahl_Stellen; }
    void SetAnzahl_Stellen(int value) { m_Anzahl_Stellen = value; }
    int Getnachste_ID() const { return m_nachste_ID; }
    void Setnachste_ID(int value) { m_nachste_ID = value; }
    int GetScan_Datum_ubernehmen() const { return m_Scan_Datum_ubernehmen; }
    void SetScan_Datum_ubernehmen(int value) { m_Scan_Datum_ubernehmen = value; }
    int Getoben_einfugen() const { return m_oben_einfugen; }
    void Setoben_einfugen(int value) { m_oben_einfugen = value; }
    int GetErfassen_mit___() const { return m_Erfassen_mit___; }
    void SetErfassen_mit___(int value) { m_Erfassen_mit___ = value; }
    int GetDateiname_manuell_vergeben() const { return m_Dateiname_manuell_vergeben; }
    void SetDateiname_manuell_vergeben(int value) { m_Dateiname_manuell_vergeben = value; }
    int GetOrdner_alphabetisch_sortieren() const { return m_Ordner_alphabetisch_sortieren; }
    void SetOrdner_alphabetisch_sortieren(int value) { m_Ordner_alphabetisch_sortieren = value; }
    int GetNicht_bei_der_Suche_einbeziehen() const { return m_Nicht_bei_der_Suche_einbeziehen; }
    void SetNicht_bei_der_Suche_einbeziehen(int value) { m_Nicht_bei_der_Suche_einbeziehen = value; }
    int GetFarbe() const { return m_Farbe; }
    void SetFarbe(int value) { m_Farbe = value; }
    void DeleteDokumente();

    int GetSchnelltaste_Strg_() const { return m_Schnelltaste_Strg_; }
    void SetSchnelltaste_Strg_(int value) { m_Schnelltaste_Strg_ = value; }
    int GetStruktur_speichern() const { return m_Struktur_speichern; }
    void SetStruktur_speichern(int value) { m_Struktur_speichern = value; }
    int GetVerwende_Indexdatei() const { return m_Verwende_Indexdatei; }
    void SetVerwende_Indexdatei(int value) { m_Verwende_Indexdatei = value; }
    int GetAllowDocumentsMoveFromThisFolder_DragDrop() const { return m_AllowDocumentsMoveFromThisFolder_DragDrop; }
    void SetAllowDocumentsMoveFromThisFolder_DragDrop(int value) { m_AllowDocumentsMoveFromThisFolder_DragDrop = value; }
    int GetModified() const { return m_modified; }
    void SetModifiedFlag(int value) { m_modified = value; }
    COleDateTime GetInfoReadTimeStamp() const { return m_InfoReadTimeStamp; }
    void SetInfoReadTimeStampValue(const COleDateTime& value) { m_InfoReadTimeStamp = value; }
    int GetStoreVersion() const { return m_Frame.GetStoreVersion(); }
    // Only layouts 1 to 17; 0, changing nothing, for any other value.
    int SetStoreVersion(int version) { return m_Frame.SetStoreVersion(version); }

    CObArray** GetMappenMember() { return &m_pMappen; }
    CObArray** GetOrdnerMember() { return &m_pOrdner; }
    CMapStringToOb& GetDocumentMap() { return m_DocumentMap; }

    // Directory path and info file.
    // _Verzeichnis directly under the project, else the path the ancestors build.
    CDirectory GetDirectory();
    // The path the ancestors build for a folder below this one, the steps from here down
    // to it (each a GetPfadStep) already made.
    CDirectory GetDirectoryBelow(const CString& steps);
    // What this folder adds to a path string below it: Pfad as it stands, then "/".
    CString GetPfadStep() const;
    // This folder's step of CttPfadstring; FALSE stops the walk.
    BOOL AppendPfadstring(CttPfadstring& visitor);
    BOOL IsDirectoryMissing();
    BOOL HasPfad() const;
    // The path of "Ordner.inf" in the folder's directory; empty when the folder has no
    // directory of its own: Pfad is no plain name inside the parent's directory.
    CString GetInfFilePath();
    // GetInfFilePath for the folder's directory as given, its names already checked.
    CString GetInfFilePathIn(const CDirectory& directory);
    // TRUE when Pfad is empty or a plain name inside the parent's directory, and with it
    // the Pfad of every folder up to the archive or top folder.
    BOOL HasPlainPfad() const;
    BOOL HasPlainPfadsUp();
    void SetInfoReadTimeStamp(const CFilename& file);
    // Brings Pfad and Bezeichner in line with the directory that holds the info file.
    void CheckDirectoryName(const CString& infFilePath);
    void RebuildDocumentCache();

    // Reconciliation with the directory: it only adds records and changes nothing on
    // disk. The counter is the caller's: the directory is listed while it is below 2,
    // each level down adds 1; 0 takes in two levels, -999999 the whole tree.
    void SyncWithDirectory(int& depth);
    // The record made for the file, null when none was; the caller sends the notice.
    CTreeEntry* AddDocumentForFile(const CString& fileName);
    // Before the tree refills the folder's items: a reconciliation from 0, then the sort
    // by shown names; nothing while the refill switch is off.
    void RefreshChildren();
    void Synchronize() override { RefreshChildren(); }
    // FALSE only while just current folders are shown and this one is not current.
    BOOL IsShown();
    int IsVisible() override { return IsShown(); }
    // Creates the directory when missing and writes the info file; modified stays 1
    // when that fails, so that the next CspWriteInf tries again. FALSE only after a
    // failure, whose system text reason then holds; nothing to write is no failure.
    BOOL EnsureDirectoryAndSaveInf(CString* pReason = nullptr);
    // LoadInfData, then the registered calendar walk over the documents when it read.
    void ReloadInfData(const CString& directoryName);

    // Answers to walks (OrdnerAnswers.cpp); a FALSE answer keeps the walk from the
    // children, or from the folders above.
    BOOL UnselectFolder();
    BOOL CheckPathUmlauts(CspUpdateSearchInfo& visitor);
    BOOL AddToFolderList(CspUpdateSearchInfoFolder& visitor);
    BOOL AppendFolderName(CttOrdnername& visitor);
    BOOL AppendFolderInfo(CttOrdnerinfo& visitor);
    BOOL RemoveDocumentReference(CttDeleteDocumentReferences& visitor);
    void ToggleMark() override;
    void DeleteDocuments() { DeleteDokumente(); }
    BOOL HasDocuments() const { return HasDokumente(); }
    BOOL IsTopFolder();

    // New folders (OrdnerNewFolders.cpp).
    COrdner* CreateSubFolder(const CString& designation, BOOL select);
    void CreateParallelFolder();
    // The context menu 12048, loaded anew and owned until the next request; its
    // commands (OrdnerCommands.cpp).
    CMenu* GetContextMenu() override;
    int OnCommand(UINT commandId) override;
    // "Löschen": the record only, after the questions; the directory stays on disk.
    void DeleteWithQuestion();
    // "Neue Mappe": a new binder at the end of the folder's binders, selected.
    void NewMappe();
    // "Neuer untergeordneter Ordner": the folder-name dialog, then the selected sub-folder.
    void NewSubFolderWithPrompt();
    // "TestXml": the folder written to its XML file and read back into a folder on the side.
    void TestXml();
    // Command "Register anlegen": the options dialog, then the series it chooses.
    void CreateIndexTabs();
    // Command "KI-Analyse für alle unbearbeiteten Dokumente": collects every document of
    // the subtree with recognised text and no answer file yet, shows the start text and
    // leaves the analysis to a detached worker; returns at once.
    void StartAiBatchAnalysis();
    // Every name of the series that no sub-folder has as its Bezeichner yet becomes a
    // sub-folder at the end, with its directory and info file.
    void CreateIndexTabs(const CIndexTabOptions& options);
    int CreateFolderOnSameLevel(CttNewOrdnerOnSameLevel& visitor);

    // Answers whose work comes with taking files in, new document names and moving
    // marked entries.
    void MoveMarkedHere(CttMoveMarkedDocuments& visitor);
    void OpenInExplorer();
    void InsertNewFile(CInsertNewFile& visitor);
    void CreateDocumentFromFile(CttCreateNewDocumentFromFilename& visitor);
    void GetNextFilename(CGetNextFilename& visitor);

    // Moving the marked entries of the active project in here (OrdnerMoveMarked.cpp):
    // 0 without an active project tree, else 1; a refusal or failure ends the command
    // with CUserException after its message.
    int MoveMarkedHere();
    void MoveDocumentHere(CTreeEntry* pDocument, std::vector<COrdner*>& affected);
    void MoveEntryHere(const CString& sourceDirectory, CTreeEntry* pEntry, CTreeEntry* pContainer,
                       CObArray** ppTargetList, BOOL reparent, COrdner* pSourceFolder, std::vector<COrdner*>& affected);
    void MoveImageDocument(CTreeEntry* pDocument, const CString& sourcePath, CTreeEntry* pContainer,
                           CObArray** ppTargetList, BOOL reparent);
    void MoveOtherDocument(CTreeEntry* pDocument, const CString& sourcePath, CTreeEntry* pContainer,
                           CObArray** ppTargetList, BOOL reparent);
    // The folder and its whole directory into this folder; skipped when this folder lies
    // inside it.
    void MoveFolderHere(COrdner* pFolder, std::vector<COrdner*>& affected);
    // Takes the document out of the list that holds it into the given list and parent.
    void AdoptDocument(CTreeEntry* pDocument, CTreeEntry* pNewParent, CObArray** ppNewList);

    // New document names and files (OrdnerNewFiles.cpp, OrdnerTakeOver.cpp).
    // The numbering rule: raises nachste_ID until neither name + extension nor name +
    // "a" + extension exists in the directory.
    void NextNumberedName(CString& name, CString& path, CString& pathWithA, const CString& extension,
                          const CString& directory);
    // The page's record in the list of the container (this folder, or the main
    // document for a follow page); path becomes the page's unique file path.
    CTreeEntry* CreateScannedDocument(CTreeEntry* pContainer, CObArray** ppList, CString& path,
                                      CTreeEntry* pMainDocument, CGetNextFilename& visitor);
    // Empty unless the folder asks for names; then the designation as typed, and the
    // title its identifier form.
    CString AskScanFileName(CString& title, const CString& drive, const CString& folder, const CString& extension);
    void ApplyNewDocumentRules(CTreeEntry* pRecord, const CString& designation, CGetNextFilename& visitor,
                               const CString& title, const CString& extension, int& insertAtTop,
                               BOOL followPage);
    void RegisterScannedName(CTreeEntry* pRecord, const CString& title, const CString& extension, BOOL followPage);
    // Run when the folder becomes the selected entry: the scan group starts anew.
    void ResetScanGroup();
    void NotifyContentChanged() override { ResetScanGroup(); }
    // FALSE when the user cancelled; the designation is the name as typed, the title
    // its ASCII spelling, free in the directory with and without "a".
    BOOL AskImportFileName(CString& title, CString& designation, const CString& extension,
                           const CString& directory);
    // Copies the source in under the title (or the next numbered name when that is
    // taken) and only then removes it and moves its ".txt"; null, the source kept,
    // after any failure, which the error window names.
    CTreeEntry* MoveFileIntoFolder(const CString& sourcePath, CString title, const CString& directory,
                                   const CString& designation);

    // Clipboard and shell operations (OrdnerShellOperations.cpp). The directory opens
    // in the desktop's file manager, or goes to the clipboard as text.
    void CopyDirectoryPathToClipboard();
    // The clipboard's text as a new HTML document with its ".txt"; nothing without text.
    void InsertClipboardTextAsDocument();
    CTreeEntry* CreateHtmlDocument(const CString& title, const CString& designation);
    // A folder from the clipboard after this one, else a binder as this folder's first.
    void Paste() override;
    // Command "Dokument importieren": a picked file copied in under its own name.
    void ImportDocument();

    // Takes over the stored fields, the note and the children of a folder read
    // completely; the source keeps its defaults and no children.
    void TakeOverContent(COrdner& source);

private:
    // Where a reconciliation stands at a folder: the steps below the folder it started
    // with, so that no folder's directory is built by walking up the whole tree again.
    struct SyncPlace
    {
        COrdner* pStart = nullptr;
        // The GetPfadStep of each folder below the start down to this one.
        CString steps;
        CDirectory directory;
        // HasPlainPfadsUp of this folder.
        BOOL plainPfads = TRUE;
    };
    // This folder's place, a sub-folder of the folder at the parent's place.
    SyncPlace PlaceBelow(const SyncPlace& parent);
    void SyncAsSubFolder(int& depth, const SyncPlace& parent, std::optional<SyncPlace>& place,
                         bool mapIsCurrent);
    void SyncWithDirectoryAt(int& depth, const SyncPlace& place, bool mapIsCurrent);
    // The sub-folder of that directory name, made at position 0 with the directory's
    // info file when there is none; null after a failure. A new one comes with its place
    // unless its info file changed its Pfad, and with whether its file-name map is
    // already built.
    COrdner* FindOrCreateSubFolder(const CString& name, const SyncPlace& place,
                                   std::optional<SyncPlace>& newPlace, bool& mapIsCurrent);

    void SerializeLayout(CArchive& ar, int version);
    void SerializeLists(CArchive& ar, int version, int withChildren);
    void ResetBeforeRead();

    std::unique_ptr<CMenu> m_pContextMenu;
    int m_CheckChildren_geschickt = 0;
    CString m_Bezeichner;
    CDirectory m_Verzeichnis;
    int m_sofort_auf_Dokumente_untersuchen = 0;
    CString m_Pfad;
    int m_aktuell = 1;
    int m_markiert = 0;
    CString m_Memo;
    CString m_Dateibezeichnung{L"Bild"};
    int m_Anzahl_Stellen = 4;
    int m_nachste_ID = 0;
    int m_Scan_Datum_ubernehmen = 0;
    int m_oben_einfugen = 0;
    int m_Erfassen_mit___ = 0;
    int m_Dateiname_manuell_vergeben = 0;
    int m_Ordner_alphabetisch_sortieren = 1;
    int m_Nicht_bei_der_Suche_einbeziehen = 0;
    int m_Farbe = 0;
    int m_Schnelltaste_Strg_ = 0;
    CString m_Schnelltaste_Strg_Str;
    int m_Struktur_speichern = 0;
    int m_Verwende_Indexdatei = 0;
    int m_AllowDocumentsMoveFromThisFolder_DragDrop = 0;
    CMapStringToOb m_DocumentMap{10};
    // Stands in for the sub-folders in images that do not store them; a member, so
    // that the archive never takes one folder's list for another's.
    CObArray m_NoSubFolders;
    int m_modified = 0;
    COleDateTime m_InfoReadTimeStamp;
    RecordArchiveFrame m_Frame{17, 0};

    friend struct OrdnerStoredFields;
    friend struct OrdnerFieldAccess;
};
