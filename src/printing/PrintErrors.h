#pragma once
// The exceptions the page printer raises. Callers (the reports, the preview dialog) catch them and
// report a numbered error; the texts are the engine's own and shown as they are.

#include <stdexcept>
#include <string>

// A refused change (while a document is being generated) or a document that cannot be laid out.
class EPagePrinter : public std::runtime_error {
  public:
    explicit EPagePrinter(const std::string& message) : std::runtime_error(message) {}
};

// Raised inside a print job when the user pressed Cancel; the job ends or aborts and returns.
class ECancelPrinting : public std::runtime_error {
  public:
    ECancelPrinting() : std::runtime_error("Printing Cancelled") {}
};
