/*
 * Loads a shared object on first use and remembers either its table or the reason for failure.
 * Load compares the folder number it last looked under with g_folders, so a result, good or bad,
 * is reused until the folders change. m_lock is held throughout a load, so threads arriving
 * meanwhile wait and then get the same answer.
 */
#include "platform/modules/ProgramModule.h"

#include <atomic>
#include <dlfcn.h>
#include <unistd.h>
#include <vector>

namespace
{
std::mutex g_folderLock;
std::string g_testFolder;
// Counts the changes of where modules are looked for.
std::atomic<int> g_folders{0};

std::string ProgramFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink adds no terminating zero, so the string is built from the returned length.
    if (length <= 0)
        return std::string();
    const std::string program(path, static_cast<size_t>(length));
    // "/opt/app/prog" gives "/opt/app/"; the slash is kept because file names are appended
    // directly.
    return program.substr(0, program.rfind('/') + 1);
}

// Where the module is looked for, first place first.
std::vector<std::string> ModuleFolders()
{
    {
        std::lock_guard guard(g_folderLock);
        if (!g_testFolder.empty())
            return {g_testFolder + "/"};
    }
    std::vector<std::string> folders = {ProgramFolder()};
    const std::string built = std::string(ORVA_MODULE_FOLDER) + "/";
    if (built != folders.front())
        folders.push_back(built);
    return folders;
}
} // namespace

const void* CProgramModule::Load()
{
    std::lock_guard guard(m_lock);
    // Read before the folders are: a replacement made in between leaves an older number stored, so
    // the next call looks again.
    const int folders = g_folders.load();
    if (m_foldersLookedIn == folders)
        return m_pTable;
    m_foldersLookedIn = folders;
    m_pTable = nullptr;
    m_failure.clear();
    std::string firstReason;
    std::string firstPath;
    for (const std::string& folder : ModuleFolders())
    {
        const std::string path = folder + m_fileName;
        // Global, so that what the module brings (the web engine's object functions) can
        // be looked up by name as well.
        void* pHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
        // Fetched at once, because a later dl call would replace the loader's message.
        const char* reason = pHandle == nullptr ? dlerror() : nullptr;
        if (pHandle != nullptr)
        {
            m_pTable = dlsym(pHandle, m_tableName);
            if (m_pTable != nullptr)
                return m_pTable;
            reason = dlerror();
        }
        // The first place's reason is kept; failures in later folders do not overwrite it.
        if (firstPath.empty())
        {
            firstPath = path;
            firstReason = reason != nullptr ? reason : "";
        }
    }
    m_failure = "Das Programmmodul \"" + firstPath + "\" kann nicht geladen werden: " + firstReason;
    return nullptr;
}

std::string CProgramModule::Failure()
{
    std::lock_guard guard(m_lock);
    return m_failure;
}

void ReplaceModuleFolderForTests(const std::string& folder)
{
    std::lock_guard guard(g_folderLock);
    g_testFolder = folder;
    ++g_folders;
}
