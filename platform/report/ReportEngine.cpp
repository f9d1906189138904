/*
 * Builds prepared pages from a report's template. A builder made for one preparation goes through
 * the template's pages, and for each runs the title, the data bands with their groups and details,
 * and the summary. Each band is laid out in its own coordinates first, because its height decides
 * whether it still fits; only then are its items moved to the cursor and added to the current
 * page. The cursor, the body limits and the list of headers to repeat are shared by all of these
 * steps, so the order of the calls matters. The evaluator holds the page and line numbers that
 * expressions read and must be kept in step with them.
 */
#include "platform/report/ReportEngine.h"

#include "platform/dataset/DataSet.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportBarcode.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportEvaluator.h"
#include "platform/report/ReportServices.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Slack for comparing lengths, so that a band or column that fits exactly is not pushed out by
// floating point rounding.
constexpr double kEps = 0.001;

// Two nulls count as the same value, so rows with an empty group field stay together in one group;
// a null and a non-null value always differ.
bool SameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}


// One view laid out inside its band: its items in band coordinates.
struct TLaidOut {
    const TfrxView* View = nullptr;
    double X = 0, Top = 0, Width = 0, Height = 0;
    double DesignHeight = 0;
    double Shift = 0;
    bool Stretch = false;
    std::vector<TfrxPreparedItem> Items;
};

class TBuilder {
public:
    TBuilder(TfrxReport& report, TfrxPreparedPages& out) : R(report), Out(out), Ev(report.Evaluator()) {}

    void Run()
    {
        // The evaluator starts afresh and the values printed by an earlier preparation are cleared
        // before any band runs, so that no expression or handler meets a text left over from the
        // last run.
        Ev.Begin();
        ResetPrinted();
        Ev.TranslateTemplate();
        // Pages appended to earlier ones count on from those: with 3 pages already in the output,
        // the first new page becomes number 4.
        Ev.State.PageCount = Out.Count();
        for (const auto& page : R.Pages()) {
            P = page.get();
            const int chunks = ColumnChunks();
            for (int chunk = 0; chunk < chunks; ++chunk) {
                SetColumnWindows(chunk);
                RunPage(chunk > 0);
            }
        }
    }

private:
    void ResetPrinted()
    {
        // Printed texts, values and positions are stored on the template objects themselves, so
        // they would survive from one preparation to the next without this.
        for (TfrxComponent* obj : R.AllObjects()) {
            if (auto* memo = dynamic_cast<TfrxMemoView*>(obj)) {
                memo->PrintedText = QString();
                memo->PrintedValue = QVariant();
            } else if (auto* band = dynamic_cast<TfrxBand*>(obj)) {
                band->PrintedTop = band->PrintedHeight = 0;
            }
        }
    }

    TfrxDBDataset* DataSetOf(const QString& name, const TfrxComponent* user) const
    {
        // Names are resolved at the time of use, so a data set that was not enabled ends the
        // preparation with an error that names both the data set and the object asking for it.
        TfrxDBDataset* ds = R.FindDataSet(name);
        if (!ds)
            throw EReportError(ReportText(R.Services(), TfrxText::UnknownDataSet).arg(name, user->Name));
        return ds;
    }

    // ---- Column bands: how many rows of columns fit across, and in how
    // many passes the page is printed to show them all.
    struct TWindow {
        int From = 0, To = 0;
    };

    double AfterWidth(const TfrxColumnBand* col) const
    {
        // The widest right edge among the views that follow this column band, in whichever band of
        // the page they stand. PerPass reserves this width in every pass, so the same number of
        // columns fits in all bands and they stay aligned.
        double w = 0;
        for (const auto& owned : P->Owned)
            if (auto* band = dynamic_cast<TfrxBand*>(owned.get()))
                for (const auto& v : band->Views)
                    if (v->AfterColumn.compare(col->Name, Qt::CaseInsensitive) == 0)
                        w = std::max(w, v->Left + v->Width);
        return w;
    }

    int PerPass(const TfrxColumnBand* col) const
    {
        // With a page width of 210, margins of 10 on each side, the columns starting at 50 and 20
        // reserved after them, 120 is free; at a column width of 25 that makes 4 columns. At least
        // one is always returned, which keeps the division in ColumnChunks valid and lets every
        // pass advance.
        const double free = P->PageWidth() - P->LeftMargin - P->RightMargin - col->Left - AfterWidth(col);
        return std::max(1, int(std::floor((free + kEps) / col->Width)));
    }

    int ColumnChunks()
    {
        int chunks = 1;
        for (TfrxColumnBand* col : P->ColumnBands) {
            const int count = DataSetOf(col->DataSet, col)->RecordCount();
            // Rounds up: 10 rows at 4 per pass give (10 + 3) / 4 = 3 passes. An empty data set
            // gives 0 here, but the page is still printed once because chunks starts at 1.
            chunks = std::max(chunks, (count + PerPass(col) - 1) / PerPass(col));
        }
        return chunks;
    }

