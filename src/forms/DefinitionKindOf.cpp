#include "forms/DefinitionKindOf.h"

DefinitionKind DefinitionKindOf(CRuntimeClass* pClass)
{
    const CString typeName = CString(pClass->m_lpszClassName).Mid(1);
    return {pClass, FindDefinitionClassConstants(typeName)};
}
