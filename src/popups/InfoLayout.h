#pragma once

#include "InfoFile.h"
#include "framework/Geometry.h"

#include <functional>
#include <span>

/// The width of a text in the font that it will be drawn in.
using TextWidth = std::function<int(const CString&)>;

/// The sizes of a popup, in pixels.
struct InfoMetrics
{
    static constexpr int kDesignWidth = 337;

    int dpi = 96;
    int designWidth = kDesignWidth;

    int Scale(int designSize) const;
    int Width() const { return Scale(designWidth); }
    int LineHeight() const { return Scale(20); }
    int Margin() const { return Scale(5); }
    /// Where the texts end and the column of icons begins.
    int TextRight() const { return Width() - Scale(20); }
    /// Never less than the three lines that the icons need.
    int HeightOf(int lines) const;
    /// `place` counts from the top.
    CRect IconBox(int place) const;
};

/// A row that shows, with its place in the client area.
struct InfoEntry
{
    InfoRow row;
    CRect rcLabel;
    CRect rcValue;

    CString ShownLabel() const { return row.label + "："; }
    CString ShownValue() const;
};

struct InfoLayout
{
    /// The header comes first.
    std::vector<InfoEntry> entries;
    int lines = 0;
};

InfoLayout LayOutInfo(const CString& title, std::span<const InfoRow> rows, const InfoMetrics& metrics,
                      const TextWidth& widthOf);

/// Starts a new line after each character with which a line reaches `width`.
CString WrapText(const CString& text, int width, const TextWidth& widthOf);
