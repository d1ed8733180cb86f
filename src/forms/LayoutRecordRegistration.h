#pragma once
// The archived classes of the form layout, its frame elements, groups, conditions and
// layout settings, and their menus 10474, 10480, 10492 and 10538, each one popup
// "&Popupmenü".

void RegisterLayoutRecordClasses();
