#pragma once
// The prompts the window program installs: real dialogs and message boxes.

#include <functional>

#include "model/Prompts.h"

class QColor;
class QFont;
class QPrinter;
class QString;
class QWidget;

class WidgetPrompts : public Prompts {
  public:
    void ShowError(int number, const std::string& message, bool helpEnabled) override;
    bool AskYesNo(const std::string& caption, const std::string& question) override;
    void ShowInformation(const std::string& text) override;
    void RequestHelp(int context) override;

    // The font dialog (font and text colour), starting from font and colour. True on OK, with
    // both replaced by the choice; Cancel leaves them as they were.
    virtual bool ChooseFont(QFont& font, QColor& colour);
    // The colour dialog, starting from colour. True on OK, with colour replaced by the choice.
    virtual bool ChooseColour(QColor& colour);
    // The printer set-up dialog on printer. True on OK, with the choice made in printer.
    virtual bool PrinterSetup(QPrinter& printer);
    // The page set-up dialog on printer's page layout (paper, orientation, margins). True on OK,
    // with the choice made in printer.
    virtual bool PageSetup(QPrinter& printer);
    // The name of a PDF file to print to (with no printer), starting from path. True on OK.
    virtual bool ChoosePdfFileName(QString& path);
    // The standard file dialog to open (save false) or save a file of filter ("iCalendar files
    // (*.ics)"), starting from path; defaultSuffix is added to a saved name typed without one.
    // True on OK, with path replaced by the chosen file.
    virtual bool ChooseFileName(const QString& caption, const QString& filter,
                                const QString& defaultSuffix, bool save, QString& path);

    // Receives help requests by context number; until one is set they are ignored.
    void SetHelpHandler(std::function<void(int)> handler);
    // The handler set last (empty when none), so that it can be put back.
    const std::function<void(int)>& HelpHandler() const { return helpHandler_; }

    // The installed prompts when they are WidgetPrompts (or derived), else nullptr: only they can
    // show the font and colour dialogs and pass help requests on.
    static WidgetPrompts* Installed();

  protected:
    // The window the dialogs belong to: the active one, if any.
    virtual QWidget* DialogParent() const;

  private:
    std::function<void(int)> helpHandler_;
};
