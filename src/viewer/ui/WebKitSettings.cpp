#include "viewer/ui/WebKitSettings.h"

#include <dlfcn.h>

namespace
{
using GObjectGet = void (*)(void* object, const char* firstProperty, ...);
using GObjectSet = void (*)(void* object, const char* firstProperty, ...);
using GCallback = void (*)();
using GSignalConnectData = unsigned long (*)(void* instance, const char* signal, GCallback handler, void* data,
                                             void* destroyData, int flags);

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