    void SetColumnWindows(int chunk)
    {
        FWindows.clear();
        for (TfrxColumnBand* col : P->ColumnBands) {
            const int per = PerPass(col);
            const int count = DataSetOf(col->DataSet, col)->RecordCount();
            // The window is half open, From included and To not. With 10 rows and 4 per pass, the
            // third pass gets 8 to 10. A column band with fewer rows than another on the page gets
            // an empty window in the later passes, since both ends are cut to its row count.
            FWindows.insert(col, TWindow{std::min(count, chunk * per), std::min(count, (chunk + 1) * per)});
        }
    }

    TfrxColumnBand* ColumnBand(const QString& name) const
    {
        for (TfrxColumnBand* col : P->ColumnBands)
            if (col->Name.compare(name, Qt::CaseInsensitive) == 0)
                return col;
        return nullptr;
    }

    // ---- Pages
    // Further columns start a page of their own, even for a page that goes
    // on below the previous one, so each pass stands with its row heads.
    void RunPage(bool furtherColumns)
    {
        // Each run starts without repeated headers and as a first page again, so the
        // PrintOnFirstPage choices apply to every pass of columns and not just to the first.
        FReprint.clear();
        FFirstPageOfRun = true;
        if (furtherColumns || !ContinuePreviousPage())
            StartPage();
        PrintBand(P->ReportTitle);
        for (TfrxBand* data : P->DataBands)
            RunData(data);
        PrintBand(P->ReportSummary);
        EndPage(true);
    }

    // Ends the preparation beyond its budget or on the user's cancel.
    void CheckBudget()
    {
        // The page is added before this test, so with a limit of 10000 the error comes when page
        // 10001 has been started.
        if (Out.Count() > R.PrepareLimits.MaxPages)
            throw EReportError(ReportText(R.Services(), TfrxText::TooManyPages).arg(R.PrepareLimits.MaxPages));
        if (FBands > R.PrepareLimits.MaxBands)
            throw EReportError(ReportText(R.Services(), TfrxText::TooManyBands).arg(R.PrepareLimits.MaxBands));
        const auto& proceed = R.Services().ContinuePreparation;
        // The program's callback is optional; without one the preparation cannot be cancelled. It
        // gets the number of pages made so far.
        if (proceed && !proceed(Out.Count()))
            throw EReportCancelled(ReportText(R.Services(), TfrxText::PreparationCancelled));
    }

    void StartPage()
    {
        FPage = &Out.AddPage(P->PageWidth(), P->PageHeight(), P->Landscape);
        CheckBudget();
        // Set before any band of the page prints, because the page header may show these numbers.
        Ev.State.PageCount = Out.Count();
        Ev.State.PageNo = Out.Count();
        FCursor = P->TopMargin;
        // The body ends where the footer begins: a page height of 297 with a bottom margin of 10
        // and a footer of 8 leaves 279. The footer's height is reserved on each page, even where
        // the footer itself is not printed.
        FBodyBottom = P->PageHeight() - P->BottomMargin - (P->PageFooter ? P->PageFooter->Height : 0);
        Ev.ResetPageAggregates();
        if (P->PageHeader && (P->PageHeader->PrintOnFirstPage || !FFirstPageOfRun))
            PrintBand(P->PageHeader, true);
        // Headers that repeat on every page, in the order they began.
        const std::vector<TfrxBand*> again = FReprint;
        for (TfrxBand* band : again)
            PrintBand(band, true);
        // Taken after the page header and the repeated headers, so a page that holds nothing else
        // counts as empty in PageHasBody. Without this, a band too tall for the page would ask for
        // new pages without end.
        FBodyTop = FCursor;
    }

    // A page that prints on the previous one goes on below its body, on a
    // page of the same size; the page header is not repeated there.
    bool ContinuePreviousPage()
    {
        if (!P->PrintOnPreviousPage || Out.IsEmpty())
            return false;
        TfrxPreparedPage& last = Out.Page(Out.Count() - 1);
        // Both sizes must match within the slack; otherwise the caller starts a page of its own.
        if (std::abs(last.Width - P->PageWidth()) > kEps || std::abs(last.Height - P->PageHeight()) > kEps)
            return false;
        FPage = &last;
        Ev.State.PageCount = Out.Count();
        Ev.State.PageNo = Out.Count();
        // BodyEnd was stored by EndPage before the footer was placed, so the new content starts
        // right below the old body and not below the footer.
        FCursor = std::max(last.BodyEnd, P->TopMargin);
        FBodyBottom = P->PageHeight() - P->BottomMargin - (P->PageFooter ? P->PageFooter->Height : 0);
        // The footer the page has already: this page's own replaces it, or
        // the body stays above it.
        if (last.FooterBegin >= 0) {
            if (P->PageFooter && P->PageFooter->PrintOnFirstPage) {
                // The footer's items form one range, whose bounds EndPage recorded. The range is
                // reset afterwards because the indexes no longer point at a footer.
                last.Items.erase(last.Items.begin() + last.FooterBegin, last.Items.begin() + last.FooterEnd);
                last.FooterBegin = last.FooterEnd = -1;
            } else {
                FBodyBottom = std::min(FBodyBottom, last.FooterTop);
            }
        }
        Ev.ResetPageAggregates();
        // The body counts from the top margin here, so what the earlier template page printed
        // makes PageHasBody true and a band that does not fit may move to a new page.
        FBodyTop = P->TopMargin;
        return true;
    }

