#pragma once

// Makes the project form the form of every project record.
void RegisterProjectForms();
