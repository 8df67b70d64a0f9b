/*
 * Paints the unit's own surface from the layout, palette and settings, changing none of them.
 * `OnPaint` draws the tab bar, the header with its quote, and the toolbar captions into a back
 * buffer. Each row is filled first and its text laid over it, so the order within a row matters.
 * The option table is a separate entry point that `OnPaint` does not call.
 */
#include "VSUnit.h"

#include "drawing/BackBuffer.h"
#include "drawing/DrawKit.h"

namespace
{
constexpr const char* g_vsViews[] = {"波动率表", "波动率曲面"};
/// The heads of the expiry columns of the option table.
constexpr const char* g_vsExpiryKinds[] = {"到期", "到期日", "期货"};

constexpr COLORREF kActiveTabText = RGB(255, 255, 255);
// Red for a rise and green for a fall, as is usual on Chinese markets.
constexpr COLORREF kRise = RGB(255, 0, 0);
constexpr COLORREF kFall = RGB(0, 255, 0);

constexpr int kTabWidth = 80;
constexpr int kTabGap = 8;
constexpr int kNameIndent = 5;
constexpr int kQuoteGap = 10;

// Includes the expiry columns, so these take their share from the value columns.
constexpr int kTableColumns = 22;
constexpr int kTableRows = 5;
constexpr int kTableRowHeight = 22;
constexpr int kExpiryColumnWidth = 100;

struct Quote
{
    double price;
    double change;
    double changePercent;
    double volume; ///< in hundreds of millions, like the amount
    double amount;
    double putCallPercent;
};

// The figures agree with each other: 2.887 - 0.069 gives a former price of 2.818, and 0.069 /
// 2.818 is 2.45%.
constexpr Quote kDemoQuote{2.887, 0.069, 2.45, 14.04, 39.92, 62.86};
} // namespace

void VSUnit::OnPaint()
{
    // `OnEraseBkgnd` erases nothing, so the buffer has to supply the background colour wherever
    // the three rows do not paint.
    PaintBuffered(*this, {m_background, m_font}, [this](CDC& dc) {
        DrawTabs(dc);
        DrawHeader(dc);
        DrawToolbar(dc);
    });
}

/// The last line keeps the background, to part the row from the next.
void VSUnit::DrawBar(CDC& dc, CRect row) const
{
    --row.bottom;
    dc.FillSolidRect(row, m_palette.bar);
}

void VSUnit::DrawCentred(CDC& dc, const CRect& cell, const CString& text) const
{
    DrawKit::DrawLabel(dc, cell, m_palette.text, kTextCenter, text);
}

void VSUnit::DrawTabs(CDC& dc) const
{
    const CRect& bar = m_layout.tabBar;
    // Starts at 0 and not at `bar.left`, so that the strip before the first tab is filled too.
    DrawBar(dc, {0, bar.top, bar.right, bar.bottom});
    for (int tab = 0; tab < std::ssize(g_vsViews); ++tab)
    {
        // Tab 1 begins 80 pixels after `bar.left`. The height is one less than the bar's, which
        // keeps the parting line of `DrawBar` visible below the active tab.
        CRect cell({bar.left + tab * kTabWidth, bar.top}, CSize(kTabWidth, bar.Height() - 1));
        if (tab == m_currentTab)
        {
            dc.FillSolidRect(cell, m_palette.activeTab);
            // Widened only after the fill, so the coloured cell stays 80 pixels wide while its
            // caption moves 4 pixels right. The other branch cuts 8 pixels from the left, which
            // moves the centre by the same 4.
            cell.right += kTabGap;
            DrawKit::DrawLabel(dc, cell, kActiveTabText, kTextCenter, g_vsViews[tab]);
        }
        else
        {
            cell.left += kTabGap;
            DrawCentred(dc, cell, g_vsViews[tab]);
        }
    }
}

