#pragma once
// Lets COptions::ShowDialog open the options dialog. Called once at start-up.

void InstallOptionsDialog();
