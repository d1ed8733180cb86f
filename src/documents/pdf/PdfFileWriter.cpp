/*
 * Writes the PDF strictly front to back: header, catalog, page tree, three objects for each page,
 * then the cross-reference table and trailer. Each object's start is noted as it is begun and the
 * table is printed from those notes, so nothing already written is revisited. Pages are pulled one
 * at a time from the source, and a failed write or a missing page ends the pulling. WritePdfFile
 * runs this inside WriteFileAtomically's callback and sorts the outcome into true, false or an
 * exception.
 */
#include "documents/pdf/PdfFileWriter.h"

#include "platform/AtomicFile.h"
#include "platform/Exceptions.h"

#include <cerrno>
#include <unistd.h>

namespace
{
// Sends each piece to the file as soon as it is formatted and counts the bytes, so the
// offsets need no seek. The first failed write is kept and every later piece skipped.
class PdfStream
{
public:
    explicit PdfStream(int fd) : m_fd(fd) {}

    uint64_t GetPosition() const { return m_position; }
    int GetError() const { return m_error; }

    // A single write may take only part of the bytes, so it repeats until all are out; a call
    // interrupted by a signal is simply tried again.
    void Write(const void* bytes, size_t length)
    {
        const auto* next = static_cast<const unsigned char*>(bytes);
        while (length > 0 && m_error == 0)
        {
            const ssize_t count = ::write(m_fd, next, length);
            if (count < 0 && errno == EINTR)
                continue;
            // A write that takes nothing without reporting an error counts as EIO, or the loop
            // would never end.
            if (count <= 0)
            {
                m_error = count < 0 ? errno : EIO;
                return;
            }
            next += count;
            length -= static_cast<size_t>(count);
            m_position += static_cast<uint64_t>(count);
        }
    }
    void Write(const CStringA& text) { Write(text.GetString(), static_cast<size_t>(text.GetLength())); }