void VSUnit::DrawHeader(CDC& dc) const
{
    DrawBar(dc, m_layout.header);
    for (const CRect& cell : {m_layout.name, m_layout.date, m_layout.exportCell})
        DrawKit::DrawFrame(dc, cell, m_palette.frame);

    CRect name = m_layout.name;
    name.left += kNameIndent;
    DrawKit::DrawLabel(dc, name, m_palette.text, kTextLeft, m_settings.name);
    // Without a code the cell would show a lone dot.
    if (!m_settings.code.IsEmpty())
    {
        // The selection ends with this block, so the quote and the date are drawn in the plain
        // font again.
        const ScopedSelect underlined(dc, m_underlinedFont);
        DrawCentred(dc, m_layout.code, m_settings.code + "." + m_settings.exchange);
    }
    DrawQuote(dc);
    // Shows the stored numbers unchecked: 2024, 3 and 5 give 2024-03-05, and three zeros give
    // 0-00-00.
    DrawCentred(dc, m_layout.date, FormatText("%d-%02d-%02d", m_settings.year, m_settings.month, m_settings.day));
    DrawCentred(dc, m_layout.exportCell, "导出");
}

void VSUnit::DrawQuote(CDC& dc) const
{
    const Quote& quote = kDemoQuote;
    // An unchanged price takes the ordinary text colour, neither red nor green.
    const COLORREF trend = quote.change > 0 ? kRise : quote.change < 0 ? kFall : m_palette.text;

    CRect rest = m_layout.quote;
    // Each piece starts where the last one ended, so the order of the calls is the order on
    // screen. A text 30 pixels wide with a gap of 10 moves the left edge by 40.
    const auto append = [&](COLORREF color, const CString& text, int gap = 0) {
        rest.left += DrawKit::DrawLabel(dc, rest, color, kTextLeft, text).cx + gap;
    };
    append(m_palette.text, "价");
    append(trend, FormatText("%.3f", quote.price), kQuoteGap);
    append(m_palette.text, "幅");
    append(trend, FormatText("%.3f(%.2f％)", quote.change, quote.changePercent), kQuoteGap);
    append(m_palette.text,
           FormatText("量%.2f亿  额%.2f亿  成交量PCR%.2f％", quote.volume, quote.amount, quote.putCallPercent));
}

void VSUnit::DrawToolbar(CDC& dc) const
{
    DrawBar(dc, m_layout.toolbar);
    DrawCentred(dc, m_layout.axisKindLabel, "波动率类型");
    DrawCentred(dc, m_layout.termLabel, "到期");
    DrawCentred(dc, m_layout.modelLabel, "模型");
    DrawCheck(dc, m_layout.synthetic, "合成期货", m_syntheticTicked);
    if (m_strikeShown)
        DrawCheck(dc, m_layout.strike, "行权价", m_strikeTicked);
}

void VSUnit::DrawCheck(CDC& dc, const VSLayout::Check& check, const char* caption, bool ticked) const
{
    DrawKit::DrawFrame(dc, check.box, ticked ? m_palette.accent : m_palette.frame);
    if (ticked)
        DrawKit::DrawLabel(dc, check.box, m_palette.accent, kTextCenter, "√");
    DrawCentred(dc, check.label, caption);
}

void VSUnit::DrawOptionTable(CDC& dc) const
{
    const CRect& body = m_layout.body;
    dc.FillSolidRect(body, m_palette.tableBody);
    dc.FillSolidRect(CRect(body.TopLeft(), CSize(body.Width(), kTableRowHeight)), m_palette.tableHeader);

    const int expiryColumns = m_settings.IsFutures() ? 3 : 2;
    // The expiry columns are fixed and the others share the rest. For a body of 1150 with 2 expiry
    // columns, (1150 - 200) / 20 is 47, and the 10 pixels left over stay empty at the right.
    const int valueWidth = (body.Width() - expiryColumns * kExpiryColumnWidth) / (kTableColumns - expiryColumns);
    int left = body.left;
    for (int column = 0; column < kTableColumns; ++column)
    {
        const bool isExpiry = column < expiryColumns;
        const CSize size(isExpiry ? kExpiryColumnWidth : valueWidth, kTableRowHeight);
        for (int row = 0; row < kTableRows; ++row)
        {
            const CRect cell({left, body.top + row * kTableRowHeight}, size);
            // Only an expiry column can have a heading, which keeps the index within the three
            // entries of `g_vsExpiryKinds`. A cell in row 2 and column 5 reads "2 - 5".
            const bool isHeading = isExpiry && row == 0;
            DrawKit::DrawFrame(dc, cell, m_palette.tableGrid);
            DrawCentred(dc, cell, isHeading ? CString(g_vsExpiryKinds[column]) : FormatText("%d - %d", row, column));
        }
        // Summed up rather than multiplied, because the two kinds of column differ in width.
        left += size.cx;
    }
}
