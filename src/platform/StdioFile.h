#pragma once
// A file read and written through a C stream, line by line.
// Text mode (the default): lines are UTF-8 on disk; "\n" is written as it is, and
// reading drops the CR of a CR LF line end as well as the LF. Binary mode
// (typeBinary): lines are UTF-16LE units and nothing is translated.
// An open for writing without modeCreate, or with modeCreate and modeNoTruncate,
// appends every write at the end of the file.

#include "platform/File.h"

#include <cstdio>
#include <memory>

class CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    // Works on a stream that is already open (standard output, for example); the stream
    // is not closed when the object goes.
    explicit CStdioFile(FILE* pOpenStream);
    // Opens the file; throws CFileException when that fails.
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CStdioFile() override;

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;

    // Writes the text as it is; no line end is added.
    virtual void WriteString(LPCTSTR lpsz);
    // Reads up to nMax - 1 characters, keeping the line end ("\n"); null at the end of the file.
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    // Reads the next line without its line end; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);

    ULONGLONG GetPosition() const override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetLength() const override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    FILE* m_pStream;

protected:
    // One line as UTF-16 units or bytes, line end included; FALSE when nothing was read.
    bool ReadRawLine(CString& rLine);
    [[noreturn]] void ThrowStreamError() const;

    bool m_bBinary = false;

private:
    // The buffer of a stream opened for reading only; it outlives the stream, which the
    // destructor closes before the members go.
    std::unique_ptr<char[]> m_readBuffer;
};
