/*
 * Paints the strips that show the current instrument and the status message. Both start with
 * PaintBar, which fills the strip, draws its rule and returns the room between the margins; each
 * text then takes its width and a gap away from that room, so the order of drawing decides who
 * gets the space.
 */
#include "shell/FrameBars.h"

#include "services/Text.h"

namespace qvnhost
{
namespace
{

constexpr int kGap = 12;
constexpr int kTitleHeight = 16;

/// Paints a bar's background with a rule in the row `ruleRow`, and returns the room for its texts.
RECT PaintBar(Canvas& canvas, const RECT& area, LONG ruleRow, const Terminal& terminal)
{
    canvas.Fill(area, terminal.Color(kColorPanel));
    canvas.Fill({area.left, ruleRow, area.right, ruleRow + 1}, terminal.Color(kColorGrid));
    RECT room = area;
    // A negative amount shrinks the rectangle, here at the left and right only.
    InflateRect(&room, -terminal.Scale(kGap), 0);
    return room;
}

// Tells sample data from data read from files, so that invented prices are not taken for real
// ones.
std::string DataNotice(const Market& market)
{
    if (market.GivenSeriesCount() == 0)
        return "示例数据，并非真实行情";
    return Format("%zu 个品种的日线来自文件，其余为示例数据", market.GivenSeriesCount());
}

} // namespace

void PaintHeader(Canvas& canvas, const RECT& area, const Terminal& terminal)
{
    RECT room = PaintBar(canvas, area, area.bottom - 1, terminal);
    const Instrument* instrument = terminal.services.Current();
    if (!instrument)
        return;
    const auto append = [&](const std::string& text, SchemeColor color) {
        // Moves the left edge past the text just drawn, ready for the next one.
        room.left += canvas.Text(room, text, terminal.Color(color)) + terminal.Scale(kGap);
    };

    canvas.SetFont(terminal.Scale(kTitleHeight));
    append(instrument->name, kColorText);
    canvas.SetFont(terminal.Scale(kTextHeight));
    append(instrument->code, kColorDimText);

    const std::vector<BarRecord> bars = terminal.services.GetMarket().DayBars(*instrument);
    // The change needs two closes; with fewer bars the header ends after the name and code.
    if (bars.size() < 2)
        return;
    const BarRecord& last = bars.back();
    const double previous = bars[bars.size() - 2].close;
    // With closes of 10.00 and then 10.25 and two decimals, the header shows 10.25, +0.25 and
    // +2.50%, all in the colour for a rise.
    const double change = last.close - previous;
    const SchemeColor color = change > 0 ? kColorRise : change < 0 ? kColorFall : kColorUnchanged;
    append(Format("%.*f", instrument->decimals, last.close), color);
    append(Format("%+.*f", instrument->decimals, change), color);
    // A previous close of zero would divide by zero, and a negative one would turn the sign round,
    // so the percentage is left out.
    if (previous > 0)
        append(Format("%+.2f%%", 100 * change / previous), color);
    canvas.Text(room, Format("%d年%d月%d日 收盘", last.date.year, last.date.month, last.date.day),
                terminal.Color(kColorDimText), DT_RIGHT);
}

void PaintStatusLine(Canvas& canvas, const RECT& area, const Terminal& terminal, const std::string& message)
{
    RECT room = PaintBar(canvas, area, area.top, terminal);
    canvas.SetFont(terminal.Scale(kTextHeight));
    const std::string notice = DataNotice(terminal.services.GetMarket());
    // The notice is drawn first and takes its room from the right, so a long message ends in an
    // ellipsis before it instead of running over it.
    room.right -= canvas.Text(room, notice, terminal.Color(kColorHighlight), DT_RIGHT) + terminal.Scale(kGap);
    canvas.Text(room, message, terminal.Color(kColorDimText));
}

} // namespace qvnhost
