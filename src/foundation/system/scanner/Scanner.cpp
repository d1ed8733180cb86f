/*
 * Holds the scanner's state and the rules the reading operations build on: the read position, the
 * error record, the character classes and the loading of text. SetError keeps the furthest error,
 * and ErrorCol, ErrorLine and GetErrorText translate that record for display. Replacing the text
 * through SetText also sets the position and the error record back, since both refer to the old
 * text.
 */
#include "foundation/system/scanner/Scanner.h"

#include "foundation/system/files/Filename.h"
#include "foundation/system/paths/PathQueries.h"
#include "platform/Exceptions.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

const CStringArray& ScannerErrorTexts()
{
    static const CStringArray texts;
    return texts;
}

CScanner::CScanner() = default;

CScanner::CScanner(CString text) : CString(std::move(text)) {}

// Only the base is copied; the members take their initial values from the class.
CScanner::CScanner(const CScanner& other) : CString(other) {}

CScanner::~CScanner() = default;

int CScanner::GetErrorKind() const
{
    return m_ErrorKind;
}

void CScanner::SetErrorKind(int kind)
{
    m_ErrorKind = kind;
}

int CScanner::GetErrorPos() const
{
    return m_ErrorPos;
}

void CScanner::SetErrorPos(int position)
{
    m_ErrorPos = position;
}

int CScanner::GetErrorIndex() const
{
    return m_ErrorIndex;
}

void CScanner::SetErrorIndex(int index)
{
    m_ErrorIndex = index;
}

CString CScanner::GetBlanks() const
{
    return m_Blanks;
}

void CScanner::SetBlanks(CString blanks)
{
    m_Blanks = std::move(blanks);
}

int CScanner::GetPos() const
{
    return m_Pos;
}

void CScanner::SetPos(int position)
{
    m_Pos = position;
}

void CScanner::ResetPos(int position)
{
    SetPos(position);
}

BOOL CScanner::IsEof() const
{
    // SetPos accepts a position beyond the text, so the test is not for equality alone.
    return m_Pos >= GetLength();
}

int CScanner::ErrorCol() const
{
    if (m_ErrorPos <= 0)
        return 0;
    const int end = std::min(m_ErrorPos, GetLength());
    // The search starts before the error position, so an error on a line break belongs to the line
    // it ends. For "hello\nworld" and position 7 the break is at 5, giving 7 - 5 - 1 = 1.
    for (int i = end - 1; i >= 0; --i)
        if (GetAt(i) == L'\n')
            return m_ErrorPos - i - 1;
    return end;
}

int CScanner::ErrorLine() const
{
    if (m_ErrorPos <= 0)
        return 1;
    const int end = std::min(m_ErrorPos, GetLength());
    return 1 + static_cast<int>(std::count(str().begin(), str().begin() + end, L'\n'));
}

CString CScanner::GetErrorText() const
{
    if (m_ErrorIndex < 0)
        AfxThrowInvalidArgException();
    const CStringArray& texts = ScannerErrorTexts();
    return m_ErrorIndex < texts.GetSize() ? texts[m_ErrorIndex] : CString(L"Syntaxerror");
}

BOOL CScanner::FromFile(CFilename file, int codePage)
{
    if (codePage < 0 || !FileExists(file))
    {
        ClearScanner();
        return FALSE;
    }
    return file.ReadText(*this, static_cast<UINT>(codePage));
}

BOOL CScanner::IsAlpha(wchar_t ch) const
{
    static const CString germanLetters = L"ßäüöÄÜÖ";
    // glibc's built-in C.UTF-8 classifies by Unicode, whatever locales are installed.
    static const locale_t letters = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    // These letters count whatever the locale says, even when the fallback below is used.
    if (germanLetters.Find(ch) >= 0)
        return TRUE;
    // newlocale answers null when it fails; then the program's current locale decides.
    if (letters != static_cast<locale_t>(nullptr))
        return iswalpha_l(static_cast<wint_t>(ch), letters) ? TRUE : FALSE;
    return iswalpha(static_cast<wint_t>(ch)) ? TRUE : FALSE;
}

BOOL CScanner::IsWordChar(wchar_t ch) const
{
    return IsAlpha(ch) || IsDigit(ch) || ch == L'_';
}

BOOL CScanner::IsBlank(wchar_t ch) const
{
    return m_Blanks.Find(ch) >= 0;
}

BOOL CScanner::IsDigit(wchar_t ch) const
{
    return ch >= L'0' && ch <= L'9';
}

void CScanner::ClearError()
{
    // With -1, even an error at position 0 lies beyond the record and is accepted by SetError.
    m_ErrorPos = -1;
    m_ErrorKind = 0;
    m_ErrorIndex = 0;
}

void CScanner::SetError(int kind, int index)
{
    // At equal positions the first error stays. After an error at 5, one at 3 changes nothing.
    if (m_Pos > m_ErrorPos)
    {
        m_ErrorPos = m_Pos;
        m_ErrorKind = kind;
        m_ErrorIndex = index;
    }
}

BOOL CScanner::SetText(const CString& text)
{
    // The scanner's own assignment is deleted and hides the inherited one, so the base is named.
    CString::operator=(text);
    m_Pos = 0;
    ClearError();
    return TRUE;
}

void CScanner::Reset()
{
    m_Pos = 0;
    m_ErrorKind = 0;
    m_ErrorPos = 0;
    m_ErrorIndex = 0;
}

BOOL CScanner::ExistsId(const CString& name, const CString& type) const
{
    CString stored;
    return m_Identifiers.Lookup(name, stored) && stored == type;
}

wchar_t CScanner::CharAt(int position) const
{
    if (position < 0)
        AfxThrowInvalidArgException();
    return GetAt(position);
}

// The blanks and the identifiers survive; only text, position and error record are cleared.
void CScanner::ClearScanner()
{
    Empty();
    m_Pos = 0;
    ClearError();
}
