#pragma once

// Lets the message-box seam show real wxWidgets dialogs.
void InstallWxMessageBoxHandler();
