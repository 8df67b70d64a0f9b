/*
 * Lays out a list as lines of text on A4 and either previews one page or prints them all. Printout
 * gathers notes, titles and rows and measures the columns when it is constructed, and its drawing
 * methods then work out from a page number which lines to show. Positions on the page are in
 * millimetres and are converted to pixels at the resolution of the context.
 */
#include "list/ListPrint.h"

#include "Utilities.h"
#include "framework/Time.h"
#include "list/ListFont.h"
#include "list/ListTable.h"
#include "list/XListCtrl.h"

namespace
{
// In millimetres.
constexpr CSize kA4{210, 297};
constexpr int kSideMargin = 16;
constexpr int kTitleTop = 10;
constexpr int kTitleBottom = 20;
constexpr int kFirstPageRowsTop = 25;
constexpr int kLaterPageRowsTop = 20;
constexpr int kRowHeight = 5;
constexpr int kFooterFromBottom = 18;

constexpr int kTitlePoints = 13;
constexpr int kBodyPoints = 10;
constexpr int kBlanksBetweenColumns = 4;
/// In pixels, both the width of the line above the footer and its distance.
constexpr int kFooterLine = 2;
constexpr UINT kOneLine = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

CFont MakePrintFont(const CDC& dc, int points)
{
    // A point is 1/72 inch, so 10 points at 600 DPI give 83 pixels. The minus sign asks for the
    // character height.
    return MakeListFont(-MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72),
                        {.lfCharSet = GB2312_CHARSET,
                         .lfOutPrecision = OUT_STROKE_PRECIS,
                         .lfClipPrecision = CLIP_STROKE_PRECIS,
                         .lfQuality = DRAFT_QUALITY,
                         .lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS});
}

/// A list as a run of lines that flows from page to page: the notes under the title, the column titles, the rows.
class Printout
{
public:
    Printout(CDC& dc, const ListPrintJob& job);

    int PageCount() const;
    void DrawOutline() const;
    /// Pages count from 1.
    void DrawPage(int page) const;

private:
    void AddTableLine(CStringArray cells);
    // Whole rows that fit between top and the footer. Upright A4 holds (297 - 18 - 25) / 5 = 50 on
    // the first page and 51 on later ones.
    int LinesBelow(int top) const { return (m_paper.cy - kFooterFromBottom - top) / kRowHeight; }
    int LinesBefore(int page) const;
    CRect ToPixels(const CRect& millimetres) const;
    CRect Band(int top) const { return ToPixels({kSideMargin, top, m_paper.cx - kSideMargin, top + kRowHeight}); }
    void DrawLine(int index, CRect band) const;
    void DrawFooter(int page) const;

    // Held by reference, so the context must outlive the printout.
    CDC& m_dc;
    CSize m_paper;
    CFont m_titleFont;
    CFont m_bodyFont;
    CPen m_pen{PS_SOLID, kFooterLine, RGB(0, 0, 0)};
    CString m_title;
    CStringArray m_notes;
    std::vector<CStringArray> m_tableLines;
    // In pixels of m_dc, gaps included once the constructor is done.
    std::vector<int> m_columnWidths;
};

Printout::Printout(CDC& dc, const ListPrintJob& job)
    : m_dc(dc), m_paper(job.landscape ? CSize(kA4.cy, kA4.cx) : kA4), m_titleFont(MakePrintFont(dc, kTitlePoints)),
      m_bodyFont(MakePrintFont(dc, kBodyPoints)), m_title(job.list->GetCaption())
{
    ListTable table(*job.list);
    if (table.heading)
        m_notes = {*table.heading, ""};
    if (job.mode == ListPrintJob::kModeWithSubtitle)
    {
        const CString& subtitle = job.list->GetText1();
        // A subtitle shorter than two bytes becomes a blank line, so the table starts at the same
        // height either way.
        m_notes.insert(m_notes.end(), {subtitle.GetLength() < 2 ? CString() : subtitle, "", ""});
    }

    // The body font must be selected while AddTableLine measures, or the widths would belong to
    // another font.
    const ScopedSelect font(m_dc, m_bodyFont);
    // AddTableLine indexes the widths without growing them, so they are sized before the titles
    // are moved away.
    m_columnWidths.resize(table.titles.size());
    AddTableLine(std::move(table.titles));
    for (CStringArray& row : table.rows)
    {
        if (!row.empty())
            AddTableLine(std::move(row));
    }
    // At least 1, because the widths are divided by it.
    const int blank = std::max<int>(m_dc.GetTextExtent(" ").cx, 1);
    for (int& width : m_columnWidths)
        width = blank * ((width + blank - 1) / blank + kBlanksBetweenColumns);
}

// Cuts the cells before measuring them, so that one very long text cannot stretch its column
// beyond what is printed.
void Printout::AddTableLine(CStringArray cells)
{
    for (std::size_t column = 0; column < cells.size(); ++column)
    {
        cells[column] = cells[column].Left(ListTable::kMaxCellBytes);
        m_columnWidths[column] = std::max<int>(m_columnWidths[column], m_dc.GetTextExtent(cells[column]).cx);
    }
    m_tableLines.push_back(std::move(cells));
}

