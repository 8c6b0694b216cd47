#pragma once
// The week view (ViewWeekPanel): viewWeekGrid_ lists seven days from a first day with every entry
// that falls on each of them.

#include <cstdint>

#include "mainwin/TMainView.h"

class TListGrid;

class TWeekView : public TMainView {
    Q_OBJECT
  public:
    explicit TWeekView(QWidget* parent);

    TListGrid* Grid() const { return viewWeekGrid_; }

    tViewKind Kind() const override { return tViewKind::Week; }
    // A new master schedule or locale drops the rows made from the old ones.
    void SetSource(const tViewSource& source) override;
    QWidget* FocusTarget() const override;
    void SetGridLines(bool on) override;
    std::optional<std::string> CopyText(const std::string& caption) const override;

    // Refills the grid for the seven days from firstDay and selects row 1.
    void RefreshWeekView(std::int32_t firstDay);

  private:
    tViewSource source_;
    TListGrid* viewWeekGrid_;
};
