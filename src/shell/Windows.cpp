#include "shell/Windows.h"

TfrmUpdate* frmUpdate = nullptr;
MainWindow* frmQLXP = nullptr;
TfrmStatus* frmStatus = nullptr;
TfrmHelp* frmHelp = nullptr;
TfrmEdit* frmEdit = nullptr;
