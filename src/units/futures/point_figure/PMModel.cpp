/*
 * Turns day bars into point and figure columns in separate passes. CalcBoxSize first picks the
 * scale, which BuildMoves then uses to decide which price changes count. BuildColumns joins the
 * moves into runs and converts them to box indexes, and BuildDisplayColumns packs those for
 * drawing. The same scale must serve both middle steps, or the columns would not match the moves.
 */
#include "point_figure/PMModel.h"

#include <algorithm>
#include <cmath>

namespace
{
PMBoxChoice ChooseAtrBox(std::span<const BarRecord> bars, PMSettings settings)
{
    // A true range needs the close before it, so the first bar has none: with 10 bars, a length of
    // 14 is corrected to 9.
    const int longest = static_cast<int>(bars.size()) - 1;
    if (settings.atrLength <= longest)
        return {PMScale(CalcAtrBox(bars, settings.atrLength))};
    settings.atrLength = longest;
    return {PMScale(CalcAtrBox(bars, longest)), settings};
}

PMBoxChoice ChoosePercentageBox(double lastClose, PMSettings settings)
{
    // No percentage makes a box of a close that is not positive, so there is nothing to put right.
    const double box = lastClose * settings.percent / 100;
    if (box >= kSmallestBox || lastClose <= 0)
        return {PMScale(box)};

    constexpr double kFourDecimals = 10000;
    // The percentage that gives the smallest box, cut to four decimals. For a close of 3 that is
    // 2.0833, which makes a box just under 0.0625, so the scale below is given kSmallestBox
    // itself.
    const double percent = std::trunc(kSmallestBox * 100 * kFourDecimals / lastClose) / kFourDecimals;
    settings.percent = std::clamp(percent, PMSettings::kPercentLimits.minimum, PMSettings::kPercentLimits.maximum);
    return {PMScale(kSmallestBox), settings};
}

PMMove FirstMove(const BarRecord& first, const BarRecord& second, bool byClose)
{
    if (byClose)
    {
        // Equal closes count as a rise of no height, which still gives the next bar a direction
        // and an extreme to go on from.
        return first.close > second.close ? PMMove{false, second.close, first.close, first.date}
                                          : PMMove{true, first.close, second.close, first.date};
    }
    // One extreme of each bar only: the second bar is looked at again, and extends the move.
    return second.high - first.low > first.high - second.low ? PMMove{true, second.low, first.high, first.date}
                                                             : PMMove{false, first.low, second.high, first.date};
}

/// The move that `bar` adds after `last`. Going on takes one box, and is tried before turning back.
std::optional<PMMove> NextMove(const PMMove& last, const BarRecord& bar, const PMScale& scale,
                               const PMSettings& settings)
{
    // This moves only when a move is added, so small steps add up. By closes, with a box of 1 and
    // a rise to 20, closes of 20.4 and 20.8 add nothing, and 21 then adds a move.
    const float reached = last.rising ? last.high : last.low;
    const float high = settings.byClose ? bar.close : bar.high;
    const float low = settings.byClose ? bar.close : bar.low;

    for (const bool rising : {last.rising, !last.rising})
    {
        const float upper = rising ? high : reached;
        const float lower = rising ? reached : low;
        const int boxes = rising == last.rising ? 1 : settings.reversal;
        // With a box of 1, a reversal of 3 and a rise to 20, a bar from 17 to 20.5 goes on by only
        // 0.5 but turns back by 3, so it falls. A bar that passes both tests only goes on.
        if (upper - lower >= boxes * scale.BoxAt(upper))
            return settings.byClose ? PMMove{rising, lower, upper, bar.date} : PMMove{rising, low, high, bar.date};
    }
    return std::nullopt;
}

/// Joins neighbouring moves of one direction.
std::vector<PMMove> JoinRuns(std::span<const PMMove> moves)
{
    std::vector<PMMove> runs;
    for (const PMMove& move : moves)
    {
        // A run keeps the date and the starting end of its first move; later moves only push its
        // far end.
        if (runs.empty() || runs.back().rising != move.rising)
            runs.push_back(move);
        else if (move.rising)
            runs.back().high = std::max(runs.back().high, move.high);
        else
            runs.back().low = std::min(runs.back().low, move.low);
    }
    return runs;
}
} // namespace

PMBoxChoice CalcBoxSize(std::span<const BarRecord> bars, const PMSettings& settings)
{
    switch (settings.kind)
    {
    case PMBoxKind::Atr:
        return ChooseAtrBox(bars, settings);
    case PMBoxKind::Percentage:
        return ChoosePercentageBox(bars.back().close, settings);
    case PMBoxKind::Custom:
        return {PMScale(settings.boxSize)};
    case PMBoxKind::Traditional:
        break;
    }
    return {PMScale()};
}

double CalcAtrBox(std::span<const BarRecord> bars, int length)
{
    double sum = 0;
    // `length` must be below the number of bars, or the first pass would read before the start of
    // the span.
    for (std::size_t i = bars.size() - length; i < bars.size(); ++i)
    {
        const BarRecord& bar = bars[i];
        const float before = bars[i - 1].close;
        // The close before brings in gaps: a bar from 10 to 12 after a close of 9 counts 3, not 2.
        sum += std::max({bar.high - bar.low, std::fabs(bar.high - before), std::fabs(before - bar.low)});
    }
    return sum / length;
}

std::vector<PMMove> BuildMoves(std::span<const BarRecord> bars, const PMScale& scale, const PMSettings& settings)
{
    std::vector<PMMove> moves;
    // The first move and at most one for each bar from the second on never exceed the number of
    // bars.
    moves.reserve(bars.size());
    moves.push_back(FirstMove(bars[0], bars[1], settings.byClose));
    for (const BarRecord& bar : bars.subspan(1))
    {
        if (const std::optional<PMMove> move = NextMove(moves.back(), bar, scale, settings))
            moves.push_back(*move);
    }
    return moves;
}

std::vector<PMColumn> BuildColumns(std::span<const PMMove> moves, const PMScale& scale)
{
    std::vector<PMColumn> columns;
    for (const PMMove& run : JoinRuns(moves))
    {
        // With a box of 1, a rise from 10 to 15 and a fall to 12 give boxes 10 to 15, then 14 down
        // to 12. A fall that ends at index 15 would have its bottom above its top, an empty
        // column.
        PMColumn column{run.rising, scale.PriceToBoxIndex(run.low), scale.PriceToBoxIndex(run.high), run.date};
        // Every column but the first starts one box back from where the one before it ended.
        if (!columns.empty() && run.rising)
            column.bottom = columns.back().bottom + 1;
        else if (!columns.empty())
            column.top = columns.back().top - 1;
        columns.push_back(column);
    }
    return columns;
}

std::vector<PMDisplayColumn> BuildDisplayColumns(std::span<const PMColumn> columns)
{
    std::vector<PMDisplayColumn> display;
    // The slot of the newest display column that the next column goes into, if it gets no display column of its own.
    std::optional<std::size_t> openSlot;
    for (const PMColumn& column : columns)
    {
        if (column.bottom > column.top)
        {
            // With nothing displayed yet there is nothing to replace. A slot already open stays
            // open, so an empty column after a one-box column does not lose that column its
            // partner.
            if (!openSlot && !display.empty())
                openSlot = 0;
        }
        else if (openSlot)
        {
            // The display column keeps its first date, and a one-box column placed here opens no
            // further slot.
            display.back().slots[*openSlot] = column;
            openSlot.reset();
        }
        else
        {
            display.push_back({{column, std::nullopt}, column.date});
            if (column.bottom == column.top)
                openSlot = 1;
        }
    }
    return display;
}
