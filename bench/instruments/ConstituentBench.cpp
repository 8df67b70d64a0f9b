/*
 * Times a basket dialog that takes in a batch of picked instruments and sorts them by name, at
 * 20,000 against 2,000. Handlers play the host: one delivers the picks, one names each share and
 * one answers the question for the sort order. Before each round the basket is emptied through the
 * dialog itself and the batch is offered anew, so that a run always starts from nothing.
 */
#include "instruments_ids.h"
#include "qvnrun/CustomInstruments.h"
#include "services/Text.h"
#include "support/Bench.h"
#include "support/DllTest.h"

using namespace test;

namespace
{
constexpr int kFew = 2000;
constexpr int kMany = 20000;
constexpr int kSortByName = 2;

/// Different for each number, and in no order.
std::string ScatteredCode(int number)
{
    // 7919 shares no factor with 100000, so numbers below 100000 give different codes: 0 gives
    // 600000, 1 gives 607919, 13 gives 602947. The product stays within an int for the counts used
    // here.
    return std::to_string(600000 + number * 7919 % 100000);
}

int DescribeShare(const DataCall& call)
{
    auto& info = *static_cast<BaseInfo*>(call.buffer);
    // The name is the code read backwards, 607919 becoming 919706, so names are unique too and
    // their order is not that of the codes.
    qvnhost::SetField(info.name, std::string(call.code.rbegin(), call.code.rend()));
    info.shareCapital = 1;
    return 1;
}

class ConstituentBench : public DllTest
{
protected:
    ConstituentBench()
    {
        host.On(HostDataRequest::BaseInfo, DescribeShare);
        host.On(HostServiceRequest::CustomInstruments, [](const ServiceCall& call) {
            return call.sub == static_cast<int>(LocalInstrumentOp::ChooseConstituentSort) ? kSortByName : 0;
        });
    }

    void OfferPicks(int count)
    {
        host.On(HostServiceRequest::PickInstruments, [count](const ServiceCall& call) {
            // The handler writes straight into the caller's buffer, which must hold count records.
            // The size goes back in bytes, the return value in records.
            auto* const picks = static_cast<PickedInstrument*>(call.out);
            for (int i = 0; i < count; ++i)
            {
                picks[i].market = kMarketShanghai;
                qvnhost::SetField(picks[i].code, ScatteredCode(i));
            }
            *call.size = count * static_cast<int>(sizeof *picks);
            return count;
        });
    }

    bench::Work AddAndSort(HWND dialog, int count)
    {
        const auto run = [dialog] {
            ClickButton(dialog, IDC_BASKET_ADD);
            ClickButton(dialog, IDC_BASKET_SORT);
        };
        const auto prepare = [=, this] {
            // The answer is arranged before the click, because the click itself raises the
            // question and would otherwise wait on it.
            ExpectMessageBox("清空", IDYES);
            ClickButton(dialog, IDC_BASKET_CLEAR);
            OfferPicks(count);
            host.ClearLog();
        };
        return {run, prepare};
    }
};
} // namespace

TEST_F(ConstituentBench, AddAndSort)
{
    ExpectDialog("定制品种管理", [&](HWND sheet) {
        ExpectDialog("组合品种设置", [&](HWND dialog) {
            // Ten times the rows would cost 10 times as much if linear and about 13 times with an
            // n log n sort, which fits under 15; quadratic work would come to 100.
            bench::Compare("add and sort 20,000 constituents / 2,000", 15, AddAndSort(dialog, kMany),
                           AddAndSort(dialog, kFew));
            ClickButton(dialog, IDCANCEL);
        });
        // The expectations above only register what to do. ShowTool opens the sheet, this click
        // opens the inner dialog, and the sheet is cancelled afterwards.
        ClickButton(sheet, IDC_INDEX_ADD);
        ClickButton(sheet, IDCANCEL);
    });
    ShowTool(ShowGNType::CustomInstruments, &frameObject, 1);
}