    void EndPage(bool lastPage)
    {
        // Must be stored before the cursor jumps down to the footer, as ContinuePreviousPage reads
        // it to find where the body stopped.
        FPage->BodyEnd = FCursor;
        TfrxBand* footer = P->PageFooter;
        // On a run of a single page that page is both first and last, so the footer needs both
        // flags to print there.
        if (footer && (footer->PrintOnLastPage || !lastPage) && (footer->PrintOnFirstPage || !FFirstPageOfRun)) {
            FCursor = P->PageHeight() - P->BottomMargin - footer->Height;
            const int begin = int(FPage->Items.size());
            const double top = FCursor;
            if (PrintBand(footer, true)) {
                // Recorded only when the footer really printed; a hidden footer leaves no range
                // for a following page to remove or to stay above.
                FPage->FooterBegin = begin;
                FPage->FooterEnd = int(FPage->Items.size());
                FPage->FooterTop = top;
            }
        }
        // Cleared after the footer test above, which still has to know whether the page being
        // closed was the first.
        FFirstPageOfRun = false;
    }

    void NewPage()
    {
        EndPage(false);
        StartPage();
    }

    bool PageHasBody() const { return FCursor > FBodyTop + kEps; }

    // ---- Events
    void Before(TfrxComponent* obj)
    {
        // The host's event comes first and the template's script second, so the script sees, and
        // may override, what the host changed.
        if (R.OnBeforePrint)
            R.OnBeforePrint(obj);
        Ev.RunHandler(obj->OnBeforePrintScript, obj);
    }

    void After(TfrxComponent* obj)
    {
        if (R.OnAfterPrint)
            R.OnAfterPrint(obj);
        Ev.RunHandler(obj->OnAfterPrintScript, obj);
    }

    // ---- Bands
    // True when the band printed. `noBreak`: page headers, footers and
    // repeated headers never start a page of their own.
    bool PrintBand(TfrxBand* band, bool noBreak = false, bool checkStartNewPage = true)
    {
        // Optional bands are passed as null pointers. Returning false for them lets callers write
        // PrintBand(x) && x->..., since the right side is then not reached.
        if (!band)
            return false;
        // Bands that turn out hidden are counted too, so a long walk over hidden rows still asks
        // about a cancel every 256 bands. Past the limit every call checks, and the first one
        // throws.
        if (++FBands % 256 == 0 || FBands > R.PrepareLimits.MaxBands)
            CheckBudget();
        // The event runs before the visibility is read because a handler or script may change it.
        // A band that stays hidden gets no After call.
        Before(band);
        if (!band->Visible || !Ev.Condition(band->VisibleExpr, band))
            return false;
        if (!noBreak && checkStartNewPage && !band->StartNewPageExpr.isEmpty() && PageHasBody() && Ev.Condition(band->StartNewPageExpr, band))
            NewPage();
        // A band whose first view is a cross table is printed by that view alone: it breaks over
        // pages line by line and does not go through LayOut.
        if (!band->Views.empty() && band->Views.front()->Kind() == TfrxObjectKind::Cross) {
            PrintCross(band, static_cast<TfrxCrossView*>(band->Views.front().get()), noBreak);
            After(band);
            return true;
        }
        double height = 0;
        std::vector<TLaidOut> views = LayOut(band, height);
        // With the cursor at 270, a height of 12 and the body ending at 279, the band would reach
        // 282 and moves to a new page. On a page without body it is placed anyway, since a further
        // page would offer no more room.
        if (!noBreak && FCursor + height > FBodyBottom + kEps && PageHasBody())
            NewPage();
        // Comes after a possible NewPage, since both the target page and the cursor may have
        // changed there.
        Place(views);
        // Measured from the top margin, and set before After so that a handler can read where the
        // band stands.
        band->PrintedTop = FCursor - P->TopMargin;
        band->PrintedHeight = height;
        FCursor += height;
        After(band);
        return true;
    }

    void Place(std::vector<TLaidOut>& views)
    {
        for (TLaidOut& v : views)
            for (TfrxPreparedItem& item : v.Items) {
                // Layout knows nothing of the page; this is where band coordinates become page
                // coordinates, so it must happen exactly once for each item.
                item.Rect.translate(P->LeftMargin, FCursor);
                FPage->Items.push_back(std::move(item));
            }
    }

