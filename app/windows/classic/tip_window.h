#pragma once
// "Chemist of the Day": a random line of the tips file, another on request, and the
// check box that keeps the window from opening at start-up.

#include <windows/classic/tips_file.h>
#include <windows/common/dialog_window.h>

#include <QRandomGenerator>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

namespace titrava {

// Shown in place of a tip when the tips file is missing.
QString missingTipsMessage();

class TipWindow : public DialogWindow {
    Q_OBJECT
public:
    // Builds the window from its design, owned by (shown above) `owner`.
    TipWindow(const WindowServices& services, QWidget* owner);
    // The load step; with the setting off it closes the window at once and returns false.
    bool load();

    bool loadTips(const QString& sFile);
    void pickRandomTip();
    void displayCurrentTip();

    const QStringList& tipLines() const { return tipLines_; }
    int tipIndex() const { return tipIndex_; }

public slots:
    // Ticks or clears the "show at start-up" check box; a change is announced as the user's.
    void setShowAtStartup(bool on);

signals:
    // The "show at start-up" box changed: the setting is to be stored.
    void showAtStartupChanged(bool on);

private:
    // The controls, each also named as designed (objectName).
    struct Controls {
        QWidget* tipArea = nullptr;
        QLabel* didYouKnowLabel = nullptr;
        QLabel* tipText = nullptr;
        QPushButton* okButton = nullptr;
        QPushButton* nextTipButton = nullptr;
        QCheckBox* showTipsBox = nullptr;
    };

    void buildLayout();
    void setTexts() override;

    Controls ui_;
    QStringList tipLines_;
    int tipIndex_ = 0;
    bool tipsMissing_ = false;  // the window shows how to make a tips file
    QRandomGenerator random_;
};

}  // namespace titrava
