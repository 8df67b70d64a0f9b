/*
 * Drives the option model dialog through window messages and control ids, and judges it by its
 * texts, its captured pixels and the log of requests to the host. The dialog comes from the
 * fixture's OpenDialog; tests then choose axes, type ranges, press buttons or link another option.
 * Clearing the host's log before a step lets SampleCount tell whether that step sampled the
 * surface again: 0 for none, 441 for one full build. AmendModel steps between the sample model and
 * the dialog to alter or record the answers.
 */
#include "OptionsFixture.h"

#include "controls/MyComboList.h"

#include <cfloat>
#include <cmath>

using namespace test;
using testing::ElementsAre;

namespace
{

// Twenty steps a side make 21 points a side, so one full build costs 441 single-point requests.
constexpr int kGridPoints = 21 * 21;

enum Selector
{
    kOutput = 1002,
    kX,
    kY,
};

class OptionModelDlg : public OptionsFixture
{
protected:
    /// Two selectors share their id with an earlier control.
    static void Choose(HWND dialog, Selector selector, int row)
    {
        // GetDlgItem would return the first control with a shared id, so the loop keeps the last
        // match among the children instead.
        HWND last = nullptr;
        for (const HWND child : Children(dialog))
            last = GetDlgCtrlID(child) == selector ? child : last;
        SendMessageA(last, WM_MYCOMBO_PICK, selector, row);
        Pump();
    }

    /// The caption and the two ends of X, then of Y.
    static std::vector<std::string> Axes(HWND dialog)
    {
        std::vector<std::string> texts;
        for (const int id : {IDC_OPTION_X_CAPTION, IDC_OPTION_X_MIN, IDC_OPTION_X_MAX, IDC_OPTION_Y_CAPTION,
                             IDC_OPTION_Y_MIN, IDC_OPTION_Y_MAX})
            texts.push_back(TextOf(GetDlgItem(dialog, id)));
        return texts;
    }

    /// `change` sees every record after the sample model has answered it.
    void AmendModel(std::function<void(OptionModelValue&, bool isQuery)> change)
    {
        // The sample model answers first, so `change` gets a filled record and can overwrite parts
        // of it; the model's own result is still what the dialog receives.
        host.On(HostDataRequest::OptionModelValue, [this, change](const DataCall& call) {
            const int result = host.services.Answer(call);
            change(*static_cast<OptionModelValue*>(call.buffer), call.count == kQueryCount);
            return result;
        });
    }
};

TEST_F(OptionModelDlg, OpensOnTheDefaultRangesUnderTheLinkedOptionsName)
{
    // The put is linked while the call is requested, which tells the two sources apart: the title
    // names the put, but the requests carry the call's code and market.
    Link(kPut);
    const HWND dialog = OpenDialog(kCall);

    EXPECT_EQ(TextOf(dialog), "期权模型分析 - 50ETF沽2750");
    EXPECT_THAT(Axes(dialog), ElementsAre("波动率", "0.16", "0.25", "到期时间", "0.00", "0.16"));
    EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_OPTION_X_DEFAULT)), "默认(0.16-0.25)");
    EXPECT_EQ(SampleCount(), kGridPoints);
    const LoggedData last = host.Calls(HostDataRequest::OptionModelValue).back();
    EXPECT_EQ(last.code, kCall);
    EXPECT_EQ(last.market, kOptionMarket);
    EXPECT_TRUE(ShowsSurface(Capture(ViewOf(dialog))));

    Click(GetDlgItem(dialog, IDC_OPTION_HELP));
    EXPECT_THAT(host.Calls(HostCommand::OpenLink), ElementsAre(testing::Field(&LoggedCommand::sub, kLinkHelp)));
}

TEST_F(OptionModelDlg, ThePanelsNeverHideTheirControls)
{
    const HWND dialog = OpenDialog();
    for (const Look look : {Look::Light, Look::Dark})
    {
        const Image shown = Capture(dialog);
        for (const int id : {IDC_OPTION_X_DEFAULT, IDC_OPTION_Y_DEFAULT})
            EXPECT_GT(shown.Crop(RectIn(GetDlgItem(dialog, id), dialog)).Count(RGB(254, 144, 17)), 0) << id;
        // A second paint must give the same pixels; a panel painting over its buttons would show
        // up here even if the first capture was right.
        Repaint(dialog);
        EXPECT_EQ(Capture(dialog), shown);
        // The look changes after the checks, so the first pass judges the look the dialog opened
        // in and the second pass the light one.
        SetLook(look);
    }
}

