// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu: the three texts byte for byte, and the box that shows them.
#include "export/HelpMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/SplitLines.h"

namespace orvanta {
namespace {

// The sign takes two bytes in UTF-8, and the positions checked below are std::string offsets, so
// each sign moves what follows it by two, not one.
const std::string kDeg = "\xC2\xB0";

// The messages under test take a State. This one sets only the degree sign and leaves the rest at
// its defaults, so the expected texts can be built from the same kDeg.
State WithDegreeSign()
{
    State s;
    s.degreeSign = kDeg;
    return s;
}

using test::SplitLines;

TEST(HelpMessages, GlossaryByteForByte)
{
    const Message m = Glossary(WithDegreeSign());
    EXPECT_EQ(m.title, "  Sun's Position Glossary ");
    EXPECT_EQ(m.text,
        "Solar Azimuth is the angular position of the sun, measured clockwise \n"
        "around the horizon, from true north to the point on the horizon \n"
        "directly below the sun, with North being 0"
            + kDeg + ", East 90" + kDeg + " , etc.\n"
            + "\n"
              "Solar Altitude is the angular height of the sun, measured from the \n"
              "horizon. Above the horizon is positive, below is negative. \n"
              "The sun directly in the centre of the sky has a Solar Altitude of 90"
            + kDeg + ". \n"
            + "\n"
              "Solar Declination is a measure of how many degrees North (+)\n"
              "or South (-) of the equator that the sun is when viewed from the\n"
              "centre of the earth. This varies from approximately +23.45"
            + kDeg + " (North)\n" + "in June to -23.45" + kDeg + " (South) in December.\n");
}

// The degree signs sit right after the numbers; the third line keeps its blank before ", etc.".
TEST(HelpMessages, GlossaryDegreeSignPositions)
{
    const auto lines = SplitLines(Glossary(WithDegreeSign()).text);
    // Three lines, a blank, three lines, a blank and four lines. The text's final line feed adds
    // no thirteenth, empty line.
    ASSERT_EQ(lines.size(), 12u);
    const std::string& third = lines[2];
    // "directly below the sun, with North being " is 41 bytes, so the 0 is at 41 and the sign
    // fills 42 and 43.
    EXPECT_EQ(third.find("\xC2\xB0"), 42u) << third;
    EXPECT_EQ(third.substr(41, 3), "0\xC2\xB0");
    // The search resumes at 44, the first byte after the first sign. ", East 90" takes 44 to 52,
    // which puts the second sign at 53.
    EXPECT_EQ(third.find("\xC2\xB0", 44), 53u) << third;
    EXPECT_EQ(third.substr(51, 11), "90\xC2\xB0 , etc.");
    EXPECT_EQ(third.size(), 62u);

    const std::string& twelfth = lines[11];
    EXPECT_EQ(twelfth.find("\xC2\xB0"), 17u) << twelfth;
    EXPECT_EQ(twelfth.substr(0, 17), "in June to -23.45");
    // The sign fills bytes 17 and 18, so the rest of the line starts at 19.
    EXPECT_EQ(twelfth.substr(19), " (South) in December.");
}

TEST(HelpMessages, ReferencesByteForByte)
{
    const Message m = References(WithDegreeSign());
    EXPECT_EQ(m.title, "  References");
    const auto lines = SplitLines(m.text);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Photo of sky: ");
    EXPECT_EQ(lines[1], "    A multiple exposure of the sun over the course of an entire day.");
    // The address in square brackets is on a domain reserved for examples.
    const std::string location = "    Location: Kronberg, Germany. [https://www.example.org/";
    // Only the start of the address and the closing bracket are pinned; what stands between them
    // can change without failing here.
    EXPECT_EQ(lines[2].substr(0, location.size()), location) << lines[2];
    EXPECT_EQ(lines[2].back(), ']');
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "Sun position equations:");
    EXPECT_EQ(lines[5], "    HALBERT, K. [1997] Solar Radiation and Daylight Models for the Energy ");
    EXPECT_EQ(lines[6], "    Efficient Design of Buidings. Architectural Press. Oxford.");
}

TEST(HelpMessages, AboutByteForByte)
{
    const Message m = About(WithDegreeSign());
    EXPECT_EQ(m.title, "  About Orvanta 2.0");
    const auto lines = SplitLines(m.text);
    // Stops the test before lines[0] to lines[2] are indexed. The team and the address are
    // searched for in the whole text, so the lines they stand on are not fixed.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "The Sun's path across the sky, for any day, anywhere");
    EXPECT_EQ(lines[1], "on earth between latitudes 65 North and 65 South.");
    EXPECT_EQ(lines[2], "");
    EXPECT_NE(m.text.find("Orvanta team"), std::string::npos) << m.text;
    EXPECT_NE(m.text.find("@example.org"), std::string::npos) << m.text;
}

TEST(HelpMessages, OnlyLineFeeds)
{
    const State s = WithDegreeSign();
    for (const Message& m : { Glossary(s), References(s), About(s) }) {
        EXPECT_EQ(m.text.find('\r'), std::string::npos) << m.title;
        // The text ends with a line feed, so it must not be empty: back() needs at least one
        // character.
        EXPECT_EQ(m.text.back(), '\n') << m.title;
        // Three line feeds in a row would be two blank lines together; one blank line between
        // paragraphs is allowed.
        EXPECT_EQ(m.text.find("\n\n\n"), std::string::npos) << m.title;
    }
}

// What the open box showed, read from inside its own modal loop.
struct Seen {
    bool opened = false;
    bool modal = false;
    // Show's window is destroyed when Show returns, so afterwards this is good only for a test
    // against null, never for reaching the widget.
    QWidget* parent = nullptr;
    QString title;
    QString text;
    int buttons = 0;
    QDialogButtonBox::StandardButtons standard;
    bool informationIcon = false;
    // Starts at the failing value: if no label named "text" is found, the check that the text does
    // not wrap fails instead of passing unnoticed.
    bool wraps = true;
    int unwrappedHeight = 0;
    int wrappedHeight = 0;
    int widestLine = 0;
    int labelWidth = 0;
    bool forcedShut = false;
};

// Opens m over a window, inspects the box once it is up, then closes it with close(box).
Seen Show(const Message& m, const std::function<void(QDialog*)>& close)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    Seen seen;
    // Must be queued before ShowMessage, which holds this function until the box closes; the zero
    // timer then fires inside the box's own event loop. The locals captured by reference are still
    // alive at that point.
    QTimer::singleShot(0, &window, [&] {
        // Once this has run, a box still open was left open: it is shut, so that the test fails
        // instead of hanging.
        QMetaObject::invokeMethod(
            &window,
            [&seen] {
                // If close(box) did its work, no modal dialog is left by now and nothing is
                // recorded.
                if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    seen.forcedShut = true;
                    box->done(QDialog::Rejected);
                }
            },
            Qt::QueuedConnection);
        // Null when no modal widget is up or it is not a dialog; seen.opened then stays false,
        // which the tests assert on first.
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.opened = true;
        seen.modal = box->isModal();
        seen.parent = box->parentWidget();
        seen.title = box->windowTitle();
        // Searches all descendants, so a button outside the button box is counted too.
        const auto buttons = box->findChildren<QAbstractButton*>();
        seen.buttons = static_cast<int>(buttons.size());
        if (auto* bb = box->findChild<QDialogButtonBox*>())
            seen.standard = bb->standardButtons();
        if (auto* icon = box->findChild<QLabel*>("icon")) {
            // The expected icon is rendered at the style's message box size and the box's own
            // pixel ratio, as the two images are compared pixel by pixel.
            const QStyle* style = box->style();
            const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
            const QImage expected = style->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, box)
                                        .pixmap(QSize(size, size), box->devicePixelRatioF())
                                        .toImage();
            // Two null images compare equal, so a style that gives no icon must be ruled out
            // first.
            seen.informationIcon = !expected.isNull() && icon->pixmap().toImage() == expected;
        }
        if (auto* label = box->findChild<QLabel*>("text")) {
            seen.text = label->text();
            seen.wraps = label->wordWrap();
            // Laying the text out with wrapping inside the label's own width adds lines only
            // if some line is wider than the label.
            const QFontMetrics fm(label->font());
            const QRect contents = label->contentsRect();
            // With no flags and a rectangle far larger than the text, lines break only at the line
            // feeds.
            seen.unwrappedHeight = fm.boundingRect(QRect(0, 0, 100000, 100000), 0, seen.text).height();
            seen.wrappedHeight
                = fm.boundingRect(QRect(0, 0, contents.width(), 100000), Qt::TextWordWrap, seen.text)
                      .height();
            // horizontalAdvance measures a single run of text, so each line is measured alone and
            // the widest kept.
            for (const QString& line : seen.text.split('\n'))
                seen.widestLine = std::max(seen.widestLine, fm.horizontalAdvance(line));
            seen.labelWidth = contents.width();
        }
        // Comes last, since everything above reads a box that is still open.
        close(box);
    });
    ShowMessage(&window, m);
    return seen;
}

