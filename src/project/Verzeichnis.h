#pragma once
// The archive: the record that binds a directory on disk to the project. It holds
// binders, top folders and documents, in that order in every walk and every image,
// and the numbering rule of its new files.
//
// Stored image, after the layout number and the note (RecordArchiveFrame):
//   6, 5: Bezeichnung, _Verzeichnis, Memo, Dateibezeichnung (texts); Anzahl_Stellen,
//         nachste_ID, Schnelltaste_Strg_ (ints); the three flags as ints; list of
//         binders; list of documents
//   4: without Dateiname_manuell_vergeben;  3: also without Ordner_alphabetisch_sortieren
//   2: also without sofort_auf_Dokumente_untersuchen
//   1: as 2, with the list of folders between binders and documents
// The lists are CObArray objects; a "." copy carries none. Folders are not stored
// from layout 2 on: reconciliation finds them again.

#include "model/RecordArchiveFrame.h"
#include "project/BinderFolderDocumentLists.h"
#include "foundation/system/paths/Directory.h"
#include "platform/Maps.h"

#include <memory>

class CGetNextFilename;
class CMenu;
class CspUpdateSearchInfoFolder;
class CttCreateNewDocumentFromFilename;
class CttOrdnerinfo;
class CttOrdnername;
class CttPfadstring;

// Menu 13016 and its six commands.
constexpr UINT VerzeichnisContextMenuId = 13016;
constexpr UINT ID_VERZEICHNIS_KOPIEREN = 13017;
constexpr UINT ID_VERZEICHNIS_LOESCHEN = 13018;
constexpr UINT ID_VERZEICHNIS_EINFUEGEN = 13019;
constexpr UINT ID_VERZEICHNIS_NEUE_MAPPE = 13020;
constexpr UINT ID_VERZEICHNIS_NEUER_ORDNER = 13021;
constexpr UINT ID_VERZEICHNIS_IM_EXPLORER = 13022;

class CVerzeichnis : public CBinderFolderDocumentLists
{
    DECLARE_SERIAL(CVerzeichnis)
public:
    CVerzeichnis();
    ~CVerzeichnis() override;

    void Serialize(CArchive& ar) override;
    int Accept(CSpider* pVisitor) override;
    int AcceptChildren(CSpider* pVisitor) override;
    int AcceptToTop(CToTop* pVisitor) override;
    void OnCreated() override;
    // A binder through the copy-in the folders install; anything else: no copy.
    CTreeEntry* AddCopyOf(CObject* pSource) override;
    void NotifyContentChanged() override;
    CString GetDisplayName() override;
    CString GetHelpPage() override;
    int GetImageIndex() override;
    CString GetFieldText(const CString& fieldName) override;
    int SetFieldText(const CString& fieldName, const CString& value) override;
    void ReplacePlaceholders(CString& text) override;
    UINT GetClipboardFormat() override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;
    int SaveToXML(TiXmlElement* pElement, const CString& typeName) override;
    CString GetTypeName() override { return L"Verzeichnis"; }
    // "CVerzeichnis_Dialog", a class known by name only.
    CRuntimeClass* GetFormViewClass() override;

