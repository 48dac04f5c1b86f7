// Which topics F1 asks for, from the focused control out to its window.
#include "print_qstring.h"
#include <windows/common/help_topic.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <gtest/gtest.h>

namespace titrava {
namespace {

template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

TEST(HelpTopics, FromTheControlOutToItsWindowMostParticularFirst)
{
    QWidget window;
    window.setObjectName(QStringLiteral("Form1"));
    QWidget* frame = named(new QWidget(&window), "Frame1");
    QPushButton* elements = named(new QPushButton(frame), "Command3");
    QWidget* unnamed = new QWidget(&window);
    QLineEdit* field = named(new QLineEdit(unnamed), "Text1");

    EXPECT_EQ(helpTopicsFor(*elements), (QStringList{"Form1.Command3", "Form1.Frame1", "Form1"}));
    EXPECT_EQ(helpTopicsFor(*field), (QStringList{"Form1.Text1", "Form1"}));
    EXPECT_EQ(helpTopicsFor(window), QStringList{"Form1"});
}

TEST(HelpTopics, ArraysPropertiesAndQtsOwnParts)
{
    QWidget window;
    window.setObjectName(QStringLiteral("Form2"));
    QPushButton* iron = named(new QPushButton(&window), "Command1(26)");
    EXPECT_EQ(helpTopicsFor(*iron), (QStringList{"Form2.Command1", "Form2"}))
        << "every element button is one of the array";

    // A window's mode, named outright, comes before its name.
    window.setProperty(kHelpTopicProperty, QStringLiteral("Form2.masscalc"));
    EXPECT_EQ(helpTopicsFor(*iron), (QStringList{"Form2.Command1", "Form2.masscalc", "Form2"}));
    iron->setProperty(kHelpTopicProperty, QStringLiteral("iron"));
    EXPECT_EQ(helpTopicsFor(*iron).first(), QStringLiteral("iron"));

    // Inside a scroll area the focus sits in Qt's viewport, which is no control of ours.
    QScrollArea* area = named(new QScrollArea(&window), "txtPage");
    EXPECT_EQ(helpTopicsFor(*area->viewport()),
              (QStringList{"Form2.txtPage", "Form2.masscalc", "Form2"}));

    QWidget nameless;
    EXPECT_TRUE(helpTopicsFor(nameless).isEmpty());
}

}  // namespace
}  // namespace titrava
