/// The 22 functions of QvnRun.dll. Their ordinals follow the alphabetical order of their names.
///
/// The host has GDI+ running, loads the library, and calls on its GUI thread:
///   1. QVN_Init
///   2. QVN_RegisterCallBack and QVN_RegisterCallBack2
///   3. QVN_MainFrameCreated
///   4. QVN_SetScheme, and again whenever its scheme changes
///   5. the unit, tool, popup and tip functions, in any order
///   6. QVN_MainFrameClosed and QVN_Uninit, having destroyed its panes and deleted its popups and tips
///   7. FreeLibrary, which destroys the library's windows that are left
///
/// Texts and blocks stay the host's, and are read during the call alone: the library copies what it keeps. The tag in
/// brackets at the start of each description is explained in QvnRun.h; "after start-up" in it means after steps 1
/// to 3. The host's message loop needs nothing special.
#pragma once

#include "qvnrun/Callbacks.h"
#include "qvnrun/Records.h"

#include <windows.h>

#include <cstdint>

/// The analysis windows that live in the host's panes. Any other number gives Correlation.
enum class UnitType : int
{
    Correlation = 1,
    Regression = 2,
    CounterClockwise = 3, ///< Starts with an empty rectangle; takes its bars from WM_UNIT_SETDATA.
    Volatility = 4,
    TermCurve = 5,
    Seasonal = 6,
    OptionVolatility = 7,
};

/// What QVN_ShowGN opens, with the tags of each. Arguments that are not named are not read; any other number answers
/// 0. The modeless windows exist once each: a second call brings the window back or replaces it.
enum class ShowGNType : int
{
    /// [gui thread, modal, calls back] Puts the question to the host's selection service through the
    /// HostRequestChannel of the current instrument, whose replies may come on any thread, and gives up on a step
    /// that takes more than 20 seconds. data: a question of `len` bytes; kind: 0 shares, 1 funds, 2 indexes; `*outLen`:
    /// the capacity of `out`. An answer shorter than that is copied without a NUL, `*outLen` becomes its length and the
    /// result is 1. Otherwise the result is 0 and `*outLen` the capacity needed, or 0 when there is no answer.
    Assistant = 1,
    /// [gui thread, calls back, may run a modal loop] Modeless: a top-level window without an owner, which
    /// QVN_MainFrameClosed and QVN_Uninit close. A message box tells the user when it cannot be opened. Answers 1 when
    /// shown.
    Notepad = 2,
    /// [gui thread, calls back, may run a modal loop] As Notepad, and appends the `len` bytes at `data` to the current
    /// note or, when that cannot be read, to an untitled new one. Answers 1 when the text was appended.
    NotepadAppend = 3,
    /// [gui thread, after QVN_MainFrameCreated, calls back, may run a modal loop] Modeless, owned by the main frame,
    /// for the current instrument. A message box tells the user when it has too few bars, or when its settings did not
    /// fit them. Answers 1 when shown.
    PointFigure = 4,
    /// [gui thread, modal, calls back] The pages of the store of CustomInstruments.h. data: the HostWindowObject of the
    /// owner; len: the first page, 1 indexes, 2 external, else delisted. Answers 1.
    CustomInstruments = 5,
    /// [gui thread, modal, calls back] Answers 1.
    Screener = 11,
    /// [gui thread, modal, calls back] The download and the hashing run on a thread of their own, which never calls the
    /// host and may outlive the call while a server holds it up. Answers 1.
    FileCheck = 12,
    /// [gui thread] Hands out the assistant's last answer again, as Assistant does; opens nothing.
    AssistantAnswer = 13,
    /// [gui thread, calls back] Modeless, owned by the window of `parent`, with which it goes. data: an
    /// OptionDlgRequest of `len` bytes. Always answers 0.
    OptionModel = 21,
};

/// The settings of a popup that QVN_INFGetCfg reads.
enum class InfCfgItem : int
{
    Trans = 1, ///< Its alpha while the mouse is elsewhere, 55 to 255.
    Slow = 2,  ///< 1 when it fades slowly.
    Show = 3,  ///< 1 when the user wants it shown everywhere; acting on that is up to the host.
};

/// The side of a tip that carries its pointer.
enum class TipSide : std::uint32_t
{
    Top = 0,
    Right = 1,
    Bottom = 2,
    Left = 3,
};

