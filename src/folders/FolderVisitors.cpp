#include "folders/FolderVisitors.h"
