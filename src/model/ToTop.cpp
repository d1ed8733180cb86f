/*
 * Gives upward visitors neutral defaults: number 0, enabled, untitled, no entry action.
 */
#include "model/ToTop.h"

CToTop::~CToTop() = default;

int CToTop::GetTypeNumber()
{
    return 0;
}

int CToTop::IsEnabled()
{
    return 1;
}

CString CToTop::GetTitleText()
{
    return CString();
}

void CToTop::OnEntry() {}
