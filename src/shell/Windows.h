#pragma once

// The program-wide windows; each lives for the whole run once created.
class TfrmQLXP;
class TfrmUpdate;
class TfrmStatus;
class TfrmHelp;
class TfrmEdit;

extern TfrmUpdate* frmUpdate;
extern TfrmQLXP* frmQLXP;
extern TfrmStatus* frmStatus;
extern TfrmHelp* frmHelp;
extern TfrmEdit* frmEdit;
