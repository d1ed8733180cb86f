// Under the address sanitizer this test program stops at any single allocation above
// 256 MiB, far above what its images need: a raster made from a size that a damaged
// header claims fails the test instead of passing because the memory happened to be there.
#ifdef __SANITIZE_ADDRESS__
extern "C" const char* __asan_default_options()
{
    return "max_allocation_size_mb=256";
}
#endif
