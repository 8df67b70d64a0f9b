#pragma once

#define IDD_PICKER 100
#define IDD_CODE_INPUT 101

#define IDC_FILTER 1000
#define IDC_MATCHES 1001
#define IDC_HINT 1002
