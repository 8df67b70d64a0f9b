#pragma once

#include "Instrument.h"
#include "qvnrun/Callbacks.h"
#include "qvnrun/CustomInstruments.h"
#include "qvnrun/Exports.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class CFont;
class CWnd;

/// Everything that the library asks of its host.
///
/// A request whose callback is not registered answers as if the host had nothing. Counts are clamped to the buffers;
/// texts inside a record may be unterminated, so read them with `CString::FromField`.
///
/// Each function's comment starts with a tag: where it may be called, and what the host may do before it returns.
///   gui thread   only on the host's GUI thread, the one on which it calls the library
///   any thread   asks the host nothing, and may be called anywhere
///   modal loop   the host may run a message loop (a dialog, a progress window). Messages then reach every window, and
///                any of them may be destroyed meanwhile, the caller's too
///   re-enters    the host may call the library's exports before it returns
///   destroys     the host may destroy panes as its answer, and with them their units
///   opens        the host shows the user something: asked on a press, it makes the press's double click do nothing
///                (framework/Presses.h)
/// A tag that names none of these is a call that only answers. After one that names any, check a `WindowWatch`
/// before touching the caller's window; a caller that runs outside the window's handlers, which hold the object
/// alive, holds a `WindowInUse` around the call.
namespace host
{
/// [gui thread] Null unregisters.
void RegisterCallbacks(HostDataCallback data, HostCommandCallback command);
/// [gui thread] Null unregisters. Forgets the last index list of the store.
void RegisterServiceCallback(HostServiceCallback service);

/// [gui thread]
bool HasData();
/// [gui thread]
bool HasCommand();
/// [gui thread]
bool HasService();

// Data

/// [any thread] The bar request of period 0 to 4: day, week, month, quarter, year.
HostDataRequest BarRequestOfPeriod(int period);
/// [gui thread, after `PrepareInstrument` of the instrument] Oldest first, at most `kMaxBars`. Every figure is finite:
/// see `DropUnusableBars`.
std::vector<BarRecord> FetchBars(const Instrument& instrument, HostDataRequest request, DateRange range = {});
/// [any thread] Drops the bars with a price that is not a finite number, and makes such a volume 0.
void DropUnusableBars(std::vector<BarRecord>& bars);

/// What an answer about an instrument must tell for its record to count: that the host knows the instrument (0 or
/// more), or that it also filled the record (1 or more). An answer of 0 leaves the record zeroed.
enum class Answered
{
    Known,
    Filled,
};

/// [gui thread] Empty when the answer tells less than `least`.
std::optional<BaseInfo> FetchBaseInfo(const Instrument& instrument, Answered least = Answered::Known);
/// [gui thread] Empty when the answer tells less than `least`.
std::optional<InstrumentInfo> FetchInstrumentInfo(const Instrument& instrument, Answered least = Answered::Known);
/// [gui thread] Empty when the host does not know the instrument.
std::optional<QuoteRecord> FetchQuote(const Instrument& instrument);
/// [gui thread] From the `BaseInfo` for markets 0 to 2, otherwise from the `InstrumentInfo`; empty when the host does
/// not know the instrument. A unit that shows bars of a range names it in the request too.
std::optional<CString> FetchName(const Instrument& instrument, DateRange range = {});
/// [gui thread] The name or, when the host knows none, the code.
CString DisplayName(const Instrument& instrument, DateRange range = {});

/// [gui thread] At most `kMaxFuturesVarieties`.
std::vector<FuturesVariety> FetchFuturesVarieties();
/// [gui thread] Asks for the size first, and for the table then.
std::vector<CodeTableEntry> FetchCodeTable();
/// [gui thread] Asks for the size first, and for the table then.
std::vector<MarketCodeEntry> FetchMarketCodeTable();
/// [gui thread] Empty when the host shows no instrument. The channel in it is the host's and is not to be freed.
std::optional<CurrentInstrument> FetchCurrentInstrument(std::uint8_t flag);
/// [gui thread] The channel that the current-instrument record carries, whatever the host answers: with no
/// instrument open it may still lend one. Null when it lends none. The host owns it; the library keeps it for the life
/// of the process.
HostRequestChannel* FetchRequestChannel();

/// [gui thread] Has the host write z for the record's x and y.
void EvaluateOptionModel(const Instrument& option, OptionModelValue& record);
/// [gui thread] Has the host write the current x and y.
void FetchOptionParameters(const Instrument& option, OptionModelValue& record);
/// [gui thread] Negative when no option is linked.
int FetchLinkedOptionStamp();
/// [gui thread] Leaves both texts terminated.
void FetchLinkedOption(int stamp, LinkedOption& record);

// Commands

/// [gui thread, modal loop] Answers whether the host has the data: it may fetch them first, and let windows paint
/// meanwhile.
bool PrepareInstrument(const Instrument& instrument, std::int16_t sub = kNoSubCommand);
/// [gui thread, modal loop] As `PrepareInstrument`, for several instruments at once.
bool PrepareInstruments(std::span<const BlockCodeEntry> entries);
/// [gui thread, modal loop] As `PrepareInstrument`, for several instruments at once.
bool PrepareInstruments(std::span<const WideCodeEntry> entries);
/// [any thread] The code is cut to the entry's six characters.
BlockCodeEntry ToBlockEntry(const Instrument& instrument);

/// [gui thread, modal loop, re-enters, destroys, opens] Showing the instrument may replace the pane that the caller
/// lives in.
void OpenInstrument(const CString& code, int market);
/// [gui thread, modal loop, re-enters, destroys, opens] As above.
inline void OpenInstrument(const Instrument& instrument)
{
    OpenInstrument(instrument.code, instrument.market);
}
/// [gui thread, modal loop, opens] The host may ask which block.
void AddToBlock(std::span<const BlockCodeEntry> entries);
/// [gui thread, modal loop, opens] The host shows the topic "pophelp|topic|title".
void OpenHelpTopic(const char* topic, const char* title);
/// [gui thread, modal loop, opens] The host shows the page at a web address.
void OpenHelpPage(const CString& address);
/// [gui thread, modal loop, re-enters, destroys, opens] Whatever the command does in the host.
void RunInternalCommand(const char* path);
/// [gui thread, re-enters, destroys] The host may delete the popup, or others, in its answer.
void NotifyInfClosed();

/// [gui thread] The raw answer behind DisplayScale.h.
int AskScaleLevel();
/// [gui thread] The raw answer behind DisplayScale.h.
int AskWindowDpi(HWND window);
/// [gui thread] The raw answer behind DisplayScale.h.
int AskScaledValue(HWND window, int value);

// Services

/// [gui thread, modal loop, opens] Shows the host's picker, for at most `maxCount` instruments.
std::vector<Instrument> PickInstruments(int maxCount);

struct CodeInput
{
    bool rejected = false; ///< the host does not accept what the user typed
    Instrument instrument; ///< its code is empty when the user cancelled
};
/// [any thread] A request that puts the box's top-left corner at a screen point.
CodeInputBlock CodeInputAt(POINT topLeft);
/// [gui thread, modal loop, opens] Shows the host's code-input box.
CodeInput AskForCode(CodeInputBlock request);

/// [gui thread, modal loop, opens] Shows the instrument's quote in the host.
void ShowQuote(const CString& code);

/// The host's store of custom instruments, one function for each of its operations. Without a service callback each
/// does nothing and answers 0, false or nothing. An index counts from 0 in the last list of its kind, which the
/// caller is to have asked for before; "listed" in a tag says so.
namespace store
{
/// The own index of a record that the store does not hold yet.
inline constexpr int kNewRecord = -1;
/// What an index record's 16-bit count can count.
inline constexpr int kMaxConstituents = INT16_MAX;

/// What `ChooseConstituentSort` answers.
enum class ConstituentSort
{
    None,
    ByCode,
    ByName,
};

/// [gui thread]
int ExternCount();
/// [gui thread] The host copies the record.
void ExternAdd(const LocalExternRecord& record);
/// [gui thread] The host's own array, valid until the next `ExternList`; not to be freed. Empty when the host answers
/// none.
std::span<const LocalExternRecord> ExternList();
/// [gui thread, listed] The host copies the record.
void ExternModify(int index, const LocalExternRecord& record);
/// [gui thread, listed]
void ExternDelete(int index);
/// [gui thread, listed] Whether a record other than the one at `ownIndex` has this record's code.
bool ExternCodeExists(const LocalExternRecord& record, int ownIndex);

/// [gui thread]
int IndexCount();
/// [gui thread] The host copies the record and the constituents. Answers whether it added them.
bool IndexAdd(const LocalIndexRecord& record, std::span<const LocalIndexStock> constituents);
/// [gui thread] The host's own array, valid until the next `IndexList`; not to be freed. Empty when the host answers
/// none.
std::span<const LocalIndexRecord> IndexList();
/// [gui thread, listed] Writes 0 into the state of a record in the host's array, which has the host calculate it
/// again. Writes nothing for an index outside the last list.
void MarkIndexStale(int index);
/// [gui thread, listed] The host copies the record and the constituents; the array stays valid.
void IndexModify(int index, const LocalIndexRecord& record, std::span<const LocalIndexStock> constituents);
/// [gui thread, listed]
void IndexDelete(int index);
/// [gui thread, listed] Whether a local index other than the one at `ownIndex` has this code.
bool IndexCodeExists(const CString& code, int ownIndex);
/// [gui thread, listed] A copy of the constituents, at most `kMaxConstituents`. The host hands its array over, and
/// it is freed here.
std::vector<LocalIndexStock> IndexConstituents(int index);

/// [gui thread]
int DelistedCount();
/// [gui thread] The host copies the record.
void DelistedAdd(const LocalPtStkRecord& record);
/// [gui thread] The host's own array, valid until the next `DelistedList`; not to be freed. Empty when the host
/// answers none.
std::span<const LocalPtStkRecord> DelistedList();
/// [gui thread, listed] The host copies the record.
void DelistedModify(int index, const LocalPtStkRecord& record);
/// [gui thread, listed]
void DelistedDelete(int index);
/// [gui thread, listed] Whether a binding other than the one at `ownIndex` has this record's code.
bool DelistedCodeExists(const LocalPtStkRecord& record, int ownIndex);

/// [gui thread, listed, modal loop] Has the host read the file of an external instrument again; false when it did
/// not.
bool ImportExternData(int index);
/// [gui thread, modal loop, re-enters] The first of three notices that follow a change, in this order.
void AfterEdit();
/// [gui thread, modal loop, re-enters] The second.
void AfterChange();
/// [gui thread, modal loop, re-enters] The third.
void Refresh();
/// [gui thread, modal loop] Of every local index, or only of those whose state is 0.
void RecomputeIndexes(bool all);
/// [gui thread] Lends the host some fonts to fill, which it may leave alone; the caller keeps and destroys them.
void GetFonts(std::span<CFont> fonts);
/// [gui thread]
bool GetAutoCalc();
/// [gui thread]
void SetAutoCalc(bool on);
/// [gui thread]
bool GetIndexCloseLine();
/// [gui thread]
void SetIndexCloseLine(bool on);
/// [gui thread, modal loop, opens] Lets the user choose how the constituents of the index that `dialog` edits are
/// sorted.
ConstituentSort ChooseConstituentSort(HWND dialog);
/// [gui thread]
bool GetExternCloseLine();
/// [gui thread]
void SetExternCloseLine(bool on);
} // namespace store

// What the host hands over

/// The block of `WM_UNIT_SETDATA`, read once: texts ended, bars copied.
struct UnitData
{
    Instrument instrument;
    CString name;
    /// Oldest first, every bar of the block: the host's positions count them all.
    std::vector<BarRecord> bars;
    /// The block claimed more bars than a copy could hold, and none were taken.
    bool tooManyBars = false;
};

/// [any thread, while the host's WM_UNIT_SETDATA runs] The block and its bars stay the host's, and are valid only until
/// that message returns: what is kept, is copied.
///
/// The bar count and the bars pointer are the host's word: the array holds that many bars, and they are copied whole.
/// The code and the name are not trusted, and end within their fields. No bars when the block has no array or a count
/// below 1; none either, and `tooManyBars`, when a copy of that many cannot be allocated.
UnitData ReadUnitData(const UnitDataBlock& block);

/// [gui thread] The window behind one of the host's window objects; null when that is null or names no window.
CWnd* WindowOf(const HostWindowObject* object);
} // namespace host
