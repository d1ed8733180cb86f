/*
 * Gives visitors neutral defaults: type number 0, enabled, no title, no entry action.
 */
#include "model/Spider.h"

CSpider::~CSpider() = default;

int CSpider::GetTypeNumber()
{
    return 0;
}

int CSpider::IsEnabled()
{
    return 1;
}

CString CSpider::GetTitleText()
{
    return CString();
}

void CSpider::OnEntry() {}
