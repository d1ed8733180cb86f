#pragma once
// Enters the follow-up class into the class list with its menu, lets the documents read
// follow-ups from data objects, and gives the folders' info-file reload its calendar walk.

void EnsureCalendarClassesRegistered();
