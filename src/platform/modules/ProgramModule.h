#pragma once
// A part of the program built as a module of its own, a shared object that the build puts
// beside the program, loaded at its first use: the libraries it brings (the web engine, the
// PDF renderer, the scanner and the HTTP libraries) cost the start nothing. Each module
// exports one table of functions under a name of its own. It is looked for beside the
// running program, then in the folder the build puts the modules in, where test programs
// and benches find them. A module once loaded stays for the process, as the libraries
// behind it cannot all be unloaded safely; one that cannot be loaded is not tried again.
// Every call may come from any thread. It needs nothing of the program but the standard
// library, so the scanner bridge program loads its module the same way.

#include <mutex>
#include <string>

class CProgramModule
{
public:
    // fileName: "orva_webview.so"; tableName: the name its table is exported by.
    CProgramModule(const char* fileName, const char* tableName) : m_fileName(fileName), m_tableName(tableName) {}
    CProgramModule(const CProgramModule&) = delete;
    CProgramModule& operator=(const CProgramModule&) = delete;

    // The module's table, the module loaded on the first call; null when it cannot be
    // loaded, and Failure says why.
    template <class Table> const Table* Get() { return static_cast<const Table*>(Load()); }
    // The message for a module that cannot be loaded, with the file and the loader's
    // reason, in UTF-8; empty while nothing failed.
    std::string Failure();

private:
    const void* Load();

    const char* m_fileName;
    const char* m_tableName;
    std::mutex m_lock;
    // The folders it was last looked for in, by their number; -1 before the first look.
    int m_foldersLookedIn = -1;
    const void* m_pTable = nullptr;
    std::string m_failure;
};

// Tests: from now on every module is looked for in this folder alone, and looked for again
// at its next use, loaded or not; an empty folder restores the program's way.
void ReplaceModuleFolderForTests(const std::string& folder);
