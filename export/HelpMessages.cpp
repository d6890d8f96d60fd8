// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/HelpMessages.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <initializer_list>

namespace orvanta {

namespace {

// Every line, the last one included, ends with a single line feed.
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    // The line feed is added here, so callers pass bare lines and an empty string becomes a blank
    // line: {"a", "", "b"} gives "a\n\nb\n".
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

} // namespace

// The text is built afresh on each call, so SetConstants must already have filled s.degreeSign;
// its UTF-8 bytes are what ShowMessage later decodes.
Message Glossary(const State& s)
{
    const std::string& deg = s.degreeSign;
    // The commas separate the lines: without one, the compiler would join two neighbouring
    // literals into a single line. Joining with + works because deg is a std::string.
    return { "  Sun's Position Glossary ",
        Lines({
            "Solar Azimuth is the angular position of the sun, measured clockwise ",
            "around the horizon, from true north to the point on the horizon ",
            "directly below the sun, with North being 0" + deg + ", East 90" + deg + " , etc.",
            "",
            "Solar Altitude is the angular height of the sun, measured from the ",
            "horizon. Above the horizon is positive, below is negative. ",
            "The sun directly in the centre of the sky has a Solar Altitude of 90" + deg + ". ",
            "",
            "Solar Declination is a measure of how many degrees North (+)",
            "or South (-) of the equator that the sun is when viewed from the",
            "centre of the earth. This varies from approximately +23.45" + deg + " (North)",
            "in June to -23.45" + deg + " (South) in December.",
        }) };
}

// The State is left unnamed because nothing is read from it: the result is the same on every call.
Message References(const State&)
{
    return { "  References",
        Lines({
            "Photo of sky: ",
            "    A multiple exposure of the sun over the course of an entire day.",
            "    Location: Kronberg, Germany. [https://www.example.org/orvanta/sky-photo]",
            "",
            "Sun position equations:",
            "    HALBERT, K. [1997] Solar Radiation and Daylight Models for the Energy ",
            "    Efficient Design of Buidings. Architectural Press. Oxford.",
        }) };
}

Message About(const State&)
{
    return { "  About Orvanta 2.0",
        Lines({
            "The Sun's path across the sky, for any day, anywhere",
            "on earth between latitudes 65 North and 65 South.",
            "",
            "Orvanta 2.0 is made by the Orvanta team.",
            "Contact: team@example.org   https://www.example.org/orvanta",
            "Lisbon, December 2026",
        }) };
}

// The dialog lives on the stack and its child widgets on the heap. Once the layouts are attached,
// box owns them all and deletes them when this function returns, so nothing here needs a delete.
void ShowMessage(QWidget* parent, const Message& m)
{
    // A message box has a title and a close button, nothing to minimise or maximise.
    QDialog box(
        parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setObjectName("MessageBox");
    box.setWindowTitle(QString::fromStdString(m.title));

    // The standard information icon at the size a message box gives it.
    QStyle* style = box.style();
    const int iconSize = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    auto* icon = new QLabel;
    icon->setObjectName("icon");
    // The size is in logical pixels and the ratio adds detail: with an iconSize of 32 on a screen
    // of ratio 2, the pixmap can hold 64 by 64 pixels and still be drawn at 32.
    icon->setPixmap(style->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, &box)
                        .pixmap(QSize(iconSize, iconSize), box.devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);

    // Plain text that never wraps: each line stands exactly as written, however wide.
    auto* text = new QLabel;
    text->setObjectName("text");
    // Left to detect the format itself, a label could take text containing tags for rich text,
    // which collapses the leading spaces and line feeds the messages rely on.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(false);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setText(QString::fromStdString(m.text));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->setCenterButtons(style->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, &box));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true); // Enter closes the box; Escape does too, as in every dialog
    // OK has the accept role, so pressing it emits accepted; accept() then ends the exec() loop
    // below.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->setSpacing(style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &box) * 2);
    row->addWidget(icon, 0, Qt::AlignTop);
    // The stretch of 1 gives spare width to the text, while the icon keeps its own.
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the box is as large as its text, no more
    layout->addLayout(row);
    // Added after the row, so the buttons stand beneath both icon and text.
    layout->addWidget(buttons);

    ok->setFocus();
    // The result is ignored, since OK, Escape and the close button all mean the same here.
    box.exec();
}

} // namespace orvanta
