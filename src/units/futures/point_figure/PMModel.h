#pragma once

#include "point_figure/PMScale.h"
#include "point_figure/PMSettings.h"
#include "qvnrun/Records.h"

#include <array>
#include <span>
#include <vector>

/// \file
/// From day bars to columns of X and O: bars -> moves -> columns -> display columns. Bars run oldest first, and there
/// are at least two.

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

PMBoxChoice CalcBoxSize(std::span<const BarRecord> bars, const PMSettings& settings);
/// The mean true range of the last `length` bars, each of which must have a bar before it.
double CalcAtrBox(std::span<const BarRecord> bars, int length);

std::vector<PMMove> BuildMoves(std::span<const BarRecord> bars, const PMScale& scale, const PMSettings& settings);
std::vector<PMColumn> BuildColumns(std::span<const PMMove> moves, const PMScale& scale);
/// An empty column is dropped, and the column after it takes the place of the one before it.
std::vector<PMDisplayColumn> BuildDisplayColumns(std::span<const PMColumn> columns);
