#pragma once
// The objects of the pointer-container self-tests: a value object and the wrapper item
// that an indexed container makes for it.

#include "platform/CString.h"
#include "platform/Object.h"

class CTestObj : public CObject
{
public:
    explicit CTestObj(int nValue = 0) : m_nValue(nValue) {}

    int GetValue() const { return m_nValue; }

private:
    int m_nValue;
};

class CTestObjContainer : public CObject
{
public:
    CTestObj* GetObject() const { return m_pObject; }
    void SetObject(CTestObj* pObject) { m_pObject = pObject; }

private:
    CTestObj* m_pObject = nullptr;
    CString m_strText; // stays empty
};
