/*
 * Starts the live-item count at zero and registers the class with schema 1.
 */
#include "ArchiveTestItem.h"

int CArchiveTestItem::s_live = 0;
IMPLEMENT_SERIAL(CArchiveTestItem, CObject, 1)
