#include "project/ProjectVisitors.h"

int CttIstInnerhalbOrdner::GetResult()
{
    return m_Result;
}

void CttIstInnerhalbOrdner::SetResult(int result)
{
    m_Result = result;
}