class ShownMessage : public ::testing::TestWithParam<Message (*)(const State&)> { };

TEST_P(ShownMessage, ExactTitleOneOkButtonInformationIconNoRebrokenLine)
{
    const Message m = GetParam()(WithDegreeSign());
    // Closing through the Ok button itself makes forcedShut a check that Ok works.
    const Seen seen = Show(
        m, [](QDialog* box) { box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); });
    ASSERT_TRUE(seen.opened);
    EXPECT_FALSE(seen.forcedShut);
    EXPECT_TRUE(seen.modal);
    EXPECT_NE(seen.parent, nullptr);
    EXPECT_EQ(seen.title.toStdString(), m.title);
    EXPECT_EQ(seen.text.toStdString(), m.text);
    EXPECT_EQ(seen.buttons, 1);
    // Ok is the only standard button, and the count of one above excludes any custom button beside
    // it.
    EXPECT_EQ(seen.standard, QDialogButtonBox::Ok);
    EXPECT_TRUE(seen.informationIcon);
    EXPECT_FALSE(seen.wraps);
    EXPECT_GE(seen.labelWidth, seen.widestLine);
    EXPECT_EQ(seen.wrappedHeight, seen.unwrappedHeight);
}

INSTANTIATE_TEST_SUITE_P(HelpMessages, ShownMessage, ::testing::Values(&Glossary, &References, &About));

