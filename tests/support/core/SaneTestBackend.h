#pragma once
// Points SANE at the "test" backend of tests/data/scanning/sane, or of another folder
// there whose test.conf sets the device up otherwise. SANE reads the folder once per
// process, so a test program keeps to one folder. The backend library is
// kept loaded for the life of the test program, so that a leak report at exit can name
// it: SANE unloads its backends at sane_exit, and the sanitizer would see unknown frames.
// (Debian's place of the backend; elsewhere nothing is kept and only the name is lost.)

#include <dlfcn.h>

#include <cstdlib>

inline void UseSaneTestBackend(const char* configFolder = ORVA_TEST_DATA "/scanning/sane")
{
    setenv("SANE_CONFIG_DIR", configFolder, 1);
    static void* const backend = dlopen("/usr/lib/x86_64-linux-gnu/sane/libsane-test.so.1", RTLD_NOW | RTLD_NODELETE);
    (void)backend;
}
