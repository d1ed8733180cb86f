#pragma once
// The condition check an element group runs over its own conditions before it lets the
// draw or the layout settings request through: it starts holding, and every condition
// that does not hold clears it; none sets it back.

#include "model/VisitorTypes.h"

class CCheck_Formularbedingung : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual int GetResult() { return m_Result; }
    virtual void SetResult(int result) { m_Result = result; }

private:
    int m_Result = 1;
};
