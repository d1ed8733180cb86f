#pragma once

// Makes the project and archive forms the forms of their records.
void RegisterProjectForms();
