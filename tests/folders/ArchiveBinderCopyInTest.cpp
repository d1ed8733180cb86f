// An archive copies a binder in through the copy-in that the folders' start-up
// registration installs: the folders' own, which prepares the binder with
// PrepareNewMappe.
#include "FolderTestSupport.h"

#include "folders/FolderHelpers.h"
#include "project/ArchiveBinderCopyIn.h"

namespace
{
struct CopyInCall
{
    CTreeEntry* pParent = nullptr;
    CObArray** ppList = nullptr;
    CObject* pSource = nullptr;
};
CopyInCall lastCall;
CTreeEntry* const copyMade = reinterpret_cast<CTreeEntry*>(&lastCall);

CTreeEntry* RecordingCopyIn(CTreeEntry* pParent, CObArray** ppList, CObject* pSource)
{
    lastCall = {pParent, ppList, pSource};
    return copyMade;
}
} // namespace

TEST_F(FolderTest, TheFoldersRegistrationInstallsTheirBinderCopyIn)
{
    SetArchiveBinderCopyIn(nullptr);
    EnsureFolderClassesRegistered();
    EXPECT_EQ(GetArchiveBinderCopyIn(), &CopyBinderInto);

    // A source that is no binder gives no copy and leaves the binders as they were.
    CVerzeichnis archive;
    COrdner notABinder;
    EXPECT_EQ(archive.AddCopyOf(&notABinder), nullptr);
    EXPECT_FALSE(archive.HasMappen());
}

TEST_F(FolderTest, TheArchiveHandsItselfItsBinderListAndTheSourceToTheCopyIn)
{
    CVerzeichnis archive;
    COrdner source;
    SetArchiveBinderCopyIn(&RecordingCopyIn);
    EXPECT_EQ(archive.AddCopyOf(&source), copyMade);
    EXPECT_EQ(lastCall.pParent, &archive);
    ASSERT_NE(lastCall.ppList, nullptr);
    EXPECT_EQ(*lastCall.ppList, archive.GetMappen());
    EXPECT_EQ(lastCall.pSource, &source);

    SetArchiveBinderCopyIn(nullptr);
    EXPECT_EQ(archive.AddCopyOf(&source), nullptr);
    EnsureFolderClassesRegistered();
}
