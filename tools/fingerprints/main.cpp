// SPDX-License-Identifier: GPL-3.0-or-later
// Fingerprints of everything the window puts out, over a seeded series of random window states:
// the diagram's pixels, the whole window's pixels, the labels, the copied text and HTML, the copied
// bitmap and SVG, and every accessible name, role, value and description. A change that must not
// change the program's output (code moved, a faster drawing) leaves every line the same.
//
//   fingerprints [states [seed]]      500 states of seed 1 by default
//
// The window is laid out for a 1280 x 1024 screen at 96 dpi; `make fingerprints` gives the offscreen
// platform a screen of that size (screen-ratio1.json, and screen-ratio1.5.json, screen-ratio2.json
// and screen-ratio3.json at those device pixel ratios), so that the window's grab holds every panel.
// Prints one SHA-256 per kind of output over all states, and with ORVANTA_FINGERPRINT_LOG=<file>
// one line per state and kind, to find the first state that differs. The window's fingerprint is
// a full repaint of it. The screen's is what the window's backing store holds after each change
// has repainted its part, where the platform keeps one to read (the offscreen platform at device
// pixel ratio 1, X at every ratio: tools/fingerprints/on-x11.sh); the diagram on it, repainted in
// part, is held to the full repaint in every state (exit status 1 when it is not). Elsewhere the
// screen may differ from a full repaint by a unit of colour here and there, where Qt's smooth
// stretch of the sky picture is repainted in part.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPaintDevice>
#include <QPushButton>
#include <QTextStream>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>

#include "platform/StartingQt.h"
#include "window/Form1.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace {

using orvanta::Form1;
using orvanta::ScrollBar;

// The device pixels of a rectangle of logical pixels, those it covers in part included.
QRect DevicePixels(const QRect& logical, qreal ratio)
{
    return QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio)
        .toAlignedRect();
}

QByteArray ImageBytes(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes = QByteArray::number(rgb.width()) + "x" + QByteArray::number(rgb.height()) + "@"
        + QByteArray::number(rgb.devicePixelRatio()) + ":";
    for (int y = 0; y < rgb.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype { rgb.width() } * 4);
    return bytes;
}

// What the screen shows of a window: its backing store, as its repaints left it. The offscreen
// platform keeps it only at device pixel ratio 1 (at another ratio its image has the window's
// logical size); a null image where it is not kept.
QImage Shown(QWidget& window)
{
    QPaintDevice* device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    QImage image = static_cast<QImage*>(device)->copy();
    const qreal ratio = window.devicePixelRatioF();
    if (image.size() != DevicePixels(window.rect(), ratio).size())
        return {};
    image.setDevicePixelRatio(ratio);
    return image;
}

// Every interface under face, depth first, as text: role, name, description, value and range,
// and the cells of a table.
void Describe(QAccessibleInterface* face, QByteArray& out, int depth = 0)
{
    if (!face || depth > 20)
        return;
    out += QByteArray(depth, ' ') + QByteArray::number(face->role()) + "|"
        + face->text(QAccessible::Name).toUtf8() + "|" + face->text(QAccessible::Description).toUtf8() + "|"
        + face->text(QAccessible::Value).toUtf8();
    if (QAccessibleValueInterface* v = face->valueInterface())
        out += "|" + v->currentValue().toString().toUtf8() + " in " + v->minimumValue().toString().toUtf8()
            + ".." + v->maximumValue().toString().toUtf8() + " by "
            + v->minimumStepSize().toString().toUtf8();
    if (QAccessibleTableInterface* t = face->tableInterface()) {
        out += "|table " + QByteArray::number(t->rowCount()) + "x" + QByteArray::number(t->columnCount());
        for (int c = 0; c < t->columnCount(); ++c)
            out += "|" + t->columnDescription(c).toUtf8();
    }
    out += "\n";
    for (int i = 0; i < face->childCount(); ++i)
        Describe(face->child(i), out, depth + 1);
}

ScrollBar* BarNumber(const Form1& form, int i)
{
    ScrollBar* const bars[] = { form.HScroll1, form.HScroll2, form.HScroll3, form.HScroll4, form.HScroll5,
        form.HScroll6, form.HScroll7, form.VScroll1 };
    return bars[i];
}