    std::vector<TLaidOut> LayOut(TfrxBand* band, double& height)
    {
        std::vector<TLaidOut> out;
        // Fixed views first, then the cells of each column band with its
        // row current, then what stands after the columns.
        std::vector<TfrxColumnBand*> columns;
        for (const auto& v : band->Views) {
            if (v->Column.isEmpty() && v->AfterColumn.isEmpty()) {
                BuildView(*v, v->Left, out);
                continue;
            }
            TfrxColumnBand* col = ColumnBand(v->Column.isEmpty() ? v->AfterColumn : v->Column);
            if (std::find(columns.begin(), columns.end(), col) == columns.end())
                columns.push_back(col);
        }
        for (TfrxColumnBand* col : columns) {
            // A pass may have no columns left for this band; the window is then empty, shown stays
            // 0, and the views after the columns move to where the first column would stand.
            const TWindow window = FWindows.value(col);
            TfrxDBDataset* ds = DataSetOf(col->DataSet, col);
            int index = 0, shown = 0;
            if (window.To > window.From) {
                ds->First();
                // Rows before the window are stepped over without printing. The offset uses shown,
                // not index, so the first column of each pass stands at the left again: in a
                // window of 8 to 10, row 8 is placed at offset 0.
                while (!ds->Eof() && index < window.To) {
                    if (index >= window.From) {
                        for (const auto& v : band->Views)
                            if (v->Column.compare(col->Name, Qt::CaseInsensitive) == 0)
                                BuildView(*v, col->Left + shown * col->Width + v->Left, out);
                        ++shown;
                    }
                    ++index;
                    // The last step is left out so that the data set stays on the last column
                    // shown; the views after the columns are built with that row current.
                    if (index < window.To)
                        ds->Next();
                }
            }
            for (const auto& v : band->Views)
                if (v->AfterColumn.compare(col->Name, Qt::CaseInsensitive) == 0)
                    BuildView(*v, col->Left + shown * col->Width + v->Left, out);
        }

        // Views grow only in a band that grows with them.
        if (!band->CanGrow)
            for (TLaidOut& v : out)
                if (v.Height > v.DesignHeight) {
                    // Cut back before the shifts are worked out, so that growth the band does not
                    // allow pushes nothing down.
                    v.Height = v.DesignHeight;
                    for (TfrxPreparedItem& item : v.Items)
                        item.Rect.setHeight(std::min(item.Rect.height(), v.DesignHeight));
                }
        // Views below one that grew move down by its growth.
        std::vector<TLaidOut*> order;
        // These pointers lead into out, so nothing may be added to it from here on.
        for (TLaidOut& v : out)
            order.push_back(&v);
        // Sorted from top to bottom, so that a view's own shift is final before the views below it
        // use it.
        std::stable_sort(order.begin(), order.end(), [](TLaidOut* a, TLaidOut* b) { return a->Top < b->Top; });
        for (size_t i = 0; i < order.size(); ++i) {
            TLaidOut* o = order[i];
            for (size_t j = 0; j < i; ++j) {
                const TLaidOut* above = order[j];
                // Only views that share some width influence each other. A view beside a grown one
                // keeps its place.
                const bool overlaps = above->X < o->X + o->Width - kEps && o->X < above->X + above->Width - kEps;
                if (overlaps && above->Top + above->DesignHeight <= o->Top + kEps)
                    o->Shift = std::max(o->Shift, above->Shift + (above->Height - above->DesignHeight));
            }
        }
        height = band->Height;
        double bottom = 0;
        for (TLaidOut& v : out) {
            v.Top += v.Shift;
            bottom = std::max(bottom, v.Top + v.Height);
        }
        // With a design height of 10 and content reaching 14, a growing band becomes 14; with
        // content reaching 6, a shrinking one becomes 6. A band with both flags follows its
        // content either way.
        if (band->CanGrow)
            height = std::max(height, bottom);
        if (band->CanShrink)
            height = std::min(height, bottom);
        for (TLaidOut& v : out) {
            // Done last, once the band's final height is known: a stretched view at top 2 in a
            // band of height 14 gets a height of 12. It only ever becomes taller here.
            if (v.Stretch && height > v.Top + v.Height)
                v.Height = height - v.Top;
            for (TfrxPreparedItem& item : v.Items) {
                const double dy = v.Top - item.Rect.top();
                item.Rect.translate(0, dy);
                if (v.Stretch && item.Kind != TfrxItemKind::Line)
                    item.Rect.setHeight(v.Height);
            }
        }
        return out;
    }

    // ---- Views
    void BuildView(TfrxView& view, double x, std::vector<TLaidOut>& out)
    {
        Before(&view);
        // A hidden view leaves no entry in out, so it neither takes up height in the band nor
        // pushes other views down, and its After event is not raised.
        if (!view.Visible || !Ev.Condition(view.VisibleExpr, &view))
            return;
        TLaidOut lo;
        lo.View = &view;
        lo.X = x;
        lo.Top = view.Top;
        lo.Width = view.Width;
        lo.Height = lo.DesignHeight = view.Height;
        lo.Stretch = view.StretchToBand;
        switch (view.Kind()) {
        case TfrxObjectKind::Memo:
            // False means that a highlight hid the memo, which then counts as a hidden view.
            if (!BuildMemo(static_cast<TfrxMemoView&>(view), lo))
                return;
            break;
        case TfrxObjectKind::Picture: BuildPicture(static_cast<TfrxPictureView&>(view), lo); break;
        case TfrxObjectKind::Line: BuildLine(static_cast<TfrxLineView&>(view), lo); break;
        case TfrxObjectKind::Shape: BuildShape(static_cast<TfrxShapeView&>(view), lo); break;
        case TfrxObjectKind::Barcode: BuildBarcode(static_cast<TfrxBarcodeView&>(view), lo); break;
        default: return;
        }
        out.push_back(std::move(lo));
        After(&view);
    }

