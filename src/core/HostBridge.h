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

/// Everything that the library asks of its host, on the GUI thread.
///
/// A request whose callback is not registered answers as if the host had nothing. Counts are clamped to the buffers;
/// texts inside a record may be unterminated, so read them with `CString::FromField`. The host may run a modal loop or
/// destroy a pane in any command or service.
namespace host
{
void RegisterCallbacks(HostDataCallback data, HostCommandCallback command);
void RegisterServiceCallback(HostServiceCallback service);

bool HasData();
bool HasCommand();
bool HasService();

// Data

/// The bar request of period 0 to 4: day, week, month, quarter, year.
HostDataRequest BarRequestOfPeriod(int period);
/// Oldest first. Every figure is finite: see `DropUnusableBars`. Send `PrepareInstrument` before.
std::vector<BarRecord> FetchBars(const Instrument& instrument, HostDataRequest request, DateRange range = {});
/// Drops the bars with a price that is not a finite number, and makes such a volume 0.
void DropUnusableBars(std::vector<BarRecord>& bars);

/// What an answer about an instrument must tell for its record to count: that the host knows the instrument (0 or
/// more), or that it also filled the record (1 or more). An answer of 0 leaves the record zeroed.
enum class Answered
{
    Known,
    Filled,
};

/// Empty when the answer tells less than `least`.
std::optional<BaseInfo> FetchBaseInfo(const Instrument& instrument, Answered least = Answered::Known);
std::optional<InstrumentInfo> FetchInstrumentInfo(const Instrument& instrument, Answered least = Answered::Known);
std::optional<QuoteRecord> FetchQuote(const Instrument& instrument);
/// From the `BaseInfo` for markets 0 to 2, otherwise from the `InstrumentInfo`. A unit that shows bars of a range
/// names it in the request too.
std::optional<CString> FetchName(const Instrument& instrument, DateRange range = {});
/// The name or, when the host knows none, the code.
CString DisplayName(const Instrument& instrument, DateRange range = {});

std::vector<FuturesVariety> FetchFuturesVarieties();
std::vector<CodeTableEntry> FetchCodeTable();
std::vector<MarketCodeEntry> FetchMarketCodeTable();
std::optional<CurrentInstrument> FetchCurrentInstrument(std::uint8_t flag);
/// The channel that the current-instrument record carries, whatever the host answers: with no instrument open it may
/// still lend one. Null when it lends none.
HostRequestChannel* FetchRequestChannel();

/// Has the host write z for the record's x and y.
void EvaluateOptionModel(const Instrument& option, OptionModelValue& record);
/// Has the host write the current x and y.
void FetchOptionParameters(const Instrument& option, OptionModelValue& record);
/// Negative when no option is linked.
int FetchLinkedOptionStamp();
/// Leaves both texts terminated.
void FetchLinkedOption(int stamp, LinkedOption& record);

// Commands

/// The three forms answer whether the host has the data.
bool PrepareInstrument(const Instrument& instrument, std::int16_t sub = kNoSubCommand);
bool PrepareInstruments(std::span<const BlockCodeEntry> entries);
bool PrepareInstruments(std::span<const WideCodeEntry> entries);
/// The code is cut to the entry's six characters.
BlockCodeEntry ToBlockEntry(const Instrument& instrument);

void OpenInstrument(const CString& code, int market);
inline void OpenInstrument(const Instrument& instrument)
{
    OpenInstrument(instrument.code, instrument.market);
}
void AddToBlock(std::span<const BlockCodeEntry> entries);
void OpenHelpTopic(const char* topic, const char* title);
void OpenHelpPage(const CString& address);
void RunInternalCommand(const char* path);
void NotifyInfClosed();

/// The raw answers behind DisplayScale.h.
int AskScaleLevel();
int AskWindowDpi(HWND window);
int AskScaledValue(HWND window, int value);

// Services

/// Shows the host's picker, for at most `maxCount` instruments.
std::vector<Instrument> PickInstruments(int maxCount);

struct CodeInput
{
    bool rejected = false; ///< the host does not accept what the user typed
    Instrument instrument; ///< its code is empty when the user cancelled
};
/// A request that puts the box's top-left corner at a screen point.
CodeInputBlock CodeInputAt(POINT topLeft);
CodeInput AskForCode(CodeInputBlock request);

void ShowQuote(const CString& code);

/// The host's store of custom instruments, one function for each of its operations. Without a service callback each
/// does nothing and answers 0, false or nothing. An index counts from 0 in the last list of its kind.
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

int ExternCount();
/// The host copies the record.
void ExternAdd(const LocalExternRecord& record);
/// The host's own array, valid until the next `ExternList`. Empty when the host answers none.
std::span<const LocalExternRecord> ExternList();
void ExternModify(int index, const LocalExternRecord& record);
void ExternDelete(int index);
/// Whether a record other than the one at `ownIndex` has this record's code.
bool ExternCodeExists(const LocalExternRecord& record, int ownIndex);

int IndexCount();
/// The host copies the record and the constituents. Answers whether it added them.
bool IndexAdd(const LocalIndexRecord& record, std::span<const LocalIndexStock> constituents);
/// The host's own array, valid until the next `IndexList`. Empty when the host answers none.
std::span<const LocalIndexRecord> IndexList();
/// Writes 0 into the state of a record of the last `IndexList`, in the host's array: the host is to calculate it again.
void MarkIndexStale(int index);
/// The host copies the record and the constituents.
void IndexModify(int index, const LocalIndexRecord& record, std::span<const LocalIndexStock> constituents);
void IndexDelete(int index);
/// Whether a local index other than the one at `ownIndex` has this code.
bool IndexCodeExists(const CString& code, int ownIndex);
/// A copy of the constituents that the host hands over, at most `kMaxConstituents`; the host's array is freed.
std::vector<LocalIndexStock> IndexConstituents(int index);

int DelistedCount();
/// The host copies the record.
void DelistedAdd(const LocalPtStkRecord& record);
/// The host's own array, valid until the next `DelistedList`. Empty when the host answers none.
std::span<const LocalPtStkRecord> DelistedList();
void DelistedModify(int index, const LocalPtStkRecord& record);
void DelistedDelete(int index);
/// Whether a binding other than the one at `ownIndex` has this record's code.
bool DelistedCodeExists(const LocalPtStkRecord& record, int ownIndex);

/// Has the host read the file of an external instrument again; false when it did not.
bool ImportExternData(int index);
/// The three notices that follow a change, in this order.
void AfterEdit();
void AfterChange();
void Refresh();
/// Of every local index, or only of those whose state is 0.
void RecomputeIndexes(bool all);
/// Lends the host some fonts to fill, which it may leave alone; the caller keeps and destroys them.
void GetFonts(std::span<CFont> fonts);
bool GetAutoCalc();
void SetAutoCalc(bool on);
bool GetIndexCloseLine();
void SetIndexCloseLine(bool on);
/// Lets the user choose how the constituents of the index that `dialog` edits are sorted.
ConstituentSort ChooseConstituentSort(HWND dialog);
bool GetExternCloseLine();
void SetExternCloseLine(bool on);
} // namespace store

// What the host hands over

/// The block of `WM_UNIT_SETDATA`, read once: texts ended, bars copied.
struct UnitData
{
    Instrument instrument;
    CString name;
    /// Oldest first. Of a block of more bars than a request returns, the newest `kMaxBars`.
    std::vector<BarRecord> bars;
    /// The host's position of the first bar: the host's positions count every bar of its block.
    int firstPosition = 0;
};

/// The block stays the host's; its count and texts are not trusted. No bars when it has no array or a count below 1.
UnitData ReadUnitData(const UnitDataBlock& block);

/// The window behind one of the host's window objects; null when that is null or names no window.
CWnd* WindowOf(const HostWindowObject* object);
} // namespace host
