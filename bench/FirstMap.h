#pragma once
// What the two programs of the start-up bench share: each ends at the first map event of
// its top-level window (the X server has mapped it, so it can be seen), after writing to
// standard output how many shared libraries the process has loaded at that moment, as
// /proc/self/maps names them. The toolkit's GTK functions are looked up at run time, as
// its headers are not installed; GTK is loaded with wxWidgets already.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

namespace first_map
{
// GLib's value as its stable interface lays it out: a type and two words of data.
struct GValue
{
    unsigned long type;
    unsigned long long data[2];
};
using EmissionHook = int (*)(void* hint, unsigned count, const GValue* values, void* data);
using TypeGetter = unsigned long (*)();
using TypeClassRef = void* (*)(unsigned long type);
using SignalLookup = unsigned (*)(const char* name, unsigned long type);
using AddEmissionHook = unsigned long (*)(unsigned signal, unsigned detail, EmissionHook hook, void* data,
                                          void (*destroy)(void*));
using ValueGetObject = void* (*)(const GValue* value);
using InstanceIsA = int (*)(void* instance, unsigned long type);
using WindowGetTitle = const char* (*)(void* window);

template <class F> F Function(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// The shared objects mapped into this process, each counted once.
inline size_t LoadedLibraries()
{
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> paths;
    std::string line;
    while (std::getline(maps, line))
    {
        const size_t slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        const std::string name = path.substr(path.rfind('/') + 1);
        if (name.find(".so") != std::string::npos)
            paths.insert(path);
    }
    return paths.size();
}

inline int OnMapEvent(void*, unsigned count, const GValue* values, void* pTitle)
{
    static const auto windowType = Function<TypeGetter>("gtk_window_get_type");
    static const auto getObject = Function<ValueGetObject>("g_value_get_object");
    static const auto isA = Function<InstanceIsA>("g_type_check_instance_is_a");
    static const auto getTitle = Function<WindowGetTitle>("gtk_window_get_title");
    void* pWidget = count > 0 ? getObject(&values[0]) : nullptr;
    if (pWidget == nullptr || !isA(pWidget, windowType()))
        return 1;
    const char* title = getTitle(pWidget);
    const char* wanted = static_cast<const char*>(pTitle);
    if (title == nullptr || std::strncmp(title, wanted, std::strlen(wanted)) != 0)
        return 1;
    std::printf("libraries %zu\n", LoadedLibraries());
    std::fflush(stdout);
    // Ended without tearing down: the start is what is timed.
    std::_Exit(0);
}

// From now on the first map of a top-level window whose title begins with the given one
// ends the process. False when GTK's functions are not there.
inline bool EndAtFirstMap(const char* title)
{
    const auto widgetType = Function<TypeGetter>("gtk_widget_get_type");
    const auto classRef = Function<TypeClassRef>("g_type_class_ref");
    const auto lookup = Function<SignalLookup>("g_signal_lookup");
    const auto addHook = Function<AddEmissionHook>("g_signal_add_emission_hook");
    if (widgetType == nullptr || classRef == nullptr || lookup == nullptr || addHook == nullptr ||
        Function<ValueGetObject>("g_value_get_object") == nullptr ||
        Function<InstanceIsA>("g_type_check_instance_is_a") == nullptr ||
        Function<WindowGetTitle>("gtk_window_get_title") == nullptr)
        return false;
    // The signal exists once the widget class does.
    classRef(widgetType());
    const unsigned signal = lookup("map-event", widgetType());
    return signal != 0 && addHook(signal, 0, &OnMapEvent, const_cast<char*>(title), nullptr) != 0;
}
} // namespace first_map
