/// The whole contract between QvnRun.dll and the terminal that hosts it.
///
/// - Exports.h: what the host calls, and in which order.
/// - Callbacks.h: what the library asks of the host.
/// - Records.h: the market-data records that the callbacks carry.
/// - CustomInstruments.h: the host's store of user-defined instruments.
/// - DayFiles.h: the files of the futures markets that the library reads itself.
///
/// Everywhere: the process is 64-bit, records are packed and little-endian, and texts are GBK.
///
/// The description of each export, callback and interface operation starts with a tag in brackets that says when it
/// may be called and what it may do meanwhile. In either direction:
///
///   gui thread           On the host's GUI thread: the one thread that creates the panes and runs their message
///                        loop. Every call between the two sides is made on it, but for those tagged otherwise.
///   any thread           On any thread.
///
/// For a call into the library:
///
///   after X              Only once X has been called. The library does not check the order. "After start-up" is
///                        after QVN_Init, QVN_RegisterCallBack, QVN_RegisterCallBack2 and QVN_MainFrameCreated.
///   calls back           May call the host, through its callbacks or its channel, before it returns.
///   modal                Runs a modal loop and returns when its window closes. The host's windows go on taking
///                        messages meanwhile, so the host may call the library again from them.
///   may run a modal loop Runs one only where the description says, a message box as a rule.
///
/// For a call into the host, what the host may do before it answers:
///
///   may run a modal loop The library's windows keep working meanwhile.
///   may call the library The host may call any export, from the same thread, before it answers.
///   may destroy the caller
///                        The host may destroy the library's window that asks, or the pane around it; the library
///                        finds that out afterwards and touches the window no more.
///
/// What a tag does not name does not happen: a call without `calls back` makes no call to the host, and one without a
/// modal tag runs no modal loop. No export destroys a window of the host. Besides the calls that its exports make, the
/// library calls the host from its own windows, whenever the host's message loop hands them a message: a timer, a
/// click, a key.
///
/// A pointer that one side hands to the other stays the giver's, and is valid for the call alone, unless its
/// description says otherwise: the receiver copies what it keeps.
#pragma once

#include "qvnrun/Callbacks.h"
#include "qvnrun/CustomInstruments.h"
#include "qvnrun/DayFiles.h"
#include "qvnrun/Exports.h"
#include "qvnrun/Records.h"
