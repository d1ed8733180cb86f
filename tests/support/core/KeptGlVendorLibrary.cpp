// The web engine loads the GL vendor library (libGLX_mesa), and the GL dispatcher unloads
// it at exit. Loaded late, as it is through the web view module, it is finalised first and
// then unloaded for good, before the leak check runs: the check then misses the display
// records that the library's globals hold and reports them, with frames in no module.
// Marked to stay before the exit's own steps, the library is still scanned. Only under
// AddressSanitizer, whose leak check this is for.
#if defined(__SANITIZE_ADDRESS__)

#include <cstdlib>
#include <dlfcn.h>

namespace
{
void KeepGlVendorLibrary()
{
    // Only when it is loaded: the handle keeps it, the flag keeps it past every close.
    dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// Registered after the loader's exit step, so that it runs before it.
[[maybe_unused]] const int g_keepAtExit = std::atexit(KeepGlVendorLibrary);
} // namespace

#endif
