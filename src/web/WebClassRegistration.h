#pragma once
// Enters the five web record classes and the two password values into the class list
// and registers the records' context menus 19145 (server), 19120 (users folder), 19113
// (user), 19129 (sessions folder) and 19137 (session), as the program's start and the
// tests do. The factory knows the records by their type names from the start.

void EnsureWebClassesRegistered();
