/*
 * Holds the installed function in one shared static object, which installing replaces and each
 * call consults.
 */
#include "options/OllamaListModelsSeam.h"

namespace
{
OllamaListModelsFunction& InstalledFunction()
{
    // Built on first use, so even another file's static initialiser finds it constructed.
    static OllamaListModelsFunction function;
    return function;
}
} // namespace

void SetOllamaListModelsFunction(OllamaListModelsFunction function)
{
    InstalledFunction() = std::move(function);
}

bool CallOllamaListModels(CStringArray& models, CString& error)
{
    models.RemoveAll();
    error.Empty();
    if (!InstalledFunction())
    {
        error = L"KI-Client nicht verfügbar.";
        return false;
    }
    return InstalledFunction()(models, error);
}
