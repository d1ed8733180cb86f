#pragma once
// The note every record carries: its id within its document, the dates and the kind
// text that describe it, and its place of storage.

#include "platform/CString.h"
#include "platform/Object.h"
#include "platform/OleDateTime.h"

#include <memory>

class TiXmlElement;
class TiXmlNode;

class CDataNote : public CObject
{
    DECLARE_SERIAL(CDataNote)
public:
    // The four dates are the current local time.
    CDataNote();

    // Layouts 1 and 2 are the same: version, Id, Station, Speicherort, letzte_Anderung,
    // geandert_von, Erstellt_am, erstellt_von, ObjectTyp. Another version fails the load.
    void Serialize(CArchive& ar) override;

    // 0 for a null element.
    virtual int LoadFromXML(TiXmlElement* pElement);
    virtual int SaveToXML(TiXmlNode* pParent, const CString& elementName);
    virtual CString GetTypeName() const;

    virtual COleDateTime GetErstellt_am() const;
    virtual void SetErstellt_am(const COleDateTime& value);
    virtual COleDateTime GetErstellt_von() const;
    virtual void SetErstellt_von(const COleDateTime& value);
    virtual COleDateTime GetGeandert_von() const;
    virtual void SetGeandert_von(const COleDateTime& value);
    virtual int GetId() const;
    virtual void SetId(int value);
    virtual COleDateTime GetLetzte_Anderung() const;
    virtual void SetLetzte_Anderung(const COleDateTime& value);
    virtual CString GetObjectTyp() const;
    virtual void SetObjectTyp(const CString& value);
    virtual CString GetSpeicherort() const;
    virtual void SetSpeicherort(const CString& value);
    virtual int GetStation() const;
    virtual void SetStation(int value);

    // The dates become the current local time, the texts empty and Station 0; the id
    // and the stored version stay.
    virtual void Reset();
    virtual CDataNote* Clone() const;

private:
    struct ReadFromArchive
    {
    };
    // The note the archive makes to read into: its dates are read at once, so the clock
    // is not asked for them.
    explicit CDataNote(ReadFromArchive);

    static constexpr int NewestVersion = 2;

    // What few notes hold, made with the first of it: a kind other than the usual
    // "DataNote", a place of storage, a layout older than the newest kept for writing.
    // A note without it has the usual kind, no place and the newest layout; a project
    // holds a note for each record.
    struct RareParts
    {
        bool bOwnObjectTyp = false; // ObjectTyp instead of the usual kind
        CString ObjectTyp;
        CString Speicherort;
        int StoreVersion = NewestVersion;
    };
    RareParts& Rare();
    // Lets go of the parts once they hold only what a note without them answers.
    void DropRareIfUsual();
    int StoreVersion() const { return m_pRare != nullptr ? m_pRare->StoreVersion : NewestVersion; }

    // The values in an order without gaps.
    COleDateTime m_Erstellt_am;
    COleDateTime m_erstellt_von;
    COleDateTime m_geandert_von;
    COleDateTime m_letzte_Anderung;
    std::unique_ptr<RareParts> m_pRare;
    int m_Id = 0;
    int m_Station = 0;
};
