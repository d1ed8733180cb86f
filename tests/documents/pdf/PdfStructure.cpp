/*
 * Reads a finished PDF as plain bytes, with string searches and regular expressions in place of a
 * PDF parser. HasPdfStructure starts from the end of the file: startxref leads to the
 * cross-reference table, the table to the objects, and the trailer and the page sizes come last;
 * the first rule broken is returned as the failure. The image functions rely on the fixed
 * numbering of three objects for each page, find the image's object by its number and cut out the
 * part wanted. The functions share no state and may be called in any order.
 */
#include "PdfStructure.h"

#include <cstdio>
#include <regex>

namespace
{
using ::testing::AssertionFailure;
using ::testing::AssertionSuccess;

// The start of object number's "N 0 obj\n" line, found from the front.
size_t FindObject(const std::string& pdf, int number)
{
    // The newline in front keeps a search for object 1 from matching inside "11 0 obj"; the result
    // then steps over it to the first digit.
    const std::string line = "\n" + std::to_string(number) + " 0 obj\n";
    const size_t at = pdf.find(line);
    return at == std::string::npos ? at : at + 1;
}

// The text runs from the object's number up to its "endobj" line, and is empty if either is not
// found.
std::string ObjectText(const std::string& pdf, int number)
{
    const size_t start = FindObject(pdf, number);
    if (start == std::string::npos)
        return std::string();
    const size_t end = pdf.find("\nendobj\n", start);
    return end == std::string::npos ? std::string() : pdf.substr(start, end - start);
}
} // namespace

::testing::AssertionResult HasPdfStructure(const std::string& pdf, int pageCount)
{
    if (pdf.compare(0, 15, std::string("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", 15)) != 0)
        return AssertionFailure() << "the header is not the 15 bytes of PDF 1.4 with E2 E3 CF D3";
    const std::regex tail("startxref\n([0-9]+)\n%%EOF\n$");
    // Only the end is searched: the regular expressions are slow over megabytes of image data.
    const std::string end = pdf.substr(pdf.size() > 64 ? pdf.size() - 64 : 0);
    std::smatch match;
    // The tail takes at most 37 bytes even with a 20-digit offset, so the last 64 are enough. The
    // $ in the pattern lets nothing follow the final newline.
    if (!std::regex_search(end, match, tail))
        return AssertionFailure() << "the file does not end with startxref, its offset and \"%%EOF\\n\"";
    const size_t xref = std::stoull(match[1]);
    if (pdf.compare(xref, 5, "xref\n") != 0)
        return AssertionFailure() << "startxref " << xref << " does not point at \"xref\"";
    // Entry 0, two shared objects and three for each page: one page gives 6 entries, for objects 1
    // to 5.
    const int entries = 3 * pageCount + 3;
    const std::string head = "xref\n0 " + std::to_string(entries) + "\n0000000000 65535 f \n";
    if (pdf.compare(xref, head.size(), head) != 0)
        return AssertionFailure() << "the cross-reference section does not declare " << entries << " entries";
    const std::regex entry("([0-9]{10}) 00000 n \n");
    for (int object = 1; object < entries; ++object)
    {
        // Lines of a fixed 20 bytes let an entry be reached by arithmetic: object 3 starts 40
        // bytes after the head, which already holds entry 0.
        const std::string line = pdf.substr(xref + head.size() + 20 * static_cast<size_t>(object - 1), 20);
        std::smatch digits;
        if (!std::regex_match(line, digits, entry))
            return AssertionFailure() << "cross-reference line " << object << " is not 20 bytes of \"%010llu 00000 n \\n\": " << line;
        const size_t offset = std::stoull(digits[1]);
        const std::string objectLine = std::to_string(object) + " 0 obj\n";
        // The text alone would also match at the second digit of "11 0 obj", so a newline has to
        // stand before the number. An object at offset 15 follows the header directly, whose last
        // byte was already checked to be a newline.
        if (pdf.compare(offset, objectLine.size(), objectLine) != 0 || (offset > 15 && pdf[offset - 1] != '\n'))
            return AssertionFailure() << "the offset of object " << object << " does not point at its number";
    }
    const std::string trailer = "trailer\n<< /Size " + std::to_string(entries) + " /Root 1 0 R >>\nstartxref\n";
    // The head holds entry 0, so entries - 1 lines follow it, and the trailer must begin right
    // after them.
    if (pdf.compare(xref + head.size() + 20 * static_cast<size_t>(entries - 1), trailer.size(), trailer) != 0)
        return AssertionFailure() << "the trailer does not follow the table with /Size " << entries;
    const std::vector<std::string> boxes = MediaBoxes(pdf);
    if (static_cast<int>(boxes.size()) != pageCount)
        return AssertionFailure() << boxes.size() << " MediaBox entries for " << pageCount << " pages";
    const std::regex box("\\[0 0 [0-9]+\\.[0-9]{4} [0-9]+\\.[0-9]{4}\\]");
    for (const std::string& text : boxes)
        if (!std::regex_match(text, box))
            return AssertionFailure() << "a MediaBox without four decimals: " << text;
    return AssertionSuccess();
}

std::vector<std::string> MediaBoxes(const std::string& pdf)
{
    std::vector<std::string> boxes;
    const std::string key = "/MediaBox ";
    for (size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1))
    {
        // The value is kept up to and including its bracket; an entry with no closing bracket is
        // left out.
        const size_t close = pdf.find(']', at);
        if (close != std::string::npos)
            boxes.push_back(pdf.substr(at + key.size(), close + 1 - at - key.size()));
    }
    return boxes;
}

std::string ImageStream(const std::string& pdf, int page)
{
    // The image is the second of a page's three objects: number 4 for page 0, 10 for page 2.
    const std::string object = ObjectText(pdf, 4 + 3 * page);
    const size_t start = object.find(">>\nstream\n");
    // Image data may hold the same word by chance, so the last one in the object is taken as the
    // end.
    const size_t end = object.rfind("\nendstream");
    // The opening marker is 10 bytes long. An end before its last byte would make the length below
    // wrap around, so that case gives an empty string too.
    if (start == std::string::npos || end == std::string::npos || end < start + 10)
        return std::string();
    return object.substr(start + 10, end - start - 10);
}

std::string ImageDictionary(const std::string& pdf, int page)
{
    const std::string object = ObjectText(pdf, 4 + 3 * page);
    const size_t start = object.find("<<");
    const size_t end = object.find(">>\nstream\n");
    // The 2 keeps the closing ">>" in the result.
    return start == std::string::npos || end == std::string::npos ? std::string() : object.substr(start, end + 2 - start);
}
