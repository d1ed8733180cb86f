#pragma once
// The name of a new document made from a template, asked for by the dialog
// "Neuer Name". A plain value without class information of its own and without an
// archive form.

#include "platform/CString.h"
#include "platform/Object.h"

class CNeuerName : public CObject
{
public:
    CNeuerName() = default;

    virtual CString GetName() const { return m_Name; }
    virtual void SetName(const CString& name) { m_Name = name; }

private:
    CString m_Name;
};