TEST_F(OptionModelDlg, ItsLabelsHaveTheDefaultGuiFontNotThatOfTheTemplate)
{
    const auto describe = [](HGDIOBJ font) {
        // Zeroed first, so a null font handle, with which GetObjectA fills in nothing, yields an
        // empty face name.
        LOGFONTA description{};
        GetObjectA(font, sizeof description, &description);
        return description;
    };
    const LOGFONTA wanted = describe(GetStockObject(DEFAULT_GUI_FONT));
    const HWND dialog = OpenDialog();
    // Were the dialog's own font the same face, the loop below could not tell a label that was
    // given the GUI font from one that kept the template's.
    ASSERT_STRNE(describe(reinterpret_cast<HGDIOBJ>(SendMessageA(dialog, WM_GETFONT, 0, 0))).lfFaceName,
                 wanted.lfFaceName);
    for (const int id : {IDC_OPTION_Z_LABEL, IDC_OPTION_X_LABEL, IDC_OPTION_Y_LABEL, IDC_OPTION_HELP,
                         IDC_OPTION_X_CAPTION, IDC_OPTION_Y_CAPTION, IDC_OPTION_X_TO, IDC_OPTION_Y_TO})
    {
        const LOGFONTA font = describe(reinterpret_cast<HGDIOBJ>(SendDlgItemMessageA(dialog, id, WM_GETFONT, 0, 0)));
        EXPECT_STREQ(font.lfFaceName, wanted.lfFaceName) << id;
        EXPECT_EQ(font.lfHeight, wanted.lfHeight) << id;
    }
}

TEST_F(OptionModelDlg, RefusesAShortOrParentlessRequestAndExistsOnce)
{
    OptionDlgRequest request = RequestFor(kCall);
    // The code takes eight characters, so this byte lies beyond it and shows whether the refused
    // call wrote to the caller's record.
    request.code[50] = 'x';
    ShowTool(ShowGNType::OptionModel, &request, sizeof request - 1);
    EXPECT_EQ(request.code[50], 'x');
    ShowTool(ShowGNType::OptionModel, nullptr, sizeof request);
    // Three requests are refused in turn: one byte short, a null pointer with the right size, and
    // a full record without a parent.
    request.parent = nullptr;
    ShowTool(ShowGNType::OptionModel, &request, sizeof request);
    EXPECT_FALSE(FindDialog());

    const HWND first = OpenDialog();
    // Opening again destroys the first window and makes a new one, so a handle kept from an
    // earlier OpenDialog is dead after this.
    const HWND second = OpenDialog();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(GetWindow(second, GW_OWNER), frame.Handle());
    dll->QVN_MainFrameClosed();
    EXPECT_FALSE(IsWindow(second));
}

TEST_F(OptionModelDlg, ChoosingKeepsTheAxesApartAndOnlyTheButtonRebuilds)
{
    const HWND dialog = OpenDialog();
    const Image first = Capture(ViewOf(dialog));
    host.ClearLog();

    // Giving X the quantity that Y holds swaps the two axes with their ranges, so the same
    // quantity never stands on both.
    Choose(dialog, kX, 1);
    EXPECT_THAT(Axes(dialog), ElementsAre("到期时间", "0.00", "0.16", "波动率", "0.16", "0.25"));
    // A new output puts both axes back to volatility and time to expiry, undoing the swap above.
    Choose(dialog, kOutput, 5);
    EXPECT_THAT(Axes(dialog), ElementsAre("波动率", "0.16", "0.25", "到期时间", "0.00", "0.16"));
    Choose(dialog, kY, 0);
    EXPECT_EQ(Axes(dialog)[0], "到期时间");
    Choose(dialog, kX, 4);
    EXPECT_EQ(SampleCount(), 0);
    EXPECT_EQ(Capture(ViewOf(dialog)), first);

    std::vector<OptionModelValue> asked;
    AmendModel([&](OptionModelValue& record, bool) { asked.push_back(record); });
    SetText(dialog, IDC_OPTION_X_MIN, "2");
    SetText(dialog, IDC_OPTION_X_MAX, "4");
    ClickButton(dialog, IDOK);
    ASSERT_EQ(std::ssize(asked), kGridPoints);
    // X is the outer loop and Y the inner one. Index 41 is thus X step 1 and Y step 20: 2 + 1 * (4
    // - 2) / 20 = 2.1, and the upper end of Y, 0.25.
    const OptionModelValue point = asked[21 + 20];
    EXPECT_TRUE(point.xParam == OptionModelParam::UnderlyingPrice && point.yParam == OptionModelParam::Volatility &&
                point.output == OptionModelOutput::Price);
    EXPECT_FLOAT_EQ(float{point.x}, 2.1f);
    EXPECT_FLOAT_EQ(float{point.y}, 0.25f);
    EXPECT_NE(Capture(ViewOf(dialog)), first);
}