    static TfrxPreparedItem Item(TfrxItemKind kind, const TLaidOut& lo, const TfrxView& view)
    {
        TfrxPreparedItem item;
        item.Kind = kind;
        item.ObjectName = view.Name;
        // The rectangle is still relative to the band; Place moves it on to the page.
        item.Rect = QRectF(lo.X, lo.Top, lo.Width, lo.Height);
        item.Frame = view.Frame;
        item.Fill = view.Fill;
        return item;
    }

    bool BuildMemo(TfrxMemoView& memo, TLaidOut& lo)
    {
        const TfrxExpanded e = Ev.Expand(memo.Text, &memo);
        QString text = e.Text;
        // Applies only when the text is a single expression with a number as its value; a zero
        // inside a longer text stays.
        if (memo.HideZeros && e.Single && IsNumberVariant(e.Value) && e.Value.toDouble() == 0)
            text.clear();
        // Stored before the highlights are tried, as their conditions are evaluated against this
        // value. A text of mixed parts has no single value, so the text itself serves.
        memo.PrintedText = text;
        memo.PrintedValue = e.Single ? e.Value : QVariant(text);
        TfrxPreparedItem item = Item(TfrxItemKind::Text, lo, memo);
        item.Font = memo.Font;
        // Highlights: "Value" in their conditions is the text's value.
        if (!memo.Highlights.empty()) {
            Ev.State.HasCurrentValue = true;
            Ev.State.CurrentValue = memo.PrintedValue;
            // Withdraws the current value on every way out of this block, including the return of
            // a hidden memo and an exception from a condition, so that later expressions do not
            // see it.
            struct TClear {
                TfrxRunState& S;
                ~TClear() { S.HasCurrentValue = false; }
            } clear{Ev.State};
            // All conditions are tried in order and each match adds to the ones before, so a later
            // highlight wins where two set the same colour.
            for (const TfrxHighlight& h : memo.Highlights) {
                if (!Ev.Condition(h.Condition, &memo))
                    continue;
                if (!h.Visible)
                    return false;
                if (h.HasFontColor)
                    item.Font.Color = h.FontColor;
                if (h.Fill.isValid())
                    item.Fill = h.Fill;
                // Clearing goes after setting: a style that is in both SetStyle and ClearStyle
                // ends up off.
                item.Font.Bold = (item.Font.Bold || (h.SetStyle & fsBold)) && !(h.ClearStyle & fsBold);
                item.Font.Italic = (item.Font.Italic || (h.SetStyle & fsItalic)) && !(h.ClearStyle & fsItalic);
                item.Font.Underline = (item.Font.Underline || (h.SetStyle & fsUnderline)) && !(h.ClearStyle & fsUnderline);
                item.Font.StrikeOut = (item.Font.StrikeOut || (h.SetStyle & fsStrikeOut)) && !(h.ClearStyle & fsStrikeOut);
            }
        }
        item.Text = text;
        item.HAlign = memo.HAlign;
        item.VAlign = memo.VAlign;
        item.Padding = memo.Padding;
        item.Rotation = memo.Rotation;
        item.HasTotalPages = e.TotalPages;
        item.DisplayFormat = memo.DisplayFormat;
        // Exporters and the preview get a typed value only when the text was one expression
        // without the total page count; otherwise the item carries just its text.
        if (e.Single && !e.TotalPages)
            item.Value = e.Value;
        // In text turned by a quarter the lines run along the memo's height, so that is the width
        // to wrap in.
        const bool turned = memo.Rotation == 90 || memo.Rotation == 270;
        const double width = (turned ? memo.Height : memo.Width) - 2 * memo.Padding;
        // Lines are broken only now, after the highlights, because a bold font may need more room.
        // The lower bound keeps the width positive when the padding takes up the whole memo.
        item.Lines = text.isEmpty() ? QStringList() : Out.LayoutTextLines(text, item.Font, std::max(width, 0.1), memo.WordWrap);
        if (!turned) {
            // Three lines of height 4 with a padding of 1 need 3 * 4 + 2 = 14. Turned text is left
            // out, as its line count says nothing about the memo's height.
            const double needed = item.Lines.size() * Out.TextLineHeight(item.Font) + 2 * memo.Padding;
            if (memo.CanGrow && needed > lo.Height)
                lo.Height = needed;
            if (memo.CanShrink && needed < lo.Height)
                lo.Height = needed;
        }
        item.Rect.setHeight(lo.Height);
        // A memo with nothing to show adds no item, but returning true keeps its entry in the
        // layout, so its space is still respected.
        if (!text.isEmpty() || item.Frame.Any() || item.Fill.isValid())
            lo.Items.push_back(std::move(item));
        return true;
    }

