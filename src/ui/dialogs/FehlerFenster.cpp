/*
 * Supplies the runtime class data that DECLARE_DYNAMIC announces for the error record.
 */
#include "ui/dialogs/FehlerFenster.h"

IMPLEMENT_DYNAMIC(CFehlerFenster, CObject)