    // The commands of menu 13016 (VerzeichnisCommands.cpp).
    // Loaded anew each time; 13022 disabled without a directory.
    CMenu* GetContextMenu() override;
    // 1 for 13020 (enabled) and 13022 (enabled with a directory); 0 for the rest.
    int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI) override;
    // 0 in every case, so that the tree view's dispatch goes on.
    int OnCommand(UINT commandId) override;
    void Copy() override;
    // An archive on the clipboard goes right after this one, else a binder first
    // among the binders; nothing usable changes nothing.
    void Paste() override;
    int CanPaste(COleDataObject* pDataObject, int keyState) override;
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;
    // 1 only for what DropData takes, an archive; a binder dropped here would be lost.
    int CanAcceptDrop(COleDataObject* pDataObject);
    // The archive read from the data object right after this one.
    int DropData(COleDataObject* pDataObject);
    // Asks 19050; on Yes the archive and its subtree leave the project, the files stay.
    void DeleteWithQuestion();
    void NewMappe();
    void CreateFolder();
    // The directory, created when missing, in the desktop's file manager; no wait.
    void OpenInExplorer();

    // Reconciliation with the directory (VerzeichnisSync.cpp): it only adds records and
    // changes nothing on disk. Nothing unless CheckChildren_geschickt or
    // sofort_auf_Dokumente_untersuchen is set.
    void ReconcileShallow();
    void ReconcileWithDirectory(int deep);
    void SyncSubDirectory(const CString& name, int deep);
    // The record made for the file, null when none was; the caller sends the notice.
    CTreeEntry* AddDocumentForFile(const CString& fileName, CMapStringToOb& map);
    // Before the tree refills the archive's items: deep the first time, while the archive
    // has not found its directory (its folders live in their own info files, not in the
    // project file), shallow from then on; then the sort by shown names. Nothing while
    // the refill switch is off.
    void RefreshChildren();
    void Synchronize() override { RefreshChildren(); }
    // TRUE at once while the archive has not been reconciled, so that it shows content.
    int CountInSubtree(int visibleOnly = 0);
    int HasChildItems(int visibleOnly) override { return CountInSubtree(visibleOnly); }
    // _Verzeichnis placed in the documents directory when relative, as the folders'
    // paths below the archive have it.
    CString GetResolvedDirectory() const;

    CString GetBezeichnung() const { return m_Bezeichnung; }
    void SetBezeichnung(const CString& value) { m_Bezeichnung = value; }
    CString Get_Verzeichnis() const { return m_Verzeichnis; }
    void Set_Verzeichnis(const CString& value) { m_Verzeichnis = value; }
    CString GetMemo() const { return m_Memo; }
    void SetMemo(const CString& value) { m_Memo = value; }
    CString GetDateibezeichnung() const { return m_Dateibezeichnung; }
    void SetDateibezeichnung(const CString& value) { m_Dateibezeichnung = value; }
    int GetAnzahl_Stellen() const { return m_Anzahl_Stellen; }
    void SetAnzahl_Stellen(int value) { m_Anzahl_Stellen = value; }
    int Getnachste_ID() const { return m_nachste_ID; }
    void Setnachste_ID(int value) { m_nachste_ID = value; }
    int GetSchnelltaste_Strg_() const { return m_Schnelltaste_Strg_; }
    void SetSchnelltaste_Strg_(int value) { m_Schnelltaste_Strg_ = value; }
    int Getsofort_auf_Dokumente_untersuchen() const { return m_sofort_auf_Dokumente_untersuchen; }
    void Setsofort_auf_Dokumente_untersuchen(int value) { m_sofort_auf_Dokumente_untersuchen = value; }
    int GetOrdner_alphabetisch_sortieren() const { return m_Ordner_alphabetisch_sortieren; }
    void SetOrdner_alphabetisch_sortieren(int value) { m_Ordner_alphabetisch_sortieren = value; }
    int GetDateiname_manuell_vergeben() const { return m_Dateiname_manuell_vergeben; }
    void SetDateiname_manuell_vergeben(int value) { m_Dateiname_manuell_vergeben = value; }
    int GetCheckChildren_geschickt() const { return m_CheckChildren_geschickt; }
    void SetCheckChildren_geschickt(int value) { m_CheckChildren_geschickt = value; }
    void DeleteDokumente();
    // New document files in the archive (VerzeichnisNewFiles.cpp). Without a directory
    // the scanned page is refused with CUserException after the error window told why.
    void GetNextFilename(CGetNextFilename& visitor);
    static CString ChooseScanExtension(CGetNextFilename& visitor);
    CTreeEntry* CreateScannedDocument(const CString& path, const CString& title, CGetNextFilename& visitor);
    // 1 unless the user cancelled the name; the visitor's Created is the new record,
    // null when the file could not be copied in.
    int CreateDocumentFromFile(CttCreateNewDocumentFromFilename& visitor);
    int AskImportFileName(CString& title, const CString& drive, const CString& folder, const CString& extension,
                          CString& targetPath);

    // _Verzeichnis as it is, not resolved against the documents directory.
    CDirectory GetDirectory() const;
    int GetStoreVersion() const { return m_Frame.GetStoreVersion(); }
    // Only layouts 1 to 6; 0, changing nothing, for any other value.
    int SetStoreVersion(int version) { return m_Frame.SetStoreVersion(version); }

    // The run-time mark, the three child lists and the note go; the fields stay.
    void ClearContents();

    void AppendFolderInfo(CttOrdnerinfo& visitor);
    void AppendFolderName(CttOrdnername& visitor);
    // _Verzeichnis + "/" + the path so far; a relative result goes below the
    // documents directory.
    void AppendPfadstring(CttPfadstring& visitor);
    void AddToFolderList(CspUpdateSearchInfoFolder& visitor);

private:
    // The deep reconciliation of an archive not reconciled yet, the gate opened for it
    // once; the archive's own views are told.
    void ReconcileFirstTime();
    void SerializeFields(CArchive& ar, int version);
    void SerializeLists(CArchive& ar, int version, int withChildren);

    CString m_Bezeichnung;
    CString m_Verzeichnis;
    CString m_Memo;
    CString m_Dateibezeichnung;
    int m_Anzahl_Stellen = 4;
    int m_nachste_ID = 0;
    int m_Schnelltaste_Strg_ = 0;
    int m_sofort_auf_Dokumente_untersuchen = 0;
    int m_Ordner_alphabetisch_sortieren = 0;
    int m_Dateiname_manuell_vergeben = 0;
    int m_CheckChildren_geschickt = 0;
    RecordArchiveFrame m_Frame{6, 0};
    std::unique_ptr<CMenu> m_pContextMenu;
};

// The archive read from a data object ("Verzeichnis_xml", else the plain texts), not
// yet in any list; the caller owns it. Null when no text or no "Verzeichnis" element
// under the first top-level element is there.
CVerzeichnis* ReadVerzeichnisFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);
// The archive probe of a drop on the target: 1 or 0 when it answers; FALSE when it
// does not answer (format not registered or not offered, target refuses changes).
BOOL CanPasteVerzeichnis(CTreeEntry* pTarget, COleDataObject* pDataObject, int& answer);
// An archive read from the data object, inserted as the next sibling of the archive
// (first when the archive is not in its list) and marked; false when none was read or
// the archive is gone or has no parent.
bool PasteVerzeichnisAfter(COleDataObject* pDataObject, CVerzeichnis* pVerzeichnis);