    void BuildPicture(TfrxPictureView& pic, TLaidOut& lo)
    {
        if (!pic.DataField.isEmpty()) {
            TfrxDBDataset* ds = DataSetOf(pic.DataSet, &pic);
            const QVariant v = ds->Value(pic.DataField);
            // The view object is reused for every row, so without clearing it a row with no
            // picture, or one that cannot be read, would show the picture of an earlier row.
            if (v.isNull() || !pic.LoadFromData(v.toByteArray()))
                pic.ClearPicture();
        } else if (!pic.ProgramPicture.isEmpty()) {
            pic.LoadPicture(pic.ProgramPicture);
        }
        // Starts as a plain rectangle, so a view without a picture can still show its frame and
        // fill; a raster image is preferred over a vector picture.
        TfrxPreparedItem item = Item(TfrxItemKind::Rect, lo, pic);
        item.KeepAspectRatio = pic.KeepAspectRatio;
        item.Center = pic.Center;
        item.Stretched = pic.Stretched;
        if (!pic.Image().isNull()) {
            item.Kind = TfrxItemKind::Image;
            item.Image = pic.Image();
        } else if (pic.VectorPicture()) {
            item.Kind = TfrxItemKind::Picture;
            item.Vector = pic.VectorPicture();
        }
        if (item.Kind != TfrxItemKind::Rect || item.Frame.Any() || item.Fill.isValid())
            lo.Items.push_back(std::move(item));
    }

    void BuildLine(TfrxLineView& line, TLaidOut& lo)
    {
        TfrxPreparedItem item = Item(TfrxItemKind::Line, lo, line);
        item.Frame = TfrxFrame();
        item.Fill = QColor();
        item.PenColor = line.Color;
        item.PenWidth = line.LineWidth;
        item.PenStyle = line.Style;
        // A line keeps its design size, whatever the height of the band becomes.
        lo.Stretch = false;
        lo.Items.push_back(std::move(item));
    }

    void BuildShape(TfrxShapeView& shape, TLaidOut& lo)
    {
        TfrxPreparedItem item = Item(TfrxItemKind::Rect, lo, shape);
        item.PenColor = shape.Color;
        item.PenWidth = shape.LineWidth;
        if (shape.Shape == TfrxShapeKind::Rectangle) {
            // A rectangle is drawn as a frame with all four sides in the shape's colour and width.
            // The other shapes have kinds of their own, so their frame is emptied to avoid a box
            // around them.
            item.Frame.Left = item.Frame.Top = item.Frame.Right = item.Frame.Bottom = true;
            item.Frame.Color = shape.Color;
            item.Frame.Width = shape.LineWidth;
        } else {
            item.Kind = shape.Shape == TfrxShapeKind::Ellipse ? TfrxItemKind::Ellipse : TfrxItemKind::RoundRect;
            item.Frame = TfrxFrame();
        }
        lo.Items.push_back(std::move(item));
    }

    void BuildBarcode(TfrxBarcodeView& code, TLaidOut& lo)
    {
        const QString text = Ev.Expand(code.Text, &code).Text;
        // An empty text would make Code128Modules throw, so a barcode without text prints no bars
        // instead of ending the report.
        if (text.isEmpty())
            return;
        TfrxPreparedItem bars = Item(TfrxItemKind::Bars, lo, code);
        bars.Frame = TfrxFrame();
        try {
            bars.Modules = Code128Modules(text);
        } catch (const EReportError& e) {
            // The encoder knows only the text, so its error is raised again with the object's name
            // and its expression, which tell where in the template to look.
            throw EReportError(ReportText(R.Services(), TfrxText::ExpressionError).arg(code.Name, code.Text, e.Message()));
        }
        bars.Text = text;
        if (code.ShowText) {
            const double textHeight = Out.TextLineHeight(code.Font);
            TfrxPreparedItem caption = Item(TfrxItemKind::Text, lo, code);
            caption.Frame = TfrxFrame();
            caption.Fill = QColor();
            caption.Text = text;
            caption.Lines = QStringList{text};
            caption.Font = code.Font;
            caption.HAlign = TfrxHAlign::Center;
            caption.Rect = QRectF(lo.X, lo.Top + std::max(0.0, lo.Height - textHeight), lo.Width, textHeight);
            bars.Rect.setHeight(std::max(0.0, lo.Height - textHeight));
            lo.Items.push_back(std::move(bars));
            lo.Items.push_back(std::move(caption));
        } else {
            lo.Items.push_back(std::move(bars));
        }
    }

