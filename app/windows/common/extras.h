#pragma once
// The manual's window, printing and SVG pictures live in a module of the program's own,
// libtitrava-extras.so beside the program, loaded on first use: the libraries they need (Qt
// Help with Qt Sql, Qt Print Support, Qt Svg) would otherwise be loaded at every start. The
// program includes this header only and never links against the module.

#include <windows/common/help_files.h>

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

class QPainter;
class QPicture;
class QPrinter;

namespace titrava {

// The manual: its pages beside their contents, index and search.
class ManualWindow : public QWidget {
public:
    using QWidget::QWidget;
    // Opens the manual. A manual that cannot be opened is told on the page; the window
    // always stays.
    virtual bool load() = 0;
    // The page shown now, with its section (#fragment) if any.
    virtual QUrl page() const = 0;
    // The first of `topics` that the manual knows (F1), else its start page.
    virtual void showTopic(const QStringList& topics) = 0;
    // The start page, with the contents beside it.
    virtual void showContents() = 0;
};

// A page printed to a PDF file comes back as its bytes, for the program to write as it writes
// every file; `file` is empty when the page went to a printer.
struct PrintedPdf {
    QString file;
    QByteArray bytes;
};

struct SvgPage {
    QSize size;    // in pixels of `dpi`, also the view box
    int dpi = 96;  // so that a font's points are as large as on the screen
    QString title;
};

class Extras {
public:
    virtual ManualWindow* manualWindow(const HelpFiles& files) const = 0;
    // Asks for a printer over `parent`, then prints with `print` unless the user cancelled.
    virtual void print(QWidget* parent, const std::function<void(QPrinter&)>& print) const = 0;
    // Plays `picture`, `size` pixels of `dpi`, onto the printer's first page, as large as
    // the page allows.
    virtual PrintedPdf printPicture(QPrinter& printer, const QPicture& picture, QSize size,
                                    int dpi) const = 0;
    virtual QByteArray svg(const SvgPage& page,
                           const std::function<void(QPainter&)>& paint) const = 0;

protected:
    ~Extras() = default;
};

// The module's one entry point: extern "C" const Extras* titravaExtras().
inline constexpr char kExtrasEntry[] = "titravaExtras";
inline constexpr char kExtrasFileName[] = "libtitrava-extras.so";

// The module beside the program, loaded on the first call and kept for the run; null when it
// cannot be loaded, which each call tells: in a message box when a window is shown, else as
// "titrava: ..." on standard error (the command line).
const Extras* extras();

}  // namespace titrava
