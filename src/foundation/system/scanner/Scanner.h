#pragma once
// The text scanner: a text together with a read position that reading operations move
// forward, a set of blank characters, skipping of comments ("//" to the end of the
// line, "/*" to "*/") and a record of the furthest syntax error. The scanner is itself
// the text, so every string operation applies to it directly.
//
// Positions count characters. A position at or beyond the text's length is the end of
// the text; a negative position is the caller's error, and operations that read a
// character there throw CInvalidArgException. No reading operation records an error:
// that is left to the caller (SetError), except for the JSON reader.

#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Maps.h"

#include <memory>

class CFilename;
class CJS_member;
class CJson;
class CJson_Class;
class CJsonArray;
class CJsonObject;
class Cnum_double;
class Cstring_expression;

// The program-wide list of error texts; it stays empty, so every error text is the
// general one.
const CStringArray& ScannerErrorTexts();

class CScanner : public CString
{
public:
    CScanner();
    CScanner(CString text);
    // Takes the text only: the copy starts at position 0 with no error, the default
    // blanks and no identifiers, whatever the original had read.
    CScanner(const CScanner& other);
    CScanner& operator=(const CScanner&) = delete;

    virtual ~CScanner();
    virtual int GetErrorKind() const;
    virtual void SetErrorKind(int kind);
    virtual int GetErrorPos() const;
    virtual void SetErrorPos(int position);
    virtual int GetErrorIndex() const;
    virtual void SetErrorIndex(int index);
    virtual CString GetBlanks() const;
    virtual void SetBlanks(CString blanks);
    virtual int GetPos() const;
    virtual void SetPos(int position);
    // The length of the run of targetChar at the read position; the position moves
    // behind it. Only the byte values 0 to 127 can match a character.
    virtual int CountChar(char targetChar);
    virtual void ResetPos(int position);
    // Skips one comment at the read position; FALSE, moving nothing, when none stands there.
    virtual BOOL SkipComment();
    virtual BOOL IsEof() const;
    // Column (from 0) and line (from 1) of the error position.
    virtual int ErrorCol() const;
    virtual int ErrorLine() const;
    virtual CString GetErrorText() const;
    // Reads the file with the code page (0: the form the program writes). A negative
    // code page or a missing file empty the scanner and answer FALSE.
    virtual BOOL FromFile(CFilename file, int codePage);
    // Skips blanks and comments and reads one character (0 at the end). Answers the
    // position behind it, or at the end the position from before the skip.
    virtual int GetChar(wchar_t& ch);
    // Skips blanks and comments and reads up to 20 digits. Answers the position from
    // before the skip.
    virtual int GetInteger(CString& digits);
    // Line n of the text from 1, without line ends; the read position stays.
    virtual CString GetLine(int lineNumber);
    // The next charCount characters (1 to 10000), fewer at the end. Answers the position
    // from before the read.
    virtual int GetNextChars(int charCount, CString& text);
    // Up to 10000 characters before the delimiter, which is consumed. Answers the
    // position from before the read. Only the byte values 0 to 127 can match.
    virtual int GetUntil(CString& text, char delimiter);
    // The rest of the text, at most 100000 characters; the position stays. Answers the
    // text's length, or 0 when nothing could be given.
    virtual int GetUntilEof(CString& text);
    // Skips blanks (no comments) and reads up to the next blank, at most 100000
    // characters each. Answers the position of the first character read.
    virtual int GetUntilNotBlank(CString& text);
    // Skips blanks and comments and reads a word: a run of word characters, or one
    // other character. Answers the position from before the skip.
    virtual int GetWord(CString& word);
    virtual BOOL IsAlpha(wchar_t ch) const;
    virtual BOOL IsWordChar(wchar_t ch) const;
    virtual BOOL IsBlank(wchar_t ch) const;
    // The literal exactly at the read position, every letter matched in either case.
    virtual BOOL IsNext(const CString& literal);
    // Whether the next word equals the literal (A to Z in either case); the word stays unread.
    virtual BOOL IsNextWord(const CString& literal);
    virtual BOOL IsDigit(wchar_t ch) const;
    // The literal exactly at the read position, A to Z in either case.
    virtual BOOL LookNextChars(const CString& vergleich);
    // The literal behind blanks and comments, A to Z in either case; the text's
    // lower-case umlauts match only upper-case ones in the literal.
    virtual BOOL LookWord(const CString& literal);
    // Skips blanks and comments; answers the position from before the skip.
    virtual int MoveToNextWord();
    // Reads word after word up to the first that equals the literal (A to Z in either case).
    virtual BOOL MoveToWord(const CString& literal);
    virtual CString NextWord();
    virtual void ClearError();
    virtual void SkipWord();
    // Records the error at the read position when that lies beyond the recorded one.
    virtual void SetError(int kind, int index);
    virtual BOOL SetText(const CString& text);
    // Position 0 and error position 0: an error at position 0 is then not recorded
    // until ClearError.
    virtual void Reset();

    // Whether the identifier map holds the name with exactly that type.
    BOOL ExistsId(const CString& name, const CString& type) const;

    // The JSON reader. Each reader answers a new object, or null after it has recorded
    // the error, dropped what it had built and set the read position back to where it
    // started. On success the position stands directly behind what was read.
    std::unique_ptr<CJson> ReadJson();
    std::unique_ptr<CJson_Class> ReadJsonValue();
    std::unique_ptr<CJsonObject> ReadJsonObject();
    std::unique_ptr<CJsonArray> ReadJsonArray();
    std::unique_ptr<CJS_member> ReadJsonMember();
    std::unique_ptr<Cstring_expression> ReadStringExpression();
    std::unique_ptr<Cnum_double> ReadNumber();

    // Identifier to type name, filled by the scanner's owner.
    CMapStringToString m_Identifiers;

private:
    // The character at the position; throws CInvalidArgException for a negative one.
    wchar_t CharAt(int position) const;
    void ClearScanner();

    int m_ErrorKind = 0;
    int m_ErrorPos = -1;
    int m_ErrorIndex = 0;
    CString m_Blanks = L" \n\t\r";
    int m_Pos = 0;
    // How many JSON values are being read around the current one.
    int m_JsonDepth = 0;
};
