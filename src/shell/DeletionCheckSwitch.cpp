/*
 * Defines the one flag its users share, off from program start.
 */
#include "shell/DeletionCheckSwitch.h"

bool DeletionCheckSwitch = false;
