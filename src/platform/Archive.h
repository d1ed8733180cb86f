#pragma once
// The framework's archive, byte for byte as the files of the program's other platform
// hold it, so that stored projects stay exchangeable:
// - integers little-endian; int and unsigned go as 4 bytes, wchar_t as WORD, bool as one byte;
// - CString: BYTE FF, WORD FFFE (the wide mark), then the length in UTF-16 units as BYTE
//   (< FF), else FF + WORD (< FFFE), else FF + WORD FFFF + DWORD (< FFFFFFFF), else also
//   DWORD FFFFFFFF + 64-bit length; then UTF-16LE. CStringA: the same length without
//   the mark, then the bytes;
// - objects: null as WORD 0; the first object of a class as WORD FFFF, WORD schema,
//   WORD name length, the ASCII name, then its data; a further object of a known class
//   as WORD 8000|class index, then its data; an object written before as WORD index.
//   Classes and objects share one index counter from 1; indexes from 7FFF on go as
//   WORD 7FFF + DWORD (80000000|index for classes);
// - counts as WORD, else FFFF + DWORD, else also DWORD FFFFFFFF + 64-bit count.
// Reading never goes past the data: a cut-off archive, an unknown class or schema and
// a bad index throw CArchiveException.

#include "platform/ArchiveUnits.h"
#include "platform/CString.h"
#include "platform/Exceptions.h"
#include "platform/Object.h"
#include "platform/PointerIndexMap.h"

#include <bit>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

class CFile;
class CObArray;

