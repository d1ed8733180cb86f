#include "viewer/ui/WebKitSettings.h"

#include "viewer/ui/PaneMenu.h"

#include <dlfcn.h>

namespace
{
using GObjectGet = void (*)(void* object, const char* firstProperty, ...);
using GObjectSet = void (*)(void* object, const char* firstProperty, ...);
using GCallback = void (*)();
using GSignalConnectData = unsigned long (*)(void* instance, const char* signal, GCallback handler, void* data,
                                             void* destroyData, int flags);
using GdkEventGetRootCoords = int (*)(const void* event, double* x, double* y);

template <class F> F Function(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

using WebViewGetSettings = void* (*)(void* view);

// The view's settings object, which the view owns; null when unreachable.
void* SettingsOf(void* pView)
{
    auto getSettings = Function<WebViewGetSettings>("webkit_web_view_get_settings");
    if (pView == nullptr || getSettings == nullptr)
        return nullptr;
    return getSettings(pView);
}

// The engine's menu is handled (and so not shown) when the pane takes the click.
int OnContextMenu(void* /*pView*/, void* /*pMenu*/, const void* pEvent, void* /*pHitTest*/, void* pWindow)
{
    auto rootCoords = Function<GdkEventGetRootCoords>("gdk_event_get_root_coords");
    double x = 0;
    double y = 0;
    if (pEvent == nullptr || rootCoords == nullptr || !rootCoords(pEvent, &x, &y))
        return 0;
    return OfferPaneMenuFrom(static_cast<wxWindow*>(pWindow), wxPoint(static_cast<int>(x), static_cast<int>(y)))
               ? 1
               : 0;
}

// A script dialog is handled (and so not shown) while the page's scripts are off.
int OnScriptDialog(void* pView, void* /*pDialog*/, void* /*data*/)
{
    return AreWebKitScriptsOn(pView) ? 0 : 1;
}
} // namespace

void SetWebKitScripting(void* pWebKitWebView, bool bScriptsOn)
{
    auto set = Function<GObjectSet>("g_object_set");
    void* pSettings = SettingsOf(pWebKitWebView);
    if (pSettings == nullptr || set == nullptr)
        return;
    set(pSettings, "enable-javascript", bScriptsOn ? 1 : 0, "javascript-can-open-windows-automatically", 0,
        "allow-file-access-from-file-urls", 0, "allow-universal-access-from-file-urls", 0, nullptr);
}

void SuppressWebKitScriptDialogsWhileScriptsOff(void* pWebKitWebView)
{
    auto connect = Function<GSignalConnectData>("g_signal_connect_data");
    if (pWebKitWebView == nullptr || connect == nullptr)
        return;
    connect(pWebKitWebView, "script-dialog", reinterpret_cast<GCallback>(&OnScriptDialog), nullptr, nullptr, 0);
}

bool AreWebKitScriptsOn(void* pWebKitWebView)
{
    auto get = Function<GObjectGet>("g_object_get");
    void* pSettings = SettingsOf(pWebKitWebView);
    if (pSettings == nullptr || get == nullptr)
        return false;
    int bScripts = 0;
    get(pSettings, "enable-javascript", &bScripts, nullptr);
    return bScripts != 0;
}

void OfferWebKitRightClicksToPane(void* pWebKitWebView, wxWindow* pView)
{
    auto connect = Function<GSignalConnectData>("g_signal_connect_data");
    if (pWebKitWebView == nullptr || connect == nullptr || pView == nullptr)
        return;
    // The native view goes with the window, so the window outlives every click.
    connect(pWebKitWebView, "context-menu", reinterpret_cast<GCallback>(&OnContextMenu), pView, nullptr, 0);
}
