#include "viewer/ui/WebViewModule.h"

#include "platform/modules/ProgramModule.h"

wxWebView* CreateWebViewFromModule(wxWindow* pParent, const wxSize& size, WebViewNavigationCheck check,
                                   CString& failure)
{
    static CProgramModule module(WebViewModuleFile, WebViewModuleTable);
    failure.Empty();
    const WebViewModuleFunctions* pFunctions = module.Get<WebViewModuleFunctions>();
    if (pFunctions == nullptr)
    {
        failure = L"Die Web-Ansicht kann nicht angezeigt werden. " + FromUTF8(module.Failure());
        return nullptr;
    }
    return pFunctions->create(pParent, size, std::move(check));
}
