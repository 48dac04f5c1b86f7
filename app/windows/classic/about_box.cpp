#include <windows/classic/about_box.h>

#include <windows/common/caption_fit.h>
#include <windows/common/controls.h>
#include <windows/common/program_icon.h>
#include <windows/common/program_title.h>
#include <windows/common/sys_info.h>
#include <windows/common/text_bridge.h>
#include <windows/common/twips.h>

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace titrava {

QString sysInfoUnavailableText()
{
    return AboutBox::tr("System Information Is Unavailable At This Time");
}

AboutBox::AboutBox(const WindowServices& services, QWidget* owner)
    : DialogWindow(services, owner, "frmAbout")
{
    buildLayout();
    setWindowPlace(this, 2340, 1935);
    connect(ui_.sysInfoButton, &QPushButton::clicked, this, &AboutBox::startSysInfo);
    services_.zoom.follow(this);
}

void AboutBox::buildLayout()
{
    decideZoom(this, 5730, 4125);
    setTwipsSize(this, 5730, 4125);
    ui_.icon = named("picIcon", addLabel(this, QString(), {240, 240, 540, 540}));
    // Drawn for the largest zoom, scaled down to the picture's size.
    ui_.icon->setPixmap(programIcon().pixmap(ui_.icon->size() * kZoomSteps.back()));
    ui_.icon->setScaledContents(true);
    ui_.titleLabel = named("lblTitle", addLabel(this, QString(), {1050, 240, 3885, 480}));
    setControlFont(ui_.titleLabel, QStringLiteral("MS Sans Serif"), 12, true);
    ui_.versionLabel = named("lblVersion", addLabel(this, QString(), {1050, 780, 3885, 225}));
    ui_.descriptionLabel =
        named("lblDescription", addLabel(this, QString(), {960, 1125, 3975, 690}));
    ui_.descriptionLabel->setWordWrap(true);
    ui_.disclaimerLabel = named("lblDisclaimer", addLabel(this, QString(), {240, 3120, 3870, 465}));
    ui_.disclaimerLabel->setWordWrap(true);
    ui_.authorLabel = named("Label2", addLabel(this, QString(), {240, 3720, 3870, 345}));
    ui_.okButton = named("cmdOK", addButton(this, QString(), {4245, 3105, 1260, 345}));
    ui_.sysInfoButton = named("cmdSysInfo", addButton(this, QString(), {4260, 3555, 1245, 345}));
    setOkButton(ui_.okButton);
}

bool AboutBox::load()
{
    setTexts();
    return true;
}

void AboutBox::setTexts()
{
    setWindowTitle(tr("About %1").arg(programTitle()));
    ui_.titleLabel->setText(programTitle());
    ui_.versionLabel->setText(versionText());
    ui_.descriptionLabel->setText(
        tr("Titrava belongs to a network of educators who share chemistry tools for the "
           "classroom. Join it at www.titrava.example.org/network."));
    ui_.disclaimerLabel->setText(
        tr("Titrava is freeware. Updates come only from www.titrava.example.org."));
    ui_.authorLabel->setText(tr("Written by the Titrava team."));
    ui_.okButton->setText(tr("OK"));
    ui_.sysInfoButton->setText(tr("&System Info..."));
    fitCaptions(this);
}

void AboutBox::startSysInfo()
{
    if (!startSysInfoTool(services_.keys, services_.launcher, services_.sysInfo))
        services_.messages.show(this, programTitle(), sysInfoUnavailableText());
}

void AboutBox::paintEvent(QPaintEvent*)
{
    // The etched rule: a grey line with a white one beneath it.
    QPainter painter(this);
    painter.setPen(QPen(oleColor(rgb(128, 128, 128)), 1));
    painter.drawLine(px(this, 90), px(this, 2880), px(this, 5654), px(this, 2880));
    painter.setPen(QPen(oleColor(rgb(255, 255, 255)), 2));
    painter.drawLine(px(this, 105), px(this, 2880) + 1, px(this, 5654), px(this, 2880) + 1);
}

}  // namespace titrava