class CArchive
{
public:
    enum Mode : UINT
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2,
    };

    // The archive reads or writes the file from its current position; its name is the
    // file's path. nBufSize is the size of the archive's own buffer.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    // A storing archive not yet closed flushes (unless bNoFlushOnDelete); errors of that
    // flush are lost, so callers that must know call Close.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    // The name in messages; "." marks an archive that clones one record.
    CString m_strFileName;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // The schema of the object being read (once; then -1). Serialize of a class with
    // VERSIONABLE_SCHEMA asks it.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // Raw bytes. Read answers the bytes read, fewer at the end of the data.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    // Storing: writes the buffer to the file and flushes the file. Loading: gives the
    // unread part of the buffer back to the file.
    void Flush();
    // Flushes and lets go of the file; the file stays open.
    void Close();
    // Lets go of the file without flushing and without errors.
    void Abort();

    // A line of UTF-16 units: LF ends it; CR ends it too and takes the next unit along;
    // one trailing LF is dropped. FALSE at the end of the data when nothing was read.
    BOOL ReadString(CString& rString);
    // Writes the text's UTF-16 units, no terminator and no line end.
    void WriteString(LPCTSTR lpsz);

    // Objects with class tag and back-references. ReadObject with a class throws
    // badClass for an object of another class.
    CObject* ReadObject(const CRuntimeClass* pClass);
    void WriteObject(const CObject* pOb);
    // Class tags alone. ReadClass answers null and sets *pObTag for a back-reference
    // (badIndex without pObTag); *pSchema receives the schema read.
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                             DWORD* pObTag = nullptr);
    void WriteClass(const CRuntimeClass* pClassRef);

    // Ownership while loading. Every object a load makes has one owner at most, and an
    // owning slot takes only an object made new for it: ReadOwnedObject hands the object
    // to the object being read, TakeElements the elements of an array this archive made
    // to that array's owner, and DeleteWhenDone hands an object to the archive, which
    // deletes it when it is done. A back-reference in an owning slot, a second owner,
    // and any reference to an object the archive is to delete throw badIndex, so nothing
    // is deleted twice and no record holds itself. A ReadObject that fails deletes, with
    // the object, every object made while reading it that no owner took.
    CObject* ReadOwnedObject(const CRuntimeClass* pClass);
    // Takes the elements the predicate keeps, each of which must be made new for the
    // array and taken by nobody; the others made new for it go to DeleteWhenDone, while
    // back-references among them are left to their owners. On badIndex nothing is
    // taken: the elements made new for the array are deleted and the array emptied.
    void TakeElements(CObArray& array, const std::function<bool(CObject*)>& keep);
    // An owning slot of an object array whose reader wants the elements, not the array:
    // as ReadOwnedObject, TakeElements with keep and DeleteEmptied in a row, with the
    // elements taken appended to target in their order. An array of class CObArray
    // itself is read without making one, as a project's load reads two lists for each
    // of its documents; null is answered then, as for a null slot. An array of a class
    // derived from it is made and answered as ReadOwnedObject answers it, nothing taken.
    CObArray* ReadOwnedElements(CObArray& target, bool (*keep)(const CObject*));
    // An object made new while reading the object being read and taken by nobody is
    // taken by it: true. False for null and any other object, which stays its owner's.
    bool TakeIfNew(const CObject* pOb);
    // An object that the reader no longer needs: one this archive made stays until the
    // archive is destroyed or closed, and goes then with every object made while reading
    // it that no owner took (an array's elements); any other goes at once.
    void DeleteWhenDone(CObject* pOb);
    // An object the reader emptied and no longer needs, an array whose records went to
    // another: when everything this archive made while reading it has an owner, it goes
    // at once, and a later reference to it is refused as one to an object the archive
    // deleted; otherwise it goes as DeleteWhenDone says.
    void DeleteEmptied(CObject* pOb);

    DWORD_PTR ReadCount();
    void WriteCount(DWORD_PTR dwCount);

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(char ch);
    CArchive& operator<<(bool b);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(short w);
    CArchive& operator<<(wchar_t ch); // as WORD; a character beyond U+FFFF is refused
    CArchive& operator<<(LONG l);     // also int and BOOL
    CArchive& operator<<(DWORD dw);   // also unsigned and UINT
    CArchive& operator<<(LONGLONG dwdw);
    CArchive& operator<<(ULONGLONG dwdw);
    CArchive& operator<<(long long dwdw);
    CArchive& operator<<(unsigned long long dwdw);
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);
    CArchive& operator<<(const CString& str);
    CArchive& operator<<(const CStringA& str);
    CArchive& operator<<(const wchar_t* psz) { return *this << CString(psz); }
    CArchive& operator<<(const char* psz) { return *this << CStringA(psz); }
    // Any other pointer would silently go as a bool.
    template <typename T>
    requires(!std::is_base_of_v<CObject, T>) CArchive& operator<<(const T*) = delete;

    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(char& ch);
    CArchive& operator>>(bool& b);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(short& w);
    CArchive& operator>>(wchar_t& ch);
    CArchive& operator>>(LONG& l);
    CArchive& operator>>(DWORD& dw);
    CArchive& operator>>(LONGLONG& dwdw);
    CArchive& operator>>(ULONGLONG& dwdw);
    CArchive& operator>>(long long& dwdw);
    CArchive& operator>>(unsigned long long& dwdw);
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);
    // Reads either form; 8-bit text is taken as Windows-1252.
    CArchive& operator>>(CString& str);
    // Reads either form; wide text becomes UTF-8.
    CArchive& operator>>(CStringA& str);
    // Reads a text that nearly always is the usual one given: true, with str left alone,
    // when it is that text; otherwise str takes the text read. The usual text in the short
    // wide form is recognised in the buffer, so it costs its reader no text of its own.
    bool ReadTextUnlessUsual(CString& str, const CString& usual);

