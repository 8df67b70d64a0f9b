/// The whole contract between QvnRun.dll and the terminal that hosts it.
///
/// - Exports.h: what the host calls, and in which order.
/// - Callbacks.h: what the library asks of the host.
/// - Records.h: the market-data records that the callbacks carry.
/// - CustomInstruments.h: the host's store of user-defined instruments.
/// - DayFiles.h: the files of the futures markets that the library reads itself.
///
/// Everywhere: the process is 64-bit, records are packed and little-endian, texts are GBK, and calls in both
/// directions are made on the host's GUI thread unless their description says otherwise.
#pragma once

#include "qvnrun/Callbacks.h"
#include "qvnrun/CustomInstruments.h"
#include "qvnrun/DayFiles.h"
#include "qvnrun/Exports.h"
#include "qvnrun/Records.h"