    // ---- Cross tables: blocks of columns, each a line of column keys and
    // a line per row key, flowing over pages.
    void PrintCross(TfrxBand* band, TfrxCrossView* cross, bool noBreak)
    {
        Before(cross);
        if (!cross->Visible || !Ev.Condition(cross->VisibleExpr, cross))
            return;
        const int rows = int(cross->RowKeys().size());
        const int cols = int(cross->ColumnKeys().size());
        const double free = P->PageWidth() - P->LeftMargin - P->RightMargin - cross->Left - cross->RowHeaderWidth;
        // As in PerPass, at least one column goes into a block, so that the loop over the blocks
        // always advances even when a cell is wider than the page.
        const int per = std::max(1, int(std::floor((free + kEps) / cross->CellWidth)));
        const double top = FCursor;
        FCursor += cross->Top;
        // Reads FCursor at the moment of the call, so all cells of one line must be made before
        // the cursor moves on.
        auto cell = [&](double x, double width, const QString& text, bool header, bool number) {
            TfrxPreparedItem item;
            item.Kind = TfrxItemKind::Text;
            item.ObjectName = cross->Name;
            item.Rect = QRectF(P->LeftMargin + cross->Left + x, FCursor, width, cross->RowHeight);
            item.Frame = cross->Frame;
            item.Fill = cross->Fill;
            item.Font = cross->Font;
            item.Font.Bold = cross->Font.Bold || header;
            item.Text = text;
            // The width is reduced by 1 for the padding of 0.5 on each side that is set below.
            // Cells do not wrap, which keeps every line at RowHeight.
            item.Lines = Out.LayoutTextLines(text, item.Font, std::max(0.1, width - 1), false);
            item.Padding = 0.5;
            item.HAlign = number ? TfrxHAlign::Right : (header ? TfrxHAlign::Center : TfrxHAlign::Left);
            item.VAlign = TfrxVAlign::Center;
            return item;
        };
        // A table without columns still gets one block, with the corner text and the row heads.
        for (int from = 0; from < std::max(cols, 1); from += per) {
            const int to = std::min(cols, from + per);
            auto headerLine = [&] {
                FPage->Items.push_back(cell(0, cross->RowHeaderWidth, cross->CornerText, true, false));
                for (int c = from; c < to; ++c)
                    FPage->Items.push_back(cell(cross->RowHeaderWidth + (c - from) * cross->CellWidth, cross->CellWidth,
                                                cross->ColumnKeys().at(c), true, false));
                FCursor += cross->RowHeight;
            };
            // Asks for room for two lines, so that a line of column keys is not left at the foot
            // of a page without a row under it.
            if (!noBreak && FCursor + 2 * cross->RowHeight > FBodyBottom + kEps && PageHasBody())
                NewPage();
            headerLine();
            for (int r = 0; r < rows; ++r) {
                // No PageHasBody test is needed, since the line of column keys is already on the
                // page. The keys are repeated at the top of the new one.
                if (!noBreak && FCursor + cross->RowHeight > FBodyBottom + kEps) {
                    NewPage();
                    headerLine();
                }
                FPage->Items.push_back(cell(0, cross->RowHeaderWidth, cross->RowKeys().at(r), true, false));
                for (int c = from; c < to; ++c) {
                    const QVariant v = cross->Cell(r, c);
                    FPage->Items.push_back(cell(cross->RowHeaderWidth + (c - from) * cross->CellWidth, cross->CellWidth,
                                                TfrxEvaluator::ValueToText(R.Services(), v, cross->CellFormat, nullptr), false, IsNumberVariant(v)));
                }
                FCursor += cross->RowHeight;
            }
        }
        band->PrintedTop = top - P->TopMargin;
        band->PrintedHeight = FCursor - top;
        After(cross);
    }

    // ---- Data bands
    QVariantList GroupValues(const TfrxBand* data)
    {
        QVariantList values;
        // Evaluated on whatever row is current, outermost group first. RunData calls this once for
        // the current row and once inside PeekNext for the following one.
        for (TfrxBand* g : data->Groups)
            values.append(Ev.Evaluate(g->Condition, g));
        return values;
    }

