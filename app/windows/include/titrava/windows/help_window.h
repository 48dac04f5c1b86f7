#pragma once
// The manual: its pages beside their contents, index and full-text search, read from the
// compressed help file that the build makes from the manual's sources.

#include <titrava/windows/help_files.h>

#include <QList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QHelpEngine;
class QLineEdit;
class QListWidget;
class QTabWidget;
struct QHelpLink;

namespace titrava {

class HelpBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(HelpFiles files);
    ~HelpWindow() override;
    // Opens the manual. A manual that cannot be opened is told on the page; the window
    // always stays.
    bool load();

    // The page shown now, with its section (#fragment) if any.
    QUrl page() const;

public slots:
    // The first of `topics` that the manual knows (F1), else its start page.
    void showTopic(const QStringList& topics);
    // The start page, with the contents beside it.
    void showContents();

private:
    // The controls, each also named (objectName, in the layout).
    struct Controls {
        QTabWidget* navigationTabs = nullptr;  // contents, index, search
        QLabel* lookForCaption = nullptr;
        QLineEdit* lookForField = nullptr;
        QListWidget* topicsList = nullptr;  // an index entry's pages, when it has several
        HelpBrowser* page = nullptr;
        QAction* backAction = nullptr;
        QAction* forwardAction = nullptr;
        QAction* startPageAction = nullptr;
        QAction* largerTextAction = nullptr;
        QAction* smallerTextAction = nullptr;
    };

    void buildLayout();
    void setTexts();
    QWidget* buildIndexPage();
    QWidget* buildSearchPage();
    void connectEngine();
    QString openCollection();
    void showPage(const QUrl& url);
    void pageShown();
    void chooseTopic(const QList<QHelpLink>& documents);
    void showProblem(const QString& text);

    HelpFiles files_;
    // A scratch folder for the engine's files when the user's cache cannot be written.
    std::unique_ptr<QTemporaryDir> scratch_;
    QHelpEngine* engine_ = nullptr;
    QUrl home_;
    Controls ui_;
};

}  // namespace titrava
