#pragma once
// Down-walks that the commands, searches and text recognition send over documents.
// Values with a getter and a setter are the ones sender and answerer exchange through
// the visitor; the others are plain members. Embedded arrays belong to the visitor;
// the records they point to belong to the tree.

#include "foundation/system/files/TextFileSearch.h"
#include "model/VisitorTypes.h"
#include "platform/Arrays.h"
#include "platform/Maps.h"

#include <functional>

class CStdioFile;
class CTreeEntry;
class IProgressWindow;

// Every document adds one; sizes progress bars.
class CspCountDocuments : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual int GetCount();
    virtual void SetCount(int count);

private:
    int m_Count = 0;
};

// The search job: Words are the upper-cased search words, Mode the selected kind of search.
// TextFiles reads the recognised texts, its buffer kept from document to document.
class CspUpdateSearchInfo : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual int GetExamined();
    virtual void SetExamined(int examined);
    virtual IProgressWindow* GetProgress();
    virtual void SetProgress(IProgressWindow* pProgress);
    virtual int GetMode();
    virtual void SetMode(int mode);

    int Hits = 0;
    CStringArray Words;
    TextFileSearch TextFiles;

private:
    int m_Examined = 0;
    IProgressWindow* m_pProgress = nullptr;
    int m_Mode = 0;
};

// The folder search job, with the text the folders' name chains are filtered by.
class CspUpdateSearchInfoFolder : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetFilter();
    virtual void SetFilter(const CString& filter);

private:
    CString m_Filter;
};

class CspUnselectAll : public CSpider
{
    DECLARE_VISITOR_TYPE()
};

class CspDocumentOk : public CSpider
{
    DECLARE_VISITOR_TYPE()
};

class CspDocumentWithErrors : public CSpider
{
    DECLARE_VISITOR_TYPE()
};

// Collects the marked documents.
class CspFindMarked : public CSpider
{
    DECLARE_VISITOR_TYPE()
    CObArray Documents;
};

// Collects the documents marked to be deleted.
class CspDeleteDocumentensMarkedToDelete : public CSpider
{
    DECLARE_VISITOR_TYPE()
    CObArray Documents;
};

// Marked documents create binder entries in Binder; BinderEntries is the binder's array.
class CspCreateMappeItemFromMarkedDocument : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual CTreeEntry* GetBinder();
    virtual void SetBinder(CTreeEntry* pBinder);

    CObArray* BinderEntries = nullptr;

private:
    CTreeEntry* m_pBinder = nullptr;
};

// A moved document copies its files into the receiving folder's directory.
class CspCopyFiles : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetSourcePath();
    virtual void SetSourcePath(const CString& path);
    virtual CString GetTargetDirectory();
    virtual void SetTargetDirectory(const CString& directory);
    virtual CTreeEntry* GetTargetFolder();
    virtual void SetTargetFolder(CTreeEntry* pFolder);

private:
    CString m_SourcePath;
    CString m_TargetDirectory;
    CTreeEntry* m_pTargetFolder = nullptr;
};

// Two passes over a subtree: with Counting 1 the documents without recognised text
// count themselves, with Counting 0 up to Limit of them join the recognition run.
// Collected is the run's open batch file, the sender's.
class CspDoOcrForAllNotRecognizedDocuments : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual IProgressWindow* GetProgress();
    virtual void SetProgress(IProgressWindow* pProgress);

    int Count = 0;
    int Counting = 0;
    CStdioFile* Collected = nullptr;
    CString Command;
    int Limit = 0;

private:
    IProgressWindow* m_pProgress = nullptr;
};

// Documents without recognised text are marked for recognition again and counted.
class CspSelectBitmapsWithoutOcrAsOcrReady : public CSpider
{
    DECLARE_VISITOR_TYPE()
    int Count = 0;
};

// Copies images for recognition, or recognised texts, into the recognition folder.
class CspStartPrepareOcr : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual IProgressWindow* GetProgress();
    virtual void SetProgress(IProgressWindow* pProgress);

    int Examined = 0;
    CString TargetName;
    int ImagesCopied = 0;
    // The number of the next copy's name; every number tried stays used.
    int RunningNumber = 0;
    int TextsCopied = 0;

private:
    IProgressWindow* m_pProgress = nullptr;
};

// Rebuilds a folder's file-name map: each document enters its upper-cased file name
// with itself, or joins Duplicates when the name is already taken.
class CspSetupDokumentendateiCache : public CSpider
{
    DECLARE_VISITOR_TYPE()
    // 0 for an index outside the list; with bDelete the record is deleted too.
    virtual int RemoveDuplicateAt(int index, int bDelete);
    // 0 when the record is not in the list; with bDelete it is deleted too.
    virtual int RemoveDuplicate(CTreeEntry* pEntry, int bDelete);
    virtual void ForEachDuplicate(const std::function<void(CTreeEntry*)>& function);

    CMapStringToOb* FileMap = nullptr;
    CObArray Duplicates;
};
