#pragma once
// The follow-up: a reminder under a document, with its due date and time, a remark and
// a done mark with the date and time it was done. It hands its date to the calendar
// walk and tells the folder above it of insertions, changes and its deletion.
//
// Stored image, after the layout number and the note (RecordArchiveFrame, layout 1):
//   Bezeichnung, Datum, Zeit, Bemerkung, erledigt (int32), Datum_erledigt, Zeit_erledigt.

#include "model/RecordArchiveFrame.h"
#include "model/TreeEntry.h"
#include "platform/OleDateTime.h"

#include <memory>

class CMenu;
class COleDataObject;
class CSpider;

// Menu 12563 and its three commands.
constexpr UINT WiedervorlageContextMenuId = 12563;
constexpr UINT ID_WIEDERVORLAGE_KOPIEREN = 12564;
constexpr UINT ID_WIEDERVORLAGE_LOESCHEN = 12565;
constexpr UINT ID_WIEDERVORLAGE_EINFUEGEN = 12566;

// The tab every follow-up form shows first; reading a follow-up puts it back to the
// first one ("Bemerkung").
extern int g_WiedervorlageFormTab;

class CWiedervorlage : public CTreeEntry
{
    DECLARE_SERIAL(CWiedervorlage)
public:
    CWiedervorlage();
    ~CWiedervorlage() override;

    void Serialize(CArchive& ar) override;
    int Accept(CSpider* pVisitor) override;
    // Menu 12563 loaded anew, its commands enabled, tidied; it belongs to the record.
    CMenu* GetContextMenu() override;
    int OnCommand(UINT commandId) override;
    // The base's handling, then at once the nearest folder's notice.
    void OnDeleted() override;
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;
    void Paste() override;
    void Copy() override;
    // The base's handling, the folder's notice one second later, the base's handling again.
    void NotifyChanged(CObject* pSnapshot) override;
    // The folder's notice one second later.
    void OnInserted() override;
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
    CString GetTypeName() override { return L"Wiedervorlage"; }
    CRuntimeClass* GetFormViewClass() override;

    // The record's hook after it was read: the follow-up forms start on their first tab.
    virtual void OnRead();
    // The calendar's answer: one date handed to AddCalendarEntry; sets handled, answers 1.
    virtual int AddToCalendar(CSpider* pVisitor, int& handled);
    // The follow-up read from the data object inserted directly behind this one.
    virtual bool PasteBehind(COleDataObject* pDataObject);
    // A drop: PasteBehind.
    virtual bool DropData(COleDataObject* pDataObject);

    virtual CString GetBezeichnung() const { return m_Bezeichnung; }
    virtual void SetBezeichnung(const CString& text) { m_Bezeichnung = text; }
    virtual COleDateTime GetDatum() const { return m_Datum; }
    virtual void SetDatum(const COleDateTime& date) { m_Datum = date; }
    virtual CString GetZeit() const { return m_Zeit; }
    virtual void SetZeit(const CString& text) { m_Zeit = text; }
    virtual CString GetBemerkung() const { return m_Bemerkung; }
    virtual void SetBemerkung(const CString& text) { m_Bemerkung = text; }
    virtual COleDateTime GetDatum_erledigt() const { return m_Datum_erledigt; }
    virtual void SetDatum_erledigt(const COleDateTime& date) { m_Datum_erledigt = date; }
    virtual CString GetZeit_erledigt() const { return m_Zeit_erledigt; }
    virtual void SetZeit_erledigt(const CString& text) { m_Zeit_erledigt = text; }
    virtual int GetErledigt() const { return m_erledigt; }
    virtual void SetErledigt(int erledigt) { m_erledigt = erledigt; }

    // Makes a follow-up for the parent from the data object's "Wiedervorlage_xml", Unicode
    // or 8-bit text: the child "Wiedervorlage" of the XML's first element. Null otherwise.
    static CWiedervorlage* FromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);

private:
    void SerializeFields(CArchive& ar, int version);
    // Runs the folder's notice a second later unless the record is gone by then.
    void TellFolderLater();

    CString m_Bezeichnung;
    COleDateTime m_Datum;
    CString m_Zeit = L"12:00";
    CString m_Bemerkung;
    COleDateTime m_Datum_erledigt;
    CString m_Zeit_erledigt = L"12:00";
    int m_erledigt = 0;
    std::unique_ptr<CMenu> m_pContextMenu;
    RecordArchiveFrame m_Frame{1, 0};
    // Cleared by the destructor: a delayed notice of a deleted record does nothing,
    // even when another record took its address.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
