/*
 * Loads the web view module through one static object, made on the first call and asked again on
 * later ones; a success empties the failure text.
 */
#include "viewer/ui/WebViewModule.h"

#include "platform/modules/ProgramModule.h"

const WebViewModuleFunctions* LoadWebViewModule(CString& failure)
{
    static CProgramModule module(WebViewModuleFile, WebViewModuleTable);
    const WebViewModuleFunctions* pFunctions = module.Get<WebViewModuleFunctions>();
    failure = pFunctions == nullptr ? L"Die Web-Ansicht kann nicht angezeigt werden. " + FromUTF8(module.Failure())
                                    : CString();
    return pFunctions;
}
