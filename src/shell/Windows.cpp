#include "shell/Windows.h"

TfrmUpdate* frmUpdate = nullptr;
TfrmQLXP* frmQLXP = nullptr;
TfrmStatus* frmStatus = nullptr;
TfrmHelp* frmHelp = nullptr;
TfrmEdit* frmEdit = nullptr;
