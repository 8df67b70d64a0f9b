/*
 * Works out where the label and value of each row of a popup go, in pixels for a given dpi.
 * LayOutInfo puts the title first as an ordinary row, then appends the rows that show, counting
 * lines as it goes. Text is measured through the caller's function, so the layout fits only the
 * font which that function uses. WrapText is separate and breaks a text into lines of a given
 * width.
 */
#include "InfoLayout.h"

#include "DisplayScale.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr char kHeaderLabel[] = "代码名称";
constexpr int kMinLines = 3;
constexpr int kIconBoxHeight = 18;

bool IsShown(InfoRowType type)
{
    return type >= InfoRowType::OneLine && type <= InfoRowType::RightValue;
}

bool StartsInTheMiddle(InfoRowType type)
{
    return type == InfoRowType::RightHalf || type == InfoRowType::RightValue;
}

int LinesTaken(const InfoEntry& entry, int room, const TextWidth& widthOf)
{
    const InfoRowType type = entry.row.type;
    if (type != InfoRowType::UpToTwoLines && type != InfoRowType::UpToFourLines)
        return 1;
    // Rounds up: a value of 250 in a room of 100 needs (250 - 1) / 100 + 1 = 3 lines, of which
    // UpToTwoLines gets 2. The room can be 0 when the label fills the line, hence the divisor of
    // at least 1.
    const int needed = (widthOf(entry.ShownValue()) - 1) / std::max(room, 1) + 1;
    return std::clamp(needed, 1, type == InfoRowType::UpToTwoLines ? 2 : 4);
}

void Append(InfoLayout& layout, const InfoRow& row, const InfoMetrics& metrics, const TextWidth& widthOf)
{
    InfoEntry& entry = layout.entries.emplace_back(row);
    const int middle = metrics.Width() / 2;
    const int left = StartsInTheMiddle(row.type) ? middle : metrics.Margin();
    const int right = row.type == InfoRowType::LeftHalf ? middle : metrics.TextRight();
    const int labelWidth = row.type == InfoRowType::RightValue ? 0 : widthOf(entry.ShownLabel());
    // A label that is too long is cut at the right edge, which leaves the value no width rather
    // than a negative one.
    const int split = left + std::min(labelWidth, right - left);
    const int top = metrics.Margin() + metrics.LineHeight() * layout.lines;
    const int lines = LinesTaken(entry, right - split, widthOf);

    entry.rcLabel = {left, top, split, top + metrics.LineHeight()};
    entry.rcValue = {split, top, right, top + metrics.LineHeight() * lines};
    layout.lines += lines;
}
} // namespace

int InfoMetrics::Scale(int designSize) const
{
    return MulDivRound(designSize, dpi, kDesignDpi);
}

int InfoMetrics::HeightOf(int lines) const
{
    return LineHeight() * std::max(lines, kMinLines) + 2 * Margin();
}

CRect InfoMetrics::IconBox(int place) const
{
    const int bottom = Scale(1 + kIconBoxHeight) + Scale(kIconBoxHeight) * place;
    // Unscaled, the boxes run from 1 to 19, 19 to 37 and 37 to 55. Each one starts from its own
    // bottom edge, so they keep one height after rounding; the first has its top fixed at
    // Scale(1).
    return {Width() - Scale(18), place == 0 ? Scale(1) : bottom - Scale(kIconBoxHeight), Width() - Scale(1), bottom};
}

CString InfoEntry::ShownValue() const
{
    CString shown = row.value;
    shown.Replace("%", "％");
    return shown;
}

InfoLayout LayOutInfo(const CString& title, std::span<const InfoRow> rows, const InfoMetrics& metrics,
                      const TextWidth& widthOf)
{
    InfoLayout layout;
    layout.entries.reserve(rows.size() + 1);
    Append(layout, {kHeaderLabel, title, InfoRowType::OneLine}, metrics, widthOf);
    InfoRowType previous{};
    for (const InfoRow& row : rows)
    {
        if (std::exchange(previous, row.type) == InfoRowType::LeftHalf && StartsInTheMiddle(row.type))
            --layout.lines;
        if (IsShown(row.type))
            Append(layout, row, metrics, widthOf);
    }
    return layout;
}

CString WrapText(const CString& text, int width, const TextWidth& widthOf)
{
    const std::string_view bytes = text.View();
    CString wrapped;
    CString line;
    for (std::size_t at = 0; at < bytes.size(); at += gbk::CharLength(bytes, at))
    {
        // The test comes before the next character is added, so a line may run past the width by
        // part of a character. With characters of 10 and a width of 25, each full line holds
        // three.
        if (!line.IsEmpty() && widthOf(line) >= width)
            wrapped += std::exchange(line, {}) + '\n';
        line += CString(bytes.substr(at, gbk::CharLength(bytes, at)));
    }
    return wrapped + line;
}
