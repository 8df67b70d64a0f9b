#pragma once

// The stock-selection assistant.
#define IDD_VOP 3018
#define IDC_VOP_STATUS 1242

// The system-file check.
#define IDD_CHECK_FILE 1120
#define IDC_CF_LIST 1230
#define IDC_CF_STATUS 1237
#define IDC_CF_PROGRESS 1238
#define IDC_CF_START 1240
