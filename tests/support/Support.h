/// All of the test support, in namespace `test`. Only DllTest loads QvnRun.dll: the rest also serves tests that link a
/// room directly.
#pragma once

#include "support/Allocations.h"
#include "support/DllTest.h"
#include "support/Faults.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Intercept.h"
#include "support/Leaks.h"
#include "support/Modal.h"
#include "support/PaintedText.h"
#include "support/Pixels.h"
#include "support/Pump.h"
#include "support/TestWindow.h"
#include "support/WindowSearch.h"

#include <gmock/gmock.h>
