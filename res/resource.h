#pragma once

// Resource ids that all subsystems share. A subsystem's own are in <subsystem>_ids.h, beside its .rc file.

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
