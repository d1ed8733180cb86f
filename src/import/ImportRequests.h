#pragma once
// The tree messages of the text import. An import definition sends them up the tree to
// the component outside the program that makes, finds and places the imported records;
// the visitor that asks definitions to import when a project is opened walks down. The
// sender builds a message, sends it and destroys it after the walk; pointers are not
// owned, except that a record handed back by CImport_NewTreeEntry is the sender's.

#include "model/VisitorTypes.h"

class CImport_aus_Textdatei;
class CObArray;
class CTreeEntry;

// Before the file is read.
class CImport_Begin : public CToTop
{
    DECLARE_VISITOR_TYPE()
};

// The component puts a new record here that is in no list.
class CImport_NewTreeEntry : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CTreeEntry* GetEntry();
    virtual void SetEntry(CTreeEntry* pEntry);

private:
    CTreeEntry* m_pEntry = nullptr;
};

// Sent with the filled new record; the component sets found and puts its own record in
// its place when the project holds one that corresponds.
class CImport_Find_Identity : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CTreeEntry* GetEntry();
    virtual void SetEntry(CTreeEntry* pEntry);
    virtual int GetFound();
    virtual void SetFound(int found);

private:
    CTreeEntry* m_pEntry = nullptr;
    int m_Found = 0;
};

// The component names the list that takes new records and the record that owns it.
class CImport_Info : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CObArray* GetList();
    virtual void SetList(CObArray* pList);
    virtual CTreeEntry* GetParent();
    virtual void SetParent(CTreeEntry* pParent);

private:
    CObArray* m_pList = nullptr;
    CTreeEntry* m_pParent = nullptr;
};

// After every run that sent CImport_Begin.
class CImport_End : public CToTop
{
    DECLARE_VISITOR_TYPE()
};

// Sent by a definition: the component may add import fields to its field list.
class CImport_AddImportfield : public CToTop
{
    DECLARE_VISITOR_TYPE()
    // The definition's field list, made before the message is sent.
    virtual CObArray* GetList();
    virtual void SetList(CObArray* pList);
    virtual CImport_aus_Textdatei* GetImport();
    virtual void SetImport(CImport_aus_Textdatei* pImport);

private:
    CObArray* m_pList = nullptr;
    CImport_aus_Textdatei* m_pImport = nullptr;
};

// Walks down a project that was opened: each definition that imports on opening runs.
class CspImportOnOpen : public CSpider
{
    DECLARE_VISITOR_TYPE()
};
