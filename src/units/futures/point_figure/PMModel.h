#pragma once

#include "point_figure/PMScale.h"
#include "point_figure/PMSettings.h"
#include "qvnrun/Records.h"

#include <array>
#include <span>
#include <vector>

/// \file
/// From day bars to columns of X and O: bars -> moves -> columns -> display columns. Bars run oldest first, and there
/// are at least two. Each step is one pass, O(n) for n bars.
///
/// The box is the price step of one X or O. Its kind (`PMBoxKind`):
/// - traditional: a table of price bands, whose box grows with the price, from 0.0625 up to a price of 0.25 to 500
///   above 25,000 (`PMScale`);
/// - ATR: the mean true range of the last `atrLength` bars;
/// - percentage: `percent` of the last close;
/// - custom: `boxSize`.
/// A box that is not a positive finite number is the smallest, 0.0625.
///
/// A price keeps its direction when it goes on beyond the extreme reached by at least one box, and turns when it goes
/// back from that extreme by at least `reversal` boxes; going on is tried first. The box is that at the higher of the
/// two prices. The moves of one direction make a column.

/// A change of the price that is large enough to count.
struct PMMove
{
    bool rising;
    float low;
    float high;
    BarDate date;
};

/// A run of moves in one direction, in box indexes. It is empty when its bottom lies above its top.
struct PMColumn
{
    bool rising; ///< X, otherwise O
    int bottom;
    int top;
    BarDate date; ///< of its first move
};

/// What is drawn at one x: a column, or a column of one box together with the next.
struct PMDisplayColumn
{
    std::array<std::optional<PMColumn>, 2> slots;
    BarDate date{};
};

/// The scale that the settings ask for.
struct PMBoxChoice
{
    PMScale scale;
    /// The settings could not be used as they were: this is their ATR length or percentage put right.
    std::optional<PMSettings> corrected{};
};

/// The ATR kind takes at most one bar fewer than there are, and the percentage kind at least the smallest box; either
/// says so in `corrected`, with the length, or the percentage cut to four decimals that gives the smallest box.
PMBoxChoice CalcBoxSize(std::span<const BarRecord> bars, const PMSettings& settings);
/// The mean true range of the last `length` bars, each of which must have a bar before it: the mean of
/// max(high - low, |high - close before|, |close before - low|). O(length).
double CalcAtrBox(std::span<const BarRecord> bars, int length);

/// The first move spans the first two bars. By closes it runs from one close to the other, rising unless the first is
/// higher. By highs and lows it takes one extreme of each: when the second high lies further above the first low than
/// the first high above the second low, it rises from the second low to the first high, else it falls from the second
/// high to the first low. Every bar from the second on then adds at most one move: by closes from the extreme reached
/// to its close, by highs and lows from its own low to its high.
std::vector<PMMove> BuildMoves(std::span<const BarRecord> bars, const PMScale& scale, const PMSettings& settings);
/// Joins neighbouring moves of one direction, and gives each column the box indexes of its lowest and highest price.
/// Every column but the first then starts one box from the end of the one before it: a rising column one box above
/// the bottom of the falling one before it, a falling column one box below the top of the rising one.
std::vector<PMColumn> BuildColumns(std::span<const PMMove> moves, const PMScale& scale);
/// An empty column is dropped, and the column after it takes the place of the one before it.
std::vector<PMDisplayColumn> BuildDisplayColumns(std::span<const PMColumn> columns);
