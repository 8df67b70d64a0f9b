/*
 * Shared ground for the option tests: it links an option, opens the dialog for a code and counts
 * the surface points asked of the host. ShowsSurface judges a capture by colour, so tests need no
 * stored reference pictures.
 */
#pragma once

#include "options_ids.h"
#include "services/OptionModel.h"
#include "services/Text.h"
#include "support/Support.h"

inline constexpr char kCall[] = "10008001";
inline constexpr char kPut[] = "10008002";
inline constexpr int kOptionMarket = 8;
inline constexpr int kUnitViewId = 10085;

/// Whether much of the picture has the colours of a surface, which runs from red to green.
inline bool ShowsSurface(const test::Image& image)
{
    constexpr int kClearly = 60;
    const auto isBetween = [](COLORREF c) {
        // Greys and white fail, as their channels are equal, and so do pure red and pure green;
        // (200, 120, 40) passes.
        return GetRValue(c) > GetBValue(c) + kClearly && GetGValue(c) > GetBValue(c) + kClearly / 3;
    };
    // Measured against a square of the view's height: at 400 pixels high, more than 3200 must
    // match.
    return std::ranges::count_if(image.pixels, isBetween) > image.height * image.height / 50;
}

class OptionsFixture : public test::DllTest
{
protected:
    void Link(const char* code)
    {
        host.services.Get<qvnhost::OptionModel>().Link(*host.services.GetMarket().Find(code));
    }

    OptionDlgRequest RequestFor(const char* code)
    {
        OptionDlgRequest request{.parent = &frameObject, .market = kOptionMarket};
        qvnhost::SetField(request.code, code);
        return request;
    }

    static HWND FindDialog() { return test::FindTopLevel("期权模型分析"); }

    HWND OpenDialog(const char* code = kCall)
    {
        OptionDlgRequest request = RequestFor(code);
        EXPECT_EQ(ShowTool(ShowGNType::OptionModel, &request, sizeof request), 0);
        return FindDialog();
    }

    static HWND ViewOf(HWND dialog) { return GetDlgItem(dialog, IDC_OPTION_VIEW); }

    /// The calls for a point of the surface since the log was cleared.
    int SampleCount() const
    {
        const auto calls = host.Calls(HostDataRequest::OptionModelValue);
        // Single-point requests have a count of 1, which leaves out the query for the current
        // values.
        return static_cast<int>(std::ranges::count(calls, 1, &test::LoggedData::count));
    }
};
