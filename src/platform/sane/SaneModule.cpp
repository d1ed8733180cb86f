/*
 * Fetches the scanner module's function table through one static module object and, when that
 * gives null, composes the German failure message.
 */
#include "platform/sane/SaneModule.h"

#include "platform/modules/ProgramModule.h"

const SaneModuleFunctions* LoadSaneModule(std::string& failure)
{
    static CProgramModule module(SaneModuleFile, SaneModuleTable);
    const SaneModuleFunctions* pFunctions = module.Get<SaneModuleFunctions>();
    failure = pFunctions == nullptr ? "Der Scanner kann nicht angesprochen werden. " + module.Failure() : std::string();
    return pFunctions;
}