// With a larger font the glossary's lines grow wider than a standard message box lets a line
// be (about 500 px at most); they must still stand whole.
TEST(ShowMessage, KeepsWideLinesWholeWithALargerFont)
{
    const QFont original = QApplication::font();
    QFont large = original;
    large.setPointSizeF(original.pointSizeF() * 1.5);
    QApplication::setFont(large);
    const Seen seen = Show(Glossary(WithDegreeSign()), [](QDialog* box) { box->accept(); });
    // Put back before the first assertion: a failing ASSERT leaves the test at once, and the
    // application-wide font would stay large for later tests.
    QApplication::setFont(original);

    ASSERT_TRUE(seen.opened);
    // Checks the premise: with no line over 500 px, the two checks below would not show that wide
    // lines are kept whole.
    EXPECT_GT(seen.widestLine, 500);
    EXPECT_GE(seen.labelWidth, seen.widestLine);
    EXPECT_EQ(seen.wrappedHeight, seen.unwrappedHeight);
}

class ClosingKey : public ::testing::TestWithParam<int> { };

TEST_P(ClosingKey, ClosesTheBox)
{
    const int key = GetParam();
    const Seen seen = Show(About(WithDegreeSign()), [key](QDialog* box) {
        // The key goes to the widget with focus, as a typed one would, or to the box itself if
        // none has it.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, static_cast<Qt::Key>(key));
    });
    ASSERT_TRUE(seen.opened);
    // ShowMessage returns even if the key does nothing, because the queued call shuts the box;
    // only this flag tells the two cases apart.
    EXPECT_FALSE(seen.forcedShut) << "the key left the box open";
}

// Return is the main keyboard's key and Enter the keypad's; Qt gives them separate codes, so each
// is tried.
INSTANTIATE_TEST_SUITE_P(
    ShowMessage, ClosingKey, ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape));

} // namespace
} // namespace orvanta
