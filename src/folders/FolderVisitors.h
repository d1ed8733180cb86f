#pragma once
// Walks that the folders answer and that the records below them send: every folder on
// the way up hears that its content changed, so its info file is written soon.

#include "model/VisitorTypes.h"

class CttWriteInf : public CToTop
{
    DECLARE_VISITOR_TYPE()
};
