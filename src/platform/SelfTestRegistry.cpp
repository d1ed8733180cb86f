#include "platform/SelfTestRegistry.h"

#include "platform/MessageBox.h"

namespace
{
std::vector<SelfTestEntry>& Registry()
{
    static std::vector<SelfTestEntry> entries;
    return entries;
}
} // namespace

void RegisterSelfTest(SelfTestEntry entry)
{
    Registry().push_back(std::move(entry));
}

const std::vector<SelfTestEntry>& GetRegisteredSelfTests()
{
    return Registry();
}

int RunSelfTests(const std::vector<SelfTestEntry>& entries)
{
    int failures = 0;
    for (const SelfTestEntry& entry : entries)
    {
        CString failureText;
        if (entry.run(failureText))
            continue;
        ++failures;
        AfxMessageBox(CString(L"Der Test ") + entry.name + L" ergab einen Fehler\n" + failureText, MB_OK);
    }
    return failures;
}
