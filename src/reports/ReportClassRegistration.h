#pragma once
// Enters the report preview, the point and the point series into the class list, so
// that archives can create them by name, and registers the preview's context menu
// 10545, which the shell loads into its shared menu object at start.

void EnsureReportClassesRegistered();
