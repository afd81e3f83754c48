#pragma once

// The program-wide windows; each lives for the whole run once created.
class MainWindow;
class TfrmUpdate;
class TfrmStatus;
class TfrmHelp;
class TfrmEdit;

extern TfrmUpdate* frmUpdate;
extern MainWindow* frmQLXP;
extern TfrmStatus* frmStatus;
extern TfrmHelp* frmHelp;
extern TfrmEdit* frmEdit;
