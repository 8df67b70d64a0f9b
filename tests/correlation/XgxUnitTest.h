#pragma once

#include "correlation/XGXUnit.h"
#include "stat_ids.h"
#include "support/ChartUnitTest.h"

/// One correlation unit, seen and driven from outside the DLL. The host knows the shares A to D, named NameA to NameD.
class XgxUnitTest : public ChartUnitTest
{
protected:
    static constexpr char kUnitSection[] = "Xgx-Test_1_1";

    XgxUnitTest() : ChartUnitTest(UnitType::Correlation, kUnitSection)
    {
        AddShare("A", "NameA", {1, 2, 3, 4, 5});
        AddShare("B", "NameB", {2, 1, 4, 3, 5});
        AddShare("C", "NameC", {5, 4, 3, 2, 1});
        AddShare("D", "NameD", {});
    }

    /// The bars end yesterday.
    void AddShare(const std::string& code, const std::string& name, const std::vector<float>& closes)
    {
        std::vector<BarRecord> bars;
        for (const float close : closes)
        {
            const int age = static_cast<int>(closes.size() - bars.size());
            bars.push_back({.date = ToBarDate(CTime::Now() - CTimeSpan::Days(age)), .close = close});
        }
        host.services.GetMarket().Add({.market = 1, .code = code, .name = name}, bars);
    }

    static std::string SectionOf(const std::string& plan) { return kUnitSection + ("-" + plan); }
    void Store(const std::string& key, const std::string& value)
    {
        test::WriteIni(IniPath(), SectionOf("默认方案"), key, value);
    }
    std::string Stored(const std::string& key, const std::string& plan = "默认方案") const
    {
        return test::ReadIni(IniPath(), SectionOf(plan), key);
    }

    void StoreList(const std::string& axis, const Texts& codes)
    {
        Store(axis + "num", std::to_string(codes.size()));
        for (std::size_t i = 0; i < codes.size(); ++i)
        {
            Store(axis + std::to_string(i), codes[i]);
            Store(axis + "set" + std::to_string(i), "1");
        }
    }
    Texts StoredList(const std::string& axis, const std::string& plan = "默认方案") const
    {
        Texts codes;
        for (int i = 0, count = std::atoi(Stored(axis + "num", plan).c_str()); i < count; ++i)
            codes.push_back(Stored(axis + std::to_string(i), plan));
        return codes;
    }

    /// Unknown codes: N0, N1 and so on.
    static Texts Numbered(int count)
    {
        Texts codes;
        for (int i = 0; i < count; ++i)
            codes.push_back("N" + std::to_string(i));
        return codes;
    }

    /// The pane has room for 9 columns and 15 rows.
    void Open() { ChartUnitTest::Open({1150, 500}); }
    void Open(const Texts& x, const Texts& y)
    {
        StoreList("X", x);
        StoreList("Y", y);
        Open();
    }

    static POINT Cell(int column, int row) { return {120 * column + 60, 35 + 30 * row + 15}; }

    /// The texts in one row of the grid, from left to right.
    Texts Row(int row)
    {
        std::map<int, std::string> byPlace;
        for (const test::PaintedText& item : Shown().items)
        {
            if (std::abs(test::CenterOf(item.rect).y - Cell(0, row).y) < 10)
                byPlace[item.rect.left] = item.text;
        }
        Texts texts;
        for (const auto& [left, text] : byPlace)
            texts.push_back(text);
        return texts;
    }
    COLORREF ColorOf(int column, int row) const
    {
        return test::Capture(unit).At(Cell(column, row).x + 50, Cell(column, row).y);
    }

    void Press(UINT id) { test::Click(Control(id)); }
    void ChooseInMenu(POINT at, const std::string& text)
    {
        test::ExpectMenu(text);
        test::RightClick(unit, at);
    }

    /// What the user types into the host's code-input box from now on.
    void WillType(const std::string& code, int result = 1)
    {
        host.On(HostServiceRequest::CodeInput, [=, this](const test::ServiceCall& call) {
            box = *static_cast<const CodeInputBlock*>(call.in);
            auto* const reply = static_cast<CodeInputReply*>(call.out);
            CString(code).CopyToField(reply->code);
            reply->market = 1;
            return result;
        });
    }

    CodeInputBlock box{}; ///< the last request for the code-input box
};
