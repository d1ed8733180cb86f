/*
 * Draws random names in the private temporary folder until ExamineEntry reports something other
 * than success for one.
 */
#include "foundation/system/files/TempFileNames.h"

#include "platform/FileSystemCalls.h"
#include "platform/PrivateTempFolder.h"
#include "platform/SystemError.h"

#include <mutex>
#include <random>

namespace
{
int NextRandomNumber()
{
    static std::mutex mutex;
    static std::mt19937 generator{std::random_device{}()};
    // All threads share the one generator, so each draw holds the lock.
    std::lock_guard lock(mutex);
    return std::uniform_int_distribution<int>(0, 0x7FFFFFFF)(generator);
}
} // namespace

CString MakeTempFileName(CString extension)
{
    const CString folder = GetPrivateTempFolder();
    if (folder.IsEmpty())
        return CString();
    // "txt" becomes ".txt"; an empty extension becomes a lone dot.
    if (extension.IsEmpty() || extension[0] != L'.')
        extension = L"." + extension;
    for (;;)
    {
        CString name;
        name.Format(L"%s%i%s", folder.GetString(), NextRandomNumber(), extension.GetString());
        EntryInfo info;
        if (ExamineEntry(name, info) != ERROR_SUCCESS)
            return name;
    }
}
