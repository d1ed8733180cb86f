#pragma once
// A web user: one account of the web-access service outside the program (surname, first
// name, login name, password, administrator flag, automatic log-out). Nothing in the
// program logs anybody in or acts on the flag or the log-out time; they are the
// service's data. Sessions name their user by its login name (the display name); the
// user announces a rename (CVerweisChanged "WebUserAuswahl") and its deletion
// (CTreeEntryDeleted) to the whole tree, gathers its name for the chooser and enters the
// reference index under the key of its trimmed name.
//
// Stored image (layout 1): the version, surname, first name, login name, password (as
// typed: the service reads it), the flag as int32, the log-out text. The password is a
// secret (WebRecord.h): masked in properties and placeholders, off the clipboard, and a
// project file that holds one is readable by its owner only.

#include "web/WebRecord.h"

class CWebUser : public CWebRecord
{
    DECLARE_SERIAL(CWebUser)
public:
    CWebUser();
    // Tells the tree of the deletion unless the document is closing.
    ~CWebUser() override;

    static const DefinitionClassConstants& Constants();
    const DefinitionClassTable& GetClassTable() const override;
    WebRecordCommands GetCommands() const override;

    // The login name.
    CString GetDisplayName() override;
    // The cached name takes the display name once the user is linked into a list.
    void OnAttached() override;
    void NotifyChanged(CObject* pSnapshot) override;
    void ResetForLoad() override;
    // A user read from a file is linked into its folder's list by the read, which does not
    // attach it: its cached name is the name read, as after an XML read.
    void Serialize(CArchive& ar) override;

    // "CurrentSelectStr" (the cached name) besides the fields.
    CString GetFieldText(const CString& fieldName) override;
    int SetFieldText(const CString& fieldName, const CString& value) override;

    virtual CString GetNachname();
    virtual void SetNachname(const CString& text);
    virtual CString GetVorname();
    virtual void SetVorname(const CString& text);
    virtual CString GetAnmeldename();
    virtual void SetAnmeldename(const CString& text);
    virtual CString GetPasswort();
    virtual void SetPasswort(const CString& text);
    virtual CString GetAutomatischAusloggen();
    virtual void SetAutomatischAusloggen(const CString& text);
    int GetIstAdministrator() const { return m_IstAndminstrator; }
    void SetIstAdministrator(int flag) { m_IstAndminstrator = flag; }

    // After every change: a display name that differs from the cached one, both trimmed,
    // is announced from the top record with the old cached name, and cached trimmed.
    virtual void NotifyNameChanged();

protected:
    const wchar_t* SecretFieldName() const override { return L"Passwort"; }
    std::vector<CString> PlaceholderNames() override;
    bool AnswerRequest(CSpider* pVisitor) override;
    bool RunPasteSteps(COleDataObject* pDataObject, bool dropped) override;
    int RunPasteTests(COleDataObject* pDataObject) override;

private:
    CString m_Nachname;
    CString m_Vorname;
    CString m_Anmeldename;
    CString m_Passwort;
    CString m_AutomatischAusloggen{L"1:00"};
    CString m_CurrentSelectStr;
    int m_IstAndminstrator = 0;
};
