#pragma once

class QPrinter;
class QWidget;

namespace gui {

// The printer the program prints on: the system's default until the user picks another with
// "Printer Setup", and that pick (a printer, or a PDF file with its path) from then on.
QPrinter& ProgramPrinter();

// True once "Printer Setup" was confirmed in this run.
bool ProgramPrinterChosen();

// The system's printer set-up dialog on the program's printer; returns true when confirmed.
bool ShowPrinterSetup(QWidget* parent);

} // namespace gui
