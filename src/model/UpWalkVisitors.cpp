/*
 * Carries questions and commands from a record up along its parents, and the answers back. The
 * sender fills in the inputs, an answering parent reads them and stores its result in the same
 * visitor, and the sender reads it when the walk has ended. A walk that nobody answers leaves the
 * starting values in place.
 */
#include "model/UpWalkVisitors.h"

CString CToTopPropertyValue::GetPropertyName()
{
    return m_PropertyName;
}

void CToTopPropertyValue::SetPropertyName(const CString& name)
{
    m_PropertyName = name;
}

CString CToTopPropertyValue::GetValue()
{
    return m_Value;
}

void CToTopPropertyValue::SetValue(const CString& value)
{
    m_Value = value;
}

CString CTopReferenzCombobox::GetKey()
{
    return m_Key;
}

void CTopReferenzCombobox::SetKey(const CString& key)
{
    m_Key = key;
}

CStringArray* CTopReferenzCombobox::GetValues()
{
    return m_pValues;
}

void CTopReferenzCombobox::SetValues(CStringArray* pValues)
{
    // The array stays the caller's; answers land in it directly and need no copying back.
    m_pValues = pValues;
}

CTreeEntry* CttDeleteDocumentReferences::GetDocument()
{
    return m_pDocument;
}

void CttDeleteDocumentReferences::SetDocument(CTreeEntry* pDocument)
{
    m_pDocument = pDocument;
}

CString CttOrdnername::GetNames()
{
    return m_Names;
}

void CttOrdnername::SetNames(const CString& names)
{
    // Replaces the whole text. A parent that puts its name in front has to pass its own name
    // together with what GetNames returned, or the names gathered further down are lost.
    m_Names = names;
}

CString CttOrdnerinfo::GetInfo()
{
    return m_Info;
}

void CttOrdnerinfo::SetInfo(const CString& info)
{
    m_Info = info;
}

CString CttPfadstring::GetPath()
{
    return m_Path;
}

void CttPfadstring::SetPath(const CString& path)
{
    m_Path = path;
}

CString CInsertNewFile::GetSourceFile()
{
    return m_SourceFile;
}

void CInsertNewFile::SetSourceFile(const CString& path)
{
    m_SourceFile = path;
}

CString CInsertNewFile::GetNewName()
{
    return m_NewName;
}

void CInsertNewFile::SetNewName(const CString& name)
{
    m_NewName = name;
}

int CCanInsertNewFile::GetAllowed()
{
    // Starts at 0, so a walk without an answer reads as not allowed.
    return m_Allowed;
}

void CCanInsertNewFile::SetAllowed(int allowed)
{
    m_Allowed = allowed;
}

int CttDragDropAllowed::GetResult()
{
    return m_Result;
}

void CttDragDropAllowed::SetResult(int result)
{
    m_Result = result;
}

CString CttCreateNewDocumentFromFilename::GetFilePath()
{
    return m_FilePath;
}

void CttCreateNewDocumentFromFilename::SetFilePath(const CString& path)
{
    m_FilePath = path;
}

int CGetNextFilename::GetMode()
{
    return m_Mode;
}

void CGetNextFilename::SetMode(int mode)
{
    m_Mode = mode;
}

CString CGetNextFilename::GetFileName()
{
    // Still empty after an unanswered walk, unless the sender stored a text beforehand.
    return m_FileName;
}

void CGetNextFilename::SetFileName(const CString& name)
{
    m_FileName = name;
}

int CGetNextFilename::GetFlag()
{
    return m_Flag;
}

void CGetNextFilename::SetFlag(int flag)
{
    m_Flag = flag;
}

CString CGetNextFilename::GetExtra()
{
    return m_Extra;
}

void CGetNextFilename::SetExtra(const CString& extra)
{
    m_Extra = extra;
}
