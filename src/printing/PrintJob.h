#pragma once
// Sending recorded pages to a print target: the page range, the copies (made here, one device
// copy), collation, the progress window and Cancel.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class tPrintTarget;
class tRecordedPage;

enum class tPrintResult { Printed, Cancelled, Failed };

// Shows how far a job has got; the page printer's progress dialog is one.
class tPrintProgress {
  public:
    virtual ~tPrintProgress() = default;
    // Before the first page: caption, status line, number of steps, whether Cancel is offered.
    virtual void Start(const QString& title, const QString& status, int steps, bool showCancel) = 0;
    // One page is being printed; pageText is its line ("Page 3 of 7").
    virtual void Step(const QString& pageText) = 0;
    // The job has ended (also when cancelled or failed).
    virtual void Finish() = 0;
};

struct tPrintJobOptions {
    int FromPage = 0;  // 0: the first page
    int ToPage = 0;    // 0: the last page
    int Copies = 1;
    bool Collate = true;
    bool AbortOnCancel = false;
    bool ShowCancel = true;
    QString Title;
    QString ProgressMessage;
};

// The pages (1-based) in the order they are printed: each page's copies together, or whole sets.
std::vector<int> PrintOrder(int first, int last, int copies, bool collate);
// "Page 3", with " of N" when the range starts at page 1 and " of C Copies" for several copies.
QString ProgressPageText(int page, int first, int last, int copies);

struct tPrintJobHooks {
    tPrintProgress* Progress = nullptr;
    // Polled before every page; true stops the job.
    std::function<bool()> Cancelled;
    // Lets the user interface process input between pages (so Cancel can be pressed).
    std::function<void()> ProcessEvents;
};

// Prints pages recorded at layoutDpi. The target's copy count is set to 1 for the job and given
// back on every path. Failed when the target cannot begin, a new page fails or the job ends in
// error; Cancelled when the hooks say so.
tPrintResult RunPrintJob(const std::vector<std::unique_ptr<tRecordedPage>>& pages, int layoutDpi,
                         tPrintTarget& target, const tPrintJobOptions& options,
                         const tPrintJobHooks& hooks);
