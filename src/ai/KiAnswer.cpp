/*
 * Brings an answer into positional lines by trying the stricter shapes first. SplitKiAnswer strips
 * markup, then looks for the four labels, then for a single line recognised by its two dates, and
 * otherwise hands back the stripped text. KiPreviewTextsOf cuts that result with
 * SplitKiAnswerLines and picks the fields by line index. The two shape helpers set their result
 * only on success, so a failed attempt leaves nothing for the next one.
 */
#include "ai/KiAnswer.h"

#include "foundation/text/splitting/SplitTexts.h"

#include <array>

namespace
{
// The answer's lines are never wrapped.
constexpr int NoLineWrap = 32000;

bool IsDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

// Checks only the shape of ten characters: "99.99.9999" passes, since the existence of the day is
// not tested here.
bool IsDateAt(const CString& text, int pos)
{
    if (pos < 0 || pos + 10 > text.GetLength())
        return false;
    for (int k = 0; k < 10; ++k)
    {
        const wchar_t ch = text[pos + k];
        if (k == 2 || k == 5 ? ch != L'.' : !IsDigit(ch))
            return false;
    }
    return true;
}

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

// A task that does not open the summary goes on a line of its own.
CString WithTaskOnItsOwnLine(const CString& summary)
{
    const int task = summary.Find(L"Aufgabe:");
    // Find gives -1 without a task and 0 when the task opens the summary; both leave the text as
    // it is.
    if (task <= 0)
        return summary;
    return Trimmed(summary.Left(task)) + L"\n" + summary.Mid(task);
}

bool SplitLabelled(const CString& text, CString& result)
{
    static const std::array<const wchar_t*, 4> labels = {L"beschreibung:", L"dateiname:", L"datum:",
                                                         L"zusammenfassung:"};
    CString lower = text;
    lower.MakeLower();
    std::array<int, 4> start{};
    std::array<int, 4> end{};
    int from = 0;
    // Each label is sought only behind the one before it, so a missing or misplaced label rejects
    // the whole form. Text ahead of the first label is dropped.
    for (size_t k = 0; k < labels.size(); ++k)
    {
        start[k] = lower.Find(labels[k], from);
        if (start[k] < 0)
            return false;
        end[k] = start[k] + CString(labels[k]).GetLength();
        from = end[k];
    }
    std::array<CString, 4> parts;
    for (size_t k = 0; k < 3; ++k)
    {
        parts[k] = text.Mid(end[k], start[k + 1] - end[k]);
        // A line feed left inside one of the first three values would push the later ones to wrong
        // positions.
        parts[k].Replace(L'\n', L' ');
    }
    parts[3] = WithTaskOnItsOwnLine(Trimmed(text.Mid(end[3])));
    result =
        Trimmed(parts[0]) + L"\n" + Trimmed(parts[1]) + L"\n" + Trimmed(parts[2]) + L"\n" + Trimmed(parts[3]);
    return true;
}

bool SplitOneLine(const CString& text, CString& result)
{
    int date = -1;
    for (int pos = 0; pos + 10 <= text.GetLength() && date < 0; ++pos)
        if (IsDateAt(text, pos))
            date = pos;
    if (date < 0)
        return false;
    const CString description = text.Left(date + 10);
    CString rest = text.Mid(date + 10);
    rest.TrimLeft();
    const int blank = rest.Find(L' ');
    if (blank <= 0)
        return false;
    const CString word = rest.Left(blank);
    // The 11 are the blank and the ten characters of the second date; nothing has to follow them,
    // and the summary is then empty.
    if (word.Find(L'_') < 0 || rest.GetLength() < word.GetLength() + 11 || !IsDateAt(rest, blank + 1))
        return false;
    const CString secondDate = rest.Mid(blank + 1, 10);
    const CString summary = WithTaskOnItsOwnLine(Trimmed(rest.Mid(blank + 11)));
    result = description + L"\n" + word + L"\n" + secondDate + L"\n" + summary;
    return true;
}
} // namespace

CString SplitKiAnswer(const CString& answer)
{
    CString text = answer;
    text.Remove(L'\r');
    text.Replace(L"**", L"");
    text.Remove(L'`');
    text.TrimRight();
    text.TrimLeft();
    if (text.IsEmpty())
        return text;
    CString result;
    if (SplitLabelled(text, result))
        return result;
    if (text.Find(L'\n') < 0 && text.GetLength() >= 10 && SplitOneLine(text, result))
        return result;
    return text;
}

void SplitKiAnswerLines(const CString& text, CStringArray& lines)
{
    lines.RemoveAll();
    StringToStringArray(text, &lines, '\n', NoLineWrap);
}

KiPreviewTexts KiPreviewTextsOf(const CString& answer)
{
    CString text = SplitKiAnswer(answer);
    text.Remove(L'\r');
    CStringArray lines;
    SplitKiAnswerLines(text, lines);
    KiPreviewTexts texts;
    const auto line = [&lines](INT_PTR i) { return i < lines.GetSize() ? lines[i] : CString(); };
    texts.description = line(0);
    texts.fileName = line(1);
    texts.date = line(2);
    for (INT_PTR i = 3; i < lines.GetSize(); ++i)
        texts.summary += lines[i] + L"\r\n";
    return texts;
}
