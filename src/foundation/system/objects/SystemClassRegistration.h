#pragma once
// Enters the archive classes of the system foundation into the run-time class list, so
// that archives holding them can be read even where nothing else names them.

void RegisterSystemArchiveClasses();
