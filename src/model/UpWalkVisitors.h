#pragma once
// Up-walks that records send along their parents: look-ups of values and names from
// the nearest record that knows them, and commands that the nearest folder, archive or
// document carries out. Values with a getter and a setter are the ones sender and
// answerer exchange through the visitor; the others are plain members.

#include "model/VisitorTypes.h"
#include "platform/Arrays.h"

class CTreeEntry;

// The first record on the way up with a non-empty text for PropertyName ends the walk;
// its text becomes Value, "leerwert" becoming the empty text. Without an answer Value
// keeps what the sender put there.
class CToTopPropertyValue : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetPropertyName();
    virtual void SetPropertyName(const CString& name);
    virtual CString GetValue();
    virtual void SetValue(const CString& value);

private:
    CString m_PropertyName;
    CString m_Value;
};

// Only the root answers: it fills Values with the reference names for Key.
class CTopReferenzCombobox : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetKey();
    virtual void SetKey(const CString& key);
    virtual CStringArray* GetValues();
    virtual void SetValues(CStringArray* pValues);

private:
    CString m_Key;
    CStringArray* m_pValues = nullptr;
};

// Every document on the way becomes the current one and is shown.
class CDok : public CToTop
{
    DECLARE_VISITOR_TYPE()
};

// The nearest document opens its file with its associated program.
class CttEditFile : public CToTop
{
    DECLARE_VISITOR_TYPE()
};

// The nearest document deletes itself with its image files.
class CttDeleteDocumentItemAndFiles : public CToTop
{
    DECLARE_VISITOR_TYPE()
};

// Every folder on the way lowers the number of its next document.
class CDecrementId : public CToTop
{
    DECLARE_VISITOR_TYPE()
};

// Every folder on the way forgets the deleted Document in its file-name map.
class CttDeleteDocumentReferences : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CTreeEntry* GetDocument();
    virtual void SetDocument(CTreeEntry* pDocument);

private:
    CTreeEntry* m_pDocument = nullptr;
};

// The nearest folder reports that its content changed.
class CttOrdnerChanged : public CToTop
{
    DECLARE_VISITOR_TYPE()
};

// The nearest folder rebuilds its file-name map.
class CttUpdateMap : public CToTop
{
    DECLARE_VISITOR_TYPE()
};

// Folders and archives put their names in front, the outermost ending up first.
class CttOrdnername : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetNames();
    virtual void SetNames(const CString& names);

private:
    CString m_Names;
};

// The same with the folders' designations, for a document's qualified name.
class CttOrdnerinfo : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetInfo();
    virtual void SetInfo(const CString& info);

private:
    CString m_Info;
};

// Folders and archives put their directory parts in front of Path.
class CttPfadstring : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetPath();
    virtual void SetPath(const CString& path);

private:
    CString m_Path;
};

// The nearest folder opens its directory in the file manager.
class CttOpenExplorer : public CToTop
{
    DECLARE_VISITOR_TYPE()
};

// The nearest folder creates a sibling folder named FolderName, or numbered when it is empty.
class CttNewOrdnerOnSameLevel : public CToTop
{
    DECLARE_VISITOR_TYPE()
    CString FolderName;
};

// The nearest folder creates a document named NewName from a copy of SourceFile.
class CInsertNewFile : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetSourceFile();
    virtual void SetSourceFile(const CString& path);
    virtual CString GetNewName();
    virtual void SetNewName(const CString& name);

private:
    CString m_SourceFile;
    CString m_NewName;
};

// Allowed becomes 1 when the nearest folder or archive can take a new file.
class CCanInsertNewFile : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual int GetAllowed();
    virtual void SetAllowed(int allowed);

private:
    int m_Allowed = 0;
};

// Asked before a document is dragged out of its folder: the nearest folder above it
// answers whether its documents may be moved by drag and drop. 0 until one answers.
class CttDragDropAllowed : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual int GetResult();
    virtual void SetResult(int result);

private:
    int m_Result = 0;
};

// The nearest folder creates a document for the file at FilePath and answers it in Created.
class CttCreateNewDocumentFromFilename : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetFilePath();
    virtual void SetFilePath(const CString& path);

    // Set: the user names the file even where the container does not ask.
    int AskForName = 0;
    CTreeEntry* Created = nullptr;

private:
    CString m_FilePath;
};

// The nearest folder or archive writes the next free file name of its numbering rule.
class CGetNextFilename : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual int GetMode();
    virtual void SetMode(int mode);
    virtual CString GetFileName();
    virtual void SetFileName(const CString& name);
    virtual int GetFlag();
    virtual void SetFlag(int flag);
    virtual CString GetExtra();
    virtual void SetExtra(const CString& extra);

    // The record made for the page, which the page writer renames when it must take
    // another name; not owned.
    CTreeEntry* Created = nullptr;

private:
    int m_Mode = 0;
    CString m_FileName;
    int m_Flag = 0;
    CString m_Extra;
};