private:
    enum class Owner : BYTE
    {
        none,    // the caller of ReadObject, or a reference that owns nothing
        taken,   // an owning slot took it
        archive, // deleted when the archive is done
        gone,    // deleted by a failed read
    };
    // Small, as a large project's load enters several for each record: the classes,
    // few, are kept apart by their index.
    struct LoadedEntry
    {
        CObject* pObject; // set for an object index
        // An object's: the index of the object being read when it was made; 0: none.
        // A class's: its place in m_loadClasses.
        DWORD nMadeFor = 0;
        Owner owner = Owner::none;
        bool bClass = false; // a class index
    };

    // Deeper nesting than any stored tree needs; a damaged archive must not exhaust the stack.
    static constexpr int maxLoadDepth = 1000;
    // Indexes of classes and objects end below this.
    static constexpr DWORD maxMapCount = 0x3FFFFFFE;

    void CheckStoring() const;
    void CheckLoading() const;
    // Integers go straight into the buffer while it has room, as it nearly always has:
    // an archive writes them by the million. PutInBuffer answers false when it has not
    // written the value; WriteUnsigned writes it any way.
    template <typename U> bool PutInBuffer(U value);
    template <typename U> void WriteUnsigned(U value); // little-endian
    // The same for reading: the buffer nearly always holds the whole value. TakeFromBuffer
    // answers false when it has not read the value; ReadUnsigned reads it any way.
    template <typename U> bool TakeFromBuffer(U& value);
    template <typename U> void ReadUnsigned(U& value);
    void WriteBytes(const void* data, size_t count);
    void ReadBytes(void* data, size_t count); // all or endOfFile
    size_t ReadAvailable(void* data, size_t count);
    void FillBuffer();
    // Storing: hands the buffer's bytes to the file and starts an empty buffer with room
    // for at least nRoom bytes.
    void FlushBuffer(size_t nRoom = 0);
    void CommitWindow();
    void WriteStringLength(ULONGLONG nLength, bool bWide);
    ULONGLONG ReadStringLength(bool& bWide);
    // The general way of a text: long, beyond U+FFFF, or not room enough in the buffer.
    void WriteText(const CString& str);
    void WriteWideText(const std::wstring& text);
    void ReadText(CString& str);
    void ReadWideText(CString& str, ULONGLONG nLength);
    void ReadWideTextInParts(CString& str, ULONGLONG nLength);
    // Room in the index counter for this many new classes and objects.
    void CheckCount(DWORD nNew) const;
    static void CheckWritable(const CRuntimeClass* pClassRef);
    void WriteClassTag(DWORD nIndex);
    void WriteNewClass(const CRuntimeClass* pClassRef);
    CObject* ReadNewObject(CRuntimeClass* pClassRef, UINT nSchema);
    DWORD ReadNewEntry(CRuntimeClass* pClassRef, UINT nSchema); // answers the object's index
    // Enters the object and reads its data; should that fail, the entry is gone, and so
    // is what was made for it, but the object is the caller's.
    DWORD ReadIntoNewEntry(CObject& object, UINT nSchema);
    DWORD TakeNewEntry(CRuntimeClass* pClassRef, UINT nSchema); // ReadOwnedObject's entry
    CObArray* ReadElementsOfOwnedArray(CObArray& target, bool (*keep)(const CObject*));
    void TakeElementsOf(CObArray& array, DWORD nHolder, const std::function<bool(CObject*)>& keep);
    // The entry of an array emptied by its reader, as if the array were deleted now:
    // what was made for it and not taken goes when the archive is done.
    void ForgetEmptied(DWORD index);
    void GiveToArchive(DWORD index); // the entry's object goes when the archive is done
    DWORD LoadedIndexOf(const CObject* pOb);                    // 0 for an object it did not make
    // The entry of each element of an array this archive made (holder: its entry), 0 for
    // an element it did not make.
    std::vector<DWORD> ElementIndexes(const CObArray& array, DWORD nHolder);
    void DeleteMadeWhileReading(size_t index);
    void DeleteObjectsDoneWith();
    [[noreturn]] void Throw(int cause) const;

    CFile* m_pFile;
    UINT m_nMode;
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    // Over a file with direct access (a memory file) the buffer is a window on the file's
    // own memory, so no byte is copied twice; otherwise it is the archive's own.
    bool m_bDirect = false;
    size_t m_nBufWanted;           // the buffer size asked for
    std::vector<BYTE> m_ownBuffer; // empty when direct
    BYTE* m_pBuf = nullptr;
    size_t m_nBufSize = 0; // storing: room in the buffer; loading: the size of one refill
    size_t m_nBufCur = 0;  // next byte to read or write
    size_t m_nBufMax = 0;  // loading: end of the valid bytes

    DWORD m_nMapCount = 1;
    PointerIndexMap m_storeMap;           // class or object -> index
    // The class of the object written last and its index: objects come in runs of one class.
    const CRuntimeClass* m_pLastClass = nullptr;
    DWORD m_nLastClassIndex = 0;
    std::vector<LoadedEntry> m_loadArray; // index -> class or object
    std::vector<CRuntimeClass*> m_loadClasses; // in the order read
    PointerIndexMap m_loadMap;            // object -> index, once asked
    bool m_bIndexByPointer = false;
    bool m_bAnyGivenToArchive = false;
    // An empty array of class CObArray begins with these four bytes, its class tag of one
    // word and a count of 0, once the class was read; 0 before.
    DWORD m_nEmptyObArray = 0;
    // The object ReadOwnedObject answered last and its entry: asked for right after, by
    // TakeElements and the deleting, mostly when objects made later fill the table's end.
    const CObject* m_pLastOwned = nullptr;
    DWORD m_nLastOwned = 0;
    DWORD m_nReading = 0;                                       // the object being read; 0: none
    std::unordered_map<const CRuntimeClass*, UINT> m_schemaMap; // versionable classes read in an older schema
    int m_nLoadDepth = 0;
    // The arrays ReadOwnedElements reads into, one for each level of nesting, kept for
    // the next array of that level.
    std::vector<std::unique_ptr<CObArray>> m_elementArrays;
    size_t m_nElementArraysInUse = 0;
};

