/*
 * Gives the framework's exceptions their German message texts and throws them as heap objects. The
 * text comes from the virtual BuildMessage: GetErrorMessage copies it into a buffer,
 * GetErrorMessageText returns it whole and ReportError shows it. File and archive exceptions
 * choose a pattern by m_cause and put the file's name into it. For system failures,
 * OsErrorToException first turns an errno into such a cause.
 */
#include "platform/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cwchar>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace
{
// The pattern with "%1" replaced by the file's name, or by a word for a file without one.
CString NameInto(const wchar_t* pattern, const CString& fileName)
{
    CString text(pattern);
    // A pattern without "%1", such as the one for the cause none, passes through unchanged.
    text.Replace(L"%1", fileName.IsEmpty() ? L"eine unbenannte Datei" : fileName.GetString());
    return text;
}
} // namespace

void CException::Delete()
{
    // After this the object may be gone, so the catcher must not touch it again. An exception
    // built with bAutoDelete FALSE stays alive and belongs to whoever created it.
    if (m_bAutoDelete)
        delete this;
}

CString CException::BuildMessage() const
{
    return CString();
}

CString CException::GetErrorMessageText() const
{
    return BuildMessage();
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    // Held in a local so that the characters stay alive while they are copied below.
    const CString message = BuildMessage();
    // The test for zero also protects the subtraction below: 0 - 1 in size_t would wrap to a huge
    // limit. With nMaxError 10 and a message of 30 characters, 9 are copied and the terminator
    // goes to index 9.
    if (lpszError != nullptr && nMaxError > 0)
    {
        const size_t length =
            std::min(static_cast<size_t>(message.GetLength()), static_cast<size_t>(nMaxError) - 1);
        std::wmemcpy(lpszError, message.GetString(), length);
        lpszError[length] = L'\0';
    }
    // The answer depends on the message alone, so a call with a null buffer still tells whether
    // there is one.
    return message.IsEmpty() ? FALSE : TRUE;
}

// The exception's own message wins; nMessageID is used only when BuildMessage gives an empty text,
// and the general text only when the id is 0 too.
int CException::ReportError(UINT nType, UINT nMessageID)
{
    const CString message = BuildMessage();
    if (!message.IsEmpty())
        return AfxMessageBox(message, nType);
    if (nMessageID != 0)
        return AfxMessageBox(nMessageID, nType);
    return AfxMessageBox(CString(L"Es ist keine Fehlermeldung verfügbar."), nType);
}

CString CMemoryException::BuildMessage() const
{
    return CString(L"Nicht genügend Arbeitsspeicher.");
}

CString CNotSupportedException::BuildMessage() const
{
    return CString(L"Es wurde ein nicht unterstützter Vorgang versucht.");
}

CString CInvalidArgException::BuildMessage() const
{
    return CString(L"Es wurde ein ungültiges Argument übergeben.");
}

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName)
{
}

// Several errno values share one cause, so the exact number survives only in m_lOsError. The
// causes removeCurrentDir, directoryFull and endOfFile never come from here.
int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError)
    {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    // EISDIR arrives here when CFile::Open meets a folder, EEXIST when CFile::Rename finds its
    // target taken.
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case ESPIPE:
    case EINVAL:
    case EOVERFLOW:
        return badSeek;
    case EIO:
        return hardIO;
    // flock reports EWOULDBLOCK when another open holds a conflicting lock, which is how a share
    // conflict in CFile::Open gets this cause.
    case EWOULDBLOCK:
    case EBUSY:
    case ETXTBSY:
        return sharingViolation;
    case ENOLCK:
        return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    // OsErrorToException would turn 0 into none, and the message would then say that no error
    // occurred; a thrown exception gets genericException instead.
    AfxThrowFileException(lOsError == 0 ? genericException : OsErrorToException(lOsError), lOsError,
                          lpszFileName);
}

CString CFileException::BuildMessage() const
{
    // Indexed by m_cause, so the order must follow the enum in CFileException: diskFull is 13 and
    // finds the fourteenth text. A new cause needs its pattern at the same place.
    static const wchar_t* const patterns[] = {
        L"Es ist kein Fehler aufgetreten.",
        L"Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.",
        L"%1 wurde nicht gefunden.",
        L"%1 enthält einen ungültigen Pfad.",
        L"%1 konnte nicht geöffnet werden, weil zu viele Dateien geöffnet sind.",
        L"Der Zugriff auf %1 wurde verweigert.",
        L"Mit %1 ist ein ungültiges Datei-Handle verbunden.",
        L"%1 konnte nicht entfernt werden, weil es das aktuelle Verzeichnis ist.",
        L"%1 konnte nicht erstellt werden, weil das Verzeichnis voll ist.",
        L"Positionieren in %1 ist fehlgeschlagen.",
        L"Beim Zugriff auf %1 wurde ein Hardware-E/A-Fehler gemeldet.",
        L"Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten.",
        L"Beim Zugriff auf %1 ist eine Sperrverletzung aufgetreten.",
        L"Datenträger voll beim Zugriff auf %1.",
        L"Es wurde versucht, über das Ende von %1 hinaus zuzugreifen.",
    };
    const int count = static_cast<int>(sizeof(patterns) / sizeof(patterns[0]));
    // m_cause is public and may hold any number; one outside the table, such as -1 or 15, gets the
    // text for genericException.
    return NameInto(patterns[m_cause >= 0 && m_cause < count ? m_cause : genericException], m_strFileName);
}

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName)
{
}

CString CArchiveException::BuildMessage() const
{
    // Follows the enum of CArchiveException, whose numbers differ from those of CFileException:
    // endOfFile is 3 here and 14 there, so causes must not be passed from one class to the other.
    static const wchar_t* const patterns[] = {
        L"Es ist kein Fehler aufgetreten.",
        L"Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.",
        L"Es wurde versucht, in das zum Lesen geöffnete Archiv %1 zu schreiben.",
        L"Es wurde versucht, über das Ende von %1 hinaus zuzugreifen.",
        L"Es wurde versucht, aus dem zum Schreiben geöffneten Archiv %1 zu lesen.",
        L"%1 hat ein ungültiges Format.",
        L"%1 enthält ein unerwartetes Objekt.",
        L"%1 enthält ein ungültiges Schema.",
    };
    const int count = static_cast<int>(sizeof(patterns) / sizeof(patterns[0]));
    return NameInto(patterns[m_cause >= 0 && m_cause < count ? m_cause : genericException], m_strFileName);
}

void AfxThrowMemoryException()
{
    throw new CMemoryException();
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException();
}

void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException();
}

// Takes the cause as given and does not derive it from lOsError, which lets CFile::Read report
// accessDenied for an EBADF. ThrowOsError is the variant that derives it.
void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}
