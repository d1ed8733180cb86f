// Renders an answer of 100,000 and one of 200,000 "[" (openers of links that never
// close) with MarkdownToHtml and prints both times and their ratio: a renderer that
// reads each line once takes about twice as long for twice the text. Times are the
// thread's processor time, the fastest of several turns.
// Run by hand: build/bench/markdown

#include "ThreadCpuClock.h"
#include "ai/MarkdownToHtml.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
double RenderSeconds(const CString& markdown)
{
    double fastest = 1e9;
    for (int turn = 0; turn < 5; ++turn)
    {
        const double start = ThreadCpuSeconds();
        const CString html = MarkdownToHtml(markdown);
        fastest = std::min(fastest, ThreadCpuSeconds() - start);
        if (html.IsEmpty())
            std::puts("empty page");
    }
    return fastest;
}
} // namespace

int main()
{
    const double small = RenderSeconds(CString(std::wstring(100000, L'[').c_str()));
    const double large = RenderSeconds(CString(std::wstring(200000, L'[').c_str()));
    std::printf("100,000 \"[\": %.4f s\n200,000 \"[\": %.4f s\nratio: %.2f (linear: about 2)\n", small, large,
                large / small);
    return 0;
}