template <typename U> bool CArchive::PutInBuffer(U value)
{
    if (!IsStoring() || m_pFile == nullptr || m_nBufSize - m_nBufCur < sizeof(U))
        return false;
    archive_units::PutLittleEndian(m_pBuf + m_nBufCur, value);
    m_nBufCur += sizeof(U);
    return true;
}

inline CArchive& CArchive::operator<<(WORD w)
{
    if (!PutInBuffer(w))
        WriteUnsigned(w);
    return *this;
}

inline CArchive& CArchive::operator<<(short w)
{
    return *this << static_cast<WORD>(w);
}

inline CArchive& CArchive::operator<<(DWORD dw)
{
    if (!PutInBuffer(dw))
        WriteUnsigned(dw);
    return *this;
}

inline CArchive& CArchive::operator<<(LONG l)
{
    return *this << static_cast<DWORD>(l);
}

inline CArchive& CArchive::operator<<(ULONGLONG dwdw)
{
    if (!PutInBuffer(dwdw))
        WriteUnsigned(dwdw);
    return *this;
}

inline CArchive& CArchive::operator<<(LONGLONG dwdw)
{
    return *this << static_cast<ULONGLONG>(dwdw);
}

inline CArchive& CArchive::operator<<(long long dwdw)
{
    return *this << static_cast<ULONGLONG>(dwdw);
}

inline CArchive& CArchive::operator<<(unsigned long long dwdw)
{
    return *this << static_cast<ULONGLONG>(dwdw);
}

inline CArchive& CArchive::operator<<(float f)
{
    return *this << std::bit_cast<DWORD>(f);
}

inline CArchive& CArchive::operator<<(double d)
{
    return *this << std::bit_cast<ULONGLONG>(d);
}

template <typename U> bool CArchive::TakeFromBuffer(U& value)
{
    // Only an open loading archive has buffered bytes to read.
    if (m_nBufCur + sizeof(U) > m_nBufMax)
        return false;
    value = archive_units::GetLittleEndian<U>(m_pBuf + m_nBufCur);
    m_nBufCur += sizeof(U);
    return true;
}

