// The scanner's literal matching: exactly at the read position, behind blanks and
// comments, or as a whole word.

#include "foundation/system/scanner/Scanner.h"

#include "foundation/text/casing/CaseConversion.h"

namespace
{
// Has the same value as the cap in GetNextChars, which hands out an empty text for a longer count;
// keep the two in step.
constexpr int kMaxCountedRead = 10000;

wchar_t FoldAToZ(wchar_t ch)
{
    return ch >= L'a' && ch <= L'z' ? static_cast<wchar_t>(ch - L'a' + L'A') : ch;
}

// Equal when only the 26 letters A to Z differ in case; every other character,
// umlauts included, must be the same.
bool EqualFoldingAToZ(const CString& a, const CString& b)
{
    if (a.GetLength() != b.GetLength())
        return false;
    for (int i = 0; i < a.GetLength(); ++i)
        if (FoldAToZ(a.GetAt(i)) != FoldAToZ(b.GetAt(i)))
            return false;
    return true;
}
} // namespace

// Compares through ToUpper, not FoldAToZ, and moves the read position only on a match.
BOOL CScanner::IsNext(const CString& literal)
{
    if (m_Pos < 0)
        return FALSE;
    if (literal.IsEmpty())
        return TRUE;
    // Also refuses a read position behind the end. With 5 characters and position 3, a literal of
    // 3 exceeds the 2 left.
    if (literal.GetLength() > GetLength() - m_Pos)
        return FALSE;
    CString next = Mid(m_Pos, literal.GetLength());
    CString wanted = literal;
    ToUpper(next);
    ToUpper(wanted);
    if (next != wanted)
        return FALSE;
    m_Pos += literal.GetLength();
    return TRUE;
}

BOOL CScanner::LookNextChars(const CString& vergleich)
{
    if (vergleich.IsEmpty())
        return TRUE;
    if (vergleich.GetLength() > kMaxCountedRead)
        return FALSE;
    CString next;
    // Near the end this yields fewer characters than asked for; the lengths then differ and the
    // position goes back.
    const int start = GetNextChars(vergleich.GetLength(), next);
    if (EqualFoldingAToZ(next, vergleich))
        return TRUE;
    ResetPos(start);
    return FALSE;
}

// Checks no word boundary: the literal "IF" matches the start of "iffy" and moves on by 2.
BOOL CScanner::LookWord(const CString& literal)
{
    const int start = MoveToNextWord();
    if (literal.GetLength() > GetLength() - m_Pos)
    {
        ResetPos(start);
        return FALSE;
    }
    CString next = Mid(m_Pos, literal.GetLength());
    // Only the text's umlauts are raised, so a literal must spell them as capitals to match.
    next.Replace(L'ü', L'Ü');
    next.Replace(L'ä', L'Ä');
    next.Replace(L'ö', L'Ö');
    if (!EqualFoldingAToZ(next, literal))
    {
        ResetPos(start);
        return FALSE;
    }
    m_Pos += literal.GetLength();
    return TRUE;
}

// Only peeks: after a match the position is still before the blanks that GetWord skipped.
BOOL CScanner::IsNextWord(const CString& literal)
{
    CString word;
    const int start = GetWord(word);
    if (word.IsEmpty())
        return FALSE;
    ResetPos(start);
    return EqualFoldingAToZ(word, literal);
}

BOOL CScanner::MoveToWord(const CString& literal)
{
    if (m_Pos < 0 || IsEof())
        return FALSE;
    const int start = m_Pos;
    CString word;
    // Ends because GetWord takes at least one character or returns an empty word at the end of the
    // text. Words inside comments are not seen.
    for (;;)
    {
        GetWord(word);
        if (word.IsEmpty())
        {
            ResetPos(start);
            return FALSE;
        }
        if (EqualFoldingAToZ(word, literal))
            return TRUE;
    }
}