// Counts the lines on all earlier pages, which is also the index of the first line on this page.
// Page 3 of an upright print starts at 50 + 51 = 101.
int Printout::LinesBefore(int page) const
{
    return page <= 1 ? 0 : LinesBelow(kFirstPageRowsTop) + (page - 2) * LinesBelow(kLaterPageRowsTop);
}

int Printout::PageCount() const
{
    int pages = 1;
    // Adds a page as long as lines are left for it: 101 lines fill two upright pages exactly, and
    // 102 need a third.
    while (LinesBefore(pages + 1) < std::ssize(m_notes) + std::ssize(m_tableLines))
        ++pages;
    return pages;
}

CRect Printout::ToPixels(const CRect& millimetres) const
{
    // An inch is 25.4 mm, and scaling both sides by ten keeps this in integers. 210 mm at 600 DPI
    // become 4961 pixels.
    const auto x = [dpi = m_dc.GetDeviceCaps(LOGPIXELSX)](int length) { return MulDiv(length, dpi * 10, 254); };
    const auto y = [dpi = m_dc.GetDeviceCaps(LOGPIXELSY)](int length) { return MulDiv(length, dpi * 10, 254); };
    return {x(millimetres.left), y(millimetres.top), x(millimetres.right), y(millimetres.bottom)};
}

void Printout::DrawOutline() const
{
    const ScopedSelect pen(m_dc, m_pen);
    m_dc.Rectangle(ToPixels({CPoint(), m_paper}));
}

void Printout::DrawPage(int page) const
{
    // A page out of range draws nothing, so a preview of it shows just the outline of the sheet.
    if (page < 1 || page > PageCount())
        return;
    if (page == 1)
    {
        const ScopedSelect font(m_dc, m_titleFont);
        m_dc.DrawText(m_title, ToPixels({0, kTitleTop, m_paper.cx, kTitleBottom}), kOneLine | DT_CENTER);
    }

    const ScopedSelect font(m_dc, m_bodyFont);
    // The last page usually ends before it is full, hence the smaller of the two.
    const int end = std::min<int>(LinesBefore(page + 1), std::ssize(m_notes) + std::ssize(m_tableLines));
    int top = page == 1 ? kFirstPageRowsTop : kLaterPageRowsTop;
    for (int line = LinesBefore(page); line < end; ++line, top += kRowHeight)
        DrawLine(line, Band(top));
    DrawFooter(page);
}

void Printout::DrawLine(int index, CRect band) const
{
    if (index < std::ssize(m_notes))
    {
        m_dc.DrawText(m_notes[index], band, kOneLine);
        return;
    }
    const CStringArray& cells = m_tableLines[index - m_notes.size()];
    for (std::size_t column = 0; column < cells.size(); ++column, band.left = band.right)
    {
        // Each column begins where the previous one ended, and DrawText clips a cell to its own
        // column.
        band.right = band.left + m_columnWidths[column];
        m_dc.DrawText(cells[column], band, kOneLine);
    }
}

void Printout::DrawFooter(int page) const
{
    const CRect band = Band(m_paper.cy - kFooterFromBottom);
    const ScopedSelect pen(m_dc, m_pen);
    m_dc.MoveTo(band.left, band.top - kFooterLine);
    m_dc.LineTo(band.right, band.top - kFooterLine);

    const SYSTEMTIME today = CTime::Now().GetAsSystemTime();
    m_dc.DrawText(FormatText("打印日期:%04d-%02d-%02d", today.wYear, today.wMonth, today.wDay), band, kOneLine);
    // Shares the band with the date, one at the left margin and the other at the right.
    m_dc.DrawText(FormatText("第 %i 页/共 %i 页", page, PageCount()), band, kOneLine | DT_RIGHT);
}

// Expects a document that StartDocA has begun. It stops at the first page that fails and leaves
// the document for the caller to abort.
bool PrintPages(CDC& dc, const Printout& printout)
{
    for (int page = 1; page <= printout.PageCount(); ++page)
    {
        if (StartPage(dc) <= 0)
            return false;
        printout.DrawPage(page);
        if (EndPage(dc) <= 0)
            return false;
    }
    return EndDoc(dc) > 0;
}
} // namespace

void PrintList(CDC* dc, ListPrintJob* job)
{
    if (!dc || !dc->GetSafeHdc() || !job || !job->list)
        return;
    const Printout printout(*dc, *job);
    // Counts every item of the list, including rows that the printout skips, plus one for any mode
    // other than 0.
    job->rowCount = job->list->GetItemCount() + (job->mode != 0 ? 1 : 0);
    // Set before anything is drawn, so the caller gets the page count for a preview as well.
    job->pageCount = printout.PageCount();
    if (!job->printDirectly)
    {
        // The sheet goes first, because Rectangle also fills its inside with the selected brush
        // and would paint over the text.
        printout.DrawOutline();
        printout.DrawPage(job->currentPage);
        return;
    }

    const DOCINFOA document{sizeof document, job->list->GetCaption()};
    // When this fails no document has begun, so there is nothing to abort.
    if (StartDocA(*dc, &document) <= 0)
        QvnMessageBox(job->owner, "连接到打印机失败!请检查您的打印设置.", MB_ICONERROR);
    else if (!PrintPages(*dc, printout))
    {
        AbortDoc(*dc);
        QvnMessageBox(job->owner, "打印失败!请检查您的打印设置.\r\n", MB_ICONERROR);
    }
}