inline CArchive& CArchive::operator>>(BYTE& by)
{
    if (!TakeFromBuffer(by))
        ReadUnsigned(by);
    return *this;
}

inline CArchive& CArchive::operator>>(WORD& w)
{
    if (!TakeFromBuffer(w))
        ReadUnsigned(w);
    return *this;
}

inline CArchive& CArchive::operator>>(DWORD& dw)
{
    if (!TakeFromBuffer(dw))
        ReadUnsigned(dw);
    return *this;
}

inline CArchive& CArchive::operator>>(LONG& l)
{
    DWORD value = 0;
    *this >> value;
    l = static_cast<LONG>(value);
    return *this;
}

inline CArchive& CArchive::operator>>(ULONGLONG& dwdw)
{
    if (!TakeFromBuffer(dwdw))
        ReadUnsigned(dwdw);
    return *this;
}

inline CArchive& CArchive::operator>>(double& d)
{
    ULONGLONG value = 0;
    *this >> value;
    d = std::bit_cast<double>(value);
    return *this;
}

inline CArchive& CArchive::operator<<(const CString& str)
{
    // Short texts of the basic plane, nearly all of them, go into the buffer in one pass
    // over their characters, without a call: an archive writes them by the million. The
    // first character from U+10000 on sends the text the general way, which writes over
    // what this pass put into the buffer.
    const std::wstring& text = str.str();
    const size_t nLength = text.size();
    if (nLength < 0xFF && IsStoring() && m_pFile != nullptr && m_nBufSize - m_nBufCur >= 4 + 2 * nLength)
    {
        BYTE* const out = m_pBuf + m_nBufCur;
        if (!archive_units::PutUnits(out + 4, text.data(), nLength))
        {
            archive_units::PutShortWidePrefix(out, nLength);
            m_nBufCur += 4 + 2 * nLength;
            return *this;
        }
    }
    WriteText(str);
    return *this;
}

inline CArchive& CArchive::operator>>(CString& str)
{
    // The prefix of a short wide text, FF FEFF and a length below FF, read in one step;
    // an empty text, as many fields hold, needs nothing more.
    if (m_nBufCur + 4 <= m_nBufMax)
    {
        const auto prefix = archive_units::GetLittleEndian<DWORD>(m_pBuf + m_nBufCur);
        if ((prefix & 0xFFFFFF) == archive_units::shortWidePrefix && (prefix >> 24) < 0xFF)
        {
            m_nBufCur += 4;
            if ((prefix >> 24) == 0)
                str.Empty();
            else
                ReadWideText(str, prefix >> 24);
            return *this;
        }
    }
    ReadText(str);
    return *this;
}

inline CObArray* CArchive::ReadOwnedElements(CObArray& target, bool (*keep)(const CObject*))
{
    // An empty array of class CObArray, as most lists of a project are, in one step: read
    // without making one, it takes its index and, as an array emptied and deleted, is
    // refused when named later; the checks of an array made and read pass first.
    if (m_nEmptyObArray != 0 && m_nBufCur + 4 <= m_nBufMax &&
        archive_units::GetLittleEndian<DWORD>(m_pBuf + m_nBufCur) == m_nEmptyObArray && m_nLoadDepth < maxLoadDepth &&
        m_nMapCount < maxMapCount)
    {
        m_nBufCur += 4;
        m_loadArray.push_back({nullptr, m_nReading, Owner::gone});
        ++m_nMapCount;
        return nullptr;
    }
    return ReadElementsOfOwnedArray(target, keep);
}

inline CArchive& operator<<(CArchive& ar, const CObject* pOb)
{
    ar.WriteObject(pOb);
    return ar;
}
CArchive& operator>>(CArchive& ar, CObject*& pOb);
CArchive& operator>>(CArchive& ar, const CObject*& pOb);