TEST_F(OptionModelDlg, ABadRangeRebuildsNothingAndTheDefaultsComeBack)
{
    const HWND dialog = OpenDialog();
    const Image first = Capture(ViewOf(dialog));
    const auto defaults = Axes(dialog);
    host.ClearLog();

    // The upper end is 0.25 as well, so the range is empty; OK then samples nothing, and the
    // default button brings 0.16 back.
    SetText(dialog, IDC_OPTION_X_MIN, "0.25");
    ClickButton(dialog, IDOK);
    ClickButton(dialog, IDC_OPTION_X_DEFAULT);
    EXPECT_EQ(Axes(dialog), defaults);

    SetText(dialog, IDC_OPTION_Y_MAX, "nan");
    // Registered before the click, because a message box holds up the click until it is answered.
    ExpectMessageBox("数字");
    ClickButton(dialog, IDOK);
    // The drag turns the camera, so the picture can equal the first one only if restoring resets
    // the view as well as the ranges. It does so without a new request to the host.
    Drag(ViewOf(dialog), {100, 100}, {160, 120});
    ClickButton(dialog, IDC_OPTION_RESTORE);
    EXPECT_EQ(Axes(dialog), defaults);
    EXPECT_EQ(Capture(ViewOf(dialog)), first);
    EXPECT_EQ(SampleCount(), 0);
}

TEST_F(OptionModelDlg, FollowsTheLinkedOptionWhileVisibleEvenOnANarrowRange)
{
    const HWND dialog = OpenDialog();
    Choose(dialog, kX, 2);
    EXPECT_THAT(Axes(dialog), ElementsAre("无风险利率", "0.016", "0.024", "到期时间", "0.00", "0.16"));
    host.ClearLog();

    Link(kPut);
    ASSERT_TRUE(PumpUntil([&] { return TextOf(dialog).ends_with("沽2750"); }));
    // The put's code in the last request shows that the surface was sampled for the new option,
    // not just the title changed.
    EXPECT_EQ(host.Calls(HostDataRequest::OptionModelValue).back().code, kPut);

    constexpr WPARAM kFollowTimer = 1500;
    // The link has not changed since the last build, so this tick must not sample again. The tick
    // after IDCANCEL must not either, although the link has changed by then; the total therefore
    // stays at one build, 441.
    SendMessageA(dialog, WM_TIMER, kFollowTimer, 0);
    SendCommand(dialog, IDCANCEL);
    Link(kCall);
    SendMessageA(dialog, WM_TIMER, kFollowTimer, 0);
    EXPECT_EQ(SampleCount(), kGridPoints);
}

TEST_F(OptionModelDlg, AnOptionWithoutASurfaceDoesNotInheritTheLastOne)
{
    const HWND dialog = OpenDialog();
    // Set after the dialog has drawn the call's surface, so there is an old picture that could
    // wrongly remain when the put yields none.
    AmendModel([](OptionModelValue& record, bool) { record.y = -0.1f; });
    Link(kPut);
    ASSERT_TRUE(PumpUntil([&] { return TextOf(dialog).ends_with("沽2750"); }));
    EXPECT_FALSE(ShowsSurface(Capture(ViewOf(dialog))));
}

TEST_F(OptionModelDlg, ANaNFromTheHostCountsAsNoValue)
{
    const Image usual = Capture(ViewOf(OpenDialog()));
    AmendModel([](OptionModelValue& record, bool isQuery) {
        // FLT_MAX is the model's mark for a point without a value. Turning just those marks into
        // NaN must leave the picture as it was.
        if (!isQuery && record.z == FLT_MAX)
            record.z = NAN;
    });
    EXPECT_EQ(Capture(ViewOf(OpenDialog())), usual);

    // Without usable current values both axes fall back to the range from 0 to 1.
    AmendModel([](OptionModelValue& record, bool) { record.x = record.y = NAN; });
    EXPECT_THAT(Axes(OpenDialog()), ElementsAre("波动率", "0.00", "1.00", "到期时间", "0.00", "1.00"));
}

TEST_F(OptionModelDlg, SurvivesAHostThatIsMissingOrClosesItMidway)
{
    // Closes the main frame from inside a point request, while the dialog is still being built;
    // opening must unwind and leave no window.
    AmendModel([this](OptionModelValue&, bool isQuery) {
        if (!isQuery)
            dll->QVN_MainFrameClosed();
    });
    EXPECT_FALSE(OpenDialog());

    // From here on the library has no callbacks to ask, yet the dialog must open, obey its buttons
    // and still draw a surface.
    Restart(kNoCallbacks);
    const HWND dialog = OpenDialog();
    SetLook(Look::Light);
    for (const int id : {IDOK, IDC_OPTION_RESTORE, IDC_OPTION_HELP})
        SendCommand(dialog, id);
    EXPECT_TRUE(ShowsSurface(Capture(ViewOf(dialog))));
}

} // namespace
