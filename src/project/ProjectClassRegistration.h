#pragma once
// Enters the archived classes of projects into the class list and registers the
// project's context menu 13513 and the archive's 13016, as the program's start and the tests do.

void EnsureProjectClassesRegistered();
