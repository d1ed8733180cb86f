/*
 * Ends the guarded scope by restoring the variable, which must outlive the guard; a null pointer
 * restores nothing.
 */
#include "model/RestoreSavedInt.h"

RestoreSavedInt::~RestoreSavedInt()
{
    if (m_pVariable != nullptr)
        *m_pVariable = m_SavedValue;
}
