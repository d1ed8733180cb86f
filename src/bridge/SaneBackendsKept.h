#pragma once
// Under AddressSanitizer the SANE backends that were loaded stay loaded after sane_exit,
// so that a leak report at the program's end can name the backend a leak is in; SANE
// unloads them otherwise and the report shows unknown frames. Other builds do nothing.

void KeepSaneBackendsLoaded();
