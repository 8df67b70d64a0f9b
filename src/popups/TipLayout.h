#pragma once

#include "InfoLayout.h"
#include "qvnrun/Exports.h"

#include <array>

/// A run of a tip's text. `code` chooses its colour.
struct TipSegment
{
    char code;
    CString text;

    bool operator==(const TipSegment&) const = default;
};

/// Runs are written "<1>text</1>", and what lies outside them is dropped. A text without any '<' is one run.
std::vector<TipSegment> ParseTipMarkup(const CString& markup);

/// One line of a run, placed from the top left corner of the whole text.
struct TipPiece
{
    TipSegment segment;
    CPoint offset;
};

struct TipText
{
    std::vector<TipPiece> pieces;
    CSize size;
};

/// A line break leads to below the start of the run that it is in.
TipText LayOutTipText(std::span<const TipSegment> runs, const TextWidth& widthOf);

/// The outline of a tip, in its client area.
struct TipShape
{
    CSize window;
    CRect body;
    std::array<POINT, 3> pointer{};

    /// `buttonWidth` is 0 without a button. Everything is empty for an unknown side.
    static TipShape Around(CSize text, int buttonWidth, TipSide side, int pointerOffset);

    CRect TextRect(CSize text) const;
    CRect ButtonRect(CSize text, int width) const;
    CRect CloseBox() const;
};
