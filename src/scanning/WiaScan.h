#pragma once
// The WIA scan on SANE: choosing the device, and one scan that runs the scan dialog and
// writes its pages into a private work directory on a worker, then reports the files to
// the main window as its WiaScanResult. One scan runs at a time.

#include "platform/CString.h"

class CSaneSession;

// The process's one SANE session, shared by every scan.
CSaneSession& ScanSession();

// id = the SANE device name, name = vendor + " " + model. Cancelled: false with an empty text.
bool SelectWiaDevice(CString& deviceId, CString& deviceName, CString& failure);
// A device id that cannot be opened opens the chooser instead.
bool StartWiaScan(const CString& deviceId, CString& failure);
// Whether a scan is running (its dialog open or its pages being read).
bool IsWiaScanRunning();
// Closes the running scan's dialog and cancels its device; its result is still reported.
void CloseWiaScan();
// Waits for a running scan's worker and closes the session.
void ShutdownWiaScan();
