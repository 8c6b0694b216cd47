/*
 * Drives a print job over recorded pages. PrintOrder expands the clamped page range and the copies
 * into a flat sequence of page numbers. RunPrintJob renders that sequence onto the target one
 * sheet at a time. Two scope guards restore the device's copy count and close the progress window
 * on every exit, including cancel and failure. Cancellation is raised as ECancelPrinting inside
 * the loop and handled once, after it.
 */
#include "printing/PrintJob.h"

#include <algorithm>

#include "printing/PrintErrors.h"
#include "printing/PrintTarget.h"
#include "printing/RecordedPage.h"

std::vector<int> PrintOrder(int first, int last, int copies, bool collate) {
    std::vector<int> order;
    // Fewer than one copy counts as one.
    copies = std::max(copies, 1);
    if (last < first) {
        return order;
    }
    order.reserve(static_cast<std::size_t>(last - first + 1) * static_cast<std::size_t>(copies));
    // Example: pages 1-3 with two copies gives 1,2,3,1,2,3 when collated and 1,1,2,2,3,3 when not.
    if (collate) {
        for (int copy = 0; copy < copies; copy++) {
            for (int page = first; page <= last; page++) {
                order.push_back(page);
            }
        }
    } else {
        for (int page = first; page <= last; page++) {
            order.insert(order.end(), static_cast<std::size_t>(copies), page);
        }
    }
    return order;
}

QString ProgressPageText(int page, int first, int last, int copies) {
    QString text = QString("Page %1").arg(page);
    // The total appears only when the range starts at page 1: pages 1-7 give "Page 3 of 7", while
    // pages 2-7 give only "Page 3".
    if (first == 1) {
        text += QString(" of %1").arg(last - first + 1);
    }
    if (copies > 1) {
        text += QString(" of %1 Copies").arg(copies);
    }
    return text;
}

namespace {

// Gives the device back its own copy count however the job ends.
class tCopyCountGuard {
  public:
    // Saves the device's count and forces 1, because the job repeats the pages itself.
    explicit tCopyCountGuard(tPrintTarget& target) : target_(target), saved_(target.CopyCount()) {
        target_.SetCopyCount(1);
    }
    ~tCopyCountGuard() { target_.SetCopyCount(saved_); }
    tCopyCountGuard(const tCopyCountGuard&) = delete;
    tCopyCountGuard& operator=(const tCopyCountGuard&) = delete;

  private:
    tPrintTarget& target_;
    int saved_;
};

// Closes the progress window however the job ends.
class tProgressGuard {
  public:
    explicit tProgressGuard(tPrintProgress* progress) : progress_(progress) {}
    ~tProgressGuard() {
        if (progress_ != nullptr) {
            progress_->Finish();
        }
    }
    tProgressGuard(const tProgressGuard&) = delete;
    tProgressGuard& operator=(const tProgressGuard&) = delete;

  private:
    tPrintProgress* progress_;
};

}  // namespace

tPrintResult RunPrintJob(const std::vector<std::unique_ptr<tRecordedPage>>& pages, int layoutDpi,
                         tPrintTarget& target, const tPrintJobOptions& options,
                         const tPrintJobHooks& hooks) {
    const int count = static_cast<int>(pages.size());
    // With no pages the job counts as printed without touching the target.
    if (count == 0) {
        return tPrintResult::Printed;
    }
    // Bounds of 0 or below mean the ends of the document, and others are capped at the page count,
    // so 12 of 5 pages becomes 5; when last falls before first, the range shrinks to the first
    // page alone.
    const int first = options.FromPage <= 0 ? 1 : std::min(options.FromPage, count);
    const int last = options.ToPage <= 0 ? count : std::min(options.ToPage, count);
    const int copies = std::max(options.Copies, 1);
    const std::vector<int> order =
        PrintOrder(first, std::max(first, last), copies, options.Collate);

    // Built before Begin so the copy count is restored even when Begin fails.
    tCopyCountGuard copyGuard(target);
    if (!target.Begin()) {
        return tPrintResult::Failed;
    }
    tProgressGuard progressGuard(hooks.Progress);
    // Pages were recorded at layoutDpi, and this factor maps them to device pixels, for example
    // 600/300 = 2; a non-positive layoutDpi is taken as 300.
    const double scale =
        static_cast<double>(target.Resolution()) / (layoutDpi > 0 ? layoutDpi : 300);
    try {
        for (std::size_t i = 0; i < order.size(); i++) {
            // Events are processed before the cancel poll so that a Cancel click made since the
            // last page is seen.
            if (hooks.ProcessEvents) {
                hooks.ProcessEvents();
            }
            if (hooks.Cancelled && hooks.Cancelled()) {
                throw ECancelPrinting();
            }
            if (hooks.Progress != nullptr) {
                // The progress window starts with the first page, and its step count is the number
                // of sheets, copies included.
                if (i == 0) {
                    const QString status = options.ProgressMessage.isEmpty()
                                               ? QString("Sending Pages To Printer")
                                               : options.ProgressMessage;
                    hooks.Progress->Start(options.Title, status, static_cast<int>(order.size()),
                                          options.ShowCancel);
                }
                hooks.Progress->Step(ProgressPageText(order[i], first, last, copies));
            }
            QPainter& painter = target.Painter();
            // Save and restore keep the origin translation from adding up across pages.
            painter.save();
            painter.translate(target.Origin());
            // The order holds 1-based page numbers, hence the -1.
            RenderPage(painter, *pages[static_cast<std::size_t>(order[i] - 1)], scale);
            painter.restore();
            // A new page is asked for only between sheets, so no blank page follows the last one.
            if (i + 1 < order.size() && !target.NewPage()) {
                target.Abort();
                return tPrintResult::Failed;
            }
        }
    } catch (const ECancelPrinting&) {
        // Depending on AbortOnCancel, the pages sent so far are either discarded or ended
        // normally; a target that is no longer active is left alone.
        if (target.Active()) {
            if (options.AbortOnCancel) {
                target.Abort();
            } else {
                target.End();
            }
        }
        return tPrintResult::Cancelled;
    }
    return target.End() ? tPrintResult::Printed : tPrintResult::Failed;
}
