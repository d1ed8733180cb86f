// The scanner's reading operations: skipping blanks and comments, and reading words,
// digits, characters, counted and delimited pieces, lines and the rest of the text.

#include "foundation/system/scanner/Scanner.h"

#include "platform/Exceptions.h"

namespace
{
constexpr int kMaxDigits = 20;
constexpr int kMaxCountedRead = 10000;
constexpr int kMaxRestRead = 100000;

// A character given as one byte compares as a signed number, so bytes above 127 never match.
bool IsByteChar(wchar_t ch, char byte)
{
    return static_cast<int>(ch) == static_cast<int>(static_cast<signed char>(byte));
}
} // namespace

// Answers whether a comment was skipped; on FALSE the position is unchanged, which MoveToNextWord
// relies on to stop its loop.
BOOL CScanner::SkipComment()
{
    const int length = GetLength();
    if (m_Pos >= length - 1)
        return FALSE;
    if (CharAt(m_Pos) != L'/')
        return FALSE;
    const wchar_t second = CharAt(m_Pos + 1);
    if (second == L'/')
    {
        m_Pos += 2;
        // Stops on the line feed without taking it.
        while (m_Pos < length && GetAt(m_Pos) != L'\n')
            ++m_Pos;
        return TRUE;
    }
    if (second == L'*')
    {
        m_Pos += 2;
        while (m_Pos < length && !(GetAt(m_Pos) == L'*' && GetAt(m_Pos + 1) == L'/'))
            ++m_Pos;
        if (m_Pos < length)
            m_Pos += 2;
        return TRUE;
    }
    return FALSE;
}

// Blanks and comments may alternate, so both are tried until neither moves on. Returns the
// position before skipping, which callers hand to ResetPos to undo a read.
int CScanner::MoveToNextWord()
{
    const int start = m_Pos;
    while (!IsEof())
    {
        if (IsBlank(CharAt(m_Pos)))
        {
            while (!IsEof() && IsBlank(GetAt(m_Pos)))
                ++m_Pos;
        }
        else if (!SkipComment())
            break;
    }
    return start;
}

int CScanner::CountChar(char targetChar)
{
    int count = 0;
    while (!IsEof() && IsByteChar(CharAt(m_Pos), targetChar))
    {
        ++m_Pos;
        ++count;
    }
    return count;
}

// Returns the position behind the character, but at the end the position before the skipped
// blanks, with ch set to 0.
int CScanner::GetChar(wchar_t& ch)
{
    const int start = MoveToNextWord();
    if (IsEof())
    {
        ch = 0;
        return start;
    }
    ch = CharAt(m_Pos++);
    return m_Pos;
}

int CScanner::GetInteger(CString& digits)
{
    const int start = MoveToNextWord();
    const int first = m_Pos;
    // A run of 25 digits is split: this call takes 20 and the next one the other 5.
    while (!IsEof() && m_Pos - first < kMaxDigits && IsDigit(CharAt(m_Pos)))
        ++m_Pos;
    digits = Mid(first, m_Pos - first);
    return start;
}

CString CScanner::GetLine(int lineNumber)
{
    if (lineNumber <= 0)
        return CString();
    const int saved = m_Pos;
    m_Pos = 0;
    CString line;
    // Counts from 1 and reads from the start of the text each time; past the last line GetUntil
    // leaves the text empty.
    for (int i = 0; i < lineNumber; ++i)
        GetUntil(line, '\n');
    m_Pos = saved;
    line.Remove(L'\r');
    line.Remove(L'\n');
    return line;
}

int CScanner::GetNextChars(int charCount, CString& text)
{
    const int start = m_Pos;
    text.Empty();
    // A count out of range leaves the position alone and the text empty.
    if (charCount < 1 || charCount > kMaxCountedRead)
        return start;
    while (!IsEof() && text.GetLength() < charCount)
        text.AppendChar(CharAt(m_Pos++));
    return start;
}

int CScanner::GetUntil(CString& text, char delimiter)
{
    const int start = m_Pos;
    text.Empty();
    while (!IsEof())
    {
        const wchar_t ch = CharAt(m_Pos);
        // Tested before the length cap, so a delimiter right behind 10000 characters is still
        // taken. It is never part of the text.
        if (IsByteChar(ch, delimiter))
        {
            ++m_Pos;
            break;
        }
        if (text.GetLength() == kMaxCountedRead)
            break;
        text.AppendChar(ch);
        ++m_Pos;
    }
    return start;
}

// Does not move the read position; success is reported as the length of the text.
int CScanner::GetUntilEof(CString& text)
{
    if (m_Pos < 0)
        AfxThrowInvalidArgException();
    if (m_Pos > GetLength() || GetLength() - m_Pos > kMaxRestRead)
    {
        text.Empty();
        return 0;
    }
    text = Mid(m_Pos);
    return GetLength();
}

// Skips blanks but not comments, and returns where the piece begins rather than where the call
// started.
int CScanner::GetUntilNotBlank(CString& text)
{
    const int start = m_Pos;
    text.Empty();
    int skipped = 0;
    while (!IsEof() && IsBlank(CharAt(m_Pos)))
    {
        ++m_Pos;
        if (++skipped == kMaxRestRead)
            return start;
    }
    const int first = m_Pos;
    while (!IsEof() && m_Pos - first < kMaxRestRead && !IsBlank(CharAt(m_Pos)))
        ++m_Pos;
    if (m_Pos == first)
        return start;
    text = Mid(first, m_Pos - first);
    return first;
}

// A word is a run of word characters or one single other character, so "a+b" gives "a", "+" and
// "b". An empty word means the end was reached.
int CScanner::GetWord(CString& word)
{
    const int start = MoveToNextWord();
    word.Empty();
    if (IsEof())
        return start;
    const int first = m_Pos;
    if (IsWordChar(CharAt(m_Pos)))
    {
        while (!IsEof() && IsWordChar(GetAt(m_Pos)))
            ++m_Pos;
    }
    else
        ++m_Pos;
    word = Mid(first, m_Pos - first);
    return start;
}

CString CScanner::NextWord()
{
    CString word;
    GetWord(word);
    return word;
}

void CScanner::SkipWord()
{
    CString word;
    GetWord(word);
}