    void RunData(TfrxBand* data)
    {
        TfrxDBDataset* ds = data->DataSet.isEmpty() ? nullptr : DataSetOf(data->DataSet, data);
        int row = 0;
        // Without a data set the band prints RowCount times, counted by row; the rest of the
        // method treats both sources alike through this test.
        auto eof = [&] { return ds ? ds->Eof() : row >= data->RowCount; };
        if (ds)
            ds->First();
        if (eof() && !data->PrintIfEmpty)
            return;
        // A band that prints none of its rows prints no header and no
        // footer either: a heading with nothing under it says nothing.
        if (!data->PrintIfEmpty && !PrintsAnyRow(data, ds))
            return;
        // Line numbers are kept per data band. A detail band runs inside a row of its master, so
        // the master's number is saved here and put back at the end.
        const int outerLine = Ev.State.LineNo;
        Ev.ResetAggregates(data);
        Ev.State.LineNo = 0;
        // The depth on entry marks which repeated headers belong to outer bands; cutting back to
        // it at the end removes only the ones added here.
        const size_t reprintDepth = FReprint.size();
        // Listed only after it has printed: if printing it starts a new page, StartPage would
        // otherwise print the same header twice.
        if (PrintBand(data->HeaderBand) && data->HeaderBand->ReprintOnNewPage)
            FReprint.push_back(data->HeaderBand);
        const size_t groups = data->Groups.size();
        // With PrintIfEmpty and no rows, the header and footer print but no group opens, as there
        // is no row to take a group value from.
        if (!eof())
            StartGroups(data, 0);
        int line = 0;
        while (!eof()) {
            Ev.State.LineNo = ++line;
            if (line > 1 && !data->StartNewPageExpr.isEmpty() && PageHasBody() && Ev.Condition(data->StartNewPageExpr, data))
                NewPage();
            // A row starts a page of its own from the second row on.
            if (PrintBand(data, false, false))
                Ev.Accumulate(data);
            for (TfrxBand* detail : data->Details) {
                // Runs while the master's row is current, so master and detail links give the rows
                // of this master. A detail's aggregates start anew with each call.
                RunData(detail);
                Ev.State.LineNo = line;
            }
            // Which groups end with this row: the first whose value differs
            // on the next row, or all at the last row.
            size_t level = groups;
            if (groups > 0) {
                const QVariantList current = GroupValues(data);
                QVariantList next;
                bool hasNext = false;
                if (ds) {
                    // The following row is only peeked at, so the group footers below still print
                    // with the last row of their group current.
                    hasNext = ds->PeekNext([&] { next = GroupValues(data); });
                } else if (row + 1 < data->RowCount) {
                    Ev.State.LineNo = line + 1;
                    next = GroupValues(data);
                    Ev.State.LineNo = line;
                    hasNext = true;
                }
                level = 0;
                if (hasNext)
                    while (level < groups && SameValue(current.at(int(level)), next.at(int(level))))
                        ++level;
            }
            // Footers go from the innermost group outwards, the reverse of how StartGroups opened
            // them. EndGroup follows the footer, so a footer that moves to a new page still gets
            // its group's header repeated above it.
            for (size_t g = groups; g > level; --g) {
                PrintBand(data->Groups[g - 1]->GroupFooterBand);
                EndGroup(data->Groups[g - 1]);
            }
            if (ds)
                ds->Next();
            else
                ++row;
            // Reopens only the groups that ended, now with the new row current, so their headers
            // show the new values.
            if (!eof() && level < groups)
                StartGroups(data, level);
        }
        // Printed before the repeated headers are dropped, so that a footer pushed to a new page
        // stands under its header again.
        PrintBand(data->FooterBand);
        FReprint.resize(reprintDepth);
        Ev.State.LineNo = outerLine;
    }

    // Whether a row of the band is visible (its visibility as the band's
    // condition gives it, row by row); the data set is back on its first row.
    bool PrintsAnyRow(TfrxBand* data, TfrxDBDataset* ds)
    {
        // Code run before each row may show the band again.
        if (!data->OnBeforePrintScript.isEmpty() || R.OnBeforePrint)
            return true;
        // Without code that could change it, the Visible flag holds for all rows, so a hidden band
        // needs no walk.
        if (!data->Visible)
            return false;
        if (data->VisibleExpr.trimmed().isEmpty() || !ds)
            return true;
        const int outerLine = Ev.State.LineNo;
        bool any = false;
        int line = 0;
        // Moves the real data set, so its scroll events and the adapter's OnFirst and OnNext are
        // raised here as well as in the printing walk. It stops once a visible row is found.
        for (ds->First(); !ds->Eof() && !any; ds->Next()) {
            Ev.State.LineNo = ++line;
            any = Ev.Condition(data->VisibleExpr, data);
        }
        // RunData goes on from the first row and does not call First again itself.
        ds->First();
        Ev.State.LineNo = outerLine;
        return any;
    }

    void StartGroups(TfrxBand* data, size_t from)
    {
        for (size_t g = from; g < data->Groups.size(); ++g) {
            TfrxBand* header = data->Groups[g];
            // Reset before the header prints, so that the aggregates of the group that ended
            // before do not run into the new one.
            Ev.ResetAggregates(header);
            if (PrintBand(header) && header->ReprintOnNewPage)
                FReprint.push_back(header);
        }
    }

    void EndGroup(TfrxBand* header)
    {
        // Removes the header by value and not by position, since other headers may stand in the
        // list beside it.
        FReprint.erase(std::remove(FReprint.begin(), FReprint.end(), header), FReprint.end());
    }

    TfrxReport& R;
    TfrxPreparedPages& Out;
    TfrxEvaluator& Ev;
    TfrxPage* P = nullptr;
    TfrxPreparedPage* FPage = nullptr;
    double FCursor = 0, FBodyBottom = 0, FBodyTop = 0;
    bool FFirstPageOfRun = true;
    qint64 FBands = 0;
    std::vector<TfrxBand*> FReprint;
    QHash<const TfrxColumnBand*, TWindow> FWindows;
};

} // namespace

void TfrxReportEngine::Prepare(TfrxReport& report, TfrxPreparedPages& out)
{
    // The destructor tells the program that the preparation is over on a normal end, an error and
    // a cancel alike, so a progress display opened by the program can be closed in each case.
    struct TEnded {
        const TfrxReportServices& Services;
        ~TEnded()
        {
            if (Services.PreparationEnded)
                Services.PreparationEnded();
        }
    } ended{report.Services()};
    TBuilder(report, out).Run();
}
