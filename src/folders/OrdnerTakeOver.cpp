// A file taken into the folder, for example a page of the scan input directory: moved
// in under its own name or the next numbered one, with its recognised-text side file.

#include "folders/Ordner.h"

#include "foundation/system/files/AsciiName.h"
#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/paths/PathContainment.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ErrorWindow.h"
#include "model/UpWalkVisitors.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "project/DirectoryFiles.h"
#include "project/NewDocumentFiles.h"

namespace
{
constexpr UINT IDS_DATEI_EXISTIERT_NEUER_NAME = 13006;

// The text is taken by value, so the caller's string keeps its spelling.
CString LowerCase(CString text)
{
    text.MakeLower();
    return text;
}
} // namespace

// Created is cleared at once, so each early return reports that no document was made. The file's
// own title serves as file name and designation unless the folder or the visitor wants the user
// asked. Cancelling that prompt leaves the source file where it is.
void COrdner::CreateDocumentFromFile(CttCreateNewDocumentFromFilename& visitor)
{
    visitor.Created = nullptr;
    if (m_Pfad.IsEmpty())
        SetPfad(MakeAsciiName(m_Bezeichner));
    const CString directory = GetDirectory();
    WriteDir(directory, TRUE);
    const CString source = visitor.GetFilePath();
    CString drive, folder, title, extension;
    SplitPath(source, drive, folder, title, extension);
    CString designation = title;
    // The extension goes in as lower case because MoveFileIntoFolder writes it that way; the
    // prompt must test the name that will really be used.
    if ((m_Dateiname_manuell_vergeben || visitor.AskForName) &&
        !AskImportFileName(title, designation, LowerCase(extension), directory))
        return;
    visitor.Created = MoveFileIntoFolder(source, title, directory, designation);
}

// Both references change only on success: the designation becomes the text as typed, the title its
// form with the umlauts replaced. A refused or taken name asks again with the last input, and
// cancelling returns FALSE.
BOOL COrdner::AskImportFileName(CString& title, CString& designation, const CString& extension,
                                const CString& directory)
{
    CString input = designation;
    for (;;)
    {
        if (!PromptForFileName(input))
            return FALSE;
        const CString typedTitle = ReplaceUmlauts(input);
        // A typed name stays a plain name inside the folder's directory.
        if (typedTitle.IsEmpty() || typedTitle.Find(L'/') >= 0 ||
            !IsInsideDirectory(directory, typedTitle + extension))
        {
            AfxMessageBox(L"Der Name \"" + input + L"\" ist kein Dateiname im Ordner.", MB_OK);
            continue;
        }
        const CString path = BuildFilename(directory, typedTitle + extension);
        // A title whose variant with "a" is taken is refused too. MoveFileIntoFolder applies the
        // same test, so an accepted name is not replaced by a number there unless the directory
        // changes in between.
        if (IsFileNameTaken(path) || IsFileNameTaken(BuildFilename(directory, typedTitle + L"a" + extension)))
        {
            CString message;
            message.Format(LoadResString(IDS_DATEI_EXISTIERT_NEUER_NAME).GetString(), path.GetString());
            AfxMessageBox(message, MB_OK);
            continue;
        }
        designation = input;
        title = typedTitle;
        return TRUE;
    }
}

// The move is a copy followed by the removal of the source, and the record is made only after both
// have worked. The title is a copy of its own because a collision replaces it; the designation
// stays as handed in.
CTreeEntry* COrdner::MoveFileIntoFolder(const CString& sourcePath, CString title, const CString& directory,
                                        const CString& designation)
{
    CString sourceDrive, sourceFolder, sourceTitle, sourceExtension;
    SplitPath(sourcePath, sourceDrive, sourceFolder, sourceTitle, sourceExtension);
    const CString extension = LowerCase(sourceExtension);
    CString target = BuildFilename(directory, title + extension);
    // The wanted title is tried first, and a number is drawn only on a collision. With "Scan.pdf"
    // taken, "Brief" as m_Dateibezeichnung, m_nachste_ID at 7 and four digits, the file becomes
    // "Brief0008.pdf" while its designation is still the one given.
    while (IsFileNameTaken(target) || IsFileNameTaken(BuildFilename(directory, title + L"a" + extension)))
    {
        ++m_nachste_ID;
        title = m_Dateibezeichnung + IntStr(m_nachste_ID, m_Anzahl_Stellen);
        target = BuildFilename(directory, title + extension);
    }
    // After a failed copy the source has not been touched and no record exists, but numbers drawn
    // in the loop stay used.
    if (!CopyFileToFreeTarget(sourcePath, target))
    {
        ShowErrorWindow(L"Die Datei \"" + sourcePath + L"\" konnte nicht nach \"" + target + L"\" kopiert werden.",
                        CString());
        return nullptr;
    }
    CString sourceSidePath;
    MoveSideFileAfterCopy(sourcePath, sourceDrive, sourceFolder, sourceTitle, target, sourceSidePath);
    // A source that still exists at this point shows that the move did not complete.
    if (FileExists(sourcePath))
    {
        // The source could not be removed: the copy goes again, so the file stays once.
        DeleteFileEntry(target);
        ShowErrorWindow(L"Die Datei \"" + sourcePath + L"\" konnte nicht verschoben werden.", CString());
        return nullptr;
    }
    std::unique_ptr<CNewDocumentScope> pScope = CNewDocumentScope::Prepare(this, &m_pDokumente);
    if (pScope == nullptr)
        return nullptr;
    CTreeEntry* pRecord = pScope->GetNewEntry();
    pRecord->SetFieldText(L"Bezeichnung", designation);
    pRecord->SetFieldText(L"Dateiname", title + extension);
    // An imported file goes to the end of the list; neither the option for new documents nor the
    // rules on the walk up are asked here.
    pScope->SetAppend(1);
    pScope->SetMark(1);
    pScope->Commit();
    // The key is built from the final title, after any renumbering, so it matches the Dateiname
    // field and the file on disk.
    CString key = title + extension;
    key.MakeUpper();
    m_DocumentMap.SetAt(key, pRecord);
    return pRecord;
}