// A few settings of the window's controls, as code sets them: each runs the handlers a user's
// change would.
void RandomState(Form1& form, std::mt19937_64& rng)
{
    const auto pick
        = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const int settings = pick(1, 6);
    for (int i = 0; i < settings; ++i) {
        const int what = pick(0, 11);
        if (what < 8) {
            ScrollBar* bar = BarNumber(form, what);
            if (!bar->Enabled())
                continue;
            const int low = std::min(bar->Min(), bar->Max()), high = std::max(bar->Min(), bar->Max());
            bar->SetValue(static_cast<orvanta::Integer>(pick(low, high)));
        } else if (what < 10) {
            form.Check3->setChecked(!form.Check3->isChecked());
        } else {
            form.Command2->click();
        }
    }
}

// Reads all of text as a whole number in decimal into value.
template <typename Number> bool WholeNumber(const char* text, Number& value)
{
    const char* const end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    return error == std::errc {} && stop == end;
}

} // namespace

int main(int argc, char* argv[])
{
    int states = 500;
    unsigned long long seed = 1;
    if ((argc > 1 && !WholeNumber(argv[1], states)) || (argc > 2 && !WholeNumber(argv[2], seed)) || states < 0
        || argc > 3) {
        std::fputs("usage: fingerprints [states [seed]]\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orvanta::WriteNumbersWithAPoint();

    Form1 form(orvanta::Screen { 1280, 1024, 96, 96 });
    QApplication::setFont(form.font());
    form.showMaximized();
    QApplication::processEvents();

    std::unique_ptr<QFile> log;
    if (!qEnvironmentVariableIsEmpty("ORVANTA_FINGERPRINT_LOG")) {
        log = std::make_unique<QFile>(qEnvironmentVariable("ORVANTA_FINGERPRINT_LOG"));
        if (!log->open(QIODevice::WriteOnly))
            return 2;
    }
    std::map<QByteArray, QCryptographicHash*> totals;
    const auto add = [&](const QByteArray& kind, int state, const QByteArray& bytes) {
        auto& total = totals[kind];
        if (!total)
            total = new QCryptographicHash(QCryptographicHash::Sha256);
        total->addData(bytes);
        if (log)
            log->write(QByteArray::number(state) + " " + kind + " "
                + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16) + "\n");
    };

    int screens = 0; // states whose screen could be read
    int unlike = 0; // of those, the states whose diagram on the screen was not the full repaint's
    int firstUnlike = -1;
    std::mt19937_64 rng(seed);
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (int i = 0; i < states; ++i) {
        RandomState(form, rng);
        QApplication::processEvents();
        add("picture", i, ImageBytes(form.Picture1->Canvas().Image()));
        const QImage repainted = form.grab().toImage();
        add("window", i, ImageBytes(repainted));
        // The screen, where it can be read: the diagram, repainted in part after each change,
        // must show what a full repaint shows.
        const QImage shown = Shown(form);
        if (!shown.isNull()) {
            add("screen", i, ImageBytes(shown));
            const QRect diagram
                = DevicePixels(QRect(form.Picture1->mapTo(&form, QPoint(0, 0)), form.Picture1->size()),
                    shown.devicePixelRatio());
            ++screens;
            if (shown.copy(diagram) != repainted.convertToFormat(shown.format()).copy(diagram)
                && unlike++ == 0)
                firstUnlike = i;
        }
        QByteArray labels;
        for (const QLabel* label : form.findChildren<QLabel*>())
            labels += label->objectName().toUtf8() + label->property("index").toByteArray() + "="
                + label->text().toUtf8() + "\n";
        add("labels", i, labels);
        QByteArray spoken;
        Describe(QAccessible::queryAccessibleInterface(&form), spoken);
        add("spoken", i, spoken);

        form.CopTab->trigger();
        add("text", i, clipboard->mimeData()->text().toUtf8());
        add("html", i, clipboard->mimeData()->html().toUtf8());
        form.CopPic->trigger();
        add("bitmap", i, ImageBytes(qvariant_cast<QImage>(clipboard->mimeData()->imageData())));
        add("svg", i, clipboard->mimeData()->data(QStringLiteral("image/svg+xml")));
    }

    std::printf("%d states of seed %llu at device pixel ratio %g\n", states, seed, form.devicePixelRatioF());
    for (auto& [kind, total] : totals) {
        std::printf("%-8s %s\n", kind.constData(), total->result().toHex().constData());
        delete total;
    }
    if (screens == 0)
        std::printf("the platform keeps no screen to read at this ratio (run on X to see it)\n");
    else if (unlike == 0)
        std::printf("the diagram on the screen is a full repaint's in all %d states\n", screens);
    else
        std::printf("the diagram on the screen is not a full repaint's in %d of %d states, the first %d\n",
            unlike, screens, firstUnlike);
    return unlike == 0 ? 0 : 1;
}
