// The save picker's rules around its dialog, with a scripted dialog and question in place
// of the windows: the filter's extension on a name without one, the question before a file
// is replaced, and the dialog again at that name after a No.
#include "ui/dialogs/FilePickerSaving.h"

#include "../../foundation/system/files/ScratchFolder.h"
#include "GermanToolkitTexts.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace
{
// The save picker is a loop around two callbacks, one that shows the dialog and one that asks
// before replacing a file. An accepted name first gets the extension of the chosen filter entry,
// then the disk is checked for it, and only an existing file leads to the question. A No shows the
// dialog again at the completed name, a Yes or a new name ends the loop, and a cancel ends it
// without a result. The tests script both callbacks and use a real scratch folder, and they also
// try the extension rules and the question on their own.
constexpr const wchar_t* ToolbarFilter = L"ORVA-Symbolleisten (*.orvabar)|*.orvabar|Alle Dateien (*.*)|*.*||";

TEST(FilePickerSaving, TheExtensionIsTheChosenFilterEntrysFirstPattern)
{
    // A filter is made of pairs, description and patterns, and the index counts pairs: entry 0 of
    // the toolbar filter has "*.orvabar", entry 1 has "*.*", and 2 lies past the end. Of several
    // patterns the first counts, so "*.jpg;*.jpeg" gives ".jpg". Blanks around a pattern are
    // dropped and a double extension such as ".tar.gz" stays whole. An index or filter without a
    // pattern gives empty text.
    const struct
    {
        const wchar_t* filter;
        int index;
        const wchar_t* extension;
    } cases[] = {
        {ToolbarFilter, 0, L".orvabar"},
        {ToolbarFilter, 1, L""},
        {ToolbarFilter, 2, L""},
        {ToolbarFilter, -1, L""},
        {L"Bilder (*.jpg;*.jpeg)|*.jpg;*.jpeg|Alle|*||", 0, L".jpg"},
        {L"Bilder (*.jpg;*.jpeg)|*.jpg;*.jpeg|Alle|*||", 1, L""},
        {L"Archiv| *.tar.gz ||", 0, L".tar.gz"},
        // Patterns that name a program, or hold a wildcard in the extension, give none.
        {L"Libre-Office (soffice)|soffice.exe;soffice||", 0, L""},
        {L"Teile|*.t?t||", 0, L""},
        {L"Teile|*.||", 0, L""},
        {L"Nur eine Beschreibung", 0, L""},
        {L"", 0, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterEntryExtension(c.filter, c.index), CString(c.extension))
            << ToUTF8(c.filter) << " " << c.index;
}

TEST(FilePickerSaving, ANameWithoutExtensionGetsTheFiltersOne)
{
    // Only the last part of the path is searched for an extension: the dot in the folder "an.na"
    // does not count, so that name still gets one. An extension already typed is kept, even one
    // foreign to the filter.
    const struct
    {
        const wchar_t* path;
        const wchar_t* extension;
        const wchar_t* result;
    } cases[] = {
        {L"/home/anna/Leisten", L".orvabar", L"/home/anna/Leisten.orvabar"},
        {L"/home/anna/Leisten.orvabar", L".orvabar", L"/home/anna/Leisten.orvabar"},
        {L"/home/anna/Leisten.txt", L".orvabar", L"/home/anna/Leisten.txt"},
        {L"/home/an.na/Leisten", L".orvabar", L"/home/an.na/Leisten.orvabar"},
        {L"/home/anna/Leisten", L"", L"/home/anna/Leisten"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathWithDefaultExtension(c.path, c.extension), CString(c.result)) << ToUTF8(c.path);
}

// The dialog's answers in turn, and the start of each showing.
class CScriptedSaveDialog
{
public:
    explicit CScriptedSaveDialog(std::deque<SaveDialogAnswer> answers) : m_answers(std::move(answers)) {}

    SaveDialogAnswer operator()(const CString& startPath, int filterIndex)
    {
        // The start is noted before the answers are checked, so a showing beyond the planned ones
        // is recorded too.
        starts.push_back(startPath);
        startIndexes.push_back(filterIndex);
        // Taking the front of an empty deque is undefined, so a default answer is given once the
        // script has run out.
        if (m_answers.empty())
            return {};
        SaveDialogAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    std::vector<CString> starts;
    std::vector<int> startIndexes;

private:
    std::deque<SaveDialogAnswer> m_answers;
};

class FilePickerSavingRun : public ::testing::Test
{
protected:
    CString InFolder(const char* name) const { return FromUTF8(m_folder / name); }

    // The dialog goes in by std::ref, because a copy would collect the starts where the test
    // cannot see them. Replies are used up in order, and once none are left the answer is No. The
    // result is written to chosen only when a name is settled.
    BOOL Pick(CScriptedSaveDialog& dialog, std::deque<bool> replies, CString& chosen)
    {
        return PickSaveFileAsking(
            InFolder("Symbolleisten.orvabar"), ToolbarFilter, std::ref(dialog),
            [&](const CString& path)
            {
                asked.push_back(path);
                const bool reply = !replies.empty() && replies.front();
                if (!replies.empty())
                    replies.pop_front();
                return reply;
            },
            chosen);
    }

    // A new fixture object is made for each test, so every run starts with its own folder object
    // and an empty list of questions.
    CScratchFolder m_folder;
    std::vector<CString> asked;
};

TEST_F(FilePickerSavingRun, ANewNameIsTakenWithTheExtensionAndWithoutAQuestion)
{
    // An answer holds whether a name was accepted, the name, and the index of the filter entry
    // chosen in the dialog.
    CScriptedSaveDialog dialog({{true, InFolder("Leisten"), 0}});
    CString chosen;
    EXPECT_TRUE(Pick(dialog, {}, chosen));
    EXPECT_EQ(chosen, InFolder("Leisten.orvabar"));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(dialog.starts, std::vector<CString>{InFolder("Symbolleisten.orvabar")});
    EXPECT_EQ(dialog.startIndexes, std::vector<int>{0});
}

TEST_F(FilePickerSavingRun, AllFilesPutNoExtensionOn)
{
    // Entry 1 is "*.*", which has no extension to give, so the name stays as typed.
    CScriptedSaveDialog dialog({{true, InFolder("Leisten"), 1}});
    CString chosen;
    EXPECT_TRUE(Pick(dialog, {}, chosen));
    EXPECT_EQ(chosen, InFolder("Leisten"));
}

TEST_F(FilePickerSavingRun, AnExistingFileIsTakenOnlyAfterAYes)
{
    // The file on disk has the extension and the typed name does not. A check made before the
    // extension was added would find nothing and replace the file without asking.
    CScratchFolder::Write(m_folder / "Leisten.orvabar", "alt");
    CScriptedSaveDialog dialog({{true, InFolder("Leisten"), 0}});
    CString chosen;
    EXPECT_TRUE(Pick(dialog, {true}, chosen));
    EXPECT_EQ(chosen, InFolder("Leisten.orvabar"));
    EXPECT_EQ(asked, std::vector<CString>{InFolder("Leisten.orvabar")})
        << "the name with its extension is asked";
}

TEST_F(FilePickerSavingRun, ANoShowsTheDialogAgainAtThatNameAndItsFilter)
{
    CScratchFolder::Write(m_folder / "Leisten.orvabar", "alt");
    CScratchFolder::Write(m_folder / "Alle", "alt");
    // "Leisten" becomes "Leisten.orvabar", which exists; after the No the dialog starts there with
    // index 0. "Alle" with index 1 gets no extension and exists too, so the third showing starts
    // at it with index 1. "Neu" becomes "Neu.orvabar", is not on disk and is taken without a
    // question, which is why two replies are enough for three showings.
    CScriptedSaveDialog dialog(
        {{true, InFolder("Leisten"), 0}, {true, InFolder("Alle"), 1}, {true, InFolder("Neu"), 0}});
    CString chosen = L"unverändert";
    EXPECT_TRUE(Pick(dialog, {false, false}, chosen));
    EXPECT_EQ(chosen, InFolder("Neu.orvabar"));
    EXPECT_EQ(asked, (std::vector<CString>{InFolder("Leisten.orvabar"), InFolder("Alle")}));
    EXPECT_EQ(dialog.starts, (std::vector<CString>{InFolder("Symbolleisten.orvabar"),
                                                   InFolder("Leisten.orvabar"), InFolder("Alle")}));
    EXPECT_EQ(dialog.startIndexes, (std::vector<int>{0, 0, 1}));
}

TEST_F(FilePickerSavingRun, ACancelAnswersNothingAndKeepsThePath)
{
    CScratchFolder::Write(m_folder / "Leisten.orvabar", "alt");
    CScriptedSaveDialog dialog({{true, InFolder("Leisten"), 0}, {false, CString(), 0}});
    // Text put in beforehand shows that a cancel leaves the caller's path alone and does not empty
    // it.
    CString chosen = L"unverändert";
    EXPECT_FALSE(Pick(dialog, {false}, chosen));
    EXPECT_EQ(chosen, CString(L"unverändert"));
    // The first showing ended in a No and the second in the cancel.
    EXPECT_EQ(dialog.starts.size(), 2u);
}

// The question is the toolkit's own, in the user's language, with the file's name; its box
// has Ja and Nein with Nein the default, so an unattended run keeps the file.
TEST(FilePickerSaving, TheQuestionNamesTheFileAndDefaultsToNo)
{
    CScopedGermanToolkitTexts german;
    // The expected question is German, so the test stops here if the toolkit's texts were not
    // loaded.
    ASSERT_TRUE(german.Loaded());
    {
        // The replies are used in order, No and then Yes. The inner block ends this script before
        // the next one is set up.
        ScopedMessageBoxScript boxes({IDNO, IDYES});
        EXPECT_FALSE(AskToReplaceFile(L"/home/anna/Leisten.orvabar"));
        EXPECT_TRUE(AskToReplaceFile(L"/home/anna/Leisten.orvabar"));
        // The question carries the bare file name, without its folder.
        EXPECT_EQ(
            boxes.Shown(),
            std::vector<CString>(2, L"Datei „Leisten.orvabar“ existiert bereits, möchten Sie diese wirklich "
                                    L"überschreiben?"));
        EXPECT_EQ(boxes.ShownTypes(), std::vector<UINT>(2, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
    }
    // No replies are given this time, so the box's default button decides.
    ScopedMessageBoxScript unattended;
    EXPECT_FALSE(AskToReplaceFile(L"/home/anna/Leisten.orvabar"));
}
} // namespace
