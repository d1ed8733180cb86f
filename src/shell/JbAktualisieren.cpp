#include "shell/JbAktualisieren.h"

void CjbAktualisieren::Run() {}
