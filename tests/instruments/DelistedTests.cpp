/*
 * Drives the page of delisted instruments and its dialog through window messages, then compares
 * the record that the host stored byte by byte. The handler given to ExpectDialog runs while the
 * click that opens the dialog is still in progress, so it is set up before that click.
 */
#include "ManagerFixture.h"

using namespace test;
using testing::ElementsAre;

using DelistedTest = ManagerTest;

TEST_F(DelistedTest, ABindingFromTheReferenceListReachesTheHostInItsLayout)
{
    // Rows without a market or a name are dropped. Of the others, a code is cut to six digits and
    // a name to eight bytes: the last character of the *ST name would need a ninth.
    WriteBytes(folders.user + "hq_cache\\pttab.dat",
               "0,000003,甲\r\n\r\n  \r\n1,600001\r\n,600002,乙\r\n2,8000001,*ST丙丁戊\n 1,600003,己庚 ");
    InManager(kDelistedPage, [&](HWND page) {
        ExpectDialog("退市品种设置", [&](HWND dialog) {
            const HWND box = GetDlgItem(dialog, IDC_DELISTED_REFERENCE);
            EXPECT_THAT(ItemsOf(box), ElementsAre("000003,深,甲", "800000,沪,*ST丙丁", "600003,沪,己庚"));

            SetText(dialog, IDC_DELISTED_SUFFIX, "001");
            SetText(dialog, IDC_DELISTED_NAME, "甲");
            SetText(dialog, IDC_DELISTED_FORMER_CODE, "60000");
            EXPECT_EQ(RefusalOf(dialog, IDC_DELISTED_MESSAGE), "请填写完整6位品种代码.");
            SelectItem(dialog, IDC_DELISTED_REFERENCE, 2);
            // Selecting by message does not notify the dialog, so the double-click is sent by
            // hand. It fills in the former code, and the next refusal is about the suffix.
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_DELISTED_REFERENCE, LBN_DBLCLK),
                         reinterpret_cast<LPARAM>(box));
            EXPECT_EQ(RefusalOf(dialog, IDC_DELISTED_MESSAGE), "已经有相同代码的品种,请作修改.");

            SetText(dialog, IDC_DELISTED_SUFFIX, "777");
            TakeCalls();
            ClickButton(dialog, IDOK);
        });
        ClickButton(page, IDC_DELISTED_ADD);
        EXPECT_EQ(TakeCalls(), "26:-1 22 23 101 102 104 23");
    });
    EXPECT_EQ(Bytes::Of(Stored().delisted.back()),
              Bytes(320).Text(0, "394777").Text(7, "己庚").Put<short>(16, 1).Text(18, "600003").Get());
}

TEST_F(DelistedTest, AMarketWithoutAButtonStaysUntilAnotherIsChosen)
{
    Stored().delisted[0].originalMarket = kMarketBeijing;
    // A pattern in the reserved bytes shows whether an edit writes over them.
    std::ranges::fill(Stored().delisted[0].reserved25, 0xCD);
    const std::string before = Bytes::Of(Stored().delisted[0]);
    InManager(kDelistedPage, [&](HWND page) {
        ExpectDialog("退市品种设置", [](HWND dialog) { ClickButton(dialog, IDOK); });
        DoubleClickRow(page, IDC_DELISTED_LIST, 0);
        EXPECT_EQ(Bytes::Of(Stored().delisted[0]), before);
        EXPECT_THAT(ColumnOf(page, IDC_DELISTED_LIST, 2), ElementsAre("京", "深", "沪"));

        ExpectDialog("退市品种设置", [](HWND dialog) {
            ClickButton(dialog, IDC_DELISTED_SHANGHAI);
            ClickButton(dialog, IDOK);
        });
        DoubleClickRow(page, IDC_DELISTED_LIST, 0);
        EXPECT_THAT(ColumnOf(page, IDC_DELISTED_LIST, 2), ElementsAre("沪", "深", "沪"));
    });
}
