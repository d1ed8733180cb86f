#pragma once
// One pair of ids collected when a pasted subtree gets new ids: the new id and the
// old one, so that references to the old id can be moved to the new one.

#include "platform/Object.h"

class CCollectTreeReference : public CObject
{
public:
    CCollectTreeReference(int newId, int oldId) : m_NewId(newId), m_OldId(oldId) {}

    virtual int GetNewId() const;
    virtual void SetNewId(int value);
    virtual int GetOldId() const;
    virtual void SetOldId(int value);

private:
    int m_NewId;
    int m_OldId;
};
