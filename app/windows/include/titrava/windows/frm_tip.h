#pragma once
// "Chemist of the Day": a random line of the tips file, another on request, and the
// check box that keeps the window from opening at start-up.

#include <titrava/windows/dialog_window.h>
#include <titrava/windows/tips_file.h>

#include <QRandomGenerator>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

namespace titrava {

class Program;

// Shown in place of a tip when the tips file is missing.
QString MissingTipsMessage();

class FrmTip : public DialogWindow {
    Q_OBJECT
public:
    struct Controls {
        QWidget* Picture1 = nullptr;
        QLabel* Label1 = nullptr;
        QLabel* lblTipText = nullptr;
        QPushButton* cmdOK = nullptr;
        QPushButton* cmdNextTip = nullptr;
        QCheckBox* chkLoadTipsAtStartup = nullptr;
    };

    // Builds the window and runs its load step; with the setting off the load step
    // closes the window at once (loaded() is then false).
    explicit FrmTip(Program& program);
    bool loaded() const { return loaded_; }

    bool LoadTips(const QString& sFile);
    void PickRandomTip();
    void DisplayCurrentTip();

    const QStringList& tipLines() const { return TipLines; }
    int tipIndex() const { return TipIndex; }

    Controls ui;

private:
    void buildLayout();
    void load();

    Program& program_;
    bool loaded_ = false;
    QStringList TipLines;
    int TipIndex = 0;
    QRandomGenerator random_;
};

}  // namespace titrava