/// The display scale changed. wParam: the old DPI in the high word, the new one in the low word. It reaches every unit
/// and popup whichever pane is named, so send it once, when HostCommand::Scale already answers the new DPI.
inline constexpr UINT WM_SCALE_CHANGED = WM_USER + 1214;
/// wParam: the address of a UnitDataBlock. Only the counter-clockwise unit reads it, during the call alone, and keeps
/// a copy of every bar; the other units ignore the message, whatever wParam holds.
inline constexpr UINT WM_UNIT_SETDATA = WM_USER + 4090;
inline constexpr UINT WM_UNIT_CLEARDATA = WM_USER + 4091;
/// wParam: the index, among the block's bars, of the last bar to show.
inline constexpr UINT WM_UNIT_SETPOS = WM_USER + 4092;
static_assert(WM_SCALE_CHANGED == 2238 && WM_UNIT_SETDATA == 5114 && WM_UNIT_CLEARDATA == 5115 &&
              WM_UNIT_SETPOS == 5116);

inline constexpr int kSchemeColorCount = 40;
inline constexpr int kSchemeFontCount = 3;
inline constexpr int kInfSlotCount = 10;

/// The room that QVN_GetSubJsonStr needs for its answer.
inline constexpr int kSubJsonStrSize = 1023;

#pragma pack(push, 1)

struct SchemeFont
{
    char face[40];
    std::uint16_t size; ///< The font's height.
};

struct UnitDataBlock
{
    std::uint16_t market;
    char code[23];  ///< Need not end within the field.
    char name[130]; ///< Need not end within the field.
    std::int32_t barCount;
    const BarRecord* bars; ///< barCount of them, oldest first.
};

/// One side's object for a window. The other side reads nothing of it but the handle, and that during the call alone.
struct HostWindowObject
{
    std::uint8_t reserved0[64];
    HWND window;
};

struct OptionDlgRequest
{
    HostWindowObject* parent; ///< Must not be null.
    std::uint16_t market;
    char code[51]; ///< The library writes a NUL into the last byte.
};

struct TipBlock
{
    std::uint32_t id; ///< Written by QVN_TipCreate.
    std::int32_t x;   ///< The top-left corner on the screen.
    std::int32_t y;
    TipSide side;
    std::int32_t pointerOffset; ///< Pixels along that side, from its left or top end.
    std::uint8_t hasButton;
    char text[203]; ///< Plain, or runs such as "<1>text</1>" in the colours 0 (default), 1 (red) and 2 (green).
};

#pragma pack(pop)

static_assert(sizeof(SchemeFont) == 42);
QVN_ASSERT_OFFSET(SchemeFont, size, 40);

static_assert(sizeof(UnitDataBlock) == 167);
QVN_ASSERT_OFFSET(UnitDataBlock, code, 2);
QVN_ASSERT_OFFSET(UnitDataBlock, name, 25);
QVN_ASSERT_OFFSET(UnitDataBlock, barCount, 155);
QVN_ASSERT_OFFSET(UnitDataBlock, bars, 159);

static_assert(sizeof(HostWindowObject) == 72);
QVN_ASSERT_OFFSET(HostWindowObject, window, 64);

static_assert(sizeof(OptionDlgRequest) == 61);
QVN_ASSERT_OFFSET(OptionDlgRequest, market, 8);
QVN_ASSERT_OFFSET(OptionDlgRequest, code, 10);

static_assert(sizeof(TipBlock) == 224);
QVN_ASSERT_OFFSET(TipBlock, x, 4);
QVN_ASSERT_OFFSET(TipBlock, y, 8);
QVN_ASSERT_OFFSET(TipBlock, side, 12);
QVN_ASSERT_OFFSET(TipBlock, pointerOffset, 16);
QVN_ASSERT_OFFSET(TipBlock, hasButton, 20);
QVN_ASSERT_OFFSET(TipBlock, text, 21);

