#include "options/RunAndCaptureFirstLine.h"

#include "foundation/system/processes/ChildProcess.h"
#include "foundation/text/encodings/Utf8Codec.h"
#include "foundation/text/encodings/Utf8OrWindows1252.h"

#include <chrono>
#include <string>
#include <vector>

namespace
{
constexpr size_t CapturedBytes = 511;

std::vector<CString> SplitAtBlanks(const CString& arguments)
{
    std::vector<CString> words;
    int start = 0;
    for (CString word = arguments.Tokenize(L" ", start); start >= 0; word = arguments.Tokenize(L" ", start))
        words.push_back(word);
    return words;
}

// The captured bytes may end inside a UTF-8 sequence; that cut is not a reason to take
// the whole text for Windows-1252.
CString DecodeOutput(const std::string& bytes)
{
    std::wstring text;
    for (size_t cut = 0; cut <= 3 && cut <= bytes.size(); ++cut)
        if (DecodeUtf8(bytes.substr(0, bytes.size() - cut), text))
            return CString(text);
    return DecodeUtf8OrWindows1252(bytes);
}

CString FirstLine(const std::string& bytes)
{
    CString text = DecodeOutput(bytes);
    text.Remove(L'\r');
    const int lineEnd = text.Find(L'\n');
    if (lineEnd >= 0)
        text.Truncate(lineEnd);
    text.Trim();
    return text;
}
} // namespace

bool RunAndCaptureFirstLine(const CString& program, const CString& arguments, CString& output,
                            unsigned timeoutMs)
{
    output.Empty();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);

    ChildProcess child;
    if (!child.Start(program, SplitAtBlanks(arguments), CString(), ChildProcess::OutputMode::CapturePipe))
        return false;

    // Reading while the program runs keeps a full pipe from stopping it.
    std::string bytes;
    if (!child.ReadOutput(timeoutMs, bytes))
        return false; // the child is ended when it goes out of scope
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    int exitCode = -1;
    if (!child.Wait(left.count() > 0 ? static_cast<unsigned>(left.count()) : 0, exitCode))
        return false;

    if (bytes.size() > CapturedBytes)
        bytes.resize(CapturedBytes);
    output = FirstLine(bytes);
    return exitCode == 0;
}