    // Must come before any byte of the object, because the current position becomes its
    // cross-reference entry.
    void BeginObject(PdfObjectOffsets& offsets, int objectNumber)
    {
        offsets.Set(objectNumber, m_position);
        CStringA line;
        line.Format("%d 0 obj\n", objectNumber);
        Write(line);
    }
    void EndObject() { Write(CStringA("\nendobj\n")); }

private:
    int m_fd;
    uint64_t m_position = 0;
    int m_error = 0;
};

// The text is placed right after the /ColorSpace key, which lets the inverted CMYK case append a
// second key. Its /Decode pairs run from 1 to 0, so a stored 255 reads as no ink and 0 as full
// ink.
const char* ImageColorSpace(const PdfPageImage& page)
{
    if (!page.isJpeg || page.jpegComponents == 3)
        return "/DeviceRGB";
    if (page.jpegComponents == 1)
        return "/DeviceGray";
    return page.jpegAdobeInverted ? "/DeviceCMYK /Decode [1 0 1 0 1 0 1 0]" : "/DeviceCMYK";
}

// False when a page could not be made; the writing stops there, as after a failed write.
bool WritePages(PdfStream& out, size_t count, const PdfPageSource& nextPage)
{
    PdfObjectOffsets offsets;
    // The length is given because this is raw data: 9 bytes of version line and 6 of a comment
    // whose high bytes mark the file as binary.
    out.Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", 15);

    out.BeginObject(offsets, 1);
    out.Write(CStringA("<< /Type /Catalog /Pages 2 0 R >>"));
    out.EndObject();

    out.BeginObject(offsets, 2);
    CStringA tree("<< /Type /Pages /Kids [");
    // The page tree names its pages before any is loaded: two pages give 3 0 R and 6 0 R. A page
    // that fails later therefore cannot just be left out.
    for (size_t i = 0; i < count; ++i)
        tree.AppendFormat(" %d 0 R", static_cast<int>(3 + 3 * i));
    tree.AppendFormat(" ] /Count %d >>", static_cast<int>(count));
    out.Write(tree);
    out.EndObject();

    // The error is tested before the source is asked, so no page is loaded for a file that is
    // already lost.
    for (size_t i = 0; i < count && out.GetError() == 0; ++i)
    {
        const PdfPageImage* pPage = nextPage(i);
        if (pPage == nullptr)
            return false;
        const PdfPageImage& page = *pPage;
        // The content stream's number; the page and its image are the two before it, so the second
        // page uses 6, 7 and 8.
        const int h = static_cast<int>(5 + 3 * i);
        CStringA body;

        out.BeginObject(offsets, h - 2);
        body.Format("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %.4f %.4f] /Resources << /XObject << /Im0 %d 0 R >> >> "
                    "/Contents %d 0 R >>",
                    page.pageWidth, page.pageHeight, h - 1, h);
        out.Write(body);
        out.EndObject();

        out.BeginObject(offsets, h - 1);
        body.Format("<< /Type /XObject /Subtype /Image /Width %u /Height %d /ColorSpace %s /BitsPerComponent 8 "
                    "/Filter %s /Length %zu >>\nstream\n",
                    page.pixelWidth, page.pixelHeight, ImageColorSpace(page), page.isJpeg ? "/DCTDecode" : "/FlateDecode",
                    page.data.size());
        out.Write(body);
        out.Write(page.data.data(), page.data.size());
        // The newline before endstream is not part of the data and is not counted in /Length.
        out.Write(CStringA("\nendstream"));
        out.EndObject();

        CStringA content;
        // An image fills a unit square, so the matrix stretches it to the page's width and height
        // in points.
        content.Format("q\n%.4f 0 0 %.4f 0 0 cm\n/Im0 Do\nQ\n", page.pageWidth, page.pageHeight);
        out.BeginObject(offsets, h);
        body.Format("<< /Length %d >>\nstream\n", content.GetLength());
        out.Write(body);
        out.Write(content);
        out.Write(CStringA("\nendstream"));
        out.EndObject();
    }

    const uint64_t xrefStart = out.GetPosition();
    CStringA text;
    text.Format("xref\n0 %d\n0000000000 65535 f \n", offsets.GetCount());
    out.Write(text);
    for (int object = 1; object < offsets.GetCount(); ++object)
    {
        // Each entry must be exactly 20 bytes, as readers find an object's entry by multiplying;
        // the space before the newline makes up the count.
        text.Format("%010llu 00000 n \n", static_cast<unsigned long long>(offsets.Get(object)));
        out.Write(text);
    }
    text.Format("trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%llu\n%%%%EOF\n", offsets.GetCount(),
                static_cast<unsigned long long>(xrefStart));
    out.Write(text);
    return true;
}
} // namespace

bool WritePdfFile(const CString& target, const std::vector<PdfPageImage>& pages)
{
    return WritePdfFile(target, pages.size(), [&pages](size_t index) { return &pages[index]; });
}

bool WritePdfFile(const CString& target, size_t count, const PdfPageSource& nextPage)
{
    if (count == 0)
        return false;
    bool created = false;
    bool pageMissing = false;
    int writeError = 0;
    const int error = WriteFileAtomically(ToUTF8(target),
                                          [&](int fd)
                                          {
                                              // Tells a file that could not be opened for writing
                                              // from one that failed later.
                                              created = true;
                                              PdfStream out(fd);
                                              pageMissing = !WritePages(out, count, nextPage);
                                              writeError = out.GetError();
                                              return writeError == 0 && !pageMissing;
                                          });
    if (error == 0)
        return true;
    // False covers a callback that never ran and a missing page; a failed write, or an error after
    // the callback succeeded, goes on to the exception.
    if (!created || (pageMissing && writeError == 0))
        return false;
    CFileException::ThrowOsError(writeError != 0 ? writeError : error, target);
}