extern "C"
{
    /// [gui thread, before any other call] Names the host's home folder, the user folder and the host's settings file,
    /// and copies the three texts; a null one is empty. Both folders end with a backslash. Creates the folder "note" in
    /// the user folder, and starts the assistant's log when the settings file has a non-zero QvnRunLog in its section
    /// OTHER. Called again, it names other folders. Answers 1.
    int QVN_Init(const char* homePath, const char* userPath, const char* hostIni);

    /// [gui thread, after QVN_Init] Null unregisters a callback. A function stays in use until it is replaced or the
    /// library is unloaded, also after QVN_Uninit: windows that outlive it, such as the point-and-figure chart, a
    /// popup or a unit whose pane is left, still call it.
    void QVN_RegisterCallBack(HostDataCallback data, HostCommandCallback command);
    void QVN_RegisterCallBack2(HostServiceCallback service);

    /// [gui thread, after QVN_Init] Names the owner of the assistant, the point-and-figure chart, the popups and the
    /// tips, which go with it.
    void QVN_MainFrameCreated(HWND mainFrame);

    /// [gui thread, after QVN_Init] Copies kSchemeColorCount colours and kSchemeFontCount fonts, and restyles the
    /// units and the option-model dialog. A null block leaves its part as it was. Colour 0 is the background: black for
    /// the dark look, white for the light one. Charts use font 1.
    void QVN_SetScheme(const COLORREF* colors, const SchemeFont* fonts);

    /// [gui thread, calls back, may run a modal loop] Both save the open note and close the notepad, the option-model
    /// dialog and the assistant. When the note cannot be written, a message box offers to try again.
    void QVN_MainFrameClosed();
    void QVN_Uninit();

    /// [any thread] Both ignore whatever they are passed and do nothing.
    void QVN_Option();
    void QVN_TransferURL();

    /// [gui thread, after start-up, calls back, may run a modal loop] Fills the pane, a window of the GUI thread, with
    /// a unit: a child window over its client area, whose settings are kept under `keyPrefix`, `id1` and `id2`. A pane
    /// that has a unit keeps it. The unit lives until the pane's WM_DESTROY or the unloading. A correlation unit tells
    /// the user in a message box when the callbacks are not registered. Answers 1 when the pane has a unit afterwards.
    int QvnRun_CreateUnit(UnitType type, HWND pane, void* reserved, long id1, long id2, const char* keyPrefix);

    /// [gui thread, after start-up, calls back, may run a modal loop] As QvnRun_CreateUnit, for two given instruments
    /// (X, then Y), whose codes and markets are read during the call. Any type but Regression gives Correlation. The
    /// unit keeps its built-in colours until the next QVN_SetScheme.
    int QvnRun_CreateUnit2(UnitType type, HWND pane, void* reserved, long id1, long id2, const char* keyPrefix,
                           void* reserved2, const char** codes, const std::uint16_t* markets);

    /// [gui thread, calls back] Takes a pane's WM_SIZE, WM_KEYDOWN, WM_MOUSEMOVE and WM_DESTROY, the WM_UNIT_ messages
    /// and WM_SCALE_CHANGED; ignores the rest. A size asks HostCommand::Scale. WM_DESTROY, passed while the pane still
    /// exists, deletes its unit, which saves its settings.
    void QvnRun_ProcessMsg(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);

    /// [gui thread, after start-up, and as ShowGNType tags each tool] Opens a tool; ShowGNType gives the arguments
    /// and results of each.
    int QVN_ShowGN(ShowGNType type, void* data, int len, char* out, int* outLen, int kind);

    /// [gui thread] Passes a key message to a tool. Only PointFigure takes any: the arrow keys scroll and zoom it.
    void QVN_ProcessMsg(ShowGNType tool, UINT message, WPARAM wParam, LPARAM lParam);

    /// [gui thread, after start-up, calls back] Fills the popup of a slot (0 to 9) from a JSON info file, read during
    /// the call: [{"data": [[id, label, value, type, colour], ...]}]. Another `ownerKey` than the last replaces the
    /// popup. `theme` is 0 for dark. A popup that the user closes later sends HostCommand::InfClosed. Answers 1 on
    /// success.
    int QVN_INFPutFile(int slot, std::uint64_t ownerKey, const char* title, const char* path, int theme, int show);

    /// [gui thread] Leaves the focus where it is. Answers 1 when the slot holds a popup.
    int QVN_INFShowHide(int slot, std::uint64_t reserved, int show);

    /// [gui thread, after start-up, calls back] Answers a setting of the slot's popup. An empty slot first gets a
    /// hidden one.
    int QVN_INFGetCfg(int slot, InfCfgItem item);

    /// [gui thread] Answers 1 for any valid slot, also an empty one.
    int QVN_INFDelete(int slot);

    /// [gui thread] Writes the value of the first row labelled `key` of an info file, or the empty text, into the
    /// kSubJsonStrSize bytes at `dst`. Answers 0, writing nothing, when the file is not an info file.
    int QVN_GetSubJsonStr(const char* key, const char* path, char* dst);

    /// [gui thread, after start-up] Creates a hidden tip from the block, which it reads during the call. Writes its id
    /// into the block and answers it; -1 without a block.
    int QVN_TipCreate(TipBlock* block);

    /// [gui thread] Leaves the focus where it is. Answers 0 for an unknown id.
    int QVN_TipShow(int id, char show);

    /// [gui thread] Answers 1, also for an unknown id.
    int QVN_TipDelete(int id);
}
