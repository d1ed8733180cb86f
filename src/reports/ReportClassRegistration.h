#pragma once
// Enters the report preview into the class list, so that project files can create it
// by name, and registers its context menu 10545, which the shell loads into its shared
// menu object at start.

void EnsureReportClassesRegistered();
