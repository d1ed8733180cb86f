/*
 * Prepares the insertion scope for a new document record, passes the two dialog questions to the
 * registered functions and copies files with a check of the result. Each registration sits in a
 * function-local static made on first use, so registering works at any point of the program's
 * start.
 */
#include "project/NewDocumentFiles.h"

#include "model/ObjectFactory.h"
#include "model/TreeEntry.h"
#include "platform/FileSystemCalls.h"

#include <filesystem>
#include <system_error>

std::unique_ptr<CNewDocumentScope> CNewDocumentScope::Prepare(CTreeEntry* pParent, CObArray** ppList)
{
    // The document class belongs to the documents, which build on the projects.
    std::unique_ptr<CObject> pObject(CreateTreeObjectByTypeName(L"Dokumentendatei"));
    auto* pRecord = DYNAMIC_DOWNCAST(CTreeEntry, pObject.get());
    if (pRecord == nullptr)
        return nullptr;
    // Ownership passes on only after the cast has succeeded; until then pObject deletes an object
    // of an unsuitable class on return.
    pObject.release();
    return std::unique_ptr<CNewDocumentScope>(
        new CNewDocumentScope(std::unique_ptr<CTreeEntry>(pRecord), pParent, ppList));
}

CNewDocumentScope::CNewDocumentScope(std::unique_ptr<CTreeEntry> pNewEntry, CTreeEntry* pParent, CObArray** ppList)
    : CTreeInsertScopeBase(std::move(pNewEntry), pParent, ppList)
{
}

namespace
{
FileNamePrompt& RegisteredPrompt()
{
    static FileNamePrompt prompt;
    return prompt;
}
} // namespace

void SetFileNamePrompt(FileNamePrompt prompt)
{
    RegisteredPrompt() = std::move(prompt);
}

bool PromptForFileName(CString& name)
{
    return RegisteredPrompt() ? RegisteredPrompt()(name) : true;
}

namespace
{
OpenFilePicker& RegisteredPicker()
{
    static OpenFilePicker picker;
    return picker;
}
} // namespace

void SetOpenFilePicker(OpenFilePicker picker)
{
    RegisteredPicker() = std::move(picker);
}

bool PickFileToOpen(const CString& filter, CString& path)
{
    path.Empty();
    return RegisteredPicker() ? RegisteredPicker()(filter, path) : false;
}

BOOL CopyFileToFreeTarget(const CString& source, const CString& target)
{
    // Returns before the removal below, so a file that already stood at the target is left alone.
    if (CopyFileEntry(source, target, true) != 0)
        return FALSE;
    std::error_code error;
    const auto sourceSize = std::filesystem::file_size(ToUTF8(source), error);
    // The order matters: the first !error belongs to the source's size and must be read before the
    // second file_size call overwrites it, the last one to the target's.
    const bool complete = !error && std::filesystem::file_size(ToUTF8(target), error) == sourceSize && !error;
    if (!complete)
        std::filesystem::remove(ToUTF8(target), error);
    return complete ? TRUE : FALSE;
}

CString TimeOnlyText(const COleDateTime& moment)
{
    return moment.Format(L"%X");
}
