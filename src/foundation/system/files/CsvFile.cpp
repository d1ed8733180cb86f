#include "foundation/system/files/CsvFile.h"

#include "foundation/text/splitting/SplitTexts.h"

namespace
{
constexpr int NoWordWrap = 32000;

// Cuts the text at line feeds that stand outside double quotes. The quotes stay, so the
// field split still sees a quoted field; a quoted field with line feeds stays one line.
void SplitCsvLines(const CString& text, CStringArray& lines)
{
    lines.RemoveAll();
    if (text.IsEmpty())
        return;
    bool insideQuotes = false;
    int lineStart = 0;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] == L'"')
            insideQuotes = !insideQuotes;
        else if (text[i] == L'\n' && !insideQuotes)
        {
            lines.Add(text.Mid(lineStart, i - lineStart));
            lineStart = i + 1;
        }
    }
    lines.Add(text.Mid(lineStart));
}
} // namespace

CCsvFile::CCsvFile(const CFilename& file) : m_Filename(file)
{
    CString text;
    if (!m_Filename.ReadText(text, 0))
        return;
    text.Remove(L'\r');
    text.TrimRight(L'\n');
    SplitCsvLines(text, m_Lines);
}

CFilename CCsvFile::GetFilename() const
{
    return m_Filename;
}

void CCsvFile::SetFilename(const CFilename& file)
{
    m_Filename = file;
}

int CCsvFile::GetLineCount() const
{
    return static_cast<int>(m_Lines.GetSize());
}

void CCsvFile::SelectLine(int n)
{
    m_nLine = n;
    m_Fields.RemoveAll();
    if (n >= 0 && n < GetLineCount())
        StringToStringArray(m_Lines[n], &m_Fields, m_Separator, NoWordWrap);
}

CString CCsvFile::GetField(int i) const
{
    return i >= 0 && i < m_Fields.GetSize() ? m_Fields[i] : CString();
}

void CCsvFile::ForEachField(const std::function<void(int index, const CString& field)>& function) const
{
    for (int i = 0; i < m_Fields.GetSize(); ++i)
        function(i, m_Fields[i]);
}
