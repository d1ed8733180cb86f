// The tutor records' stored images: nested lists of tips and actions, version 1 only.
#include "../foundation/system/files/ScratchFolder.h"

#include "documents/Tutor.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/File.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace
{
// Builds the expected bytes by hand, four for each value with the lowest first: 2 becomes 02 00 00
// 00. The cast to unsigned comes before the shift, so that -1 gives four FF bytes.
std::string Ints(std::initializer_list<int32_t> values)
{
    std::string bytes;
    for (int32_t value : values)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xFF));
    return bytes;
}

// The tutor with two tips of two actions each: version, count, then each tip as
// version, count and its actions' versions.
const std::string TwoTipsOfTwoActions = Ints({1, 2, 1, 2, 1, 1, 1, 2, 1, 1});

// The inner block ends before the file is read back, so archive and file are closed by then and
// the bytes are complete.
std::string Stored(CTutor& tutor, const CScratchFolder& folder)
{
    const std::string path = folder / "tutor.bin";
    {
        CFile file(CString(path.c_str()), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        tutor.Serialize(ar);
        ar.Close();
    }
    return CScratchFolder::Read(path);
}

// A failed load leaves through an exception from Serialize. The explicit Close is then skipped,
// and the local objects are cleaned up as the stack unwinds.
void Load(CTutor& tutor, const std::string& bytes, const CScratchFolder& folder)
{
    const std::string path = folder / "loaded.bin";
    CScratchFolder::Write(path, bytes);
    CFile file(CString(path.c_str()), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    tutor.Serialize(ar);
    ar.Close();
}
} // namespace

TEST(TutorTest, ATutorWithTwoTipsOfTwoActionsIsStoredAndLoadedBack)
{
    CScratchFolder folder;
    CTutor tutor;
    for (int tip = 0; tip < 2; ++tip)
    {
        auto pTip = std::make_unique<CAssTipp>();
        pTip->GetActions().push_back(std::make_unique<CAssAktion>());
        pTip->GetActions().push_back(std::make_unique<CAssAktion>());
        tutor.GetTips().push_back(std::move(pTip));
    }
    EXPECT_EQ(Stored(tutor, folder), TwoTipsOfTwoActions);

    CTutor loaded;
    loaded.GetTips().push_back(std::make_unique<CAssTipp>()); // replaced by the read
    Load(loaded, TwoTipsOfTwoActions, folder);
    ASSERT_EQ(loaded.GetTips().size(), 2u);
    for (const auto& pTip : loaded.GetTips())
    {
        ASSERT_EQ(pTip->GetActions().size(), 2u);
        EXPECT_TRUE(pTip->GetActions()[0]->GetText().IsEmpty());
    }
    // Storing the loaded tutor again compares the whole structure at once, including the actions'
    // versions that the loop above does not look at.
    EXPECT_EQ(Stored(loaded, folder), TwoTipsOfTwoActions);
}

TEST(TutorTest, AnyVersionButOneOfTutorTipOrActionFailsTheLoad)
{
    CScratchFolder folder;
    // Offsets are in bytes, four to each int: 0 is the tutor's version, 8 (int 2) the first tip's,
    // 16 (int 4) its first action's and 36 (int 9) the last action's of the second tip. The last
    // one shows that the check still holds at the end of the data.
    const struct
    {
        size_t offset; // of the version int in TwoTipsOfTwoActions
        int32_t version;
    } cases[] = {{0, 2}, {0, 0}, {8, 2}, {16, -1}, {36, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offset);
        std::string bytes = TwoTipsOfTwoActions;
        bytes.replace(c.offset, 4, Ints({c.version}));
        CTutor tutor;
        CArchiveException* pCaught = nullptr;
        try
        {
            Load(tutor, bytes, folder);
        }
        catch (CArchiveException* e)
        {
            // The exception is a heap object thrown by pointer. It is kept beyond the handler so
            // that its cause can be checked, and must then be released with Delete.
            pCaught = e;
        }
        ASSERT_NE(pCaught, nullptr);
        EXPECT_EQ(pCaught->m_cause, CArchiveException::badSchema);
        pCaught->Delete();
    }
}
