#pragma once
// The tutor records: a tutor holds tips, a tip holds actions. Nothing in the program
// makes, stores or shows a tutor; the classes exist so that an archive can name them.
//
// Stored image of each, version 1 only: the int 1, then (tip and tutor) the list as
// its element count (int) followed by each element in its own versioned image.

#include "platform/CString.h"
#include "platform/Object.h"

#include <memory>
#include <vector>

class CAssAktion : public CObject
{
    DECLARE_SERIAL(CAssAktion)
public:
    void Serialize(CArchive& ar) override;
    // Actions carry no text.
    CString GetText() const;

private:
    int m_StoreVersion = 1;
    int m_SecondVersion = 1;
};

class CAssTipp : public CObject
{
    DECLARE_SERIAL(CAssTipp)
public:
    void Serialize(CArchive& ar) override;
    std::vector<std::unique_ptr<CAssAktion>>& GetActions() { return m_Actions; }

private:
    std::vector<std::unique_ptr<CAssAktion>> m_Actions;
    int m_StoreVersion = 1;
    int m_SecondVersion = 1;
};

class CTutor : public CObject
{
    DECLARE_SERIAL(CTutor)
public:
    void Serialize(CArchive& ar) override;
    std::vector<std::unique_ptr<CAssTipp>>& GetTips() { return m_Tips; }

private:
    std::vector<std::unique_ptr<CAssTipp>> m_Tips;
    int m_StoreVersion = 1;
    int m_SecondVersion = 1;
};
