// A save of a large project killed half-way leaves its hidden temporary file beside
// the project file; the next save that succeeds takes it away.
#include "ProjectTestSupport.h"

#include "documents/DocumentClassRegistration.h"
#include "documents/Dokumentendatei.h"
#include "support/core/WaitBound.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The hidden temporary files beside the project file.
std::vector<std::string> TemporariesBeside(const std::string& folder, const std::string& name)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string entryName = entry.path().filename().string();
        if (entryName.rfind("." + name + ".", 0) == 0)
            found.push_back(entryName);
    }
    return found;
}

timespec ModifiedAt(const std::string& path)
{
    struct stat status
    {
    };
    ::stat(path.c_str(), &status);
    return status.st_mtim;
}

bool IsLater(const timespec& a, const timespec& b)
{
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

class KilledSaveTest : public ProjectTest
{
protected:
    KilledSaveTest()
    {
        EnsureDocumentClassesRegistered();
        m_Document.OnNewDocument();
        CVerzeichnis* pArchive = AddArchive(m_Document.GetProjekt());
        pArchive->SetDocument(&m_Document);
        pArchive->SetBezeichnung(L"Post");
        // Some megabytes of project file, so that a save takes a while.
        for (int i = 0; i < 20000; ++i)
        {
            auto* pDocument = new CDokumentendatei; // owned by the archive's list
            pDocument->SetBezeichnung(CString(L"Rechnung ") + CString(std::to_wstring(i).c_str()));
            pDocument->SetDateiname(CString(L"Rechnung") + CString(std::to_wstring(i).c_str()) + L".pdf");
            pDocument->SetKommentar(CString(std::wstring(100, L'x').c_str()));
            CObArray* pList = pArchive->GetDokumente();
            CTreeEntry::AttachAsChild(pDocument, pList, pArchive, 0);
        }
    }
    ~KilledSaveTest() override { RemoveJobByName(L"jbAktualisieren"); }

    // A child process that saves the project over and over is killed while a save is
    // under way; answers the temporary files it left.
    std::vector<std::string> KillASave(const std::string& path)
    {
        for (int attempt = 0; attempt < 20; ++attempt)
        {
            const pid_t child = ::fork();
            if (child == 0)
            {
                for (;;)
                    m_Document.OnSaveDocument(CString(path.c_str()));
            }
            if (child < 0)
                return {};
            WaitUntil([this] { return !TemporariesBeside(m_Folder.Path(), "akte.orp").empty(); },
                      [] { std::this_thread::sleep_for(std::chrono::microseconds(200)); });
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            std::vector<std::string> left = TemporariesBeside(m_Folder.Path(), "akte.orp");
            if (!left.empty())
                return left;
        }
        return {};
    }
    CORVA_Dokument m_Document;
};
} // namespace

TEST_F(KilledSaveTest, TheNextSaveLeavesNoTemporaryFileBesideTheProject)
{
    const std::string path = m_Folder / "akte.orp";
    ASSERT_TRUE(m_Document.OnSaveDocument(CString(path.c_str())));
    const std::string whole = CScratchFolder::Read(path);
    ASSERT_GT(whole.size(), 2000000u);

    const std::vector<std::string> left = KillASave(path);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(CScratchFolder::Read(path), whole);
    // The next save comes later by the file system's clock, which counts in coarse steps.
    const std::string stale = m_Folder / left[0];
    const std::string probe = m_Folder / "uhr";
    do
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        CScratchFolder::Write(probe, "");
    } while (!IsLater(ModifiedAt(probe), ModifiedAt(stale)));
    std::filesystem::remove(probe);

    ASSERT_TRUE(m_Document.OnSaveDocument(CString(path.c_str())));
    EXPECT_TRUE(TemporariesBeside(m_Folder.Path(), "akte.orp").empty());
    EXPECT_EQ(CScratchFolder::Read(path), whole);
}
