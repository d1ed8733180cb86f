// Imports a generated UTF-16 file of 100 MB that is one single line, through the command
// of an import definition under a small stand-in for the component that takes the
// records, and prints against the goal of a peak memory below 3 bytes per byte of file:
//   - the peak memory of the process that ran the import, per byte of the file, and less
//     that of one that only started;
//   - the wall-clock time of that process and the message the run gave.
// Each run is a process of its own; the file is made below the temporary folder and
// removed afterwards.
// Run by hand: build/bench/import [megabytes]   (100 unless given)
// The child modes, run by the bench itself: "import FILE", "start".

#include "PeerRounds.h"
#include "import/ImportClassRegistration.h"
#include "import/ImportRequests.h"
#include "import/Import_Feld.h"
#include "import/Import_aus_Textdatei.h"
#include "model/VisitorTypes.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// A record the component makes: its texts kept by name.
class CBenchRecord : public CTreeEntry
{
public:
    int SetFieldText(const CString& name, const CString& value) override
    {
        m_Values.emplace_back(name, value);
        return 1;
    }
    CString GetTypeName() override { return L"BenchRecord"; }

private:
    std::vector<std::pair<CString, CString>> m_Values;
};

// Makes every record new and appends it to its list.
class CBenchReceiver : public CTreeEntry
{
public:
    int AcceptToTop(CToTop* pVisitor) override
    {
        if (auto* pNew = VisitorOfKind<CImport_NewTreeEntry>(pVisitor))
            pNew->SetEntry(new CBenchRecord); // the run's
        else if (auto* pInfo = VisitorOfKind<CImport_Info>(pVisitor))
        {
            pInfo->SetList(&m_Records);
            pInfo->SetParent(this);
        }
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    CString GetTypeName() override { return L"BenchReceiver"; }

    CObArray* m_pDefinitions = nullptr;

private:
    CObArray m_Records;
};

// UTF-16LE units of one line without end: "1;" and then letters; the size is even.
bool MakeOneLineFile(const std::string& path, long long bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write("1\0;\0", 4);
    std::string units;
    for (int i = 0; i < 32768; ++i)
        units.append("x\0", 2);
    for (long long written = 4; written < bytes;)
    {
        const long long part = std::min<long long>(static_cast<long long>(units.size()), bytes - written);
        out.write(units.data(), static_cast<std::streamsize>(part));
        written += part;
    }
    return out.good();
}

int ChildImport(const char* file)
{
    EnsureImportClassesRegistered();
    auto* pReceiver = new CBenchReceiver;          // left to the process's end
    auto* pDefinition = new CImport_aus_Textdatei; // the receiver's
    CTreeEntry::AttachAsChild(pDefinition, pReceiver->m_pDefinitions, pReceiver, 0);
    pDefinition->SetDateiname(FromUTF8(file));
    auto* pField = new CImport_Feld; // the definition's
    pField->SetImportname(L"Name");
    pField->SetSpalte(2);
    CObArray* pFields = pDefinition->GetChildArrayByTypeName(L"Import-Feld");
    CTreeEntry::AttachAsChild(pField, pFields, pDefinition, 0);
    ScopedMessageBoxScript boxes;
    pDefinition->OnCommand(ID_IMPORT_IMPORTIEREN);
    for (const CString& text : boxes.Shown())
        std::printf("%s\n", ToUTF8(text).c_str());
    std::fflush(stdout);
    // The records' destruction is not the import's.
    _exit(0);
}

int ChildStart()
{
    EnsureImportClassesRegistered();
    return 0;
}

// The lines of the child's output, each indented.
std::string OutputLines(const std::string& output)
{
    std::ifstream in(output);
    std::string lines;
    std::string line;
    while (std::getline(in, line))
        lines += "  " + line + "\n";
    return lines;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "import") == 0)
        return ChildImport(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "start") == 0)
        return ChildStart();

    const long long megabytes = argc > 1 && std::atoll(argv[1]) > 0 ? std::atoll(argv[1]) : 100;
    const std::string selfPath = OwnProgramPath();
    if (selfPath.empty())
        return 1;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orva-import-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "daten.txt").string();
    const std::string output = (folder / "child.txt").string();
    if (!MakeOneLineFile(file, megabytes * 1000 * 1000))
    {
        std::printf("the import file could not be made\n");
        return 1;
    }
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(file));
    std::printf("import file of one line, %.0f bytes\n", fileBytes);

    PrintLoadAverage("before");
    const PeerRun import = RunPeerCommand({selfPath, "import", file}, output);
    const std::string messages = OutputLines(output);
    const PeerRun start = RunPeerCommand({selfPath, "start"});
    PrintLoadAverage("after");
    std::filesystem::remove_all(folder);
    if (import.seconds < 0 || start.seconds < 0)
    {
        std::printf("a child failed\n");
        return 1;
    }
    std::printf("import process %.3f s; the run said:\n%s", import.seconds,
                messages.empty() ? "  nothing\n" : messages.c_str());
    const double perByte = static_cast<double>(import.peakKiB) * 1024 / fileBytes;
    std::printf(
        "peak memory %ld KiB, %.3f bytes per byte of file (goal below 3, ratio %.3f); %ld KiB more than "
        "a process that only started, %.3f bytes per byte\n",
        import.peakKiB, perByte, perByte / 3, import.peakKiB - start.peakKiB,
        static_cast<double>(import.peakKiB - start.peakKiB) * 1024 / fileBytes);
    return 0;
}
