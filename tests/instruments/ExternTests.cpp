/*
 * Drives the page of external instruments: adding a record, editing one, browsing for its file and
 * importing again. The tests act on the windows as a user would, then read the stored bytes or the
 * log of calls that reached the host. TakeCalls also empties that log, so a test calls it just
 * before the step it wants to see alone.
 */
#include "ManagerFixture.h"

using namespace test;

using ExternTest = ManagerTest;

TEST_F(ExternTest, ANewRecordIsCheckedAndReachesTheHostInItsLayout)
{
    // 3 + 248 + 4 = 255 characters, the longest path accepted; the added x makes it one too many.
    const std::string path = "C:\\" + std::string(248, 'a') + ".txt";
    InManager(kExternPage, [&](HWND page) {
        ExpectDialog("外部品种设置", [&](HWND dialog) {
            SetText(dialog, IDC_SET_SUFFIX, "0012");
            EXPECT_EQ(RefusalOf(dialog), "请填写完整品种代码后3位.");
            SetText(dialog, IDC_SET_SUFFIX, "001");
            // Four characters of two bytes and a letter make nine bytes, one over the limit.
            SetText(dialog, IDC_SET_NAME, "伦敦白银A");
            EXPECT_EQ(RefusalOf(dialog), "请填写品种简称,要求不多于8个字符或4个汉字.");
            SetText(dialog, IDC_SET_NAME, " 伦敦白银 ");
            SetText(dialog, IDC_EXTERN_PATH, path + "x");
            EXPECT_EQ(RefusalOf(dialog), "文件路径太长,要求不多于255个字符.");
            SetText(dialog, IDC_EXTERN_PATH, path);
            EXPECT_EQ(RefusalOf(dialog), "已经有相同代码的品种,请作修改.");

            // The blanks are trimmed, here as in the name: the stored code is 397120.
            SetText(dialog, IDC_SET_SUFFIX, " 120 ");
            // More than 16 bits can hold, so a field read or stored as a short would show.
            SetText(dialog, IDC_EXTERN_SKIP_LINES, "70000");
            SelectItem(dialog, IDC_EXTERN_DATE_FORMAT, 6);
            SelectItem(dialog, IDC_EXTERN_VOLUME_RATIO, 4);
            SelectItem(dialog, IDC_EXTERN_FIELD10, 5);
            TakeCalls();
            ClickButton(dialog, IDOK);
        });
        ClickButton(page, IDC_EXTERN_ADD);
        EXPECT_EQ(TakeCalls(), "6:-1 2 3 100:3 101 102 104 3");
        EXPECT_EQ(SelectedRow(page, IDC_EXTERN_LIST), 3);
    });

    Bytes expected(320);
    expected.Text(0, "397120").Text(7, "伦敦白银").Put<short>(16, 6).Put<short>(18, 2).Put(20, 70000);
    expected.Put(24, std::array<short, 10>{1, 2, 3, 4, 5, 6, 7, 0, 0, 5}).Put<char>(61, 3).Put<short>(62, 4);
    EXPECT_EQ(Bytes::Of(Stored().externals.back()), expected.Text(64, path).Get());
}

TEST_F(ExternTest, AnEditKeepsReservedBytesAndTheDecimalsThatTheHostDoesNotKnow)
{
    // Opens the first record and accepts it unchanged. Each call starts from what the one before
    // stored, so the order of the steps below matters.
    const auto acceptFirst = [&] {
        InManager(kExternPage, [](HWND page) {
            ExpectDialog("外部品种设置", [](HWND dialog) { ClickButton(dialog, IDOK); });
            DoubleClickRow(page, IDC_EXTERN_LIST, 0);
        });
        return Bytes::Of(Stored().externals[0]);
    };
    LocalExternRecord expected = Stored().externals[0];
    std::ranges::fill(expected.reserved44, 0xAB);
    expected.decimals = 4;
    Stored().externals[0] = expected;
    EXPECT_EQ(acceptFirst(), Bytes::Of(expected));

    // The stored decimals are the host's plus one: 1 becomes 2 here, and 3 becomes 4 at the end.
    // The separator 99 is not kept but replaced by the one that expected still holds.
    host.services.GetMarket().Add({.market = 0, .code = "397001", .name = "现货黄金", .decimals = 1});
    Stored().externals[0].separator = 99;
    expected.decimals = 2;
    EXPECT_EQ(acceptFirst(), Bytes::Of(expected));

    // With an answer of 0 the host knows nothing, and the decimals stay at 2.
    host.On(HostDataRequest::InstrumentInfo, [](const DataCall&) { return 0; });
    EXPECT_EQ(acceptFirst(), Bytes::Of(expected));

    // The host's answer counts, also when it gives no name.
    host.On(HostDataRequest::InstrumentInfo, [](const DataCall& call) {
        static_cast<InstrumentInfo*>(call.buffer)->priceDecimals = 3;
        return 1;
    });
    expected.decimals = 4;
    EXPECT_EQ(acceptFirst(), Bytes::Of(expected));
}

TEST_F(ExternTest, BrowsingEndsThePathInTxt)
{
    InManager(kExternPage, [](HWND page) {
        ExpectDialog("外部品种设置", [](HWND dialog) {
            // An ending in capitals counts as present, while another ending gets .txt added. The
            // last round expects the path of the round before.
            for (const auto& [chosen, shown] :
                 {std::pair{"C:\\a.TXT", "C:\\a.TXT"}, {"C:\\a.csv", "C:\\a.csv.txt"}, {"", "C:\\a.csv.txt"}})
            {
                ExpectFileDialog(chosen);
                ClickButton(dialog, IDC_EXTERN_BROWSE);
                EXPECT_EQ(TextOfItem(dialog, IDC_EXTERN_PATH), shown);
            }
            ClickButton(dialog, IDCANCEL);
        });
        ClickButton(page, IDC_EXTERN_ADD);
    });
}

TEST_F(ExternTest, ReimportTakesTheSelectedRecordOrAllUntilOneFails)
{
    InManager(kExternPage, [&](HWND page) {
        const auto reimport = [&](int answer) {
            ExpectMessageBox("全部导入", answer);
            ClickButton(page, IDC_EXTERN_REIMPORT);
            return TakeCalls();
        };
        SelectRow(page, IDC_EXTERN_LIST, 2);
        // No imports the selected record, Yes all of them from the first, which the log shows
        // without an index.
        EXPECT_EQ(reimport(IDNO), "100:2");
        EXPECT_EQ(reimport(IDYES), "100 100:1 100:2");
        // An answer of 0 is a failure, and the remaining records are not tried.
        m_answers[Op::ImportExternData] = 0;
        EXPECT_EQ(reimport(IDYES), "100");
    });
}
