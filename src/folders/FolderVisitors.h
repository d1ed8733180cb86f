#pragma once
// Walks that the folders answer and that the records below them send: every folder on
// the way up hears that its content changed, so its info file is written soon; the
// marked entries move into the nearest folder; the nearest folder with its own rules
// for new documents gives them.

#include "model/VisitorTypes.h"

class CttWriteInf : public CToTop
{
    DECLARE_VISITOR_TYPE()
};

// The nearest folder takes the marked documents and folders in.
class CttMoveMarkedDocuments : public CToTop
{
    DECLARE_VISITOR_TYPE()
};

// The nearest folder with Erfassen_mit___ set answers its rules; Found stays 0 when none does.
class CttNewDocumentRules : public CToTop
{
    DECLARE_VISITOR_TYPE()
    int Found = 0;
    int InsertAtTop = 0;
    int TakeScanDate = 0;
};
