#pragma once
// A web session of the service outside the program: the document it shows, its session
// id, the login name of its user and its last access. The program creates no session
// ids and checks nothing. The session keeps a link to its user that is never stored:
// none (not looked up), not found, or a user, checked alive on every use. The binding
// walk (CspInitReferences mode 1) looks the user up by name, mode 0 forgets the link,
// mode 2 takes the renamed user's new name; a deleted user or a rename drops the link.
//
// Stored image (layout 1): the version, document, session id and user name as archive
// strings, the last access as int32 status and a double day number. The session id is a
// secret (WebRecord.h): masked in properties and placeholders, off the clipboard. In the
// record XML the last access is the attribute "LetzterZugriff", written only when valid.

#include "foundation/system/containers/IndexArray.h"
#include "platform/OleDateTime.h"
#include "web/WebRecord.h"

class CspInitReferences;
class CWebUser;

class CWebSession : public CWebRecord
{
    DECLARE_SERIAL(CWebSession)
public:
    enum class UserLink
    {
        None,
        NotFound,
        User,
    };

    CWebSession();

    static const DefinitionClassConstants& Constants();
    const DefinitionClassTable& GetClassTable() const override;
    WebRecordCommands GetCommands() const override;

    // The user name, "-", the document.
    CString GetDisplayName() override;
    void ResetForLoad() override;

    // "LastTempFilename" and "LetzterZugriff" besides the fields.
    CString GetFieldText(const CString& fieldName) override;
    int SetFieldText(const CString& fieldName, const CString& value) override;

    virtual CString GetDokument();
    virtual void SetDokument(const CString& text);
    virtual CString GetSessionkennung();
    virtual void SetSessionkennung(const CString& text);
    virtual CString GetBenutzer();
    virtual void SetBenutzer(const CString& text);
    // The linked user while it lives; null otherwise.
    virtual CWebUser* GetWebUser();
    // Null sets the link to none.
    virtual void SetWebUser(CWebUser* pUser);
    virtual COleDateTime GetLetzterZugriff();
    virtual void SetLetzterZugriff(const COleDateTime& date);
    UserLink GetUserLinkState() const { return m_LinkState; }

    // Marks the link not found, then looks the trimmed user name up in the walk's web
    // user index, and when nothing matches the first word of it.
    void FindWebUserByName(CspInitReferences& references);

protected:
    const wchar_t* SecretFieldName() const override { return L"Sessionkennung"; }
    std::vector<CString> PlaceholderNames() override;
    void SerializeFields(CArchive& ar, int version) override;
    void SaveOwnXml(TiXmlElement* pElement) override;
    void LoadOwnXml(const TiXmlElement* pElement) override;
    bool AnswerRequest(CSpider* pVisitor) override;
    bool RunPasteSteps(COleDataObject* pDataObject, bool dropped) override;
    int RunPasteTests(COleDataObject* pDataObject) override;

private:
    // Of the matches first to last, the first, replaced by a later one only when it
    // shares strictly more ancestors with the session.
    void PickNearestWebUser(const CIndexArray<CTreeEntry>& index, int first, int last);

    CString m_Dokument;
    CString m_Sessionkennung;
    CString m_Benutzer;
    CString m_LastTempFilename;
    COleDateTime m_LetzterZugriff;
    UserLink m_LinkState = UserLink::None;
    CWebUser* m_pWebUser = nullptr;
};
