#pragma once
// A start time and a limit in seconds, for waits that give up or refresh after a while.

#include "platform/OleDateTime.h"

class CTimeout
{
public:
    // Starts now, by the program's clock.
    explicit CTimeout(int nLimitSeconds);
    virtual ~CTimeout() = default;

    virtual COleDateTime GetStart() const;
    virtual void SetStart(const COleDateTime& start);
    virtual int GetLimit() const;
    virtual void SetLimit(int nLimitSeconds);

    // Users compare the elapsed time with the limit only while this is set.
    BOOL m_bCheck = FALSE;

private:
    COleDateTime m_Start;
    int m_nLimit;
};
