// SPDX-License-Identifier: GPL-3.0-or-later
// Fingerprints of everything the window puts out, over a seeded series of random window states:
// the diagram's pixels, the whole window's pixels, the labels, the copied text and HTML, the copied
// bitmap and SVG, and every accessible name, role, value and description. A change that must not
// change the program's output (code moved, a faster drawing) leaves every line the same.
//
//   fingerprints [states [seed]]      500 states of seed 1 by default
//
// The window is laid out for a 1280 x 1024 screen at 96 dpi; `make fingerprints` gives the offscreen
// platform a screen of that size (screen-ratio1.json, and screen-ratio2.json at device ratio 2), so
// that the window's grab holds every panel.
// Prints one SHA-256 per kind of output over all states, and with ORVANTA_FINGERPRINT_LOG=<file>
// one line per state and kind, to find the first state that differs.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "window/Form1.h"
#include "window/StartingQt.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace {

using orvanta::Form1;
using orvanta::ScrollBar;

QByteArray ImageBytes(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes = QByteArray::number(rgb.width()) + "x" + QByteArray::number(rgb.height()) + "@"
        + QByteArray::number(rgb.devicePixelRatio()) + ":";
    for (int y = 0; y < rgb.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4);
    return bytes;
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
            + ".." + v->maximumValue().toString().toUtf8() + " by " + v->minimumStepSize().toString().toUtf8();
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
    const auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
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

} // namespace

int main(int argc, char* argv[])
{
    const int states = argc > 1 ? std::atoi(argv[1]) : 500;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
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

    std::mt19937_64 rng(seed);
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (int i = 0; i < states; ++i) {
        RandomState(form, rng);
        QApplication::processEvents();
        add("picture", i, ImageBytes(form.Picture1->Canvas().Image()));
        add("window", i, ImageBytes(form.grab().toImage()));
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
    return 0;
}
