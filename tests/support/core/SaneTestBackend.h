#pragma once
// Points SANE at the "test" backend of tests/data/scanning/sane. The backend library is
// kept loaded for the life of the test program, so that a leak report at exit can name
// it: SANE unloads its backends at sane_exit, and the sanitizer would see unknown frames.
// (Debian's place of the backend; elsewhere nothing is kept and only the name is lost.)

#include <dlfcn.h>

#include <cstdlib>

inline void UseSaneTestBackend()
{
    setenv("SANE_CONFIG_DIR", ORVA_TEST_DATA "/scanning/sane", 1);
    static void* const backend = dlopen("/usr/lib/x86_64-linux-gnu/sane/libsane-test.so.1", RTLD_NOW | RTLD_NODELETE);
    (void)backend;
}
